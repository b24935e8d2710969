/*
 * Turns a creature's prefab into a painted sprite: it builds the model, flattens its meshes into
 * parts relative to the root, destroys the model and stores the painted picture under the icon
 * name, which the early return then finds on later calls.
 */
#include "scenes/prefabs/CreatureIcons.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/PaintedSprites.h"
#include "hub_character/IconPainter.h"

namespace scenes::prefabs {
namespace {

constexpr int kIconPixels = 64;

}  // namespace

void PaintCreatureIcon(engine::World& world, const std::string& iconName, const engine::Prefab& figure) {
    if (iconName.empty() || !figure || engine::PaintedSprites::Find(iconName)) return;
    // Built switched off, read, and gone at the end of the frame: never drawn or started.
    world.BeginBuild();
    engine::GameObject* model = figure(world);
    if (model) model->SetActive(false);
    world.EndBuild();
    if (!model) return;
    const engine::Transform& root = *model->transform();
    std::vector<hub::ModelPart> parts;
    // The true argument asks for inactive children too; without it the model just switched off
    // would yield no parts.
    for (const engine::MeshRenderer* mesh : model->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Transform& t = *mesh->transform();
        parts.push_back({mesh->primitive, root.InverseTransformPoint(t.GetPosition()), t.GetLossyScale(), mesh->EffectiveColor()});
    }
    world.Destroy(model);
    hub::IconStyle style;
    style.size = kIconPixels;
    engine::PaintedSprites::Paint(iconName, hub::PaintIcon(parts, style));
}

}  // namespace scenes::prefabs
