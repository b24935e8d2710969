/*
 * Covers three ways of telling the player something: stacked notification cards, a single fading
 * toast and a message view with a timed hide. Each test builds only the pieces it needs on top of
 * a shared sound object, raises a message through the public calls, and steps game time to watch
 * it appear and go. Time scale 0 stands for a pause, and the number of active voices shows whether
 * a sound was played. Cards and toasts fall back to the log when their receiver is gone.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/creature_kit/Message_Zumbrel.h"
#include "foundation/kit/MessageView.h"
#include "foundation/kit/Notices.h"
#include "foundation/kit/Notification.h"
#include "foundation/kit/NotificationManager.h"
#include "foundation/kit/UISound.h"
#include "scenes/prefabs/InterfaceSoundClips.h"
#include "scenes/prefabs/SceneKitPrefabs.h"
#include "tests/support/TestWorld.h"

using namespace foundation;
using engine::LogLevel;

namespace {

class NoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* go = tw->CreateGameObject("UISound");
        // The source must not start by itself, or it could add to the voice counts that the tests
        // compare.
        go->AddComponent<engine::AudioSource>()->playOnAwake = false;
        scenes::AssignInterfaceSoundClips(*go->AddComponent<UISound>());
    }
    int Voices() { return tw->GetSystem<engine::AudioSystem>().mixer().ActiveVoiceCount(); }

    NotificationManager* MakeStack() {
        storage = tw->CreateGameObject("Notifications")->AddComponent<engine::RectTransform>()->transform();
        auto* manager = tw->CreateGameObject("NotificationManager")->AddComponent<NotificationManager>();
        manager->_notificationPrefab = &scenes::NotificationCardPrefab;
        manager->_storage = storage;
        // Three colours only: the tests expect green for Succses and red for Error, while type 7
        // has no entry and falls back to white with a warning.
        manager->_messageColors = {engine::Color::White(), engine::Color::Green(), engine::Color::Red()};
        return manager;
    }
    // The position and colour set here are the rest state that later checks expect the toast to
    // return to. The frame at the end runs before any message is raised.
    Message_Zumbrel* MakeToast() {
        engine::GameObject* go = tw->CreateGameObject("Toast");
        go->transform()->SetPosition({0, 700, 0});
        auto* toast = go->AddComponent<Message_Zumbrel>();
        toastText = tw->CreateGameObject("MessageText", go->transform())->AddComponent<engine::Text>();
        toastText->color = {1, 0.9f, 0.2f, 1};
        toast->messageText = toastText;
        tw.Frames(1);
        return toast;
    }
    // Cards are children of the storage in the order they were raised; i must be below its
    // childCount.
    const engine::Text* CardText(size_t i) {
        return storage->GetChild(int(i))->gameObject()->GetComponent<Notification>()->_message.Get();
    }

    testing_support::TestWorld tw;
    engine::Transform* storage = nullptr;
    engine::Text* toastText = nullptr;
};

}  // namespace

TEST_F(NoticesTest, NotificationsOfOneFrameAllShowEachWithItsPop) {
    MakeStack();
    // Both calls come with no frame between them, so neither card may replace the other or swallow
    // its sound.
    NotificationManager::SetNotification("+100", "coin", MessageType::Succses);
    NotificationManager::SetNotification("Not enough diamonds", "diamond", MessageType::Error);
    ASSERT_EQ(storage->childCount(), 2);
    EXPECT_EQ(Voices(), 2);
    EXPECT_EQ(CardText(0)->text(), "+100");
    EXPECT_EQ(CardText(0)->color, engine::Color::Green());
    EXPECT_EQ(CardText(1)->color, engine::Color::Red());
    EXPECT_EQ(storage->GetChild(1)->gameObject()->GetComponent<Notification>()->_iconMessage->sprite, "diamond");

    tw->SetTimeScale(0);
    tw.Step(5.0f);
    EXPECT_EQ(storage->childCount(), 2) << "cards wait out a pause";
    tw->SetTimeScale(1);
    tw.Step(3.0f);
    EXPECT_EQ(storage->childCount(), 0) << "each card removes itself when its animation ends";
}

TEST_F(NoticesTest, UnknownTypeShowsWhiteAndNoStackLogsTheText) {
    MakeStack();
    NotificationManager::SetNotification("Odd", "", static_cast<MessageType>(7));
    ASSERT_EQ(storage->childCount(), 1);
    EXPECT_EQ(CardText(0)->color, engine::Color::White());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "No colour for message type 7"));

    // The destruction is given a frame to finish, so the next call finds no stack and has to log
    // its text.
    tw->Destroy(NotificationManager::instance->gameObject());
    tw.Frames(1);
    NotificationManager::SetNotification("Quest done", "", MessageType::Default);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, "[NotificationManager] Quest done"));
}

TEST_F(NoticesTest, ToastFadesOverASecondOfGameTimeAndGoesBackToRest) {
    Message_Zumbrel* toast = MakeToast();
    EXPECT_EQ(toastText->text(), "");
    // The pause begins before the toast is raised, so no part of the fade can run yet.
    tw->SetTimeScale(0);
    tw.Frames(1);
    Notices::ShowMessage_Zumbrel("Not enough money");
    EXPECT_EQ(toastText->text(), "Not enough money");
    EXPECT_EQ(Voices(), 1) << "every toast plays the error sound";

    tw.Step(3.0f);
    EXPECT_FLOAT_EQ(toast->alpha, 1.0f) << "a toast raised in a pause stays fully visible";
    tw->SetTimeScale(1);
    // The fade takes one second, so half a second leaves an alpha of about 0.5. The further 0.6 s
    // brings the total to 1.1 s, past the end.
    tw.Step(0.5f);
    EXPECT_NEAR(toast->alpha, 0.5f, 0.05f);
    EXPECT_NEAR(toastText->color.a, toast->alpha, 1e-6f);
    tw.Step(0.6f);
    EXPECT_FALSE(toastText->gameObject()->activeSelf());
    EXPECT_EQ(toastText->text(), "");
    EXPECT_EQ(toastText->color, (engine::Color{1, 0.9f, 0.2f, 1}));
    EXPECT_EQ(toast->transform()->GetPosition(), (engine::Vector3{0, 700, 0}));
}

TEST_F(NoticesTest, SecondToastRestartsAtFullOpacityWithItsOwnSound) {
    Message_Zumbrel* toast = MakeToast();
    Message_Zumbrel::ShowMessage("First");
    tw.Step(0.1f);
    toast->transform()->SetPosition({0, 760, 0});  // moved by an animation
    Message_Zumbrel::ShowMessage("Second");
    // After 0.1 s the first toast had faded to about 0.9, so a value above 0.98 means the fade
    // began again.
    EXPECT_GT(toast->alpha, 0.98f);
    EXPECT_EQ(toastText->text(), "Second");
    EXPECT_EQ(toast->transform()->GetPosition(), (engine::Vector3{0, 700, 0}));
    EXPECT_EQ(Voices(), 2);
    // This is 1.05 s after the first toast but only 0.95 s after the second, so a leftover fade
    // from the first would already have cleared the text. The next 0.2 s takes the second past its
    // own end.
    tw.Step(0.95f);
    EXPECT_EQ(toastText->text(), "Second") << "the first fade does not end the second toast";
    tw.Step(0.2f);
    EXPECT_FALSE(toastText->gameObject()->activeSelf());

    tw->Destroy(toast->gameObject());
    tw.Frames(1);
    Message_Zumbrel::ShowMessage("Nobody listens");
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, "[Message_Zumbrel] Nobody listens"));
}

TEST_F(NoticesTest, MessageViewShowsAtOnceOrOnlySchedulesItsHide) {
    engine::GameObject* go = tw->Instantiate(&scenes::MessageViewPrefab);
    auto* view = go->GetComponent<MessageView>();
    view->SetMessage("Seekers are coming");
    // Zero and negative times both show the text at once, so the loop puts them through the same
    // steps.
    for (float seconds : {0.0f, -1.0f}) {
        SCOPED_TRACE(seconds);
        view->Show(seconds);
        EXPECT_TRUE(view->textView()->enabled());
        tw.Frames(2);
        EXPECT_TRUE(view->textView()->enabled());
        view->StartHide();
        tw.Step(0.5f);
        EXPECT_FALSE(view->textView()->enabled()) << "the hide animation's end hides the text";
    }
    EXPECT_EQ(view->textView()->text(), "Seekers are coming");

    view->StartShow();
    tw.Frames(2);
    // The view is already visible, so this call only sets the hide. At 1.9 s the text is still
    // there; at 2.5 s the 2 s wait is over and the hide animation has had half a second to finish.
    view->Show(2.0f);
    tw.Step(1.9f);
    EXPECT_TRUE(view->textView()->enabled());
    tw.Step(0.6f);
    EXPECT_FALSE(view->textView()->enabled());

    view->Show(2.0f);  // shows nothing by itself
    EXPECT_FALSE(view->textView()->enabled());
}
