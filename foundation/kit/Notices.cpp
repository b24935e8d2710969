/*
 * Passes requests for a toast or an interface sound first to the listeners of the current world,
 * then to the scene kit. The functions are static, so callers need no Notices object. Without a
 * current world only the events are skipped.
 */
#include "foundation/kit/Notices.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/creature_kit/Message_Zumbrel.h"
#include "foundation/kit/UISound.h"

namespace foundation {

const char* InterfaceSoundName(InterfaceSound sound) {
    switch (sound) {
        case InterfaceSound::GetMoney: return "GetMoney";
        case InterfaceSound::Buy: return "Buy";
        case InterfaceSound::Error: return "Error";
        case InterfaceSound::Sucsessful: return "Sucsessful";
        case InterfaceSound::StealZumbrel: return "StealZumbrel";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}

void Notices::ShowMessage_Zumbrel(std::string_view text) {
    // One owned copy serves both the event, which takes a std::string, and the toast.
    const std::string message(text);
    if (engine::World* world = engine::World::Current()) world->GetSystem<Notices>().zumbrelMessage.Invoke(message);
    Message_Zumbrel::ShowMessage(message);
}

void Notices::PlaySound(InterfaceSound sound) {
    if (engine::World* world = engine::World::Current()) world->GetSystem<Notices>().interfaceSound.Invoke(sound);
    UISound* ui = UISound::manager.Get();
    // Listeners have already been told by now, so they also see sounds that end up only in the
    // log.
    if (!ui) {
        engine::Log::Info(std::string("[UISound] ") + InterfaceSoundName(sound));
        return;
    }
    // The flag asks for a random pitch, used for the money and purchase sounds.
    switch (sound) {
        case InterfaceSound::GetMoney: ui->PlayGetMoney(true); break;
        case InterfaceSound::Buy: ui->PlayBuy(true); break;
        case InterfaceSound::Error: ui->PlayError(false); break;
        case InterfaceSound::Sucsessful: ui->PlaySucsessful(false); break;
        case InterfaceSound::StealZumbrel: ui->PlayStealZumbrel(false); break;
    }
}

}  // namespace foundation
