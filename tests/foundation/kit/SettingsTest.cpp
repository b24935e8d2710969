/*
 * Follows the settings between the saved record, the sliders of the panel and the things they
 * drive: listener volume, music source and camera sensitivity. Initialization copies the record
 * into the sliders and applies it. Moving a slider leaves the record alone until SaveSettings,
 * which stores all three values and applies the sound. The fixture fills the record with known
 * values, and MakePanel wires up a panel of either type.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "foundation/creature_kit/Settings_Zumbrel.h"
#include "foundation/kit/PlayerCharacteristic.h"
#include "foundation/kit/PlayerCharacteristic_Zumbrel.h"
#include "foundation/kit/Settings.h"
#include "tests/foundation/save/SaveTestSupport.h"

using namespace foundation;

namespace {

class SettingsTest : public save_test::SavePathTest {
protected:
    // The range is set before any value arrives, so that a saved sensitivity of 320 lies inside 50
    // to 500 when the panel shows it.
    engine::Slider* MakeSlider(const char* name, float min, float max) {
        auto* s = tw->CreateGameObject(name)->AddComponent<engine::Slider>();
        s->SetMinValue(min);
        s->SetMaxValue(max);
        return s;
    }
    // Works for both panel types because they share these field names. No character is assigned,
    // so a test that needs one sets it itself. `music` is redirected to the newest panel's source
    // on each call.
    template <class Panel>
    Panel* MakePanel() {
        auto* panel = tw->CreateGameObject("SettingsPage")->AddComponent<Panel>();
        panel->sensitivity_slider = MakeSlider("Sensitivity", 50, 500);
        panel->volume_slider = MakeSlider("Volume", 0, 1);
        panel->musicVolume_slider = MakeSlider("Music", 0, 1);
        music = tw->CreateGameObject("Music")->AddComponent<engine::AudioSource>();
        panel->_musicSource = music;
        return panel;
    }
    void SetUp() override {
        save_test::SavePathTest::SetUp();
        // The values are sensitivity, volume and music volume. The two volumes differ, so a mix-up
        // between their sliders would show.
        YG::YG2::saves.settings = {320, 0.7f, 0.25f};
        tw.Step(1.0f);  // past the first write's 0.5 s window
    }

    engine::AudioSource* music = nullptr;
};

}  // namespace

TEST_F(SettingsTest, InitializationShowsAndAppliesTheSavedValues) {
    auto* panel = MakePanel<Settings>();
    auto* hubCharacter = tw->CreateGameObject("Player")->AddComponent<hub::PlayerCharacteristic>();
    panel->_playerCharacteristics = hubCharacter;
    panel->InitializationSettings();

    EXPECT_EQ(panel->sensitivity_slider->value(), 320);
    EXPECT_FLOAT_EQ(panel->volume_slider->value(), 0.7f);
    EXPECT_FLOAT_EQ(panel->musicVolume_slider->value(), 0.25f);
    EXPECT_EQ(hubCharacter->CAMERA_SENSITIVITY, 320);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.7f);
    EXPECT_FLOAT_EQ(music->volume(), 0.25f);
}

TEST_F(SettingsTest, SlidersChangeNothingStoredUntilSaved) {
    auto* panel = MakePanel<Settings_Zumbrel>();
    panel->InitializationSettings();
    // The id changes with a save, so an equal id after a full second shows that the sliders caused
    // none, not even a delayed one.
    const int idBefore = YG::YG2::saves.idSave;

    panel->sensitivity_slider->SetValue(100);
    panel->volume_slider->SetValue(0.2f);
    panel->musicVolume_slider->SetValue(0.9f);
    tw.Step(1.0f);
    EXPECT_EQ(YG::YG2::saves.settings.sensitivity, 320) << "a moved slider is not a saved setting";
    EXPECT_EQ(YG::YG2::saves.idSave, idBefore);

    panel->SaveSettings();
    EXPECT_EQ(YG::YG2::saves.settings.sensitivity, 100);
    EXPECT_FLOAT_EQ(YG::YG2::saves.settings.volume, 0.2f);
    EXPECT_FLOAT_EQ(YG::YG2::saves.settings.musicVolume, 0.9f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.2f);
    EXPECT_FLOAT_EQ(music->volume(), 0.9f);
    // Read without stepping time after the save: the write window is long over, so the record must
    // already be in storage.
    auto stored = Stored();
    // Stops the test when nothing was stored, since the lines below dereference the result.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->settings.sensitivity, 100) << "the whole record reached the device";
    EXPECT_EQ(stored->idSave, YG::YG2::saves.idSave);
}

TEST_F(SettingsTest, SensitivityGoesOnlyToTheCharactersPresent) {
    struct Row {
        const char* scene;
        bool hubCharacter, creatureCharacter;
    };
    const Row rows[] = {{"both", true, true}, {"hub only", true, false}, {"creature only", false, true}, {"none", false, false}};
    // Panels and characters from earlier rows stay in the world; each pass checks only the
    // characters it created and gave to its own panel.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        auto* panel = MakePanel<Settings>();
        hub::PlayerCharacteristic* hubCharacter =
            row.hubCharacter ? tw->CreateGameObject("Hub")->AddComponent<hub::PlayerCharacteristic>() : nullptr;
        zumbrel::PlayerCharacteristic_Zumbrel* creature =
            row.creatureCharacter ? tw->CreateGameObject("Creature")->AddComponent<zumbrel::PlayerCharacteristic_Zumbrel>()
                                  : nullptr;
        // Either pointer may be null here, and initialization has to pass over a missing character
        // without failing.
        panel->_playerCharacteristics = hubCharacter;
        panel->_playerCharacteristics_Zumbrel = creature;
        panel->InitializationSettings();
        if (hubCharacter) {
            EXPECT_EQ(hubCharacter->CAMERA_SENSITIVITY, 320);
        }
        if (creature) {
            EXPECT_EQ(creature->CAMERA_SENSITIVITY, 320);
        }
    }
    auto* creaturePanel = MakePanel<Settings_Zumbrel>();
    creaturePanel->InitializationSettings();  // no character set: the sound is still applied
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.7f);
}

TEST_F(SettingsTest, OpeningThePanelShowsTheSavedValuesAgain) {
    auto* panel = MakePanel<Settings>();
    // The sliders are objects of their own, so they can still be moved while the page is inactive.
    // Activating the page again has to replace 0.05 with the saved 0.7, without a call to
    // InitializationSettings from here.
    panel->gameObject()->SetActive(false);
    panel->volume_slider->SetValue(0.05f);  // moved, then the page was left without saving
    panel->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(panel->volume_slider->value(), 0.7f);
}
