/*
 * Runs the collectible figures in a small built scene and the reading of their list from JSON
 * text. The fixture wires the manager, the figures, a clothes service that records grants, and two
 * walkers of which one is the real player. Tests fill the saves before Build when a figure has to
 * start as found, then call OnTriggerEnter directly with a collider, so no physics overlap is
 * needed. A find is followed from the touch to the saved ids, the reward and the logged text. The
 * list tests need only a world, whose log they search for the errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/controls/InteractingPlayer.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/RewardTargets.h"
#include "hub_world/memes/Meme.h"
#include "hub_world/memes/MemeList.h"
#include "hub_world/memes/MemeManager.h"
#include "tests/support/TestWorld.h"

namespace {

using hub::Meme;
using hub::MemeManager;
using YG::YG2;

// The smallest player the triggers accept; teleporting does nothing because these tests never move
// anyone.
class Walker final : public foundation::InteractingPlayer {
public:
    void TeleportPlayer(float, float, float) override {}
};
// Stands in for the clothes service and writes down each grant. HasCloth always answers no, so a
// repeated grant shows up as one more entry in added.
class Clothes final : public engine::Behaviour, public services::IClothManager {
public:
    std::vector<int> added;
    bool HasCloth(int) const override { return false; }
    void AddCloth(int id, bool) override { added.push_back(id); }
};

class MemeTest : public ::testing::Test {
protected:
    // The saves are started before Build, which leaves a test room to put found ids into them
    // before the figures wake.
    void SetUp() override { YG2::StartUp(tw.world()); }
    // A scene of `figures` memes (ids 0..), the first `staying` of them visible once found.
    void Build(int figures, int staying) {
        tw->BeginBuild();
        manager = tw->CreateGameObject("MemeManager")->AddComponent<MemeManager>();
        // The reward's id, which the reward test expects to find in the clothes service.
        manager->clothesId = 12;
        manager->_notificationMessage = {"половина", "half found", "yarısı"};
        for (int i = 0; i < figures; ++i) {
            auto* m = tw->CreateGameObject("Meme" + std::to_string(i))->AddComponent<Meme>();
            m->id = i;
            m->memeName = "Cat";
            m->isActive = i < staying;
            manager->meme.emplace_back(m);
            memes.push_back(m);
        }
        clothes = tw->CreateGameObject("Clothes")->AddComponent<Clothes>();
        engine::GameObject* player = tw->CreateGameObject("Player");
        player->tag = "Player";
        // Both walkers carry the tag "Player"; this flag is what sets the real player apart from
        // the bot.
        player->AddComponent<Walker>()->thisRealPlayer = true;
        playerCollider = player->AddComponent<engine::SphereCollider>();
        engine::GameObject* bot = tw->CreateGameObject("Bot");
        bot->tag = "Player";
        bot->AddComponent<Walker>();
        botCollider = bot->AddComponent<engine::SphereCollider>();
        tw->EndBuild();
        tw.Frames(1);
    }
    testing_support::TestWorld tw;
    MemeManager* manager = nullptr;
    std::vector<Meme*> memes;
    Clothes* clothes = nullptr;
    engine::Collider* playerCollider = nullptr;
    engine::Collider* botCollider = nullptr;
};

TEST_F(MemeTest, SavedFiguresShowOrHideAsTheySayAndUnsavedOnesStayAsTheSceneHasThem) {
    YG2::saves.playerData.memes = {0, 2};
    Build(4, 2);  // 0 and 1 stay visible once found
    struct Row {
        // Being hidden takes both conditions: figure 2 is saved and not a staying one. Figure 3
        // does not stay either, but it is not found yet and so remains visible.
        int id;
        bool saved, shown;
    } rows[] = {{0, true, true}, {1, false, true}, {2, true, false}, {3, false, true}};
    for (const Row& r : rows) {
        EXPECT_EQ(memes[size_t(r.id)]->isSave, r.saved) << r.id;
        EXPECT_EQ(memes[size_t(r.id)]->gameObject()->activeSelf(), r.shown) << r.id;
    }
}

// Figures in the scene, and the find from which every find grants the reward.
class MemeRewardTest : public MemeTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The bot's touch comes first, while the saves are still empty, so a find wrongly credited to it
// would be seen at once.
TEST_P(MemeRewardTest, TheRealPlayerFindsAFigureAndAStayingOneCountsAgainWithTheRewardFromHalfTheFigures) {
    const auto [figures, rewardFrom] = GetParam();
    // Every figure stays visible once found, which lets the loop touch figure 0 again and again.
    Build(figures, figures);
    memes[0]->OnTriggerEnter(*botCollider);
    EXPECT_TRUE(YG2::saves.playerData.memes.empty()) << "a bot finds nothing";
    // Goes one touch past the threshold, to show that the reward is granted at every later find
    // and not only at the first.
    for (int touch = 1; touch <= rewardFrom + 1; ++touch) {
        memes[0]->OnTriggerEnter(*playerCollider);
        EXPECT_EQ(YG2::saves.playerData.memes.size(), size_t(touch)) << "the same figure is appended again";
        // With a threshold of 9, touch 8 gives max(0, 0) = 0 grants, touch 9 gives 1 and touch 10
        // gives 2.
        EXPECT_EQ(clothes->added.size(), size_t(std::max(0, touch - rewardFrom + 1))) << touch;
    }
    EXPECT_EQ(clothes->added.back(), 12);
    EXPECT_TRUE(tw.log().Contains("You have found:Cat " + std::to_string(rewardFrom + 1) + "/ 9")) << tw.log().Dump();
}

// The threshold is half the figures in whole numbers: 18 / 2 = 9, and 9 / 2 = 4.
INSTANTIATE_TEST_SUITE_P(Figures, MemeRewardTest, ::testing::Values(std::pair{18, 9}, std::pair{9, 4}));

// No figure stays here, so the touch must both store the id and switch the object off.
TEST_F(MemeTest, AHiddenOnceFoundFigureGoesAtTheTouchAndCannotBeFoundAgain) {
    Build(2, 0);
    memes[1]->OnTriggerEnter(*playerCollider);
    EXPECT_FALSE(memes[1]->gameObject()->activeSelf());
    EXPECT_EQ(YG2::saves.playerData.memes, (std::vector<int32_t>{1}));
    EXPECT_EQ(MemeManager::FoundText("Cat", 3), "You have found:Cat 3/ 9");
}

TEST(MemeListTest, BrokenEntriesAndRepeatedIdsAreLeftOutNamingTheFile) {
    testing_support::TestWorld tw;
    hub::MemeList list = hub::MemeList::LoadText(R"({"rewardCloth": 3, "memes": [
        {"id": 0, "name": "A", "position": [1, 0, 2]},
        {"id": 1, "name": "B"},
        {"id": 0, "name": "C", "position": [0, 0, 0]},
        {"id": 2, "name": "D", "isActive": true, "position": [0, 1, 0]}]})",
                                                 "memes.json");
    // Of four entries the first and the last survive. The second has no position and the third
    // repeats an id, and the log names them by their place in the array counted from 0, not by id.
    ASSERT_EQ(list.memes.size(), 2u);
    EXPECT_EQ(list.memes[1].name, "D");
    EXPECT_TRUE(list.memes[1].isActive);
    EXPECT_EQ(list.rewardCloth, 3);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Meme list memes.json: entry 1 is broken"));
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Meme list memes.json: entry 2 repeats the id 0"));
    // Text that does not parse gives an empty list and a logged error instead of an exception.
    EXPECT_TRUE(hub::MemeList::LoadText("{", "bad.json").memes.empty());
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Meme list bad.json does not parse"));
    EXPECT_EQ(hub::MemeList::LoadDefault().memes.size(), 9u);
}

// A place beyond the float range would stand the figure at infinity, and an id beyond 32 bits
// would be cut to another figure's id: both are broken entries.
TEST(MemeListTest, APlaceOrAnIdBeyondItsRangeIsABrokenEntry) {
    testing_support::TestWorld tw;
    // 1e300 is far above the largest float, about 3.4e38. 4294967296 is 2 to the power 32, whose
    // low 32 bits are all 0, so a cut id would become 0.
    hub::MemeList list = hub::MemeList::LoadText(R"({"memes": [
        {"id": 0, "name": "A", "position": [1e300, 0, 0]},
        {"id": 4294967296, "name": "B", "position": [0, 0, 0]},
        {"id": 0, "name": "C", "position": [0, 0, 0]}]})",
                                                 "memes.json");
    ASSERT_EQ(list.memes.size(), 1u);
    // The entry "C" also has the id 0 and is still accepted: a broken entry does not reserve its
    // id.
    EXPECT_EQ(list.memes[0].name, "C");
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Meme list memes.json: entry 0 is broken"));
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Meme list memes.json: entry 1 is broken"));
}

}  // namespace
