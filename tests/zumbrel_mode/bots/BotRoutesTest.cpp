#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSystem.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"

using namespace zumbrel_test;
using engine::NavMeshPathStatus;

namespace {

// The routes a bot needs around a base of its own, whichever way the base faces: onto the lock
// pad from the front and from every slot, and up to the deck while its floor is open (never while
// it is closed).
class BotRoutesTest : public ZumbrelModeTest, public ::testing::WithParamInterface<float> {
protected:
    static constexpr Vector3 kAt{40, 0, 5};

    void BuildFacing(float yaw, int seed) {
        engine::Random::Shared().Seed(uint64_t(seed));
        extraBuild = [this, yaw](engine::World& w) {
            foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/zumbrel_mode");
            turned = scenes::BuildZumbrelBase(
                w, {.position = kAt, .yawDegrees = yaw, .groundSlots = 9, .upperSlots = 3, .name = "Turned Base"}, texts);
        };
        Build();
        auto& nav = tw->GetSystem<engine::NavMeshSystem>();
        for (int i = 0; i < 60 && !nav.carvingUpToDate(); ++i) tw.Frames(1);
    }

    engine::NavMeshPath Route(const Vector3& from, const Vector3& to) {
        engine::NavMeshPath path;
        tw->GetSystem<engine::NavMeshSystem>().CalculatePath(from, to, path);
        return path;
    }
    // Where bots wait in front of a base in the mode's scene.
    Vector3 Front() const { return kAt + turned->transform()->Forward() * 11.0f; }

    Base_Zumbrel* turned = nullptr;
};

TEST_P(BotRoutesTest, ThePadIsReachableFromTheFrontAndFromEverySlot) {
    BuildFacing(GetParam(), 1);
    const Vector3 pad = turned->lockBaseTrigger->GetPosition();
    std::vector<Vector3> starts{Front()};
    for (int i = 0; i < 9; ++i) starts.push_back(Slot(turned, i)->transform()->GetPosition());
    for (const Vector3& from : starts) {
        SCOPED_TRACE(testing::Message() << "from " << from.x << ", " << from.z);
        engine::NavMeshPath path = Route(from, pad);
        ASSERT_EQ(int(path.status), int(NavMeshPathStatus::PathComplete));
        // The agent ends its walk 0.3 m from the end: well inside the 2 m pad.
        Vector3 end = path.corners.back();
        EXPECT_LT(glm::length(Vector3{end.x - pad.x, 0, end.z - pad.z}), 0.3f);
    }
}

TEST_P(BotRoutesTest, TheDeckIsReachableExactlyWhileItsFloorIsOpen) {
    // The base's start draws whether its floor opens; these seeds give both.
    int opened = 0, closed = 0;
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        BuildFacing(GetParam(), seed);
        const bool open = turned->_2floor->activeSelf();
        (open ? opened : closed)++;
        SCOPED_TRACE(testing::Message() << "seed " << seed << (open ? ", floor open" : ", floor closed"));
        EXPECT_NE(turned->_2floorDoor->activeSelf(), open);
        for (int i = 9; i < 12; ++i) {
            engine::NavMeshPath path = Route(Front(), Slot(turned, i)->transform()->GetPosition());
            EXPECT_EQ(int(path.status), int(open ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial))
                << "slot " << i << " (0 complete, 1 partial)";
        }
    }
    EXPECT_GT(opened, 0);
    EXPECT_GT(closed, 0);
}

std::string FacingName(const ::testing::TestParamInfo<float>& info) {
    static const char* const kNames[] = {"North", "East", "West", "South"};
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Facings, BotRoutesTest, ::testing::Values(0.0f, 90.0f, -90.0f, 180.0f), FacingName);

}  // namespace
