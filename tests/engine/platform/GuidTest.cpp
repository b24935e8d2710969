/*
 * Checks the shape of new ids and that they differ even when the shared random numbers are
 * reseeded.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/platform/Guid.h"

TEST(GuidTest, IdsAreLowercaseEightFourFourFourTwelveAndDoNotFollowTheSeededRandomNumbers) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        // With the same seed before each id, ids drawn from these numbers would repeat and the set
        // would stay below 200.
        engine::Random::Shared().Seed(1);
        std::string id = engine::Guid::NewGuid();
        EXPECT_TRUE(engine::Guid::IsWellFormed(id)) << id;
        EXPECT_EQ(id[14], '4');
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
    for (const char* bad : {"", "3F2B8C1E-9A4D-4E6F-8B21-0C7D5E9F1A23", "3f2b8c1e9a4d-4e6f-8b21-0c7d5e9f1a23-",
                            "3f2b8c1e-9a4d-4e6f-8b21-0c7d5e9f1a2g"})
        EXPECT_FALSE(engine::Guid::IsWellFormed(bad)) << bad;
}
