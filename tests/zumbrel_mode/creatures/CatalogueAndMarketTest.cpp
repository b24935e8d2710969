/*
 * Checks the creature catalogue, the market that draws from it, and the timed bonuses of a
 * session. The catalogue tests load the game's own file or parse a small one, then compare the
 * resulting lists and the logged errors. The market tests build a scene and question its manager
 * about weighted draws, look-ups, ring positions and periodic saving. The bonus tests follow one
 * object from its first frame through a scene being built around it. Fixture settings such as the
 * catalogue and the market count are given before Build, which makes the scene from them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "services/rewards/RewardDispatch.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/creatures/ZumbrelCatalog.h"

using namespace zumbrel_test;
using engine::LogLevel;
using zumbrel::ZumbrelCatalog;
using zumbrel::ZumbrelMutation;

namespace {

TEST(ZumbrelCatalogTest, TheGamesCatalogueHasEveryRarityWithItsMutantsAndSomeDiamondCreatures) {
    testing_support::LogSink log;
    ZumbrelCatalog catalog = ZumbrelCatalog::Load(ZumbrelCatalog::DefaultFile());
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
    ASSERT_FALSE(catalog.allZumbrels.empty());

    // Collects which mutations occur for each rarity, so that the loop over the rarities can name
    // the one that lacks a kind.
    std::map<RareType, std::set<ZumbrelMutation>> kinds;
    std::set<RareType> sold;
    int diamondCreatures = 0;
    for (const auto& z : catalog.allZumbrels) {
        kinds[z->rare].insert(z->mutation);
        EXPECT_FALSE(z->zumbrelName.empty()) << z->id;
        EXPECT_FALSE(z->icon.empty()) << z->id;
        // The two groups earn through different fields: creatures marked hard need an hourly
        // diamond income, the others an ordinary one.
        if (z->isHard) {
            ++diamondCreatures;
            EXPECT_GT(z->incomeHardInHour, 0) << z->id;
        } else {
            EXPECT_GT(z->income, 0) << z->id;
        }
    }
    for (const auto& z : catalog.zumbrels) {
        EXPECT_EQ(z->mutation, ZumbrelMutation::Default) << z->id;
        // A creature on sale with weight 0 could not be drawn, so it would be listed in the market
        // without ever appearing.
        EXPECT_GT(z->spawnChance, 0) << z->id;
        sold.insert(z->rare);
    }
    for (int r = 0; r < zumbrel::kRareTypeCount; ++r) {
        SCOPED_TRACE(zumbrel::RareTypeName(RareType(r)));
        EXPECT_TRUE(sold.count(RareType(r)));
        // Indexing the map makes an empty set for a missing rarity, so a gap shows up as a failed
        // expectation and the loop goes on.
        EXPECT_TRUE(kinds[RareType(r)].count(ZumbrelMutation::Mutant));
        EXPECT_TRUE(kinds[RareType(r)].count(ZumbrelMutation::SuperMutants));
    }
    EXPECT_GE(diamondCreatures, 2);
    EXPECT_EQ(catalog.Mutants_Zumbrels.size(), 10u);
    // A new player can afford something the market sells.
    bool affordable = false;
    // Measured against a default wallet, which is the money a new save starts with.
    for (const auto& z : catalog.zumbrels) affordable |= z->price <= YG::Wallet{}.money;
    EXPECT_TRUE(affordable);
}

TEST(ZumbrelCatalogTest, BadEntriesAreLeftOutWithAnErrorNamingThem) {
    testing_support::LogSink log;
    // Entries are counted from zero, so the one without an id is #2 and the bare number is #7.
    // "OK" clashes with "ok" because ids are compared without regard to case.
    auto root = *engine::json::Parse(R"({
        "rarityColors": {"Rare": [0, 0, 1], "Shiny": [1, 1, 1]},
        "creatures": [
            {"id": "ok", "rare": "Common", "price": 5, "income": 1, "spawnChance": 3, "market": true},
            {"id": "OK", "rare": "Common"},
            {"rare": "Common"},
            {"id": "odd", "rare": "Epic"},
            {"id": "kind", "rare": "Rare", "mutation": "Plaid"},
            {"id": "debt", "rare": "Rare", "price": -4},
            {"id": "mut", "rare": "Rare", "mutation": "Mutant"},
            7
        ]})");
    ZumbrelCatalog catalog = ZumbrelCatalog::FromJson(root, "test.json");
    ASSERT_EQ(catalog.allZumbrels.size(), 2u);
    EXPECT_EQ(catalog.allZumbrels[0]->id, "ok");
    // Being kept and being sold are separate: "mut" is a valid entry, but only "ok" asks for the
    // market.
    EXPECT_EQ(catalog.zumbrels.size(), 1u);
    ASSERT_EQ(catalog.Mutants_Zumbrels.size(), 1u);
    EXPECT_EQ(catalog.Mutants_Zumbrels[0]->id, "mut");
    // The file gives three components for the colour and the missing alpha becomes 1.
    EXPECT_EQ(catalog.rareColors[2], (engine::Color{0, 0, 1, 1}));
    for (const char* bad : {"\"OK\" is used twice", "#2 has no \"id\"", "\"odd\" has no known \"rare\"",
                            "\"kind\" has no known \"mutation\"", "\"debt\" has a negative \"price\"", "#7 is not an object",
                            "\"Shiny\" is not a known rarity"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, bad)) << bad;
    EXPECT_TRUE(ZumbrelCatalog::Load("/nonexistent/catalogue.json").allZumbrels.empty());
}

class MarketTest : public ZumbrelModeTest {};

TEST_F(MarketTest, TheLuckBonusCountsTheUpperRaritiesTwice) {
    Build();
    // The odds below hold only while the luck bonus is on, so the test stops here without it.
    ASSERT_TRUE(zumbrel::SessionInfo::LuckyX2());
    // Both weights are 10, and luck doubles the legendary one to 20, which gives 20 / 30 = 2/3
    // where even odds would give 1/2. The third stays at 0 even when doubled, so it must not turn
    // up.
    std::vector<ZumbrelPtr> pair = {MakeDefinition("c", RareType::Common, 1, 1, 10),
                                    MakeDefinition("l", RareType::Legendary, 1, 1, 10),
                                    MakeDefinition("never", RareType::Mythical, 1, 1, 0)};
    int legendary = 0;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        ZumbrelPtr pick = manager->GetRandomZumbrelByChance(pair);
        ASSERT_TRUE(pick);
        ASSERT_NE(pick->id, "never");
        legendary += pick->id == "l";
    }
    // Over 30000 draws the share has a standard deviation of about 0.0027, so the tolerance is
    // more than three times that and still far from 1/2.
    EXPECT_NEAR(double(legendary) / draws, 2.0 / 3.0, 0.01);

    std::vector<ZumbrelPtr> weightless = {MakeDefinition("z", RareType::Rare, 1, 1, 0)};
    // Without any weight there is nothing to choose by, so callers have to expect null here just
    // as for an empty list.
    EXPECT_EQ(manager->GetRandomZumbrelByChance(weightless), nullptr);
    EXPECT_EQ(manager->GetRandomZumbrelByChance({}), nullptr);
}

TEST_F(MarketTest, LookUpsByIdIgnoreLetterCase) {
    Build();
    EXPECT_EQ(manager->GetZumbrelById("PEBBLE"), Definition("pebble"));
    EXPECT_EQ(manager->GetZumbrelById("nobody"), nullptr);
    manager->allZumbrels.clear();
    EXPECT_EQ(manager->GetZumbrelById("pebble"), nullptr);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "Массив zumbrelMemes пуст или не назначен!"));
}

TEST_F(MarketTest, TheRingLaysOutItsCreaturesEvenlyWithinTheJitter) {
    marketCount = 8;
    Build();
    std::vector<ZumbrelInWorld*> ring = tw->FindObjectsOfType<ZumbrelInWorld>();
    ASSERT_EQ(ring.size(), 8u);
    for (ZumbrelInWorld* z : ring) {
        Vector3 offset = z->transform()->GetPosition() - manager->circleCenter;
        // Height is dropped, since the ring is measured on the ground plane.
        float r = glm::length(Vector3{offset.x, 0, offset.z});
        EXPECT_GE(r, manager->circleRadius - manager->spawnWidth - 1e-3f);
        EXPECT_LE(r, manager->circleRadius + manager->spawnWidth + 1e-3f);
        float degrees = std::atan2(offset.z, offset.x) * engine::math::RAD2DEG;
        // Eight creatures stand 45 degrees apart, so the remainder should be 0. Rounding can land
        // just below a multiple, as 89.999 leaves 44.999, hence the two accepted ends. The jitter
        // may change the distance but not the angle.
        float step = std::fmod(degrees + 360.0f, 45.0f);
        EXPECT_TRUE(step < 0.01f || step > 44.99f) << degrees;
        EXPECT_EQ(z->state, zumbrel::ZumbrelState::Buy);
        EXPECT_FALSE(z->owner);
    }
    // One creature lies on the +x side; no jitter puts it exactly on the circle.
    EXPECT_NEAR(glm::distance(manager->RingPosition(0, 1, 10), manager->circleCenter + Vector3{10, 0, 0}), 0, 1e-4f);
    // A count of zero has to add nothing and leave the eight creatures already standing there.
    manager->circleSpawnCount = 0;
    manager->SpawnZumbrelsInCircle();
    EXPECT_EQ(tw->FindObjectsOfType<ZumbrelInWorld>().size(), 8u);
}

TEST_F(MarketTest, NothingIsMadeWhenNoWeightOrNoTemplateIsThere) {
    catalogue = {MakeDefinition("zero", RareType::Common, 1, 1, 0)};
    marketCount = 4;
    Build();
    EXPECT_TRUE(tw->FindObjectsOfType<ZumbrelInWorld>().empty());
    // Has a weight but no template, so the draw succeeds and it is the making that has to give up
    // with null.
    auto bare = std::make_shared<Zumbrel>();
    bare->id = "bare";
    bare->spawnChance = 5;
    manager->zumbrels = {bare};
    EXPECT_EQ(manager->TrySpawnZumbrelAtPosition({0, 0, 0}), nullptr);
}

TEST_F(MarketTest, TheModeWritesTheRecordEverySixSeconds) {
    Build();
    Place("pebble", base, 0);
    // Lets a write caused by the placing go through first, so that the number read next is a
    // steady starting point.
    tw.Step(0.6f);
    int writes = YG::YG2::saves.idSave;
    // About 5.6 seconds have passed since the scene was built, still short of the interval; the
    // next step brings it to 6.8.
    tw.Step(5.0f);
    EXPECT_EQ(YG::YG2::saves.idSave, writes);
    tw.Step(1.2f);
    EXPECT_GT(YG::YG2::saves.idSave, writes);
}

class SessionInfoTest : public ZumbrelModeTest {};

TEST_F(SessionInfoTest, MoneyAndLuckAreOnForTheWholeRunAndStrengthLastsThreeMinutes) {
    auto* early = tw->CreateGameObject("Bonuses")->AddComponent<zumbrel::SessionInfo>();
    // The bonuses are not on at creation but after the first frame, so code that asks in between
    // gets no.
    EXPECT_FALSE(early->IsMoneyX2Active());
    EXPECT_FALSE(early->IsLuckyX2Active());
    tw.Frames(1);
    EXPECT_TRUE(early->IsMoneyX2Active());
    EXPECT_TRUE(early->IsLuckyX2Active());

    // A timed grant on top of the permanent bonus must not put an end to it; 181 seconds is past
    // the three minutes that a timed one lasts.
    early->AddBonusType(zumbrel::BonusType_Zumbrel::MoneyX2);
    tw.Step(181);
    EXPECT_TRUE(early->IsMoneyX2Active());

    early->AddBonusType(zumbrel::BonusType_Zumbrel::Strength);
    tw.Step(60);
    // A second grant restarts the three minutes and does not add to them. At 60 + 179 = 239
    // seconds the first would be long over, and 180.1 seconds after the second the bonus ends,
    // where adding would have given 360.
    early->AddBonusType(zumbrel::BonusType_Zumbrel::Strength);
    tw.Step(179);
    EXPECT_TRUE(early->IsStrengthActive());
    tw.Step(1.1f);
    EXPECT_FALSE(early->IsStrengthActive());

    // The scene's own copy gives way to the one that lives across scenes.
    Build();
    EXPECT_EQ(zumbrel::SessionInfo::instance.Get(), early);
    EXPECT_EQ(tw->FindObjectsOfType<zumbrel::SessionInfo>().size(), 1u);

    // The rewarded ad grants strength through the reward table.
    services::RewardRequest request;
    request.rewardId = "StrengthReward";
    // Strength had run out just before, so it can be active again only through this request.
    services::DispatchReward(tw.world(), request);
    EXPECT_TRUE(early->IsStrengthActive());
}

}  // namespace
