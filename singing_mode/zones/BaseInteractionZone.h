// BaseInteractionZone: something the hammer acts on. While the hammer is in hand and its volume
// touches zones, the zone nearest to the player lights up in translucent red and owns an action
// button over itself; at most one zone is lit in the scene. A zone goes dark on trigger exit, when
// a strictly nearer zone takes over, when its button is pressed, when the hammer is put away and
// when its object is deactivated.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "singing_mode/relay/TriggerHandlers.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace singing {

class BuyDisplay;
class Hammer;

class BaseInteractionZone : public engine::Behaviour,
                            public ITriggerEnterHandler,
                            public ITriggerStayHandler,
                            public ITriggerExitHandler {
public:
    engine::Ref<BuyDisplay> _display;
    engine::Vector3 _displayOffset{0, 1, 0};
    std::vector<engine::Ref<engine::Renderer>> zoneRenderers;
    std::vector<engine::Color> OriginalColors;
    bool isActive = false;
    inline static engine::Ref<BaseInteractionZone> currentActiveZone;

    void HandleTriggerEnter(engine::Collider& other) override;
    void HandleTriggerStay(engine::Collider& other) override;
    void HandleTriggerExit(engine::Collider& other) override;

    // Lights this zone when the hammer is in hand and no lit zone is as near to `player`.
    virtual void ActivateZone(engine::Transform& player);
    virtual void DeactivateZone();
    virtual void OnActionButtonClick() = 0;

    // True when `other` is gone or this zone is strictly nearer to `target`.
    bool IsCloserToPlayerThan(const engine::Transform& target, const BaseInteractionZone* other) const;
    void SetZoneColor(const engine::Color& color);
    void ResetZoneColor();
    // The colours to come back to (a placed copy's zone read its own while the copy was tinted).
    void RestoreOriginalColors(const std::vector<engine::Color>& colors);
    void InitializeDisplay();
    void InitializeRenderers();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void UnsubscribeHammer();

    engine::Ref<Hammer> currentHammer;
    engine::EventConnection hammerConnection_ = 0;
    engine::EventConnection buttonConnection_ = 0;
    bool started_ = false;
};

}  // namespace singing
