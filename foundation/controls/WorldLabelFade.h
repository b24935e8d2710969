// WorldLabelFade: keeps a group of world labels (a creature's name, rarity, price and income, a
// bot's nickname, a slot's pile) readable and the view uncluttered. Past `fullSizeDistance` from
// the camera the group grows with the distance (up to `maxGrowth` times), so its lines keep
// their height on the screen; between `fadeStart` and `fadeEnd` it fades out, so far labels do
// not pile up over near ones. A label right at the camera (the one of a carried creature when
// the camera comes in close) fades out between `nearFadeStart` and `nearFadeEnd`, so it does not
// cover the view. It fades world texts through their property blocks, and a label
// canvas through the CanvasGroup on its object, and leaves their own colours to the game.
// A group hidden well past `fadeEnd` (by `farMargin`) looks at the camera only every `farEvery`
// frames, spread over the frames by its object: a big field has hundreds of far labels, and the
// camera needs over a second to cross the margin even at a run.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class CanvasGroup;
class TextMesh3D;
}  // namespace engine

namespace foundation {

class WorldLabelFade : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camera;  // empty: the main camera
    float fullSizeDistance = 10.0f;      // metres; nearer, the labels keep their own size
    float maxGrowth = 1.4f;
    float fadeStart = 18.0f;             // metres; fully shown nearer than this
    float fadeEnd = 26.0f;               // metres; gone from here on
    float nearFadeStart = 4.0f;          // metres; fully shown farther than this
    float nearFadeEnd = 2.5f;            // metres; gone nearer than this
    float farMargin = 8.0f;              // metres past fadeEnd from which the group looks less often
    int farEvery = 8;                    // frames between looks of a group that far

    // The scale and the opacity for a camera `distance` metres away.
    float GrowthAt(float distance) const;
    float AlphaAt(float distance) const;
    float alpha() const noexcept { return alpha_; }

    void Start() override;
    void LateUpdate() override;

private:
    std::vector<engine::Ref<engine::TextMesh3D>> texts_;
    engine::Ref<engine::CanvasGroup> group_;
    engine::Vector3 baseScale_{1, 1, 1};
    float alpha_ = -1;
    bool far_ = false;  // hidden past fadeEnd + farMargin at the last look
};

}  // namespace foundation
