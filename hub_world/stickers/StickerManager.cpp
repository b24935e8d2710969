/*
 * Orders the stickers, fills the page and sprays the chosen one. Initialization builds one view
 * per sticker, at start and again after a purchase. A view's press comes back through the static
 * SetSticker to the instance, which passes the sticker to the current spot and then plays the
 * spray.
 */
#include "hub_world/stickers/StickerManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/save/YG2.h"
#include "hub_character/Player.h"
#include "hub_world/spray/SprayAnimation.h"
#include "hub_world/stickers/StickerPoint.h"
#include "hub_world/stickers/StickerView.h"

namespace hub {

// The pointer goes into allSticker, so it holds only while that vector is unchanged.
const Sticker* StickerManager::Find(int id) const {
    for (const Sticker& s : allSticker)
        if (s.id == id) return &s;
    return nullptr;
}

bool StickerManager::Owned(const Sticker& sticker) {
    const std::vector<int32_t>& bought = YG::YG2::saves.playerData.buyStickers;
    return sticker.IsFree() || std::find(bought.begin(), bought.end(), sticker.id) != bought.end();
}

std::vector<const Sticker*> StickerManager::ShownOrder() const {
    std::vector<const Sticker*> order;
    for (const Sticker& s : allSticker) order.push_back(&s);
    // With stickers 0 and 3 unowned, 1 free and 2 bought, the order is 1, 2, 0, 3.
    std::stable_sort(order.begin(), order.end(), [](const Sticker* a, const Sticker* b) {
        bool ownedA = Owned(*a), ownedB = Owned(*b);
        return ownedA != ownedB ? ownedA : a->id < b->id;
    });
    return order;
}

void StickerManager::Initialization() {
    engine::Transform* container = _container.Get();
    if (!container || !_stickerPrefab) return;
    // Old views go first, from the last child back, so a removal cannot shift the indices still to
    // come.
    for (int i = container->childCount(); i-- > 0;) world().Destroy(container->GetChild(i)->gameObject());
    const std::vector<int32_t>& bought = YG::YG2::saves.playerData.buyStickers;
    for (const Sticker* s : ShownOrder())
        if (StickerView* view = _stickerPrefab(world(), container))
            view->SetData(*s, std::find(bought.begin(), bought.end(), s->id) != bought.end());
}

void StickerManager::SetSticker(const Sticker& sticker) {
    if (StickerManager* manager = instance.Get()) manager->_SetSticker(sticker);
}

void StickerManager::_SetSticker(const Sticker& sticker) {
    StickerPoint* point = currentStickerPoint.Get();
    // Without a current spot nothing is painted or sprayed.
    if (!point) return;
    point->SetSticker(sticker, true);
    StartSpray(*this, player.Get(), _sparyCannonObj.Get(), audioSource.Get(), _sprayClip);
}

}  // namespace hub
