/*
 * Turns a tap on one of four buttons into a stored age group. Awake binds each button to Select
 * with its own value, and Select stores the value, tells the listeners and destroys the popup.
 * HasSelection reads the same key, which lets a caller skip the question later.
 */
#include "services/ads/AgeGatePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/ui/Button.h"

namespace services {

engine::Event<const std::string&>& AgeGatePopup::OnAgeChosen() {
    // One event shared by all popups and created on first use, so a listener can subscribe before
    // any popup exists and stays subscribed after it is gone.
    static engine::Event<const std::string&> event;
    return event;
}

bool AgeGatePopup::HasSelection(const engine::World& world) {
    const auto* prefs = world.GetService<engine::PreferencesStore>();
    // Without a preferences store the answer counts as missing.
    return prefs && prefs->HasKey(Key);
}

void AgeGatePopup::Awake() {
    // The listeners hold a reference that is checked on each tap, not a bare this, so a tap after
    // the popup's end does nothing.
    const engine::Ref<AgeGatePopup> self(this);
    auto bind = [&](const engine::Ref<engine::Button>& button, const char* value) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([self, value] {
                if (AgeGatePopup* popup = self.Get()) popup->Select(value);
            });
        else
            engine::Log::Error(std::string("[AgeGate] The popup has no button for ") + value, this);
    };
    bind(under13, "age_under13");
    bind(between13and15, "age_13_15");
    bind(over16, "age_16_17");
    bind(over18, "age_18");
}

void AgeGatePopup::Select(const std::string& value) {
    if (auto* prefs = world().GetService<engine::PreferencesStore>()) {
        // A failed write is only logged: listeners still get the answer and the popup still
        // closes, so the player is not stuck on it.
        if (!prefs->SetString(Key, value) || !prefs->Save())
            engine::Log::Error("[AgeGate] The answer could not be stored", this);
    }
    engine::Log::Info("[AgeGate] Age group: " + value, this);
    if (!OnAgeChosen().Empty()) OnAgeChosen().Invoke(value);
    world().Destroy(gameObject());
}

}  // namespace services
