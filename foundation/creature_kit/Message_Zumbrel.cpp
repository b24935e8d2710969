/*
 * A static call reaches the scene's toast through instance, which restores the rest state and
 * starts a coroutine that lowers alpha frame by frame. The rest position and colour are recorded
 * once, before the first message changes anything, and both the next message and the end of a fade
 * return to them.
 */
#include "foundation/creature_kit/Message_Zumbrel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/kit/UISound.h"

namespace foundation {

void Message_Zumbrel::Awake() { instance = this; }

void Message_Zumbrel::Start() {
    RecordRestState();
    if (engine::Text* text = messageText.Get()) text->SetText("");
}

void Message_Zumbrel::RecordRestState() {
    // Recording again during a fade would take a half-transparent colour as the rest colour.
    if (restRecorded_) return;
    restRecorded_ = true;
    startPosition = transform()->GetPosition();
    if (engine::Text* text = messageText.Get()) startColor = text->color;
}

void Message_Zumbrel::ShowMessage(const std::string& message) {
    if (Message_Zumbrel* toast = instance.Get()) {
        toast->_ShowMessage(message);
        return;
    }
    engine::Log::Info("[Message_Zumbrel] " + message);
}

void Message_Zumbrel::_ShowMessage(const std::string& message) {
    // A message that comes before the toast's first start still fades back to the right rest state.
    RecordRestState();
    // The old fade has to stop first, or two routines would both lower alpha and the new message
    // would vanish too fast.
    StopAllCoroutines();
    engine::Text* text = messageText.Get();
    // The previous fade left this object inactive, so new text alone would not show.
    if (text) text->gameObject()->SetActive(true);
    transform()->SetPosition(startPosition);
    if (text) text->color = startColor;
    alpha = 1;
    if (UISound* sound = UISound::manager.Get()) sound->PlayError(false);
    if (!text) {
        engine::Log::Warning("[Message_Zumbrel] No text to show the message on: " + message, this);
        return;
    }
    text->SetText(message);
    StartCoroutine(Fade());
}

void Message_Zumbrel::ResetToRest() {
    transform()->SetPosition(startPosition);
    alpha = 1;
    if (engine::Text* text = messageText.Get()) {
        text->SetText("");
        text->color = startColor;
        text->gameObject()->SetActive(false);
    }
}

engine::Routine Message_Zumbrel::Fade() {
    while (alpha > 0) {
        // Speed 2 fades in half a second; at time scale 0 the delta is 0 and alpha holds.
        alpha -= Time().deltaTime * speed;
        if (engine::Text* text = messageText.Get())
            text->color = {startColor.r, startColor.g, startColor.b, std::max(alpha, 0.0f)};
        co_await engine::NextFrame();
    }
    ResetToRest();
}

}  // namespace foundation
