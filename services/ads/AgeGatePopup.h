// AgeGatePopup: the question for the player's age group. Its four buttons store the answer under
// the preference "age_group" ("age_under13", "age_13_15", "age_16_17", "age_18"), raise
// OnAgeChosen and remove the popup. Made by AgeGateService from its template.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class World;
}  // namespace engine

namespace services {

class AgeGatePopup final : public engine::Behaviour {
public:
    static constexpr std::string_view Key = "age_group";

    // Set by the template; each answers its group.
    engine::Ref<engine::Button> under13;         // "age_under13"
    engine::Ref<engine::Button> between13and15;  // "age_13_15"
    engine::Ref<engine::Button> over16;          // "age_16_17"
    engine::Ref<engine::Button> over18;          // "age_18"

    // Raised with the stored answer; nothing in the game needs it yet.
    static engine::Event<const std::string&>& OnAgeChosen();

    // The preferences store holds an answer.
    static bool HasSelection(const engine::World& world);
    // Stores `value` (written to the device at once), raises OnAgeChosen and removes the popup.
    void Select(const std::string& value);

    void Awake() override;
};

}  // namespace services
