// Message_Zumbrel: the one toast line of the creature scenes ("not enough money", "the base is
// locked"). A new message replaces the old one at once, plays the error sound and fades out by
// itself on game time, so a toast raised during a pause stays fully visible until the game goes on.
// After the fade the text object is inactive and empty until the next message.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace foundation {

class Message_Zumbrel final : public engine::Behaviour {
public:
    // The scene's instance, set when its object is created.
    inline static engine::Ref<Message_Zumbrel> instance;

    engine::Ref<engine::Text> messageText;        // the toast line (a child object)
    float speed = 1;                               // opacity lost per second of game time
    engine::Vector3 startPosition{0, 0, 0};        // rest position of the component's object
    engine::Color startColor = engine::Color::White();  // rest colour of the text
    float alpha = 1;                               // opacity during a fade

    // Shows `message` on the scene's toast; in a scene without one it goes to the log.
    static void ShowMessage(const std::string& message);
    // Stops a running fade, shows the text at full opacity from the rest position, plays the error
    // sound (pitch 1) and starts the fade.
    void _ShowMessage(const std::string& message);

    void Awake() override;
    // Records the rest state and clears the text when the toast first becomes active.
    void Start() override;

private:
    void RecordRestState();
    void ResetToRest();
    engine::Routine Fade();

    bool restRecorded_ = false;
};

}  // namespace foundation
