// A small hide-and-seek stage: the hub test ground with the real player, a spawn area south of the
// origin, one hiding area and the zone over the map to the north, the registry, the game, the hub
// wallet and a card collection that counts its grants. Bots are built by the scene's prefab;
// without their brain they stand still, so the round's steps can be followed exactly.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/CardTargets.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "minigames/hide_and_seek/DeathZone.h"
#include "minigames/hide_and_seek/HSCore.h"
#include "minigames/hide_and_seek/HSZoneController.h"
#include "minigames/hide_and_seek/MorphController.h"
#include "minigames/hide_and_seek/PlayerSeeker.h"
#include "scenes/prefabs/HideSeekPrefabs.h"
#include "tests/hub_character/HubCharacterFixture.h"

namespace hs_test {

// Stands in for the card collection. It counts calls and ignores how many cards or which one is
// passed, so granted == 1 means a single grant.
class CountingCards final : public engine::Behaviour, public services::ICollectionsManager {
public:
    // A fixed card keeps the reward the same in every run.
    int GetRandomCard() const override { return 0; }
    void AddCards(int) override { ++granted; }
    int granted = 0;
};

// A derived test calls BuildGame first; until then the pointers below are null. Objects belong to
// the test world and the fixture merely points to them. Tests then either use Start with StepTo
// for exact moments, or start the game themselves and move on with Step.
class HideSeekFixture : public hub_test::HubCharacterFixture {
protected:
    // The spawn and the map lie far apart along z, so a character's z alone tells where it is.
    static constexpr engine::Vector3 kSpawn{0, 0, -20};
    static constexpr engine::Vector3 kMap{0, 0, 30};
    static constexpr engine::Vector3 kZoneSize{40, 40, 6};  // x, y on the ground, z up

    // Lifts the slab by half its height so that it stands on the given centre: one 0.1 high at y =
    // 0 has its middle at 0.05.
    engine::MeshRenderer* Area(const char* name, engine::Vector3 centre, engine::Vector3 size) {
        engine::GameObject* go = tw->CreateGameObject(name);
        go->transform()->SetPosition(centre + engine::Vector3{0, size.y * 0.5f, 0});
        go->transform()->SetLocalScale(size);
        return go->AddComponent<engine::MeshRenderer>();
    }

    engine::Text* Label(const char* name) {
        return tw->CreateGameObject(name)->AddComponent<engine::Text>();
    }

    // The stage with `bots` bots (no brain unless asked).
    void BuildGame(int bots, bool brains = false) {
        scenes::prefabs::HubPlayerSettings settings;
        settings.position = kSpawn;
        BuildStage(settings);
        // Needs the player made by BuildStage, so it has to come after it. It gives the hub player
        // what this game adds to a character.
        scenes::prefabs::AddHideAndSeekParts(tw.world(), *rig.player, rig.defaultView);
        tw->BeginBuild();
        spawn = Area("Spawn", kSpawn, {4, 0.1f, 4});
        mapArea = Area("MapArea", kMap, {20, 0.1f, 20});
        engine::GameObject* registryObject = tw->CreateGameObject("PlayersManager");
        registry = registryObject->AddComponent<hub::PlayersManager>();
        registry->spawnRenderer = spawn;
        registry->allPlayers.emplace_back(rig.player);
        wallet = tw->CreateGameObject("ValueSystem")->AddComponent<foundation::ValueSystem>();
        cards = tw->CreateGameObject("Cards")->AddComponent<CountingCards>();
        game = tw->CreateGameObject("HSCore")->AddComponent<minigames::HSCore>();
        game->_mapAreas = {mapArea};
        game->_playersRemainsText = Label("Remaining");
        game->_textWinAmount = Label("Wins");
        game->_textCoinAmount = Label("Coins");
        game->_winsBalance = Label("WinsBalance");
        endPanel = tw->CreateGameObject("EndPanel");
        endPanel->SetActive(false);
        game->_gameEndPanel = endPanel;
        rolePage = tw->CreateGameObject("RolePage");
        rolePage->SetActive(false);
        game->_selectTypePage = rolePage;
        zoneObject = tw->CreateGameObject("Zone");
        zoneObject->transform()->SetPosition(kMap + engine::Vector3{0, 1, 0});
        // Lays the zone flat: its local x and y now run along the ground and local z is vertical,
        // which is why kZoneSize has its height last.
        zoneObject->transform()->SetEulerAngles({90, 0, 0});
        auto* box = zoneObject->AddComponent<engine::BoxCollider>();
        box->SetSize(kZoneSize);
        box->SetIsTrigger(true);
        zoneObject->AddComponent<minigames::DeathZone>();
        zone = zoneObject->AddComponent<minigames::HSZoneController>();
        zone->shrinkSizes = minigames::HSZoneController::DefaultShrinkSizes();
        // A child of the zone with the collider's size as its scale, so the visible area shrinks
        // together with the zone when the parent is scaled.
        engine::GameObject* area = tw->CreateGameObject("ZoneArea", zoneObject->transform());
        area->transform()->SetLocalScale(kZoneSize);
        zone->zoneArea = area->AddComponent<engine::MeshRenderer>();
        tw->EndBuild();
        for (int i = 0; i < bots; ++i) {
            // Bots stand in a row 1 m apart, starting 2 m to the left of the spawn's centre: x =
            // -2, -1, 0 and so on, at z = -19.
            hub::Player* bot = scenes::prefabs::BuildHideSeekBot(tw.world(), kSpawn + engine::Vector3{float(i) - 2, 0, 1}, i, brains);
            registry->allPlayers.emplace_back(bot);
            // The parameter has the same name as the member and hides it, so this-> is required.
            this->bots.push_back(bot);
        }
        // Comes after the last bot is registered, because it works on the players in the registry
        // at that moment.
        registry->InitializationAllPlayers();
        tw.Frames(2);
    }

    // The map area covers z from 20 to 40 and the spawn from -22 to -18. Between -15 and 15 both
    // this and AtSpawn are false, so one is not the opposite of the other.
    bool OnMap(const hub::Player& p) const { return p.transform()->GetPosition().z > 15; }
    bool AtSpawn(const hub::Player& p) const { return p.transform()->GetPosition().z < -15; }
    // Gives null while no bot seeks, for example when the real player has that role, so callers
    // check it before use.
    hub::Player* SeekerBot() const {
        for (hub::Player* b : bots)
            if (b->isSeeker) return b;
        return nullptr;
    }
    // Every character's body collider, as a trigger meets it.
    engine::Collider& Body(hub::Player& p) { return *p.gameObject()->GetComponent<engine::Collider>(); }
    engine::Collider& RealBody() { return *rig.capsule; }
    // Calls the seeker's handler directly, so the two need not be near each other and the catch is
    // complete on return. The seeker must have a PlayerSeeker component.
    void Touch(hub::Player& seeker, hub::Player& hider) {
        seeker.GetComponent<minigames::PlayerSeeker>()->OnTriggerEnter(
            hider.thisRealPlayer ? RealBody() : Body(hider));
    }
    double Now() { return tw->time().time; }
    // Starts a game and remembers when.
    void Start(bool seeker) {
        // Taken before the game starts, so that StepTo measures from the same moment. A test that
        // starts the game without this method leaves gameStart at 0 and should move on with Step.
        gameStart = Now();
        if (seeker)
            game->StartHideAndSeek_PlayerSeeker();
        else
            game->StartHideAndSeek();
    }
    // Steps on to `seconds` after the game's start.
    void StepTo(double seconds) { tw.Step(float(gameStart + seconds - Now())); }
    // Reads the balance from the save record, not from the wallet component, so it sees what would
    // be saved.
    int Coins() const { return YG::YG2::saves.playerData.balance; }

    engine::MeshRenderer* spawn = nullptr;
    engine::MeshRenderer* mapArea = nullptr;
    hub::PlayersManager* registry = nullptr;
    foundation::ValueSystem* wallet = nullptr;
    CountingCards* cards = nullptr;
    minigames::HSCore* game = nullptr;
    engine::GameObject* endPanel = nullptr;
    engine::GameObject* rolePage = nullptr;
    engine::GameObject* zoneObject = nullptr;
    minigames::HSZoneController* zone = nullptr;
    // Holds bots alone; the real player is found in the registry and in rig.
    std::vector<hub::Player*> bots;
    double gameStart = 0;
};

}  // namespace hs_test
