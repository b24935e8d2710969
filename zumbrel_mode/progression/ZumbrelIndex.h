// ZumbrelIndex: the mode's album. Every creature ever placed on a slot of the real player's base
// is collected for good (the record's `collectedMemes`, ids in the order of first collection); the
// index page shows one card per creature of a category, in colour when collected and as a black
// silhouette otherwise. Nine categories, by the number the page's tabs pass: 0 the market's own
// kind (sorted: rarity, Legendary before Mythical, then income), 1 gold, 2 rainbow, 3 candy,
// 4 blood moon, 5 ruby, 6 emerald, 7 mutants, 8 super mutants.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "foundation/texts/LanguageDirectory.h"
#include "zumbrel_mode/creatures/Zumbrel.h"

namespace engine {
class Transform;
}

namespace zumbrel {

class ZumbrelIndex final : public engine::Behaviour {
public:
    inline static engine::Ref<ZumbrelIndex> instance;
    static constexpr int kCategoryCount = 9;

    std::vector<ZumbrelPtr> defaultZumbrels;  // built by SortZumbrels, not set by the scene
    std::vector<ZumbrelPtr> goldZumbrels;     // the other eight, in the scene's order
    std::vector<ZumbrelPtr> rainbowZumbrels;
    std::vector<ZumbrelPtr> candyZumbrels;
    std::vector<ZumbrelPtr> bloodMoonZumbrels;
    std::vector<ZumbrelPtr> rubinZumbrels;
    std::vector<ZumbrelPtr> emerladZumbrels;
    std::vector<ZumbrelPtr> mutantZumbrels;
    std::vector<ZumbrelPtr> superMutantZumbrels;

    engine::Prefab _indexView;                    // one card; its root carries a ZumbrelIndexView
    engine::Ref<engine::Transform> _container;    // the page's card grid
    // Category names and colours, by category number.
    std::array<foundation::LanguageDirectory, kCategoryCount> _names;
    std::array<engine::Color, kCategoryCount> _colors{};

    // Collects a creature id: true when it was new (appended to the record's list, not saved:
    // the caller saves), false when the list holds it already (exact letter case).
    static bool AddMeme(std::string_view memeId);
    // Builds defaultZumbrels from the scene's catalogue: the Default kind, by rarity priority, then
    // income ascending; equals keep the catalogue's order.
    void SortZumbrels();
    void Initialization() { SortZumbrels(); }
    void RefreshSorting() { SortZumbrels(); }
    // Fills the page with the cards of one category; a number outside 0..8 leaves it empty.
    void SetCategory(int category);

    // Common 0, Uncommon 1, Rare 2, Legendary 3, Mythical 4; any other value 999.
    static int GetRarityPriority(RareType rare);
    // Default, Gold, Rainbow, Candy and BloodMoon give their list; any other kind an empty one.
    const std::vector<ZumbrelPtr>& GetZumbrelsByMutation(ZumbrelMutation mutation) const;
    std::vector<ZumbrelPtr> GetZumbrelsSortedByIncome(ZumbrelMutation mutation, bool ascending) const;
    // The list of a category number (0..8); none outside.
    const std::vector<ZumbrelPtr>* Category(int category) const;

    void Awake() override { instance = this; }
    void OnDestroy() override;
};

}  // namespace zumbrel
