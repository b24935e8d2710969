// World triggers the real player opens things with: PageOpenTrigger opens a page by name on every
// entry (the creature scenes' page manager, with the analytics "mutation_info", or the hub-era
// one), OpenGOInTrigger switches an object on. Bots and other colliders change nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace zumbrel {

class PageOpenTrigger final : public engine::Behaviour {
public:
    std::string pageName;
    bool isZumbrel = false;  // the creature scenes' page manager (and "mutation_info")

    void OnTriggerEnter(engine::Collider& other) override;
};

class OpenGOInTrigger final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> pageGo;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace zumbrel
