/*
 * Turns a static request into a card on the scene's current manager. Each request builds a new
 * card from the template, fills it and plays the pop sound. When there is no manager, template or
 * Notification component, the message goes to the log and no sound plays.
 */
#include "foundation/kit/NotificationManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/kit/Notification.h"
#include "foundation/kit/UISound.h"

namespace foundation {

using engine::Log;

// The last manager to wake takes the requests.
void NotificationManager::Awake() { instance = this; }

void NotificationManager::SetNotification(const std::string& message, const std::string& icon, MessageType type) {
    if (NotificationManager* manager = instance.Get()) {
        manager->_SetNotificaiton(message, icon, type);
        return;
    }
    Log::Info("[NotificationManager] " + message);
}

void NotificationManager::_SetNotificaiton(const std::string& message, const std::string& icon, MessageType type) {
    if (!_notificationPrefab) {
        Log::Warning("[NotificationManager] No card template; the notice goes to the log: " + message, this);
        return;
    }
    engine::GameObject* card = world().Instantiate(_notificationPrefab, _storage.Get());
    Notification* notification = card ? card->GetComponentInChildren<Notification>(true) : nullptr;
    if (!notification) {
        Log::Warning("[NotificationManager] The card template has no Notification; the notice goes to the log: " + message,
                     this);
        // The copy is already in the stack here, so it is removed lest an unfilled card stay
        // there.
        if (card) world().Destroy(card);
        return;
    }
    // A type without a colour of its own keeps the text white.
    const size_t index = size_t(static_cast<int32_t>(type));
    engine::Color color = engine::Color::White();
    // A negative type became a huge index in the cast to size_t, so this one test rejects it too.
    // With three colours, Error (2) takes the last one and a type of 3 stays white.
    if (index < _messageColors.size())
        color = _messageColors[index];
    else
        Log::Warning(fmt::format("[NotificationManager] No colour for message type {0}; the text is white",
                                 static_cast<int32_t>(type)),
                     this);
    notification->SetData(message, icon, color);
    if (UISound* sound = UISound::manager.Get()) sound->PlayPop(true);
}

}  // namespace foundation
