/*
 * Keeps the album's lists of creatures and turns one of them into a page of cards. SortZumbrels
 * builds the default list from the catalogue of ZumbrelManager, so it has to run while that
 * manager exists and again after the catalogue changes. SetCategory asks Category for the list
 * behind a number and hands each creature to a ZumbrelIndexView, which looks up for itself whether
 * it is collected. AddMeme is separate from the lists: it writes only to the shared save record,
 * which the cards read.
 */
#include "zumbrel_mode/progression/ZumbrelIndex.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"
#include "zumbrel_mode/progression/ZumbrelIndexView.h"

namespace zumbrel {
namespace {

// Both numbers must match the positions in the array inside Category; reordering that array
// without them would put the rainbow marker and the diamond on the wrong cards.
constexpr int kRainbowCategory = 2;
constexpr int kSuperMutantCategory = 8;

// Has to outlive every call, because GetZumbrelsByMutation returns a reference to it.
const std::vector<ZumbrelPtr> kNone;

}  // namespace

bool ZumbrelIndex::AddMeme(std::string_view memeId) {
    std::vector<std::string>& collected = YG::YG2::saves.playerData.collectedMemes;
    if (std::find(collected.begin(), collected.end(), memeId) != collected.end()) return false;
    collected.emplace_back(memeId);
    return true;
}

int ZumbrelIndex::GetRarityPriority(RareType rare) {
    switch (rare) {
        case RareType::Common: return 0;
        case RareType::Uncommon: return 1;
        case RareType::Rare: return 2;
        case RareType::Legendary: return 3;
        case RareType::Mythical: return 4;
    }
    return 999;
}

void ZumbrelIndex::SortZumbrels() {
    // Emptied first so that a repeated sort does not add the creatures twice; without a manager
    // the list stays empty.
    defaultZumbrels.clear();
    if (const ZumbrelManager* manager = ZumbrelManager::instance.Get())
        for (const ZumbrelPtr& z : manager->allZumbrels)
            if (z && z->mutation == ZumbrelMutation::Default) defaultZumbrels.push_back(z);
    // Rarity outweighs income: a Rare earning 900 (priority 2) comes before a Legendary earning
    // 100 (priority 3). Income decides only between equal priorities.
    std::stable_sort(defaultZumbrels.begin(), defaultZumbrels.end(), [](const ZumbrelPtr& a, const ZumbrelPtr& b) {
        int pa = GetRarityPriority(a->rare), pb = GetRarityPriority(b->rare);
        return pa != pb ? pa < pb : a->income < b->income;
    });
    engine::Log::Info(fmt::format("Отсортировано: Default: {0}, Gold: {1}, Rainbow: {2}, Candy: {3}, BloodMoon: {4}",
                                  defaultZumbrels.size(), goldZumbrels.size(), rainbowZumbrels.size(),
                                  candyZumbrels.size(), bloodMoonZumbrels.size()),
                      this);
}

const std::vector<ZumbrelPtr>* ZumbrelIndex::Category(int category) const {
    const std::array<const std::vector<ZumbrelPtr>*, kCategoryCount> lists = {
        &defaultZumbrels, &goldZumbrels,   &rainbowZumbrels, &candyZumbrels,      &bloodMoonZumbrels,
        &rubinZumbrels,   &emerladZumbrels, &mutantZumbrels, &superMutantZumbrels};
    return category >= 0 && category < kCategoryCount ? lists[size_t(category)] : nullptr;
}

void ZumbrelIndex::SetCategory(int category) {
    // The old cards go before the number is checked, which is why an unknown category ends as an
    // empty page.
    if (engine::Transform* container = _container.Get())
        for (engine::Transform* card : container->children()) world().Destroy(card->gameObject());
    const std::vector<ZumbrelPtr>* list = Category(category);
    engine::Transform* container = _container.Get();
    if (!list || !container || !_indexView) return;
    // The index is in range here: Category has already returned null for a number outside the
    // arrays.
    std::string name = foundation::UTF_Zumbrel::ReadLanguageDirectory(_names[size_t(category)]);
    engine::Color color = _colors[size_t(category)];
    for (const ZumbrelPtr& z : *list) {
        engine::GameObject* card = world().Instantiate(_indexView, container);
        if (ZumbrelIndexView* view = card ? card->GetComponent<ZumbrelIndexView>() : nullptr)
            view->Init(z, name, color, category == kRainbowCategory, category == kSuperMutantCategory);
    }
}

const std::vector<ZumbrelPtr>& ZumbrelIndex::GetZumbrelsByMutation(ZumbrelMutation mutation) const {
    switch (mutation) {
        case ZumbrelMutation::Default: return defaultZumbrels;
        case ZumbrelMutation::Gold: return goldZumbrels;
        case ZumbrelMutation::Rainbow: return rainbowZumbrels;
        case ZumbrelMutation::Candy: return candyZumbrels;
        case ZumbrelMutation::BloodMoon: return bloodMoonZumbrels;
        default: return kNone;
    }
}

std::vector<ZumbrelPtr> ZumbrelIndex::GetZumbrelsSortedByIncome(ZumbrelMutation mutation, bool ascending) const {
    // Sorts a copy, so the order of the album's own list is untouched.
    std::vector<ZumbrelPtr> out = GetZumbrelsByMutation(mutation);
    std::stable_sort(out.begin(), out.end(), [ascending](const ZumbrelPtr& a, const ZumbrelPtr& b) {
        return ascending ? a->income < b->income : a->income > b->income;
    });
    return out;
}

void ZumbrelIndex::OnDestroy() {
    // A newer index may have taken over `instance` in its Awake; only the current holder clears
    // it.
    if (instance.Get() == this) instance.Reset();
}

}  // namespace zumbrel
