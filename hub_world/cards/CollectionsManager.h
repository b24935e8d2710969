// CollectionsManager: the scene's card collection. When it starts, every card takes its saved count
// (playerData.cards) and the views show it. A grant (AddCards) counts the card in the save record
// and in the card, announces it with a notice, flies the card's icon from the spawn area to the
// collection's button (on unscaled time: it flies while the game is paused), saves and refreshes
// the views. The modes reach it through services::ICollectionsManager
// (foundation/targets/CardTargets.h).
//
// The save record holds a fixed number of counts; a card index outside the card list or outside the
// saved counts is logged and skipped, never used.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "foundation/controls/IconFlight.h"
#include "foundation/targets/CardTargets.h"
#include "foundation/texts/LanguageDirectory.h"
#include "hub_world/cards/Card.h"
#include "hub_world/cards/CardList.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace hub {

class CollectionView;

class CollectionsManager final : public engine::Behaviour, public services::ICollectionsManager {
public:
    // The scene's instance, set when its object is created.
    inline static engine::Ref<CollectionsManager> instance;

    std::vector<Card> cards;                                     // index = card id
    std::vector<engine::Ref<CollectionView>> collectionsInventory;  // the collection page, by index
    std::vector<engine::Ref<CollectionView>> inWorld;               // the world boards, by index
    bool thisInWorld = false;                                    // the scene has world boards
    std::vector<std::string> sprites;                            // notice icon, by index
    std::vector<foundation::LanguageDirectory> _detalName;       // part name in the notice, by index
    std::vector<engine::Prefab> prefabs;                         // flying icon, by index (an interface element)
    engine::Ref<engine::RectTransform> spawnArea;                // icons appear at random points of it
    engine::Ref<engine::RectTransform> targetPositionItem;       // where icons fly to
    engine::Ref<engine::Canvas> canvas;                          // its event camera maps points; none: overlay
    float spawnDelay = 0.2f;        // seconds of unscaled time between two icons of one grant
    float moveDuration = 1.0f;      // seconds of the glide to the target
    float pullBackDistance = 50.0f; // screen pixels of the first hop, straight down
    float pullBackDuration = 0.3f;  // seconds of that hop

    // Takes the cards and their part names from a card list.
    void SetCards(const CardList& list);

    void Awake() override { instance = this; }
    void Start() override;

    // Copies the saved counts into the cards and refreshes the views.
    void LoadCounts();
    int GetRandomCard() const override;
    void AddCards(int cardId) override;
    void UpdateView();
    // Announces `amount` copies of card `id` with one notice (the header in the facade's language
    // and the card's part name), then flies `amount` of its icons, `spawnDelay` apart. Without a
    // template, spawn area or target the notice comes alone.
    void SpawnCoins(int amount, int id);
    // Flies `icon` (an element under the spawn area) to the world position `target`, then destroys it.
    void AnimateCoin(engine::RectTransform& icon, engine::Vector3 target);
    // A uniformly random point of `rect`'s box, in its own space.
    static engine::Vector2 GetRandomPositionInRect(const engine::RectTransform& rect);

    // The notice header for the facade's language code ("ru", "en", "tr"; any other: empty).
    static std::string NoticeHeader(const std::string& languageCode);

private:
    // One icon of card `id` from its template, placed at random in the spawn area, flying to `target`.
    void SpawnIcon(int id, engine::Vector3 target);
};

}  // namespace hub
