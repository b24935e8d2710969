// CanvasAndTextToggle: developer keys of every scene. C switches every interface canvas off or on,
// T every world text, inactive ones included (C is handled before T). Pressed twice, every canvas is
// on, also one that was off before: the keys set one state for all, they remember none.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace services {

class CanvasAndTextToggle final : public engine::Behaviour {
public:
    inline static engine::Ref<CanvasAndTextToggle> instance;

    bool canvasesEnabled = true;  // what C last applied
    bool textsEnabled = true;     // what T last applied

    // The keys' actions.
    void ToggleCanvases();
    void ToggleTexts();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool isDuplicate_ = false;
};

}  // namespace services
