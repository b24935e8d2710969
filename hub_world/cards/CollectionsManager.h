// CollectionsManager: the scene's card collection. When it starts, every card takes its saved count
// (playerData.cards) and the views show it. A grant (AddCards) counts the card in the save record
// and in the card, announces it with a notice, saves and refreshes the views. The modes reach it
// through services::ICollectionsManager (foundation/targets/CardTargets.h).
//
// The save record holds a fixed number of counts; a card index outside the card list or outside the
// saved counts is logged and skipped, never used.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/targets/CardTargets.h"
#include "foundation/texts/LanguageDirectory.h"
#include "hub_world/cards/Card.h"
#include "hub_world/cards/CardList.h"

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

    // Takes the cards and their part names from a card list.
    void SetCards(const CardList& list);

    void Awake() override { instance = this; }
    void Start() override;

    // Copies the saved counts into the cards and refreshes the views.
    void LoadCounts();
    int GetRandomCard() const override;
    void AddCards(int cardId) override;
    void UpdateView();
    // Announces `amount` copies of card `id` with one notice: the header in the facade's language
    // and the card's part name.
    void SpawnCoins(int amount, int id);

    // The notice header for the facade's language code ("ru", "en", "tr"; any other: empty).
    static std::string NoticeHeader(const std::string& languageCode);
};

}  // namespace hub
