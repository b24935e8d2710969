// NotificationManager: the notification stack of a scene. Any part of the game announces a reward,
// a quest step or a refusal through the static SetNotification: a new card (a copy of the card
// template) joins the stack under `_storage`, whose layout arranges the cards side by side, and the
// pop sound plays at a random pitch. Nothing queues: cards raised together all show.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "foundation/kit/MessageType.h"

namespace engine {
class Transform;
}

namespace foundation {

class NotificationManager final : public engine::Behaviour {
public:
    // The scene's instance, set when its object is created.
    inline static engine::Ref<NotificationManager> instance;

    engine::Prefab _notificationPrefab;          // builds one card (its root carries Notification)
    engine::Ref<engine::Transform> _storage;      // parent of the cards
    std::vector<engine::Color> _messageColors;   // text colour per MessageType value

    // Shows `message` with the sprite `icon` in the colour of `type`. In a scene without a
    // notification stack the message goes to the log instead.
    static void SetNotification(const std::string& message, const std::string& icon, MessageType type);
    // The instance's twin (the game's spelling).
    void _SetNotificaiton(const std::string& message, const std::string& icon, MessageType type);

    void Awake() override;
};

}  // namespace foundation
