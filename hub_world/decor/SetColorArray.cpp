/*
 * Hands shared materials to the listed objects' renderers at start and logs what keeps it from
 * doing so.
 */
#include "hub_world/decor/SetColorArray.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace hub {

void SetColorArray::Start() {
    // An empty list would also make the modulo below divide by zero.
    if (materials.empty()) {
        engine::Log::Error("Массив материалов пуст!", this);
        return;
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        engine::GameObject* go = objects[i].Get();
        // A skipped object still uses up its index, so the objects after it keep their materials.
        if (!go) continue;
        if (engine::Renderer* renderer = go->GetComponent<engine::Renderer>())
            renderer->sharedMaterial = materials[i % materials.size()];
        else
            engine::Log::Warning("Объект " + go->name + " не имеет компонента Renderer.", this);
    }
}

}  // namespace hub
