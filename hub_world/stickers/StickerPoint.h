// StickerPoint: a sticker spot on a hub wall. Its prompt opens the sticker page for this spot; a
// sprayed sticker shows on the wall in place of the empty placeholder and is kept in the record,
// one entry per spot, shown again at every hub load.
#pragma once

#include "engine/core/Ref.h"
#include "foundation/controls/Interaction.h"
#include "hub_world/stickers/Sticker.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace hub {

class StickerPoint final : public foundation::Interaction {
public:
    int pointId = 0;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::GameObject> _turnOffObject;  // the placeholder of an empty spot

    void SetSticker(const Sticker& sticker, bool needSave);
    // Shows the sticker saved for this spot; an id the list does not have is logged and the spot
    // stays empty.
    void InitializationPoint();
    void Action() override;

    void Start() override { InitializationPoint(); }

private:
    void Show(const Sticker& sticker);
};

}  // namespace hub
