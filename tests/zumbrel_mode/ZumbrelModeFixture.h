// The smallest Zumbrel-mode scene the mode's tests need: the save facade, the scene's rules, the
// bonuses, the wallet and the registry, a real player (and, on request, a bot) with hands, a
// market over a small catalogue of test creatures, and bases built by the game's own prefab.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/SaveJsonWriter.h"
#include "foundation/save/YG2.h"
#include "foundation/save/YG2Initializer.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "scenes/ZumbrelPrefabs.h"
#include "scenes/prefabs/ZumbrelPlayer.h"
#include "tests/support/TestWorld.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/creatures/Carry.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"
#include "zumbrel_mode/kit/SessionInfo.h"
#include "zumbrel_mode/kit/StealRules.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"

namespace zumbrel_test {

using engine::Vector3;
using zumbrel::Base_Zumbrel;
using zumbrel::Player_Zumbrel;
using zumbrel::RareType;
using zumbrel::Zumbrel;
using zumbrel::ZumbrelInWorld;
using zumbrel::ZumbrelPoint;
using zumbrel::ZumbrelPtr;

// A creature definition with its world template.
inline std::shared_ptr<Zumbrel> MakeDefinition(std::string id, RareType rare, int price, int income,
                                               int spawnChance = 10, bool isHard = false, int incomeHardInHour = 0,
                                               zumbrel::ZumbrelMutation mutation = zumbrel::ZumbrelMutation::Default) {
    auto z = std::make_shared<Zumbrel>();
    z->mutation = mutation;
    z->id = std::move(id);
    z->zumbrelName = z->id;
    z->rare = rare;
    z->price = price;
    z->income = income;
    z->spawnChance = spawnChance;
    z->isHard = isHard;
    z->incomeHardInHour = incomeHardInHour;
    z->prefabInWorld = scenes::MakeZumbrelPrefab(*z);
    return z;
}

class ZumbrelModeTest : public ::testing::Test {
protected:
    // Scene set-up, read by Build().
    std::vector<ZumbrelPtr> catalogue = {
        MakeDefinition("pebble", RareType::Common, 100, 7, 10),
        MakeDefinition("fern", RareType::Uncommon, 25, 3, 0),
        MakeDefinition("gem", RareType::Rare, 1000, 0, 0, true, 10),
    };
    int marketCount = 0;                      // creatures on the ring
    int groundSlots = 3;
    int upperSlots = 2;
    bool competition = false;
    bool withBot = false;                     // a bot participant with its own base
    std::function<void(engine::World&)> extraBuild;  // more of the scene, built after the market

    void SetUp() override { YG::YG2::StartUp(tw.world()); }

    // Puts `record` on the device, as a previous run left it; the scene's loader reads it.
    void Store(const YG::SavesYG& record) {
        tw.prefs().SetString("YG2_SavesData", YG::SaveJsonWriter::ToText(record));
    }

    // Builds and starts the scene (one frame runs).
    void Build() {
        tw->RegisterScene(0, "ZumbrelTest", [this](engine::World& w) { BuildScene(w); });
        tw->OpenScene(0);
        tw.Frames(1);
    }

    ZumbrelPtr Definition(const std::string& id) const {
        for (const ZumbrelPtr& z : catalogue)
            if (z->id == id) return z;
        return nullptr;
    }

    // A creature made from the catalogue and placed on `slot` of `base` for its owner.
    ZumbrelInWorld* Place(const std::string& id, Base_Zumbrel* on, int slot) {
        ZumbrelPtr z = Definition(id);
        engine::GameObject* go = tw->Instantiate(z->prefabInWorld);
        auto* creature = go->GetComponent<ZumbrelInWorld>();
        ZumbrelPoint* point = on->zumbrelPoints[size_t(slot)].Get();
        creature->Init(z, on->owner.Get(), point, false);
        point->SetZumbrel(creature, true);
        return creature;
    }

    // A free market creature at `position`.
    ZumbrelInWorld* Free(const std::string& id, const Vector3& position) {
        ZumbrelPtr z = Definition(id);
        engine::GameObject* go = tw->Instantiate(z->prefabInWorld, position, engine::Quaternion{1, 0, 0, 0});
        auto* creature = go->GetComponent<ZumbrelInWorld>();
        creature->Init(z, nullptr, nullptr, true);
        return creature;
    }

    ZumbrelPoint* Slot(Base_Zumbrel* on, int i) { return on->zumbrelPoints[size_t(i)].Get(); }

    // Seconds of game time, stepping frame by frame, until a log line containing `text` shows;
    // none within `limit` seconds.
    std::optional<double> SecondsUntil(const std::string& text, double limit) {
        double start = tw->time().time;
        while (tw->time().time - start < limit) {
            tw.Frames(1);
            if (tw.log().Contains(text)) return tw->time().time - start;
        }
        return std::nullopt;
    }
    int Money() const { return YG::YG2::saves.playerData.wallet.money; }

    // Walks a participant to `target` (same height) in steps of at most 0.1 m a frame.
    void Walk(Player_Zumbrel* who, const Vector3& target) {
        auto* controller = who->GetComponent<engine::CharacterController>();
        for (int i = 0; i < 2000; ++i) {
            Vector3 at = who->transform()->GetPosition();
            Vector3 delta{target.x - at.x, 0, target.z - at.z};
            float length = glm::length(delta);
            if (length < 0.05f) return;
            if (length > 0.1f) delta *= 0.1f / length;
            controller->Move(delta);
            tw.Frames(1);
        }
        FAIL() << "the walk did not arrive";
    }

    testing_support::TestWorld tw;
    Player_Zumbrel* player = nullptr;
    Player_Zumbrel* bot = nullptr;
    Base_Zumbrel* base = nullptr;     // the real player's, at the origin, entrance towards +z
    Base_Zumbrel* botBase = nullptr;  // the bot's, 40 m along +x
    zumbrel::ZumbrelManager* manager = nullptr;
    foundation::ValueSystem_Zumbrel* wallet = nullptr;

private:
    Player_Zumbrel* MakeParticipant(engine::World& w, const char* name, bool real, const Vector3& at) {
        engine::GameObject* go = w.CreateGameObject(name);
        go->tag = "Player";
        scenes::prefabs::SetParticipantLayer(go, real);
        go->transform()->SetPosition(at);
        auto* controller = go->AddComponent<engine::CharacterController>();
        controller->SetCenter({0, 1, 0});
        auto* p = go->AddComponent<Player_Zumbrel>();
        p->thisRealPlayer = real;
        engine::GameObject* hand = w.CreateGameObject("Hand", go->transform());
        hand->transform()->SetLocalPosition({0, 1, 0.8f});
        go->AddComponent<zumbrel::Carry>()->_handPoint = hand->transform();
        return p;
    }

    void BuildScene(engine::World& w) {
        w.CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();
        w.CreateGameObject("Texts")->AddComponent<foundation::UTF_Zumbrel>();
        engine::GameObject* ground = w.CreateGameObject("Ground");
        ground->transform()->SetPosition({20, -0.5f, 5});
        ground->AddComponent<engine::BoxCollider>()->SetSize({84, 1, 54});

        w.CreateGameObject("Rules")->AddComponent<zumbrel::StealRules>()->isCompetition = competition;
        w.CreateGameObject("Session")->AddComponent<zumbrel::SessionInfo>();
        wallet = w.CreateGameObject("Wallet")->AddComponent<foundation::ValueSystem_Zumbrel>();
        auto* registry = w.CreateGameObject("Players")->AddComponent<foundation::PlayersManager_Zumbrel>();

        foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/zumbrel_mode");
        player = MakeParticipant(w, "Player", true, {0, 0, 20});
        registry->allPlayers.push_back(player);
        registry->realPlayer = player;
        base = scenes::BuildZumbrelBase(w, {.position = {0, 0, 0}, .groundSlots = groundSlots,
                                            .upperSlots = upperSlots, .owner = player, .name = "Player Base"},
                                        texts);
        player->mainBase = base;
        if (withBot) {
            bot = MakeParticipant(w, "Bot", false, {40, 0, 20});
            registry->allPlayers.push_back(bot);
            botBase = scenes::BuildZumbrelBase(
                w, {.position = {40, 0, 0}, .groundSlots = 3, .upperSlots = 0, .owner = bot, .name = "Bot Base"},
                texts);
            bot->mainBase = botBase;
        }

        manager = w.CreateGameObject("Market")->AddComponent<zumbrel::ZumbrelManager>();
        manager->circleCenter = {0, 0, -60};
        manager->circleSpawnCount = marketCount;
        manager->allZumbrels = catalogue;
        manager->zumbrels = catalogue;
        for (const ZumbrelPtr& z : catalogue)
            if (z->mutation == zumbrel::ZumbrelMutation::Mutant || z->mutation == zumbrel::ZumbrelMutation::SuperMutants)
                manager->Mutants_Zumbrels.push_back(z);
        if (extraBuild) extraBuild(w);
        manager->playerBase = base;
        manager->_fullPoints = texts.Get("fullPoints");
        for (int i = 0; i < zumbrel::kZumbrelStateCount; ++i)
            manager->_stateTitles[size_t(i)] = texts.Get(i == 0 ? "title_Buy" : i == 1 ? "title_Sell" : "title_Steal");
    }
};

}  // namespace zumbrel_test
