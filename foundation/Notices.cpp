#include "foundation/Notices.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace foundation {

const char* InterfaceSoundName(InterfaceSound sound) {
    switch (sound) {
        case InterfaceSound::GetMoney: return "GetMoney";
        case InterfaceSound::Buy: return "Buy";
        case InterfaceSound::Error: return "Error";
    }
    return "?";
}

void Notices::ShowMessage_Zumbrel(std::string_view text) {
    engine::World* world = engine::World::Current();
    std::string message(text);
    if (world) {
        auto& notices = world->GetSystem<Notices>();
        if (!notices.zumbrelMessage.Empty()) {
            notices.zumbrelMessage.Invoke(message);
            return;
        }
    }
    engine::Log::Info("[Message_Zumbrel] " + message);
}

void Notices::PlaySound(InterfaceSound sound) {
    if (engine::World* world = engine::World::Current()) {
        auto& notices = world->GetSystem<Notices>();
        if (!notices.interfaceSound.Empty()) {
            notices.interfaceSound.Invoke(sound);
            return;
        }
    }
    engine::Log::Info(std::string("[UISound] ") + InterfaceSoundName(sound));
}

}  // namespace foundation
