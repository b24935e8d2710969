/*
 * Walks two characters over pickups in a simulated world and checks what each touch changes: the
 * live record in YG::YG2::saves, the pickup's active state and the stored text. The fixture builds
 * the wallet objects and parks both walkers at x = -20, away from the origin where most pickups
 * stand. A test places a pickup, sets its fields, runs one frame so that it starts with them, then
 * sends a walker there through Visit. Amounts are compared with a value read just before the
 * touch, because the record is static and shared.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "foundation/controls/InteractingPlayer.h"
#include "foundation/pickups/Coin.h"
#include "foundation/pickups/Diamond.h"
#include "foundation/pickups/HideTrigger.h"
#include "foundation/pickups/PhysObject.h"
#include "foundation/wallets/SessionData.h"
#include "foundation/wallets/ValueSystem.h"
#include "tests/foundation/wallets/WalletTestSupport.h"

using namespace engine;

namespace {

class Walker : public foundation::InteractingPlayer {
public:
    void TeleportPlayer(float x, float y, float z) override { transform()->SetPosition({x, y, z}); }
};

class PickupsTest : public wallet_test::WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        tw->BeginBuild();
        tw->CreateGameObject("Wallet")->AddComponent<foundation::ValueSystem>();
        tw->CreateGameObject("Session")->AddComponent<foundation::SessionData>();
        player = MakeWalker("Player", true, {-20, 0, 0});
        bot = MakeWalker("Bot", false, {-20, 0, 6});
        tw->EndBuild();
        tw.Frames(1);
    }
    // Both walkers carry the same "Player" tag and the same components, so only thisRealPlayer can
    // tell a pickup whom to pay.
    GameObject* MakeWalker(const char* name, bool real, Vector3 at) {
        GameObject* go = tw->CreateGameObject(name);
        go->tag = "Player";
        go->transform()->SetPosition(at);
        auto* capsule = go->AddComponent<CharacterController>();
        capsule->SetCenter({0, 0.9f, 0});
        go->AddComponent<Walker>()->thisRealPlayer = real;
        return go;
    }
    // Returns the pickup before it has run a frame. Callers set id, amount and the like first and
    // call Frames(1) after, since the start-up check for collected ids reads them then.
    template <class T>
    T* Place(Vector3 at) {
        tw->BeginBuild();
        GameObject* go = tw->CreateGameObject("Pickup");
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({1, 2, 1});
        T* pickup = go->AddComponent<T>();
        tw->EndBuild();
        return pickup;
    }
    // Three frames on the spot let the touch be noticed, and three frames away end it, so the next
    // Visit is a new entry. The bot also returns to z = 0 here, not to the z = 6 it was built at.
    void Visit(GameObject* who, Vector3 at) {
        who->transform()->SetPosition(at);
        tw.Frames(3);
        who->transform()->SetPosition({-20, 0, 0});
        tw.Frames(3);
    }
    // Counts the id instead of looking it up, so that an id stored twice shows as 2.
    int Collected(int id) {
        const auto& ids = YG::YG2::saves.hideTriggers.triggers;
        return int(std::count(ids.begin(), ids.end(), id));
    }

    GameObject* player = nullptr;
    GameObject* bot = nullptr;
};

}  // namespace

TEST_F(PickupsTest, ARememberedObjectIsTakenByThePlayerAloneAndStaysHiddenWithItsIdOnce) {
    auto* diamond = Place<foundation::Diamond>({0, 0, 0});
    diamond->id = 7;
    diamond->amount = 3;
    tw.Frames(1);
    Visit(bot, {0, 0, 0});
    EXPECT_TRUE(diamond->gameObject()->activeSelf());
    EXPECT_EQ(Collected(7), 0);

    const int before = YG::YG2::saves.playerData.diamond;
    Visit(player, {0, 0, 0});
    EXPECT_FALSE(diamond->gameObject()->activeSelf());
    EXPECT_EQ(Collected(7), 1);
    EXPECT_EQ(YG::YG2::saves.playerData.diamond, before + 3);
    // The id has to be in the written record too, or the diamond would be back on the next run.
    EXPECT_EQ(Written().hideTriggers.triggers, (std::vector<int32_t>{7}));

    // The next visit of the scene: hidden at start; a stored duplicate is reported, not fatal.
    YG::YG2::saves.hideTriggers.triggers.push_back(7);
    // The list now holds 7 twice, which gives the "2 times" in the warning, and the new diamond
    // still hides.
    auto* again = Place<foundation::Diamond>({0, 0, 0});
    again->id = 7;
    tw.Frames(1);
    EXPECT_FALSE(again->gameObject()->activeSelf());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "The id 7 is stored 2 times"));
}

TEST_F(PickupsTest, ANotHideDiamondPaysEachTimeAndOneStillInFlightPaysNothing) {
    const int before = YG::YG2::saves.playerData.diamond;
    auto* free = Place<foundation::Diamond>({0, 0, 0});
    free->id = 8;
    free->notHide = true;
    tw.Frames(1);
    Visit(player, {0, 0, 0});
    // The amount is left at its default, which pays 1.
    EXPECT_EQ(YG::YG2::saves.playerData.diamond, before + 1);
    EXPECT_EQ(Collected(8), 0);
    EXPECT_EQ(tw->Find("Pickup"), nullptr);  // destroyed

    auto* flying = Place<foundation::Diamond>({0, 0, 0});
    flying->id = 9;
    flying->physObject = flying->gameObject()->AddComponent<foundation::PhysObject>();
    tw.Frames(1);
    Visit(player, {0, 0, 0});
    EXPECT_EQ(YG::YG2::saves.playerData.diamond, before + 1);
    // The touch counts as collected and its id is stored, although the balance has not moved since
    // the free diamond.
    EXPECT_EQ(Collected(9), 1);
}

// The expected speeds fit 2 * (6 - distance): 6 at distance 3, 2 at distance 5, and no pull from 6
// on.
TEST_F(PickupsTest, AKillerCoinIsDrawnFasterTheCloserItIs) {
    struct Case {
        float distance, speed;
    };
    for (const Case c : {Case{3, 6}, Case{5, 2}, Case{6, 0}}) {
        SCOPED_TRACE(c.distance);
        player->transform()->SetPosition({0, 0, 0});
        auto* coin = Place<foundation::Coin>({c.distance, 0, 0});
        coin->thisKiller = true;
        tw.Frames(1);
        // The distance covered in one frame times 60 frames gives units per second: a speed of 6
        // is a step of 0.1.
        EXPECT_NEAR((c.distance - coin->transform()->GetPosition().x) * 60, c.speed, 0.05f);
        tw->Destroy(coin->gameObject());
        tw.Frames(1);
    }
}

TEST_F(PickupsTest, AKeptCoinComesBackAfter120SecondsAndIgnoresTouchesMeanwhile) {
    auto* coin = Place<foundation::Coin>({0, 0, 0});
    coin->destroy = false;
    coin->amount = 5;
    tw.Frames(1);
    const int before = YG::YG2::saves.playerData.balance;
    // The bot's touch neither pays nor uses the coin up, so the player still finds it ready.
    Visit(bot, {0, 0, 0});
    EXPECT_EQ(YG::YG2::saves.playerData.balance, before);
    Visit(player, {0, 0, 0});
    EXPECT_EQ(YG::YG2::saves.playerData.balance, before + 5);
    EXPECT_FALSE(coin->canPickup);
    tw.Step(60);
    Visit(player, {0, 0, 0});
    EXPECT_EQ(YG::YG2::saves.playerData.balance, before + 5);
    // 60 + 61 seconds pass the 120 counted from the first pickup. Had the ignored touch in between
    // restarted the wait, the coin would still be closed here.
    tw.Step(61);
    EXPECT_TRUE(coin->canPickup);
    Visit(player, {0, 0, 0});
    EXPECT_EQ(YG::YG2::saves.playerData.balance, before + 10);
}
