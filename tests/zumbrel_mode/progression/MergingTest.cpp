// Merging on the real player's base: which creatures go and what comes, the seeded mutant draw,
// and the merge's guards (nothing taken for no result, one merge at a time, a thief's hands, the
// device never holding a base halfway through a merge).
#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "engine/platform/Json.h"
#include "foundation/save/SaveJsonReader.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"

namespace zumbrel_test {
namespace {

using zumbrel::ZumbrelMutation;
constexpr auto kMutant = ZumbrelMutation::Mutant;
constexpr auto kSuper = ZumbrelMutation::SuperMutants;

// Gives each rarity a plain creature, a mutant ("m_") and a super mutant ("s_"), so that an id
// alone tells rarity and mutation. The names stand in the order of RareType, and the table must
// have at least kRareTypeCount of them.
std::vector<ZumbrelPtr> MergeCatalogue() {
    std::vector<ZumbrelPtr> out;
    const char* names[] = {"common", "uncommon", "rare", "mythical", "legendary"};
    for (int r = 0; r < zumbrel::kRareTypeCount; ++r) {
        RareType rare = RareType(r);
        out.push_back(MakeDefinition(names[r], rare, 10, 1));
        out.push_back(MakeDefinition(std::string("m_") + names[r], rare, 10, 1, 10, false, 0, kMutant));
        out.push_back(MakeDefinition(std::string("s_") + names[r], rare, 10, 1, 10, false, 0, kSuper));
    }
    return out;
}

class MergingTest : public ZumbrelModeTest {
protected:
    MergingTest() {
        catalogue = MergeCatalogue();
        // Twelve slots hold the longest list used here, four creatures of each of three rarities.
        groundSlots = 12;
        upperSlots = 0;
    }

    // The removal stays in the fixture's catalogue, so a test that loops over cases has to rebuild
    // the catalogue before the next one.
    void Without(const std::string& id) {
        catalogue.erase(std::remove_if(catalogue.begin(), catalogue.end(), [&](const ZumbrelPtr& z) { return z->id == id; }),
                        catalogue.end());
    }

    // The position in the list is the slot number, so the list must not be longer than the ground
    // floor.
    void Fill(const std::vector<std::string>& ids) {
        for (size_t i = 0; i < ids.size(); ++i) Place(ids[i], base, int(i));
    }

    // The ids on the first `n` slots ("" for an empty one).
    std::vector<std::string> Slots(size_t n) {
        std::vector<std::string> out;
        for (size_t i = 0; i < n; ++i) {
            ZumbrelInWorld* creature = Slot(base, int(i))->zumbrelInWorld.Get();
            out.push_back(creature ? creature->zumbrel->id : "");
        }
        return out;
    }

    // The slot ids of the record the device holds.
    std::vector<std::string> StoredSlots(size_t n) {
        // Reads the saved text rather than the live save data, so it shows what a restart would
        // find.
        auto json = engine::json::Parse(tw.prefs().GetString("YG2_SavesData"));
        YG::SavesYG saved;
        YG::SaveReadReport report;
        // An unreadable record gives an empty list, which differs from any expected list of n
        // slots and so fails the comparison.
        if (!json || !YG::SaveJsonReader::Read(*json, saved, report)) return {};
        return {saved.baseData.zumbrelsId.begin(), saved.baseData.zumbrelsId.begin() + long(n)};
    }
};

TEST_F(MergingTest, TheHighestGroupGoesAndItsResultTakesTheFirstFreeSlot) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    // Three mutants of one rarity give that rarity's super mutant. Five creatures of one rarity,
    // mutants counted in, give a mutant one rarity higher, except that legendary has nothing above
    // it. With three mutants exactly three go and a fourth stays; in a group of five or more all
    // go. The result lands on slot 0 because the removals have just freed it.
    const Case cases[] = {
        {"three legendary and three rare mutants: the legendary ones make a super mutant",
         {"m_legendary", "m_legendary", "m_legendary", "m_rare", "m_rare", "m_rare"},
         {"s_legendary", "", "", "m_rare", "m_rare", "m_rare"}},
        {"four mutants of one rarity: the first three in slot order go",
         {"m_rare", "m_rare", "m_rare", "m_rare"},
         {"s_rare", "", "", "m_rare"}},
        {"two common mutants and three plain commons: all five make an uncommon mutant",
         {"m_common", "common", "m_common", "common", "common"},
         {"m_uncommon", "", "", "", ""}},
        {"seven rare: all seven make one mythical mutant",
         {"rare", "rare", "rare", "rare", "rare", "rare", "rare"},
         {"m_mythical", "", "", "", "", "", ""}},
        {"five legendary stay legendary",
         {"legendary", "legendary", "legendary", "legendary", "legendary"},
         {"m_legendary", "", "", "", ""}},
        {"four of each rarity: nothing merges",
         {"common", "common", "common", "common", "rare", "rare", "rare", "rare", "uncommon", "uncommon", "uncommon", "uncommon"},
         {"common", "common", "common", "common", "rare", "rare", "rare", "rare", "uncommon", "uncommon", "uncommon", "uncommon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tw.log().Clear();
        Build();
        Fill(c.before);
        base->ActivateMutation();
        // Creatures leave one after another over time, so the merge needs these seconds to take up
        // to seven of them and place the result.
        tw.Step(3);
        EXPECT_EQ(Slots(c.before.size()), c.after);
        EXPECT_FALSE(base->IsMerging());
    }
    // The log is cleared at the start of each round, so this message can only come from the last
    // case, where no group reaches five.
    EXPECT_TRUE(tw.log().Contains("Нет условий для мутации"));
}

TEST_F(MergingTest, AMergeWithNoResultToGiveTakesNothing) {
    struct Case {
        const char* missing;
        std::vector<std::string> before;
        const char* error;
    };
    // Each case lacks just the result its group asks for: three rare mutants need "s_rare", five
    // uncommon creatures need "m_rare".
    const Case cases[] = {
        {"s_rare", {"m_rare", "m_rare", "m_rare"}, "Нет супер мутантов с редкостью Rare!"},
        {"m_rare", {"uncommon", "uncommon", "uncommon", "uncommon", "uncommon"}, "Нет мутантов для редкости Rare"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // Without this the second case would still miss the "s_rare" taken out by the first.
        catalogue = MergeCatalogue();
        Without(c.missing);
        tw.log().Clear();
        Build();
        Fill(c.before);
        base->ActivateMutation();
        tw.Step(2);
        // The slots stay full only if the result is looked up before the first creature is
        // removed.
        EXPECT_EQ(Slots(c.before.size()), c.before);
        EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, c.error)) << tw.log().Dump();
    }
}

TEST_F(MergingTest, APressWhileAMergeRunsIsIgnored) {
    Build();
    Fill({"common", "common", "common", "common", "common", "common", "common", "common", "common", "common"});
    base->ActivateMutation();
    // Two frames are enough to be inside the merge but not at its end, so the second press meets a
    // running one.
    tw.Frames(2);
    base->ActivateMutation();
    EXPECT_TRUE(tw.log().Contains("Мутация уже идёт"));
    tw.Step(3);
    // One merge: ten commons became one uncommon mutant, and nothing merged twice.
    std::vector<std::string> expected(10, "");
    expected[0] = "m_uncommon";
    EXPECT_EQ(Slots(10), expected);
}

TEST_F(MergingTest, ACreatureInAThiefsHandsCountsAndGoesAndTheHandsReadEmpty) {
    withBot = true;
    Build();
    Fill({"rare", "rare", "rare", "rare", "rare"});
    // The last of the five slots, because removals follow slot order and the lifted creature
    // should go last.
    ZumbrelInWorld* lifted = Slot(base, 4)->zumbrelInWorld.Get();
    auto* hands = bot->GetComponent<zumbrel::Carry>();
    hands->SetStealZumbrel(lifted);
    ASSERT_TRUE(hands->IsCarrying());
    base->ActivateMutation();
    tw.Step(0.45f);  // the fifth removal is the lifted one
    // The method and the plain field are both checked, since either one left set would show a
    // thief still holding a creature that is gone.
    EXPECT_FALSE(hands->IsCarrying());
    EXPECT_FALSE(hands->isCarry);
    // The result comes only after the last removal, so it needs this further time.
    tw.Step(1);
    EXPECT_EQ(Slots(5), (std::vector<std::string>{"m_mythical", "", "", "", ""}));
}

TEST_F(MergingTest, MutantsAreDrawnByTheirSpawnChance) {
    auto light = MakeDefinition("light", RareType::Rare, 1, 1, 1);
    auto heavy = MakeDefinition("heavy", RareType::Rare, 1, 1, 3);
    // A fixed seed repeats the same draws on each run, so the shares below do not vary by chance.
    engine::Random::Shared().Seed(3);
    std::map<std::string, int> drawn;
    const int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) ++drawn[Base_Zumbrel::GetRandomMutantFromList({light, heavy})->id];
    // Weights 1 and 3 add up to 4, so the expected shares are 1/4 and 3/4. Over 4000 draws the
    // standard deviation is about 0.007, which makes 0.03 a margin of more than four deviations.
    EXPECT_NEAR(double(drawn["light"]) / kDraws, 0.25, 0.03);
    EXPECT_NEAR(double(drawn["heavy"]) / kDraws, 0.75, 0.03);
    // No weight at all: equal chances.
    auto none1 = MakeDefinition("a", RareType::Rare, 1, 1, 0), none2 = MakeDefinition("b", RareType::Rare, 1, 1, 0);
    drawn.clear();
    for (int i = 0; i < kDraws; ++i) ++drawn[Base_Zumbrel::GetRandomMutantFromList({none1, none2})->id];
    EXPECT_NEAR(double(drawn["a"]) / kDraws, 0.5, 0.03);
}

TEST_F(MergingTest, TheDeviceHoldsTheBaseFromBeforeOrAfterAMergeNeverHalfway) {
    const std::vector<std::string> before = {"common", "common", "common", "common", "common"};
    const std::vector<std::string> after = {"m_uncommon", "", "", "", ""};
    struct Case {
        const char* name;
        std::function<void(engine::World&)> stop;
    };
    // Quitting comes last: the world runs no frame after it.
    const Case cases[] = {
        {"the scene is left", [](engine::World& w) { w.OpenScene(0); }},
        {"the application is paused", [](engine::World& w) { w.SendApplicationPause(true); }},
        {"the application quits", [](engine::World& w) { w.Quit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's record, which already holds the merged base.
        tw.prefs().DeleteAll();
        Build();
        Fill(before);
        tw.Step(1);  // past the 0.5 s between writes
        YG::YG2::SaveProgress();
        // The later checks mean something only if the full base has really reached the device
        // first.
        ASSERT_EQ(StoredSlots(5), before);
        tw.Step(1);  // a removal's save could reach the device at once
        base->ActivateMutation();
        // The fifth removal is done only by about 0.45 s, so at 0.25 s the live base is partly
        // emptied while the stored one must still be whole.
        tw.Step(0.25f);  // some removals done
        EXPECT_EQ(StoredSlots(5), before) << "a write in the middle of the merge";
        // No time passes between the stop and the check, so the stop itself has to finish the
        // merge and write the record. The expected base holds the result: an interrupted merge is
        // completed, not undone.
        c.stop(tw.world());
        EXPECT_EQ(StoredSlots(5), after);
    }
}

}  // namespace
}  // namespace zumbrel_test
