/*
 * Recolours an image, switches _turnOffObject on and, when flagged, sends an analytics event; an
 * empty reference skips its own step alone.
 */
#include "foundation/kit/SettingsAfterClicking.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/save/YG2.h"

namespace foundation {

void SettingsAfterClicking::Action() {
    if (engine::Image* image = _mainImage.Get()) image->color = _mainImageColor;
    if (engine::GameObject* object = _turnOffObject.Get()) object->SetActive(true);
    if (isSingsOffline) YG::YG2::MetricaSend("Game_SingsOffline");
}

}  // namespace foundation
