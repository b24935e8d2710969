/*
 * Keeps two counts per card in step, the one in the save record and the run-time copy the views
 * draw, both indexed by card id. The cards must be in place before Start, because LoadCounts fills
 * only those present. A grant goes through AddCards to SpawnCoins for the notice and on to
 * SpawnIcon for the flight, and ends by saving and redrawing.
 */
#include "hub_world/cards/CollectionsManager.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/controls/UiPoints.h"
#include "foundation/kit/NotificationManager.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/AdBreakTargets.h"
#include "foundation/texts/UTF.h"
#include "hub_world/cards/CollectionView.h"

namespace hub {

void CollectionsManager::Start() { LoadCounts(); }

// The new cards bring the list's own counts, which LoadText leaves at 0, so LoadCounts has to
// follow before the saved ones show.
void CollectionsManager::SetCards(const CardList& list) {
    cards = list.cards;
    _detalName = list.partNames;
}

void CollectionsManager::LoadCounts() {
    const auto& saved = YG::YG2::saves.playerData.cards;
    if (cards.size() != saved.size())
        engine::Log::Warning("The collection has " + std::to_string(cards.size()) + " cards, the save record counts " +
                             std::to_string(saved.size()) + "; cards without a saved count stay at 0");
    // The two sizes may differ: with 12 cards and 10 saved counts, cards 10 and 11 get 0. Surplus
    // saved counts are ignored here and stay in the record.
    for (size_t i = 0; i < cards.size(); ++i) cards[i].currentAmount = i < saved.size() ? saved[i] : 0;
    UpdateView();
}

// Returns -1 for an empty collection, an id that AddCards rejects.
int CollectionsManager::GetRandomCard() const {
    if (cards.empty()) return -1;
    return engine::Random::Shared().Range(0, static_cast<int>(cards.size()));
}

void CollectionsManager::AddCards(int cardId) {
    auto& saved = YG::YG2::saves.playerData.cards;
    // The sign is tested first because a negative int cast to size_t becomes a huge index. The id
    // must then fit both vectors, since both are written below.
    if (cardId < 0 || static_cast<size_t>(cardId) >= cards.size() || static_cast<size_t>(cardId) >= saved.size()) {
        engine::Log::Error("Card " + std::to_string(cardId) + " is not in the collection (" +
                           std::to_string(cards.size()) + " cards): not granted");
        return;
    }
    // Both counts rise before the flight starts and before the save, so the grant never depends on
    // an icon arriving; the flight is only for show.
    saved[static_cast<size_t>(cardId)] += 1;
    cards[static_cast<size_t>(cardId)].currentAmount += 1;
    SpawnCoins(1, cardId);
    YG::YG2::SaveProgress();
    UpdateView();
}

void CollectionsManager::UpdateView() {
    // Either view list may be shorter than the card list or hold empty references; such cards are
    // simply not drawn there.
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i < collectionsInventory.size())
            if (CollectionView* view = collectionsInventory[i].Get()) view->UpdateData(cards[i]);
        if (thisInWorld && i < inWorld.size())
            if (CollectionView* view = inWorld[i].Get()) view->UpdateData(cards[i]);
    }
}

std::string CollectionsManager::NoticeHeader(const std::string& languageCode) {
    if (languageCode == "ru") return "Вы получили деталь: ";
    if (languageCode == "en") return "Have you received the item: ";
    if (languageCode == "tr") return "Ogeyi aldiniz: ";
    return {};
}

void CollectionsManager::SpawnCoins(int amount, int id) {
    if (id < 0) return;
    const size_t index = static_cast<size_t>(id);
    // A missing sprite or part name becomes an empty string, so the notice still goes out.
    const std::string icon = index < sprites.size() ? sprites[index] : std::string{};
    const std::string part =
        index < _detalName.size() ? foundation::UTF::ReadLanguageDirectory(_detalName[index]) : std::string{};
    if (amount <= 0) return;
    foundation::NotificationManager::SetNotification(NoticeHeader(services::FacadeLanguageCode()) + part, icon,
                                                     foundation::MessageType::Default);

    const engine::RectTransform* goal = targetPositionItem.Get();
    if (index >= prefabs.size() || !prefabs[index] || !spawnArea || !goal) return;
    // The goal is read once as a world position, so icons launched later fly to the same point
    // even if the goal has moved by then.
    const engine::Vector3 target = goal->transform()->GetPosition();
    SpawnIcon(id, target);
    engine::Ref<CollectionsManager> self = this;
    // The first icon has already left, so the loop starts at 1: three icons with a delay of 0.2
    // leave at 0, 0.2 and 0.4 seconds. A delayed call can outlive this manager, which is why it
    // holds a Ref and tests it instead of capturing `this`.
    for (int i = 1; i < amount; ++i)
        engine::Tween::DelayedCall(spawnDelay * float(i), [self, id, target] {
            if (CollectionsManager* manager = self.Get()) manager->SpawnIcon(id, target);
        });
}

void CollectionsManager::SpawnIcon(int id, engine::Vector3 target) {
    engine::RectTransform* area = spawnArea.Get();
    const size_t index = static_cast<size_t>(id);
    // Checked again because a delayed call may run after the area or the templates have changed.
    if (!area || index >= prefabs.size() || !prefabs[index]) return;
    engine::GameObject* icon = world().Instantiate(prefabs[index], area->transform());
    if (!icon) return;
    engine::RectTransform* rect = icon->GetComponent<engine::RectTransform>();
    if (!rect) rect = icon->AddComponent<engine::RectTransform>();
    // The random point is in the area's own space, which fits because the icon was made as the
    // area's direct child.
    rect->SetAnchoredPosition(foundation::AnchoredPositionAt(*rect, GetRandomPositionInRect(*area)));
    AnimateCoin(*rect, target);
}

void CollectionsManager::AnimateCoin(engine::RectTransform& icon, engine::Vector3 target) {
    const engine::Canvas* c = canvas.Get();
    foundation::FlyIcon(icon, target, c ? c->worldCamera.Get() : nullptr, {moveDuration, pullBackDistance, pullBackDuration});
}

engine::Vector2 CollectionsManager::GetRandomPositionInRect(const engine::RectTransform& rect) {
    return foundation::RandomPointInRect(rect.rect());
}

}  // namespace hub
