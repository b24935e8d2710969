/*
 * Binds a tile to a palette entry and offers random standing points on it.
 */
#include "minigames/colour_platforms/ColorPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/colour_platforms/ColorData.h"

namespace minigames {

void ColorPlatform::SetData(const ColorData& data) {
    // Keeps the entry's address, not a copy, so the entry must outlive the tile; the game tells
    // colours apart by this pointer.
    colorData = &data;
    if (auto* mesh = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true)) mesh->material().color = data.color;
}

engine::Vector3 ColorPlatform::GetRandomPointInBox() const {
    // Without a collider both stay zero and the result is exactly the tile's position. A box of
    // size 1 centred on 0 gives offsets from -0.5 to 0.5 on each axis.
    engine::Vector3 centre{0, 0, 0}, size{0, 0, 0};
    if (const engine::BoxCollider* box = boxCollider.Get()) {
        centre = box->center();
        size = box->size();
    }
    engine::Random& random = engine::Random::Shared();
    const engine::Vector3 local{random.Range(centre.x - size.x / 2, centre.x + size.x / 2),
                                random.Range(centre.y - size.y / 2, centre.y + size.y / 2),
                                random.Range(centre.z - size.z / 2, centre.z + size.z / 2)};
    return transform()->GetPosition() + local;
}

}  // namespace minigames
