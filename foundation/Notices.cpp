/*
 * Passes notices and interface sounds from game code on to the components that show or play them.
 * A toast goes straight to Message_Zumbrel; a sound goes to the UISound in its static reference,
 * or becomes one log line when that is empty.
 */
#include "foundation/Notices.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/Message_Zumbrel.h"
#include "foundation/UISound.h"

namespace foundation {

const char* InterfaceSoundName(InterfaceSound sound) {
    switch (sound) {
        case InterfaceSound::GetMoney: return "GetMoney";
        case InterfaceSound::Buy: return "Buy";
        case InterfaceSound::Error: return "Error";
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return "?";
}

void Notices::ShowMessage_Zumbrel(std::string_view text) { Message_Zumbrel::ShowMessage(std::string(text)); }

void Notices::PlaySound(InterfaceSound sound) {
    UISound* ui = UISound::manager.Get();
    if (!ui) {
        engine::Log::Info(std::string("[UISound] ") + InterfaceSoundName(sound));
        return;
    }
    switch (sound) {
        case InterfaceSound::GetMoney: ui->PlayGetMoney(true); break;
        case InterfaceSound::Buy: ui->PlayBuy(true); break;
        case InterfaceSound::Error: ui->PlayError(false); break;
    }
}

}  // namespace foundation
