/*
 * Keeps the save's owned and worn outfits, the characters' looks, the shop triggers and the
 * wardrobe slots in step. Awake publishes the instance and fills the catalogue; Start then gathers
 * the triggers and dresses everyone. Later changes arrive through AddCloth and ChangeGender, which
 * finish with UpdateTriggers and, through it, a rebuilt wardrobe. Both refreshes filter by the
 * player's gender and do nothing without _clothView.
 */
#include "hub_character/clothes/ClothManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/kit/PageManager.h"
#include "foundation/save/YG2.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "hub_character/clothes/BuyClothTrigger.h"
#include "hub_character/clothes/ClothCatalog.h"
#include "hub_character/clothes/ClothView.h"

namespace hub {

using engine::Log;

void ClothManager::Awake() {
    instance = this;
    // A list filled before Awake is kept, and the data folder is then not read.
    if (allCloths.empty()) allCloths = ClothCatalog::Load()->cloths;
}

void ClothManager::OnDestroy() {
    // Another manager's Awake may have replaced the instance already; that one must stay.
    if (instance.Get() == this) instance = nullptr;
}

void ClothManager::Start() {
    buyTriggers.clear();
    for (BuyClothTrigger* trigger : world().FindObjectsOfType<BuyClothTrigger>()) buyTriggers.emplace_back(trigger);
    // Has to precede UpdateTriggers: it copies the saved gender to the real player, and the
    // triggers are filtered by that gender.
    InitializationCloth();
    UpdateTriggers();
}

const Cloth* ClothManager::Find(int id) const {
    return id >= 0 && size_t(id) < allCloths.size() ? allCloths[size_t(id)].get() : nullptr;
}

Player* ClothManager::RealPlayer() {
    for (const auto& ref : PlayersManager::GetAllPlayers())
        if (Player* p = ref.Get(); p && p->thisRealPlayer) return p;
    return nullptr;
}

Gender ClothManager::PlayerGender() const {
    const Player* p = RealPlayer();
    // The character's own gender wins; the save answers only while no real player is registered.
    return p ? Gender(p->gender) : YG::YG2::saves.playerData.gender;
}

bool ClothManager::ForPlayer(const Cloth& cloth) const {
    return cloth.skinGender == PlayerGender() || cloth.skinGender == Gender::Unisex;
}

void ClothManager::InitializationCloth() {
    // The catalogue may have null gaps, so bots draw an index into this list of existing ids: with
    // ids 0, 1 and 16, a draw of 2 gives outfit 16.
    std::vector<int> present;
    for (const auto& cloth : allCloths)
        if (cloth) present.push_back(cloth->id);
    const auto players = PlayersManager::GetAllPlayers();
    for (const auto& ref : players) {
        Player* p = ref.Get();
        if (!p) continue;
        if (p->thisRealPlayer) {
            const auto& saved = YG::YG2::saves.playerData;
            // Set before dressing, because SetCloth refreshes the wardrobe, which reads the
            // player's gender through ForPlayer.
            p->gender = int(saved.gender);
            Log::Info(fmt::format("{} Текущий ид одежды игрока", saved.playerCloth.cloth), this);
            const Cloth* cloth = Find(saved.playerCloth.cloth);
            if (!cloth) {
                const int fallback = saved.gender == Gender::Women ? kWomenDefaultCloth : kManDefaultCloth;
                Log::Error(fmt::format("[Clothes] The saved outfit {} is not in the catalogue of {}; wearing {}",
                                       saved.playerCloth.cloth, allCloths.size(), fallback), this);
                cloth = Find(fallback);
            }
            // Worn without saving, so a fallback outfit does not overwrite the saved id.
            if (cloth) SetCloth(*cloth, p, false, false);
        } else if (!present.empty()) {
            const int id = present[size_t(engine::Random::Shared().Range(0, int(present.size())))];
            SetCloth(*Find(id), p, false, true);
        }
    }
}

void ClothManager::SetCloth(const Cloth& cloth, Player* player, bool needSave, bool thisNpc) {
    // Without a player nothing is saved either, even with needSave; callers that must record the
    // outfit regardless write the save themselves.
    if (!player) return;
    if (thisNpc) {
        Gender gender = cloth.skinGender;
        if (gender == Gender::Unisex) gender = engine::Random::Shared().Chance(0.5f) ? Gender::Man : Gender::Women;
        player->gender = int(gender);
    }
    player->SetCloth(cloth.id);
    if (needSave) {
        YG::YG2::saves.playerData.playerCloth.cloth = cloth.id;
        YG::YG2::SaveProgress();
    }
    UpdateClothView();
}

void ClothManager::AddCloth(int id, bool setCloth) {
    const Cloth* cloth = Find(id);
    if (!cloth) {
        Log::Error(fmt::format("[Clothes] No outfit {} in the catalogue of {}; nothing is given", id, allCloths.size()), this);
        return;
    }
    std::vector<int32_t>& owned = YG::YG2::saves.playerData.playerCloth.buyCloths;
    // Added before SetCloth so that its save already includes the new id. With setCloth false, no
    // save is written here.
    if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
    if (setCloth) SetCloth(*cloth, RealPlayer(), true, false);
    UpdateTriggers();
}

bool ClothManager::HasCloth(int id) const {
    const std::vector<int32_t>& owned = YG::YG2::saves.playerData.playerCloth.buyCloths;
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

void ClothManager::ChangeGender(int genderId) {
    Player* player = RealPlayer();
    const int current = player ? player->gender : int(YG::YG2::saves.playerData.gender);
    // Choosing the current gender again keeps the worn outfit and writes nothing; only a real
    // change resets it to the default.
    if (genderId != current) {
        YG::YG2::saves.playerData.gender = Gender(genderId);
        if (player) player->gender = genderId;
        const bool women = Gender(genderId) == Gender::Women;
        if (women || Gender(genderId) == Gender::Man) {
            const int outfit = women ? kWomenDefaultCloth : kManDefaultCloth;
            if (const Cloth* cloth = Find(outfit)) SetCloth(*cloth, player, false, false);
            // SetCloth was told not to save and skips a null player, so the worn id is recorded
            // here, ready for the single write below.
            YG::YG2::saves.playerData.playerCloth.cloth = outfit;
            YG::YG2::MetricaSend(women ? "SetGirlGender" : "SetManGender");
        }
        // One write carries the gender and its outfit.
        YG::YG2::SaveProgress();
    }
    UpdateTriggers();
}

void ClothManager::UpdateTriggers() {
    if (!_clothView) return;
    for (const auto& ref : buyTriggers) {
        BuyClothTrigger* trigger = ref.Get();
        if (!trigger || !trigger->cloth) continue;
        const bool shown = ForPlayer(*trigger->cloth);
        // Shown by gender first, then hidden again by CheckOwned if owned. The order matters,
        // since CheckOwned never switches a trigger on.
        trigger->gameObject()->SetActive(shown);
        if (shown) trigger->CheckOwned();
    }
    UpdateClothView();
}

void ClothManager::UpdateClothView() {
    if (!_clothView) return;
    engine::Transform* container = _container.Get();
    if (!container) return;
    // Going from last to first keeps the remaining indices right even if a child leaves the list
    // at once. Switching a slot off hides it even if its destruction comes later.
    for (int i = container->childCount() - 1; i >= 0; --i) {
        engine::GameObject* old = container->GetChild(i)->gameObject();
        old->SetActive(false);
        world().Destroy(old);
    }
    const std::vector<int32_t>& owned = YG::YG2::saves.playerData.playerCloth.buyCloths;
    for (size_t i = 0; i < owned.size(); ++i) {
        const Cloth* cloth = Find(owned[i]);
        if (!cloth) {
            Log::Warning(fmt::format("[Clothes] The owned outfit {} is not in the catalogue; it stays in the save", owned[i]), this);
            continue;
        }
        if (!ForPlayer(*cloth)) continue;
        engine::GameObject* slot = world().Instantiate(_clothView, container);
        // CheckEquip takes the position in the owned list, not the id: with {0, 5, 9} owned and 5
        // worn, i = 1 is the equipped slot.
        if (ClothView* view = slot ? slot->GetComponent<ClothView>() : nullptr)
            view->SetData(cloth->id, cloth->icon, CheckEquip(int(i)));
    }
}

bool ClothManager::CheckEquip(int index) const {
    const std::vector<int32_t>& owned = YG::YG2::saves.playerData.playerCloth.buyCloths;
    return index >= 0 && size_t(index) < owned.size() && owned[size_t(index)] == YG::YG2::saves.playerData.playerCloth.cloth;
}

void ClothManager::OpenClothInventory(bool open) {
    if (open)
        foundation::PageManager::OpenPageByName(kInventoryPage);
    else
        foundation::PageManager::CloseAllPages();
    // The two cameras are switched in opposition, so the wardrobe view and the follow view are not
    // both active after a call.
    if (engine::GameObject* wardrobe = _clothCamera.Get()) wardrobe->SetActive(open);
    if (engine::GameObject* follow = _virtualCamera.Get()) follow->SetActive(!open);
}

}  // namespace hub
