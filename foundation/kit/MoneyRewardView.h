// MoneyRewardView: a small popup showing a coin gain as a green "+N" and the coin icon; it hides
// itself 1.5 s of game time after the last gain (a pause holds it up). The scene binds its gains
// to SetData; the animator on the same object plays "Show" and "Hide", and the hide animation ends
// with the event "HideText".
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace foundation {

class MoneyRewardView final : public engine::Behaviour {
public:
    static constexpr float HIDE_SECONDS = 1.5f;
    static constexpr const char* kShowTrigger = "Show";
    static constexpr const char* kHideTrigger = "Hide";
    static constexpr const char* kHideEvent = "HideText";

    engine::Ref<engine::Text> _value;  // the gain's text (its object is switched on and off)

    void SetData(int32_t value);
    void HideText();

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> _animator;
    float hideIn_ = 0;  // game seconds until the hide; a later gain starts them again
};

}  // namespace foundation
