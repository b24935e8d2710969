// The tower's data files as the scene reads them: a broken wing or case is named with its file and
// left out, and the rest loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "minigames/drevik/PetCollection.h"
#include "minigames/drevik/Wing.h"
#include "minigames/pets/PetCatalog.h"
#include "tests/support/LogSink.h"

namespace {

using engine::LogLevel;

// Dereferences the parse result without a check, so the text passed in must be well-formed JSON;
// the broken data in these tests is broken in meaning, not in syntax.
engine::json::Json Json(const std::string& text) { return *engine::json::Parse(text); }

TEST(TowerDataFiles, ABrokenWingIsNamedAndLeftOut) {
    testing_support::LogSink log;
    // Five of the seven entries fail, each for its own reason: a repeated id, a negative price, a
    // colour with a word in it, a colour of two numbers and a missing id. A price of 0 is valid,
    // so "plain" stays.
    auto wings = minigames::WingsFromJson(Json(R"({"wings": [
        {"id": "paper", "price": 300, "model": {"color": [0.9, 0.9, 0.9], "span": 1}},
        {"id": "paper", "price": 10},
        {"id": "debt", "price": -500},
        {"id": "painted", "price": 100, "model": {"color": ["red", 0, 0]}},
        {"id": "faded", "price": 100, "model": {"color": [1, 0]}},
        {"id": "plain", "price": 0},
        {"price": 1}
    ]})"), "wings.json");
    std::vector<std::string> kept;
    for (const auto& wing : wings) kept.push_back(wing->id);
    EXPECT_EQ(kept, (std::vector<std::string>{"paper", "plain"}));
    EXPECT_TRUE(wings[0]->worldPrefab);
    EXPECT_FALSE(wings[1]->worldPrefab) << "a wing without a model is worn without anything to see";
    EXPECT_EQ(wings[0]->price, 300) << "the first of two wings of one id is the one kept";
    for (const char* error : {"wings.json: wing paper is listed twice", "wings.json: wing debt has a negative price",
                              "wings.json: wing painted has a model \"color\" that is not [r, g, b]",
                              "wings.json: wing faded has a model \"color\"", "wings.json: a wing without an id"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, error)) << error << "\n" << log.Dump();
    // A file that cannot be read gives an empty list and an error in the log, so the caller needs
    // no separate failure path.
    EXPECT_TRUE(minigames::LoadWings("/no/such/wings.json").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot read /no/such/wings.json"));
}

TEST(TowerDataFiles, APetOrCaseWithANegativePriceOrAnUnknownCurrencyOrIdIsLeftOut) {
    testing_support::LogSink log;
    // A 64-bit id is not cut to a 32-bit one: 4294967296 must not become pet 0.
    const auto root = Json(R"({
        "pets": [{"id": 0}, {"id": 1, "price": -50}, {"id": 4294967296}, {"id": 1}],
        "cases": [{"collectionId": 1, "price": 10, "pets": [0, 1, 4294967296]},
                  {"collectionId": 2, "price": -20, "pets": [0]},
                  {"collectionId": 3, "valueType": "Coins", "pets": [0]},
                  {"collectionId": 4, "valueType": "Diamond", "pets": [1]}]})");
    // Two of four pets stay: id 0 and the last entry. The entry with price -50 is dropped without
    // claiming id 1, otherwise the later pet 1 would count as a duplicate.
    auto pets = minigames::PetCatalog::Read(root, "pets.json");
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[1]->price, 0) << "the pet of id 1 kept is the one without the negative price";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "pets.json: pet 1 has a negative price; it is left out"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "pets.json: a pet without a whole-number id (32-bit) is left out"));

    // Cases are checked against the pets just read, so the catalogue has to be loaded first.
    auto cases = minigames::PetCollectionsFromJson(root, "cases.json", pets);
    ASSERT_EQ(cases.size(), 2u);
    // An unknown pet costs the case that one entry, not the whole case: of 0, 1 and 4294967296 the
    // first two remain.
    EXPECT_EQ(cases[0]->collection.size(), 2u);
    // Cases 2 and 3 are gone, so case 4 moves up to index 1.
    EXPECT_EQ(cases[1]->collectionId, 4);
    EXPECT_EQ(cases[1]->valueType, foundation::ValueType::Diamond);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cases.json: case 1 names pet 4294967296, which the catalogue does not know"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cases.json: case 2 has a negative price; it is left out"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cases.json: case 3 is paid in \"Coins\""));
}

}  // namespace
