/*
 * Fills the text meshes over a creature from its definition. Init stores the definition and draws
 * it; UpdateDisplay can be called again to redraw the same one. Each text mesh is optional and is
 * skipped when absent.
 */
#include "zumbrel_mode/creatures/ZumbrelHeadInfo.h"

#include "engine/render/TextMesh3D.h"
#include "foundation/texts/TextUtility.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"

namespace zumbrel {

void ZumbrelHeadInfo::Init(ZumbrelPtr definition) {
    zumbrel = std::move(definition);
    UpdateDisplay();
}

void ZumbrelHeadInfo::UpdateDisplay() {
    const Zumbrel* z = zumbrel.get();
    // Before Init there is no definition, and the texts stay as they are.
    if (!z) return;
    using foundation::UTF_Zumbrel;
    if (engine::TextMesh3D* t = _zumbrelNameView.Get()) t->SetText(z->zumbrelName);
    if (engine::TextMesh3D* t = _rareView.Get()) {
        t->SetText(ZumbrelManager::GetRareName(z->rare));
        t->color = ZumbrelManager::GetRareColor(z->rare);
    }
    if (engine::TextMesh3D* t = _incomeView.Get()) {
        const UTF_Zumbrel* texts = UTF_Zumbrel::manager.Get();
        // The isHard flag alone picks the line: such a creature shows its diamonds per hour even
        // if its coin income is not zero.
        if (z->isHard) {
            std::string unit = texts ? UTF_Zumbrel::ReadLanguageDirectory(texts->incomeHourPrefix) : "hour";
            t->SetText(std::string(foundation::text::kDiamondSpriteTag) +
                       UTF_Zumbrel::AbbreviateNumber(z->incomeHardInHour) + "/" + unit);
        } else {
            // Without the text manager the unit falls back to a fixed English word.
            std::string unit = texts ? UTF_Zumbrel::ReadLanguageDirectory(texts->incomePrefix) : "sec";
            t->SetText("$" + UTF_Zumbrel::AbbreviateNumber(z->income) + "/" + unit);
        }
    }
    if (engine::TextMesh3D* t = _priceView.Get()) t->SetText("$" + UTF_Zumbrel::AbbreviateNumber(z->price));
}

}  // namespace zumbrel
