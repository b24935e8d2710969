/*
 * Drives animators through small state machines one fixed frame at a time and checks the states,
 * normalized times, events and log messages that result. Several tests share a popup controller
 * built in code: parameters and states first, then the transitions that name them. A test sets
 * parameters or calls Play, steps its world, and reads the state back. Play switches the state at
 * once, while a parameter change has to wait for a frame to be evaluated. A state entered through
 * a transition starts at time 0 on that frame and advances from the next one.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using Mode = AnimatorConditionMode;

namespace {

// A popup: hidden until "Show", shown for 0.5 s then idle, "Hide" from shown or idle, and a
// stun that takes over from any state while "isStunned" holds.
AnimatorControllerPtr PopupController() {
    auto c = std::make_shared<AnimatorController>("Popup");
    // Mood starts at the value Idle -> Running asks for, so Speed alone decides that transition
    // until a test changes Mood.
    c->AddTrigger("Show").AddTrigger("Hide").AddBool("isStunned").AddFloat("Speed").AddInt("Mood", 2);
    c->AddState("Hidden", 1, true);
    // Event times are fractions of the state's length, not seconds: OnShown at 0.5 of a 0.5 s
    // state is due 0.25 s after entry.
    c->AddState("Shown", 0.5f).AddEvent(0, "OnShowStart").AddEvent(0.5f, "OnShown");
    c->AddState("Idle", 1, true);
    c->AddState("Stunned", 1, true);
    c->AddState("Running", 1, true);
    c->AddTransition("Hidden", "Shown").When("Show");
    // The exit time is a fraction too: 1 means one full pass, here 0.5 s or four frames of the
    // fixture.
    c->AddTransition("Shown", "Idle").ExitTime(1);
    c->AddTransition("Shown", "Hidden").When("Hide");
    c->AddTransition("Idle", "Hidden").When("Hide");
    // Both conditions must hold in the same frame; either one alone leaves the popup in Idle.
    c->AddTransition("Idle", "Running").When("Speed", Mode::Greater, 0.1f).When("Mood", Mode::Equals, 2);
    c->AddTransition("Running", "Idle").When("Speed", Mode::Less, 0.1f);
    c->AddAnyStateTransition("Stunned").When("isStunned");
    // The stun ends in Hidden whatever state it interrupted, so a popup stunned while Running does
    // not go back to Running.
    c->AddTransition("Stunned", "Hidden").When("isStunned", Mode::IfNot);
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary floating point, so sums of frames land exactly on
    // exit and event times such as 0.5.
    AnimatorTest() { tw->SetFrameSeconds(0.125f); }

    Animator* MakeAnimator(AnimatorControllerPtr controller) {
        auto* a = tw->CreateGameObject("popup")->AddComponent<Animator>();
        a->SetController(std::move(controller));
        return a;
    }
    // Makes a std::string of the name so that tests can compare it with literals and append it to
    // other text.
    std::string State(const Animator* a) const { return std::string(a->GetCurrentAnimatorStateInfo().name); }

    testing_support::TestWorld tw;
};

}  // namespace

TEST_F(AnimatorTest, TriggersAreUsedUpAndConditionsPickTheTransition) {
    Animator* a = MakeAnimator(PopupController());
    EXPECT_EQ(State(a), "Hidden");
    tw.Frames(3);
    EXPECT_EQ(State(a), "Hidden");

    a->SetTrigger("Show");
    tw.Frames(1);
    EXPECT_EQ(State(a), "Shown");
    // Taking the transition clears the trigger, so one SetTrigger pays for one transition.
    EXPECT_FALSE(a->GetTrigger(Animator::StringToHash("Show")));

    tw.Frames(4);  // 0.5 s: the exit time of Shown
    EXPECT_EQ(State(a), "Idle");

    const int speed = Animator::StringToHash("Speed");
    a->SetFloat(speed, 0.05f);
    tw.Frames(1);
    EXPECT_EQ(State(a), "Idle");
    a->SetFloat(speed, 1.0f);
    // Speed now passes its test, but Mood 3 fails the other one, so Idle has to hold.
    a->SetInteger("Mood", 3);
    tw.Frames(1);
    EXPECT_EQ(State(a), "Idle");
    a->SetInteger("Mood", 2);
    tw.Frames(1);
    EXPECT_EQ(State(a), "Running");

    // Any state, without restarting itself while the bool holds.
    a->SetBool("isStunned", true);
    tw.Frames(1);
    EXPECT_EQ(State(a), "Stunned");
    tw.Frames(3);
    EXPECT_EQ(State(a), "Stunned");
    // Four frames have run since the bool was set. The first enters the state at time 0 and the
    // other three add 3 * 0.125 = 0.375; a restart on each frame would leave this at 0.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.375f);
    a->SetBool("isStunned", false);
    tw.Frames(1);
    EXPECT_EQ(State(a), "Hidden");

    // A trigger no transition of the current state tests waits until one does.
    a->SetTrigger("Hide");
    tw.Frames(2);
    EXPECT_EQ(State(a), "Hidden");
    a->SetTrigger("Show");
    tw.Frames(1);
    EXPECT_EQ(State(a), "Shown");
    // Hide was set back in Hidden and is still pending, so Shown is left on the frame after it was
    // entered.
    tw.Frames(1);
    EXPECT_EQ(State(a), "Hidden");
    a->SetTrigger("Show");
    // No frame runs between the two calls, so the reset withdraws the trigger before a transition
    // can take it.
    a->ResetTrigger("Show");
    tw.Frames(1);
    EXPECT_EQ(State(a), "Hidden");
}

TEST_F(AnimatorTest, EventsFireOncePerPassOfTheirTime) {
    struct Case {
        const char* what;
        float frameSeconds;
        float length;
        bool loop;
        int frames;
        std::vector<int> firedOnFrames;
    };
    // The event sits at half a pass. With 0.125 s frames and a length of 1 it is reached at 4 *
    // 0.125 = 0.5, and when looping again at 1.5 and 2.5, which are frames 12 and 20. In the last
    // row one 0.3 s frame covers three passes of 0.1 s, so the same frame is recorded three times.
    const Case cases[] = {
        {"a frame ends exactly on it", 0.125f, 1, false, 8, {4}},
        {"a frame jumps over it", 0.3f, 1, false, 4, {2}},
        {"looping fires each pass", 0.125f, 1, true, 24, {4, 12, 20}},
        {"one frame spans several passes", 0.3f, 0.1f, true, 1, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own world, so frameCount starts over and the recorded frame numbers
        // can be compared with the table.
        testing_support::TestWorld w;
        w->SetFrameSeconds(c.frameSeconds);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Spin", c.length, c.loop).AddEvent(0.5f, "OnHalf");
        auto* a = w->CreateGameObject("spinner")->AddComponent<Animator>();
        a->SetController(controller);
        std::vector<int> fired;
        a->AddEventHandler("OnHalf", [&](const AnimationEvent& e) {
            EXPECT_EQ(e.functionName, "OnHalf");
            fired.push_back(int(w->time().frameCount));
        });
        w.Frames(c.frames);
        EXPECT_EQ(fired, c.firedOnFrames);
    }
}

TEST_F(AnimatorTest, EventsAtTheStartFireWhenTheStateIsEntered) {
    Animator* a = MakeAnimator(PopupController());
    std::vector<std::string> calls;
    // Recording the state inside the handler shows that the switch to Shown has already happened
    // when its start event fires.
    a->AddEventHandler("OnShowStart", [&](const AnimationEvent&) { calls.push_back("start@" + State(a)); });
    a->AddEventHandler("OnShown", [&](const AnimationEvent&) { calls.push_back("shown"); });
    a->SetTrigger("Show");
    tw.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start@Shown"}));
    tw.Frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"start@Shown", "shown"}));

    // Play fires a state's events from the time it starts at, on the next frame.
    calls.clear();
    // Starting halfway skips OnShowStart at 0 but still includes OnShown, which lies exactly on
    // the starting time.
    a->Play("Shown", 0.5f);
    EXPECT_TRUE(calls.empty());
    tw.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"shown"}));
}

TEST_F(AnimatorTest, HandlersOfDestroyedOwnersAreSkippedAndMissingReceiversWarnOnce) {
    Animator* a = MakeAnimator(PopupController());
    auto* listener = tw->CreateGameObject("listener")->AddComponent<Animator>();
    int calls = 0;
    // The last argument ties the handler to the listener, so it must stop being called once that
    // owner is destroyed, even though the animator itself lives on.
    a->AddEventHandler("OnShowStart", [&](const AnimationEvent&) { ++calls; }, listener);
    tw->Destroy(listener->gameObject());
    tw.Frames(1);
    a->SetTrigger("Show");
    // One frame enters Shown and four play its 0.5 s, so six frames pass both of its events.
    tw.Frames(6);
    EXPECT_EQ(calls, 0);
    a->Play("Shown");
    tw.Frames(6);
    // Shown has now played twice, yet each event name is reported once. A handler whose owner is
    // gone counts as no receiver at all.
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "AnimationEvent 'OnShowStart' on state 'Shown' has no receiver"), 1);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "AnimationEvent 'OnShown'"), 1);
}

TEST_F(AnimatorTest, PlayAndStateInfo) {
    Animator* a = MakeAnimator(PopupController());
    a->Play("Idle", 0.25f);
    // Read without stepping a frame, because Play must change the state immediately.
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_EQ(info.nameHash, Animator::StringToHash("Idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);
    a->speed = 2;
    tw.Frames(5);
    // 0.25 + 5 frames * 0.125 s * speed 2 = 1.5. A looping state's normalized time keeps counting
    // passes instead of wrapping back to 0.5.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 1.5f);

    a->Play("Nowhere");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "state 'Nowhere' could not be found"));
    a->SetBool("isMissing", true);
    a->SetBool("isMissing", true);
    // A setter of the wrong type warns and leaves the parameter alone, so the bool still reads
    // false below.
    a->SetFloat("isStunned", 1);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "Parameter 'isMissing' does not exist."), 1);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "Parameter 'isStunned' is of another type."));
    EXPECT_FALSE(a->GetBool("isStunned"));
}

TEST_F(AnimatorTest, StateSpeedParameterScalesTime) {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("MovementAnimationSpeed", 1);
    c->AddState("Walk", 2, true).speedParameter = "MovementAnimationSpeed";
    Animator* a = MakeAnimator(c);
    a->SetFloat("MovementAnimationSpeed", 4);
    tw.Frames(2);
    // Two frames at four times the speed play 1 s, which is half of the 2 s state.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, NormalModeWaitsWhilePausedUnscaledModeRuns) {
    Animator* scaled = MakeAnimator(PopupController());
    Animator* unscaled = MakeAnimator(PopupController());
    unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
    tw->SetTimeScale(0);
    scaled->SetTrigger("Show");
    // With a time scale of 0 the scaled animator neither advances nor evaluates transitions, so
    // its trigger stays pending and is taken on the first frame after time runs again.
    tw.Frames(2);
    EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    EXPECT_EQ(State(scaled), "Hidden");
    EXPECT_FLOAT_EQ(unscaled->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
    tw->SetTimeScale(1);
    tw.Frames(1);
    EXPECT_EQ(State(scaled), "Shown");
}

TEST_F(AnimatorTest, LoopingExitTimeIsTakenWhenAPassCrossesIt) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("wantWave");
    c->AddState("Idle", 1, true);
    c->AddState("Wave", 1);
    // The condition has to hold while a pass crosses the exit time. It becomes true at 0.625, too
    // late for 0.5, so the next chance is 1.5.
    c->AddTransition("Idle", "Wave").When("wantWave").ExitTime(0.5f);
    Animator* a = MakeAnimator(c);
    tw.Frames(5);  // 0.625: past the exit time of the first pass
    a->SetBool("wantWave", true);
    tw.Frames(6);  // 1.375
    EXPECT_EQ(State(a), "Idle");
    tw.Frames(1);  // 1.5: the second pass reaches it
    EXPECT_EQ(State(a), "Wave");
}

TEST_F(AnimatorTest, DeactivationReturnsToTheDefaultStateUnlessKept) {
    Animator* reset = MakeAnimator(PopupController());
    Animator* kept = MakeAnimator(PopupController());
    kept->keepAnimatorStateOnDisable = true;
    for (Animator* a : {reset, kept}) {
        a->SetBool("isStunned", true);
        a->SetInteger("Mood", 7);
    }
    tw.Frames(1);
    for (Animator* a : {reset, kept}) {
        a->gameObject()->SetActive(false);
        a->gameObject()->SetActive(true);
    }
    // No frame has run since reactivation, so the reset of both the state and the parameters comes
    // from the deactivation cycle itself.
    EXPECT_EQ(State(reset), "Hidden");
    EXPECT_EQ(reset->GetInteger("Mood"), 2);
    EXPECT_EQ(State(kept), "Stunned");
    EXPECT_EQ(kept->GetInteger("Mood"), 7);

    tw.Frames(1);
    kept->gameObject()->SetActive(false);
    tw.Frames(2);
    // The frame before deactivation added 0.125 to Stunned; the two frames spent inactive add
    // nothing.
    EXPECT_FLOAT_EQ(kept->GetCurrentAnimatorStateInfo().normalizedTime, 0.125f);
}

TEST_F(AnimatorTest, BonesAreFoundByNameInTheHierarchy) {
    Animator* a = MakeAnimator(PopupController());
    auto* body = tw->CreateGameObject("Body", a->transform());
    // A prefix ending in a colon is ignored when matching, and this bone wins over the deeper
    // object whose name matches exactly.
    auto* hips = tw->CreateGameObject("rig:Hips", body->transform());
    auto* head = tw->CreateGameObject("Head", hips->transform());
    tw->CreateGameObject("Hips", head->transform());  // a prop deeper down
    EXPECT_EQ(a->GetBoneTransform("Hips"), hips->transform());
    EXPECT_EQ(a->GetBoneTransform("Head"), head->transform());
    EXPECT_EQ(a->GetBoneTransform("Spine"), nullptr);
    // An explicit assignment supplies a bone that the name search could not find.
    a->SetBone("Spine", body->transform());
    EXPECT_EQ(a->GetBoneTransform("Spine"), body->transform());
}

TEST(AnimatorControllerTest, FaultyPartsAreDroppedWithAnError) {
    testing_support::TestWorld tw;
    auto c = std::make_shared<AnimatorController>("Broken");
    c->AddBool("isOpen");
    c->AddState("Closed");
    c->AddState("Open");
    c->AddTransition("Closed", "Ajar");
    // Greater does not apply to a bool, so this transition is faulty although both of its states
    // exist.
    c->AddTransition("Closed", "Open").When("isOpen", Mode::Greater, 1);
    c->AddTransition("Closed", "Open").When("isOpen");
    auto* a = tw->CreateGameObject("door")->AddComponent<Animator>();
    a->SetController(c);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "transition 'Closed' -> 'Ajar' names a state that does not exist"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "tests parameter 'isOpen', which is missing or of another kind"));
    // Of the three transitions only the valid one remains, and the controller object itself has
    // been trimmed, not just the animator's view of it.
    EXPECT_EQ(c->transitions().size(), 1u);
    a->SetBool("isOpen", true);
    tw.Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Open"));
}
