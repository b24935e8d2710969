// The settings panel that Settings (hub-era scenes) and Settings_Zumbrel (creature scenes) are:
// three sliders (camera sensitivity, sound volume, music volume) whose values go to the characters'
// camera, the audio listener and the scene's music, and into the save record's settings. Moving a
// slider changes nothing until SaveSettings.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Slider;
}  // namespace engine

namespace foundation {

class SettingsPanel : public engine::Behaviour {
public:
    // The values in force.
    float SENSITIVITY = 250;
    float VOLUME = 1;
    float MUSICVOLUME = 1;

    engine::Ref<engine::Slider> sensitivity_slider;
    engine::Ref<engine::Slider> volume_slider;
    engine::Ref<engine::Slider> musicVolume_slider;
    engine::Ref<engine::AudioSource> _musicSource;  // the scene's music; may be empty

    // Takes the three values from the save record, sets the sliders to them and applies them.
    // The scene's start-up calls it.
    void InitializationSettings();
    // Sets the three sliders to the saved values (without calling their listeners).
    void InitializationSliders();
    // Applies the values in force: camera sensitivity to each character set on the panel, the
    // listener volume, and the music volume when a music source is set.
    void SetNewSettings();
    // Reads the three sliders into the values in force (a missing slider keeps its value).
    void WriteNewSettings();
    // WriteNewSettings, SetNewSettings, then the values into the save record and a save. Bound to
    // the panel.
    void SaveSettings();

    // The panel shows the saved values whenever it opens, so a slider moved and left unsaved the
    // last time never reads as the setting in force.
    void OnEnable() override { InitializationSliders(); }

protected:
    // Gives `sensitivity` to the characters the panel knows.
    virtual void ApplySensitivity(float sensitivity) = 0;
};

}  // namespace foundation
