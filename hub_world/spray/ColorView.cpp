/*
 * Shows one colour of the manager's list and hands a press on to the manager, with saving on.
 */
#include "hub_world/spray/ColorView.h"

#include "engine/ui/Image.h"
#include "foundation/kit/UISound.h"
#include "hub_world/spray/ColorsManager.h"

namespace hub {

void ColorView::SetData(int id) {
    colorId = id;
    ColorsManager* manager = ColorsManager::instance.Get();
    // An id outside the list keeps the image's present colour, though colorId is already stored.
    if (engine::Image* image = _mainImage.Get(); image && manager && id >= 0 && size_t(id) < manager->allColors.size())
        image->color = manager->allColors[size_t(id)];
}

void ColorView::Action() {
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayPop(true);
    if (ColorsManager* manager = ColorsManager::instance.Get()) manager->SetColorById(colorId, true);
}

}  // namespace hub
