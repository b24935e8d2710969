/*
 * Builds a scene from nothing but a hub or creature kit, then drives its buttons and managers to
 * check pausing, page switching, saving, notifications and toasts. The fixture starts the save
 * service first; BuildScene then registers and opens a small scene and hands back the kit its
 * builder returned. The tests act through that kit and read the outcome from its pages, the
 * world's clock, the saves and the static singletons, so a scene has to be open before anything is
 * pressed.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/creature_kit/Message_Zumbrel.h"
#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/creature_kit/PauseManager_Zumbrel.h"
#include "foundation/creature_kit/Settings_Zumbrel.h"
#include "foundation/kit/NotificationManager.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/PageManager.h"
#include "foundation/kit/PauseManager.h"
#include "foundation/kit/Settings.h"
#include "foundation/kit/UISound.h"
#include "foundation/save/YG2.h"
#include "scenes/prefabs/SceneKitPrefabs.h"
#include "tests/support/TestWorld.h"

using namespace foundation;

namespace {

// A scene made of nothing but a kit, built as a scene builder builds it.
class SceneKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        tw.Step(1.0f);  // past the first write's 0.5 s window
    }
    // Both kits share this path: the builder takes the world and the kit settings, and its result
    // is copied into Kit. One frame runs before the return, so callers get a scene that has
    // already ticked.
    template <class Kit, class Build>
    Kit BuildScene(Build build) {
        Kit kit;
        // The callback fills the local kit by reference, so the scene has to be opened inside this
        // function, before the kit is returned.
        tw->RegisterScene(3, "KitScene", [&](engine::World& w) {
            kit = build(w, scenes::SceneKitSettings{});
            kit.settings->InitializationSettings();
        });
        tw->OpenScene(3);
        tw.Frames(1);
        return kit;
    }
    // Gives null when the path leads nowhere or the object there has no Button. The tests press
    // the result directly, so their paths must match the object names the builders use.
    static engine::Button* ButtonIn(engine::Transform* root, const char* path) {
        engine::Transform* t = root->Find(path);
        return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    }
    // Reads the page's own active flag, whatever the state of its parents.
    static bool Open(const Page* page) { return page->gameObject()->activeSelf(); }

    testing_support::TestWorld tw;
};

}  // namespace

TEST_F(SceneKitTest, HubKitPausesIntoTheSettingsPageAndSavesOnContinue) {
    auto kit = BuildScene<scenes::HubSceneKit>(scenes::BuildHubSceneKit);
    ASSERT_EQ(PageManager::instance.Get(), kit.pages);
    ASSERT_EQ(kit.pages->pages.size(), 1u);
    EXPECT_FALSE(Open(kit.settingsPage));

    ASSERT_TRUE(kit.pauseButton->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(Open(kit.settingsPage));
    EXPECT_FALSE(kit.hud->gameObject()->activeSelf()) << "the HUD makes room for the page";
    EXPECT_TRUE(kit.pause->isPause);
    // Pausing stops game time outright, hence the exact comparison with zero.
    EXPECT_EQ(tw->time().timeScale, 0.0f);

    kit.settings->volume_slider->SetValue(0.3f);
    // Read after the slider has moved, so a save made by the move itself would not be counted.
    // With 4 here, Continue must leave 5: one write, not none and not two.
    const int idBefore = YG::YG2::saves.idSave;
    ASSERT_TRUE(ButtonIn(kit.settingsPage->transform(), "Panel/ContinueButton")->Press());
    EXPECT_FALSE(Open(kit.settingsPage));
    EXPECT_TRUE(kit.hud->gameObject()->activeSelf());
    EXPECT_FALSE(kit.pause->isPause);
    EXPECT_EQ(tw->time().timeScale, 1.0f);
    EXPECT_FLOAT_EQ(YG::YG2::saves.settings.volume, 0.3f);
    EXPECT_EQ(YG::YG2::saves.idSave, idBefore + 1);
}

TEST_F(SceneKitTest, HubKitCarriesSoundsAndTheNotificationStack) {
    auto kit = BuildScene<scenes::HubSceneKit>(scenes::BuildHubSceneKit);
    EXPECT_EQ(UISound::manager.Get(), kit.sound);
    NotificationManager::SetNotification("Reward!", "coin", MessageType::Succses);
    engine::Transform* stack = kit.notifications->_storage.Get();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->childCount(), 1);
    // The notification brings one sound with it, and nothing else in the scene is playing at that
    // moment.
    EXPECT_EQ(tw->GetSystem<engine::AudioSystem>().mixer().ActiveVoiceCount(), 1);
}

TEST_F(SceneKitTest, CreatureKitRunsTheAdPauseAndTheToast) {
    auto kit = BuildScene<scenes::CreatureSceneKit>(scenes::BuildCreatureSceneKit);
    ASSERT_EQ(PageManager_Zumbrel::instance.Get(), kit.pages);
    EXPECT_EQ(kit.pages->pages.size(), 2u);

    kit.pause->PauseAd(true);
    EXPECT_TRUE(Open(kit.advertisementPage));
    EXPECT_FALSE(kit.hud->gameObject()->activeSelf());
    // The pause must outlast a full second, which shows that it waits for the Continue button.
    tw.Step(1.0f);
    EXPECT_TRUE(kit.pause->isPause);
    ASSERT_TRUE(ButtonIn(kit.advertisementPage->transform(), "Panel/ContinueButton")->Press());
    EXPECT_FALSE(kit.pause->isPause);
    EXPECT_FALSE(Open(kit.advertisementPage));
    EXPECT_TRUE(kit.hud->gameObject()->activeSelf());

    // The ordinary pause follows the ad pause in the same scene, to show that the first cycle
    // leaves the manager able to open the other page.
    ASSERT_TRUE(kit.pauseButton->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(Open(kit.settingsPage));
    ASSERT_TRUE(ButtonIn(kit.settingsPage->transform(), "Panel/ContinueButton")->Press());
    EXPECT_FALSE(kit.pause->isPause);

    Message_Zumbrel::ShowMessage("The base is locked");
    EXPECT_EQ(kit.toast->messageText->text(), "The base is locked");
}
