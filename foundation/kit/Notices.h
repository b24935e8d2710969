// Where the game's wallets and actions ask for a notice or an interface sound by meaning. The
// calls go to the scene kit: the creature scenes' toast (Message_Zumbrel) and the scene's interface
// sounds (UISound). A scene without them still runs: the toast text goes to the log, and a sound
// is logged as "[UISound] " + its name. Listeners (tools, tests) see every request as it is made.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/WorldSystem.h"

namespace foundation {

// The interface sounds that game code asks for by meaning.
enum class InterfaceSound {
    GetMoney,  // money or diamonds arrived (UISound::PlayGetMoney, random pitch)
    Buy,       // a purchase went through (UISound::PlayBuy, random pitch)
    Error,     // refused: too little money, a locked thing (UISound::PlayError, pitch 1)
    Sucsessful,    // an action went through: a base locked (UISound::PlaySucsessful)
    StealZumbrel,  // the real player lifted a creature off another base (UISound::PlayStealZumbrel)
};

const char* InterfaceSoundName(InterfaceSound sound);

class Notices final : public engine::WorldSystem {
public:
    using WorldSystem::WorldSystem;

    // The creature scenes' toast: Message_Zumbrel::ShowMessage (which plays the error sound).
    static void ShowMessage_Zumbrel(std::string_view text);
    // One interface sound on the scene's UISound.
    static void PlaySound(InterfaceSound sound);

    // Raised for every request, before it goes to the kit.
    engine::Event<const std::string&> zumbrelMessage;
    engine::Event<InterfaceSound> interfaceSound;
};

}  // namespace foundation
