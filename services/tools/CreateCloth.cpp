/*
 * Dresses a figure by spreading a wearable's pieces over the figure's own hierarchy. Dress makes
 * the wearable, then uses FindPart to match each direct child by name and moves it under the part
 * it found.
 */
#include "services/tools/CreateCloth.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace services {
namespace {

// The first descendant of `root` named `name` (root included), or null.
engine::Transform* FindPart(engine::Transform* root, const std::string& name) {
    // Searches depth first and tests a node before its children, so with duplicate names the first
    // branch that holds a match wins.
    if (root->gameObject()->name == name) return root;
    for (engine::Transform* child : root->children())
        if (engine::Transform* found = FindPart(child, name)) return found;
    return nullptr;
}

}  // namespace

void CreateCloth::Update() {
    if (world().GetSystem<engine::Input>().GetKeyUp(engine::KeyCode::R)) Dress();
}

engine::GameObject* CreateCloth::Dress() {
    engine::Transform* figure = playerSkin.Get();
    if (!figure || !skin) {
        engine::Log::Warning(figure ? "[CreateCloth] No wearable template is set"
                                    : "[CreateCloth] No player figure to dress; the wearable is not made",
                             this);
        return nullptr;
    }
    engine::GameObject* wearable = world().Instantiate(skin, figure->GetParent());
    // Each piece keeps its place relative to the same-named part and follows it from now on.
    std::vector<engine::Transform*> pieces(wearable->transform()->children().begin(),
                                           wearable->transform()->children().end());
    // Walks a copy of the child list, because SetParent takes pieces out of the wearable's own
    // list. A piece with no matching part stays under the wearable.
    for (engine::Transform* piece : pieces)
        if (engine::Transform* part = FindPart(figure, piece->gameObject()->name)) {
            // Read before the parent changes and written back after: an offset of (0, 0.1, 0) from
            // the wearable becomes the same offset from the part.
            const engine::Vector3 local = piece->GetLocalPosition();
            piece->SetParent(part, false);
            piece->SetLocalPosition(local);
        }
    return wearable;
}

}  // namespace services
