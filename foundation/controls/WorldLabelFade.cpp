/*
 * Measures the camera distance after the frame's updates and turns it into a scale and an opacity
 * for the whole group. Start gathers the texts and the base scale that LateUpdate works from. The
 * last applied opacity and the far flag carry over between frames to save work.
 */
#include "foundation/controls/WorldLabelFade.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/CanvasGroup.h"

namespace foundation {

float WorldLabelFade::GrowthAt(float distance) const {
    if (fullSizeDistance <= 0 || distance <= fullSizeDistance) return 1;
    // With the defaults, 12 m gives 1.2 and anything from 14 m gives 1.4; a maxGrowth below 1
    // counts as 1, so labels never shrink.
    return std::min(distance / fullSizeDistance, std::max(1.0f, maxGrowth));
}

float WorldLabelFade::AlphaAt(float distance) const {
    if (distance <= nearFadeEnd) return 0;
    // With the defaults, 3.25 m gives 0.5. Equal near limits never reach this division.
    if (distance < nearFadeStart) return (distance - nearFadeEnd) / (nearFadeStart - nearFadeEnd);
    if (distance <= fadeStart) return 1;
    if (distance >= fadeEnd) return 0;
    return 1 - (distance - fadeStart) / (fadeEnd - fadeStart);
}

void WorldLabelFade::Start() {
    if (!camera) camera = engine::Camera::main(world());
    // Growth multiplies this recorded scale; using the current one would compound it every frame.
    baseScale_ = transform()->GetLocalScale();
    // The texts of the group, found once.
    std::function<void(engine::Transform*)> collect = [&](engine::Transform* t) {
        if (auto* text = t->gameObject()->GetComponent<engine::TextMesh3D>()) texts_.emplace_back(text);
        for (engine::Transform* child : t->children()) collect(child);
    };
    collect(transform());
    group_ = gameObject()->GetComponent<engine::CanvasGroup>();
}

void WorldLabelFade::LateUpdate() {
    // The object index shifts the frame on which each far group looks, and far_ can change only on
    // such a look.
    if (far_ && farEvery > 1 && (world().time().frameCount + GetObjectId().index) % uint64_t(farEvery) != 0) return;
    const engine::Camera* cam = camera.Get();
    if (!cam) return;
    float distance = engine::math::Magnitude(cam->transform()->GetPosition() - transform()->GetPosition());
    far_ = distance > fadeEnd + farMargin;
    engine::Vector3 scale = baseScale_ * GrowthAt(distance);
    if (scale != transform()->GetLocalScale()) transform()->SetLocalScale(scale);
    float alpha = AlphaAt(distance);
    // Changes under 0.01 are skipped, but exact 0 and 1 pass so that fades end cleanly. The
    // initial -1 makes the first look write.
    if (alpha == alpha_ || (std::abs(alpha - alpha_) < 0.01f && alpha != 0 && alpha != 1)) return;
    alpha_ = alpha;
    if (engine::CanvasGroup* group = group_.Get()) group->alpha = alpha;
    engine::MaterialPropertyBlock block;
    if (alpha < 1) block.SetColor(engine::ShaderProperty::ColorId(), engine::Color{1, 1, 1, alpha});
    for (const auto& ref : texts_)
        if (engine::TextMesh3D* text = ref.Get()) text->SetPropertyBlock(block);
}

}  // namespace foundation
