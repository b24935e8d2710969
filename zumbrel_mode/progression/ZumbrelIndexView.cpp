/*
 * Fills one album card from a creature and its category's look. Init does the work once, reading
 * ownership from the save record at that moment; each widget is optional and skipped when unset.
 */
#include "zumbrel_mode/progression/ZumbrelIndexView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/TextUtility.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"

namespace zumbrel {

bool ZumbrelIndexView::IsZumbrelOwned(const Zumbrel& shown) {
    const std::vector<std::string>& collected = YG::YG2::saves.playerData.collectedMemes;
    return std::find(collected.begin(), collected.end(), shown.id) != collected.end();
}

void ZumbrelIndexView::Init(ZumbrelPtr shown, const std::string& mutation, engine::Color mutationColor,
                            bool thisRainbow, bool needDisplayDiamond) {
    zumbrel = std::move(shown);
    // Without a creature the card keeps whatever its prefab shows.
    if (!zumbrel) return;
    // A card already on the page does not follow later collecting: it stays a silhouette until
    // Init runs again, as when SetCategory rebuilds the page.
    bool owned = IsZumbrelOwned(*zumbrel);
    if (engine::Image* icon = _icon.Get()) {
        icon->sprite = zumbrel->icon;
        icon->color = owned ? engine::Color::White() : engine::Color::Black();
    }
    if (engine::Text* name = _zumbrelName.Get())
        name->SetText(needDisplayDiamond ? zumbrel->zumbrelName + foundation::text::TextToSprite("😂") : zumbrel->zumbrelName);
    if (engine::Text* rare = _rareDisplay.Get()) {
        rare->SetText(ZumbrelManager::GetRareName(zumbrel->rare));
        rare->color = ZumbrelManager::GetRareColor(zumbrel->rare);
    }
    if (engine::Text* kind = _mutationDisplay.Get()) {
        kind->SetText(mutation);
        kind->color = mutationColor;
    }
    if (engine::GameObject* marker = _rainbowText.Get()) marker->SetActive(thisRainbow);
}

}  // namespace zumbrel
