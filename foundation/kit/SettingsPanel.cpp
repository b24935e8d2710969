/*
 * Carries three settings between the save record, the sliders and the things they control. Loading
 * copies the record into the fields and the sliders, then applies the fields; saving goes from
 * sliders to fields, applies them, then writes the record. Applying reads the fields and not the
 * sliders, so the fields must be filled first.
 */
#include "foundation/kit/SettingsPanel.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "foundation/save/YG2.h"

namespace foundation {
namespace {

void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(value);
}

void ReadSlider(const engine::Ref<engine::Slider>& slider, float& value) {
    if (const engine::Slider* s = slider.Get()) value = s->value();
}

}  // namespace

void SettingsPanel::InitializationSettings() {
    const YG::Settings& saved = YG::YG2::saves.settings;
    SENSITIVITY = saved.sensitivity;
    VOLUME = saved.volume;
    MUSICVOLUME = saved.musicVolume;
    InitializationSliders();
    SetNewSettings();
}

void SettingsPanel::InitializationSliders() {
    const YG::Settings& saved = YG::YG2::saves.settings;
    SetSlider(sensitivity_slider, saved.sensitivity);
    SetSlider(volume_slider, saved.volume);
    SetSlider(musicVolume_slider, saved.musicVolume);
}

void SettingsPanel::SetNewSettings() {
    ApplySensitivity(SENSITIVITY);
    engine::AudioListener::SetVolume(VOLUME);
    if (engine::AudioSource* music = _musicSource.Get()) music->SetVolume(MUSICVOLUME);
}

void SettingsPanel::WriteNewSettings() {
    ReadSlider(sensitivity_slider, SENSITIVITY);
    ReadSlider(volume_slider, VOLUME);
    ReadSlider(musicVolume_slider, MUSICVOLUME);
}

void SettingsPanel::SaveSettings() {
    // The fields must take the slider values before the next steps, or the previous values would
    // be applied and saved again.
    WriteNewSettings();
    SetNewSettings();
    YG::Settings& saved = YG::YG2::saves.settings;
    saved.sensitivity = SENSITIVITY;
    saved.volume = VOLUME;
    saved.musicVolume = MUSICVOLUME;
    YG::YG2::SaveProgress();
}

}  // namespace foundation
