/*
 * Generates the interface sounds in code and hands them to a UISound. The clips sit in one static
 * set that is built on the first call of AssignInterfaceSoundClips; later calls give out the same
 * clips again.
 */
#include "scenes/prefabs/InterfaceSoundClips.h"

#include "engine/audio/ClipGenerator.h"
#include "foundation/kit/UISound.h"

namespace scenes {
namespace {

using engine::AudioClipPtr;
using engine::ClipGenerator;
using engine::Waveform;

// The member initialisers do the generating, so constructing this struct once makes all twenty
// clips.
struct InterfaceClips {
    AudioClipPtr click = ClipGenerator::Tone("ui_click", 1200, 0.04f, 0.3f, Waveform::Square);
    AudioClipPtr clickShort = ClipGenerator::Tone("ui_click_short", 1600, 0.025f, 0.25f, Waveform::Square);
    // The first two numbers of a chirp are its start and end pitch: closing falls from 900 to 500,
    // while the pop below rises from 400 to 900.
    AudioClipPtr close = ClipGenerator::Chirp("ui_close", 900, 500, 0.08f, 0.4f);
    AudioClipPtr successful = ClipGenerator::MelodyLoop("ui_successful", 360, {72, 79}, 0.5f, 0.4f);
    AudioClipPtr pop = ClipGenerator::Chirp("ui_pop", 400, 900, 0.06f, 0.45f);
    AudioClipPtr errorLow = ClipGenerator::Tone("ui_error_low", 180, 0.18f, 0.35f, Waveform::Square);
    AudioClipPtr errorBuzz = ClipGenerator::Tone("ui_error_buzz", 150, 0.22f, 0.3f, Waveform::Saw);
    AudioClipPtr buyUp = ClipGenerator::Chirp("ui_buy_up", 800, 1600, 0.12f, 0.4f);
    AudioClipPtr buyHigh = ClipGenerator::Chirp("ui_buy_high", 1000, 2000, 0.1f, 0.4f);
    AudioClipPtr getMoney = ClipGenerator::MelodyLoop("ui_get_money", 600, {84, 88, 91}, 0.5f, 0.35f);
    AudioClipPtr button = ClipGenerator::Tone("ui_button", 700, 0.05f, 0.35f, Waveform::Triangle);
    AudioClipPtr poof = ClipGenerator::NoiseBurst("ui_poof", 0.25f, 7, 0.4f);
    AudioClipPtr checkpoint = ClipGenerator::MelodyLoop("ui_checkpoint", 240, {76, 83}, 0.5f, 0.4f);
    AudioClipPtr win = ClipGenerator::MelodyLoop("ui_win", 180, {72, 76, 79, 84}, 0.5f, 0.45f);
    AudioClipPtr fun = ClipGenerator::MelodyLoop("ui_fun", 300, {79, 76, 79, 84}, 0.5f, 0.4f);
    AudioClipPtr aggressive = ClipGenerator::Tone("ui_aggressive", 110, 0.3f, 0.35f, Waveform::Saw);
    AudioClipPtr love = ClipGenerator::Chirp("ui_love", 500, 700, 0.35f, 0.35f);
    AudioClipPtr stealZumbrel = ClipGenerator::Chirp("ui_steal", 1500, 300, 0.3f, 0.4f);
    AudioClipPtr risingWhoosh = ClipGenerator::Chirp("ui_rising_whoosh", 200, 2000, 0.6f, 0.3f);
    AudioClipPtr openEgg = ClipGenerator::NoiseBurst("ui_open_egg", 0.15f, 3, 0.45f);
};

// The static is constructed on first use and lives until the program ends, so the returned
// reference stays valid.
const InterfaceClips& Clips() {
    static const InterfaceClips clips;
    return clips;
}

}  // namespace

void AssignInterfaceSoundClips(foundation::UISound& sound) {
    const InterfaceClips& c = Clips();
    sound._clickSonud = c.click;
    sound._clickShortSound = c.clickShort;
    sound._closeSound = c.close;
    sound._sucsessfulSonud = c.successful;
    sound._popSound = c.pop;
    // Errors and purchases take a list of two clips. The assignment replaces the list, so filling
    // the same UISound twice still leaves two entries and not four.
    sound._errorSound = {c.errorLow, c.errorBuzz};
    sound._buySound = {c.buyUp, c.buyHigh};
    sound._getMoneySound = c.getMoney;
    sound._battotSound = c.button;
    sound._poofSound = c.poof;
    sound._checkpointSound = c.checkpoint;
    sound._winSound = c.win;
    sound._funSound = c.fun;
    sound._aggressiveSound = c.aggressive;
    sound._loveSound = c.love;
    sound._stealZumbrel = c.stealZumbrel;
    sound._risingWhoosh = c.risingWhoosh;
    sound._openEgg = c.openEgg;
}

}  // namespace scenes
