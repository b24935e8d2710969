/*
 * Links one wall spot to its saved sticker. Start restores the saved picture through the manager's
 * list; a prompt press makes this spot the manager's current one and opens the page, and the
 * chosen sticker returns through SetSticker.
 */
#include "hub_world/stickers/StickerPoint.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/kit/PageManager.h"
#include "foundation/save/YG2.h"
#include "hub_world/stickers/StickerManager.h"

namespace hub {

void StickerPoint::Show(const Sticker& sticker) {
    if (engine::SpriteRenderer* s = sprite.Get()) s->sprite = sticker.stickerImg;
    if (engine::GameObject* placeholder = _turnOffObject.Get()) placeholder->SetActive(false);
}

void StickerPoint::SetSticker(const Sticker& sticker, bool needSave) {
    std::vector<YG::StickerPointData>& saved = YG::YG2::saves.playerData.stickers;
    Show(sticker);
    // An existing entry for the spot is overwritten in place, so changing the sticker adds no
    // second entry.
    for (YG::StickerPointData& entry : saved)
        if (entry.pointId == pointId) {
            entry.stickerId = sticker.id;
            if (needSave) YG::YG2::SaveProgress();
            return;
        }
    if (needSave) {
        saved.push_back({pointId, sticker.id});
        YG::YG2::SaveProgress();
    }
}

void StickerPoint::InitializationPoint() {
    for (const YG::StickerPointData& entry : YG::YG2::saves.playerData.stickers) {
        if (entry.pointId != pointId) continue;
        // The instance is set in the manager's Awake, while this lookup runs from Start; without a
        // manager the spot is handled like one with an unknown id.
        const StickerManager* manager = StickerManager::instance.Get();
        const Sticker* sticker = manager ? manager->Find(entry.stickerId) : nullptr;
        if (sticker)
            Show(*sticker);
        else
            engine::Log::Error(fmt::format("[Stickers] Spot {} keeps sticker {}, which the list does not have; the spot stays empty",
                                           pointId, entry.stickerId),
                               this);
        return;
    }
}

void StickerPoint::Action() {
    Interaction::Action();
    // Set before the page opens, because a press there sprays onto currentStickerPoint.
    if (StickerManager* manager = StickerManager::instance.Get()) manager->currentStickerPoint = this;
    foundation::PageManager::OpenPageByName(StickerManager::kPageName);
}

}  // namespace hub
