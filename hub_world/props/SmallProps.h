// Small helpers of the hub's interface and props: the hover-grow of an interface image, and the two
// self-destructs (on a button's click, after a delay).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Image;
}

namespace hub {

// Grows its image towards `_newSize` while the pointer is over it and back to the recorded size
// after, a share of clamp(10 x frame time, 0, 1) of the way each frame.
class IncreaseObject final : public engine::Behaviour,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler {
public:
    static constexpr float GROW_RATE = 10;

    engine::Vector2 _newSize{0, 0};
    bool thisEnterCursor = false;
    engine::Ref<engine::Image> _image;  // the image on the same object, taken at start when unset
    engine::Vector2 _defaultSize{0, 0};

    void SetEnterCursor(bool value) { thisEnterCursor = value; }
    void OnPointerEnter(engine::PointerEventData&) override { SetEnterCursor(true); }
    void OnPointerExit(engine::PointerEventData&) override { SetEnterCursor(false); }

    void Start() override;
    void Update() override;
};

class DestroyAfterClick final : public engine::Behaviour {
public:
    void DestroyObject();
};

class DestroyTimer final : public engine::Behaviour {
public:
    float timer = 3;  // seconds after start

    void Start() override;
};

}  // namespace hub
