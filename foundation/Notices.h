// Where game code shows its on-screen notices and plays its interface sounds. The scene kit's
// components (the creature scenes' toast Message_Zumbrel, the interface sounds UISound) listen
// here; a scene without them still runs, and the notice goes to the log instead.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/WorldSystem.h"

namespace foundation {

// The interface sounds that game code asks for by meaning.
enum class InterfaceSound {
    GetMoney,  // money or diamonds arrived
    Buy,       // a purchase went through
    Error,     // refused: too little money, a locked thing
};

const char* InterfaceSoundName(InterfaceSound sound);

class Notices final : public engine::WorldSystem {
public:
    using WorldSystem::WorldSystem;

    // The creature scenes' toast: the text on the notice line, with the error sound (the toast
    // plays it itself). Logged as "[Message_Zumbrel] " + text when nothing listens.
    static void ShowMessage_Zumbrel(std::string_view text);
    // One interface sound. Logged as "[UISound] " + its name when nothing listens.
    static void PlaySound(InterfaceSound sound);

    // The kit's components subscribe when they are created (and unsubscribe when destroyed).
    engine::Event<const std::string&> zumbrelMessage;
    engine::Event<InterfaceSound> interfaceSound;
};

}  // namespace foundation
