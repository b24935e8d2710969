/*
 * Places one collectable creature figure for each entry of the default meme list and registers it
 * with a single manager. The list supplies the figures' ids, names and positions as well as the
 * manager's reward cloth and message. Each figure's root carries both the trigger sphere and the
 * hub::Meme that the manager lists.
 */
#include "scenes/HubWorldMemes.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "hub_world/memes/Meme.h"
#include "hub_world/memes/MemeList.h"
#include "hub_world/memes/MemeManager.h"
#include "scenes/prefabs/CreatureFigurePrefab.h"

namespace scenes {
namespace {

constexpr float kMemeHeight = 0.9f;   // metres
constexpr float kMemeReach = 1.2f;    // radius of the touch sphere
const engine::Color kMemeMark{1, 0.85f, 0.2f, 1};

}  // namespace

hub::MemeManager* BuildHubMemes(engine::World& world) {
    hub::MemeList list = hub::MemeList::LoadDefault();
    auto* manager = world.CreateGameObject("MemeManager")->AddComponent<hub::MemeManager>();
    manager->clothesId = list.rewardCloth;
    manager->_notificationMessage = list.rewardMessage;
    manager->icon = "win";
    manager->notificationIcon = "win";
    // An empty list makes no figures, but the manager is still returned with its reward set.
    for (const hub::MemeEntry& entry : list.memes) {
        engine::GameObject* root = world.CreateGameObject("Meme " + entry.name);
        root->transform()->SetPosition(entry.position);
        prefabs::CreatureFigureStyle style;
        style.rarityStep = 2;  // a gem over the head marks it as a collectable
        style.rarityColor = kMemeMark;
        prefabs::BuildCreatureFigure(root->transform(), prefabs::FallbackCreatureFigure(entry.name, kMemeHeight), style);
        auto* reach = root->AddComponent<engine::SphereCollider>();
        reach->SetIsTrigger(true);
        reach->SetRadius(kMemeReach);
        // Centred at half the figure's height, 0.45 m, so the 1.2 m sphere reaches 1.65 m above
        // the root.
        reach->SetCenter({0, kMemeHeight * 0.5f, 0});
        auto* meme = root->AddComponent<hub::Meme>();
        meme->id = entry.id;
        meme->memeName = entry.name;
        meme->isActive = entry.isActive;
        manager->meme.emplace_back(meme);
    }
    return manager;
}

}  // namespace scenes
