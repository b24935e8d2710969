/*
 * Adds the disguise, the contact catch and a trigger sphere to a finished character, and builds
 * bots that go through the same step. A bot starts as a hub bot, gains a navigation agent and
 * optionally a brain, and is then handed to AddHideAndSeekParts. The components sit on the
 * character's root and are linked with its Player by plain pointers, set between BeginBuild and
 * EndBuild.
 */
#include "scenes/prefabs/HideSeekPrefabs.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "hub_character/Player.h"
#include "minigames/hide_and_seek/MorphController.h"
#include "minigames/hide_and_seek/NPC_HS.h"
#include "minigames/hide_and_seek/PlayerSeeker.h"
#include "scenes/prefabs/HubPlayer.h"

namespace scenes::prefabs {

void AddHideAndSeekParts(engine::World& world, hub::Player& player, engine::GameObject* body) {
    world.BeginBuild();
    engine::GameObject* root = player.gameObject();
    auto* morph = root->AddComponent<minigames::MorphController>();
    // May be null: BuildHideSeekBot passes null when the bot has no "Figure" child.
    morph->_defaultObject = body;
    morph->_morphPoint = root->transform();
    morph->_player = &player;
    player.morphController = morph;
    root->AddComponent<minigames::PlayerSeeker>()->_player = &player;
    // The catch trigger is left untagged, so only the characters' own bodies count as touched.
    engine::GameObject* trigger = world.CreateGameObject("CatchTrigger", root->transform());
    trigger->layer = root->layer;
    trigger->transform()->SetLocalPosition({0, 0.9f, 0});
    auto* sphere = trigger->AddComponent<engine::SphereCollider>();
    // With its centre 0.9 up and a radius of 0.9, the sphere reaches from the root's origin to 1.8
    // above it on an unscaled character.
    sphere->SetRadius(kCatchTriggerRadius);
    sphere->SetIsTrigger(true);
    world.EndBuild();
}

hub::Player* BuildHideSeekBot(engine::World& world, engine::Vector3 position, int lookIndex, bool brain) {
    hub::Player* bot = BuildHubBot(world, position, lookIndex);
    engine::GameObject* root = bot->gameObject();
    world.BeginBuild();
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->speed = kHideSeekBotSpeed;
    agent->radius = 0.4f;
    agent->stoppingDistance = 0.3f;
    bot->agent = agent;
    if (brain) {
        auto* npc = root->AddComponent<minigames::NPC_HS>();
        // The field takes a bit mask, not a layer index: layer 3, for example, would become 8.
        npc->groundLayer = 1u << kHubGroundLayer;
        npc->_animator = root->GetComponent<engine::Animator>();
        bot->npcHS = npc;
    }
    world.EndBuild();
    engine::Transform* figure = root->transform()->Find("Figure");
    AddHideAndSeekParts(world, *bot, figure ? figure->gameObject() : nullptr);
    return bot;
}

}  // namespace scenes::prefabs
