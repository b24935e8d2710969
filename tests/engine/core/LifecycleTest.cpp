/*
 * Pins down the order in which a World calls its behaviours: waking, enabling, starting, updating,
 * disabling and destroying. Recorder components append "id.Callback" to a list that belongs to the
 * fixture, and a test compares that list with the sequence it expects. The world only advances
 * when a test asks for frames, so a check placed between a request and the next frame shows which
 * effects are immediate and which are deferred.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Points at the running test's list. TearDown clears it before the fixture's members are
// destroyed, so callbacks fired while the world goes down are dropped, not written to a list that
// is about to die.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public Behaviour {
public:
    std::string id;
    void Rec(const char* what) {
        if (g_calls) g_calls->push_back(id + "." + what);
    }
    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void Update() override { Rec("Update"); }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    std::vector<std::string> calls;
    testing_support::TestWorld tw;
};

// The id is set only after AddComponent returns, so a callback that runs inside AddComponent is
// recorded with an empty id. Tests that add recorders to a live world therefore clear the list
// first or look only at later callbacks.
Recorder* AddRecorder(World& w, const char* id, Transform* parent = nullptr) {
    auto* go = w.CreateGameObject(id, parent);
    auto* r = go->AddComponent<Recorder>();
    r->id = id;
    return r;
}

}  // namespace

TEST_F(LifecycleTest, SceneObjectsAllAwakeBeforeAnyStartInCreationOrder) {
    tw->RegisterScene(0, "Test", [](World& w) {
        AddRecorder(w, "a");
        AddRecorder(w, "b");
    });
    tw->OpenScene(0);
    tw.Frames(1);
    // Awake and OnEnable come as a pair for each object, while Start and Update each go through
    // all the objects before the next phase begins.
    std::vector<std::string> want = {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                                     "a.Start", "b.Start",    "a.Update", "b.Update"};
    EXPECT_EQ(calls, want);
}

TEST_F(LifecycleTest, InactiveObjectStartsWhenFirstActivated) {
    Recorder* r = nullptr;
    // Holding the build open lets the object be switched off before its first callbacks are due.
    // Without it Awake could already have run by the time SetActive(false) is reached.
    tw->BeginBuild();
    r = AddRecorder(tw.world(), "x");
    r->gameObject()->SetActive(false);
    tw->EndBuild();
    tw.Frames(2);
    EXPECT_TRUE(calls.empty());
    r->gameObject()->SetActive(true);
    tw.Frames(1);
    std::vector<std::string> want = {"x.Awake", "x.OnEnable", "x.Start", "x.Update"};
    EXPECT_EQ(calls, want);
}

TEST_F(LifecycleTest, SetActivePropagatesThroughChildren) {
    Recorder* parent = AddRecorder(tw.world(), "p");
    Recorder* child = AddRecorder(tw.world(), "c", parent->transform());
    tw.Frames(1);
    calls.clear();
    parent->gameObject()->SetActive(false);
    // The child keeps its own flag and is inactive only through its parent, which is why switching
    // the parent back on enables the child too.
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    EXPECT_TRUE(child->gameObject()->activeSelf());
    parent->gameObject()->SetActive(true);
    std::vector<std::string> want = {"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"};
    EXPECT_EQ(calls, want);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndEmptiesRefs) {
    Recorder* r = AddRecorder(tw.world(), "d");
    Recorder* child = AddRecorder(tw.world(), "dc", r->transform());
    Ref<Recorder> ref(r);
    Ref<GameObject> childObj(child->gameObject());
    tw.Frames(1);
    calls.clear();
    tw->Destroy(r->gameObject());
    EXPECT_TRUE(ref);  // still there until the end of the frame
    tw.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childObj);
    // The frame of the request still updates them.
    std::vector<std::string> want = {"d.Update",    "dc.Update",   "d.OnDisable",
                                     "dc.OnDisable", "d.OnDestroy", "dc.OnDestroy"};
    EXPECT_EQ(calls, want);
}

TEST_F(LifecycleTest, DestroyAfterDelayUsesScaledTime) {
    Recorder* r = AddRecorder(tw.world(), "late");
    Ref<Recorder> ref(r);
    // After 0.4 s the delay of 0.5 s has not passed; the next step brings the total to 0.6 s and
    // the object is gone.
    tw->Destroy(r->gameObject(), 0.5f);
    tw.Step(0.4f);
    EXPECT_TRUE(ref);
    tw.Step(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, RefsEmptyAfterSceneLoadExceptKeptObjects) {
    // Declared outside the scene builder because the builder runs later, inside OpenScene, and
    // fills them through its captured references.
    Ref<Recorder> sceneObj, kept;
    tw->RegisterScene(0, "A", [&](World& w) {
        sceneObj = AddRecorder(w, "s");
        Recorder* k = AddRecorder(w, "k");
        w.DontDestroyOnLoad(k->gameObject());
        kept = k;
    });
    tw->RegisterScene(1, "B", [](World& w) { AddRecorder(w, "b"); });
    tw->OpenScene(0);
    tw.Frames(1);
    tw->LoadScene(1);
    // LoadScene only makes a request: the old scene's objects live on until the next frame carries
    // out the switch.
    EXPECT_TRUE(sceneObj);
    tw.Frames(1);
    EXPECT_FALSE(sceneObj);
    EXPECT_TRUE(kept);
    EXPECT_EQ(tw->activeSceneIndex(), 1);
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndWorldGoesOn) {
    struct Thrower : Behaviour {
        int updates = 0;
        void Update() override {
            // Counted before the throw, so two updates prove that the behaviour is called again
            // after its first exception.
            ++updates;
            throw std::runtime_error("boom");
        }
    };
    auto* t = tw->CreateGameObject("bad")->AddComponent<Thrower>();
    Recorder* r = AddRecorder(tw.world(), "good");
    tw.Frames(2);
    EXPECT_EQ(t->updates, 2);
    EXPECT_EQ(tw.log().Count(LogLevel::Error, "Exception in Update: boom"), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "good.Update"), 2);
    EXPECT_NE(tw.log().entries().front().context.find("bad/Thrower"), std::string::npos);
    (void)r;
}

TEST_F(LifecycleTest, OnDestroyMayDestroyPartsOfTheDyingTree) {
    // Cleaning up in OnDestroy by destroying a child's component or a later sibling component is
    // common; those pieces die with the tree and must not be touched again afterwards.
    struct Cleaner : Behaviour {
        Component* target = nullptr;
        void OnDestroy() override { World::Current()->Destroy(target); }
    };
    Recorder* child = AddRecorder(tw.world(), "child");
    GameObject* root = tw->CreateGameObject("root");
    child->transform()->SetParent(root->transform(), false);
    // The first cleaner destroys a component on a child object, the second one a component added
    // after itself to the same object. Both targets belong to the tree that is already being
    // destroyed.
    root->AddComponent<Cleaner>()->target = child;
    auto* siblingCleaner = root->AddComponent<Cleaner>();
    auto* sibling = root->AddComponent<Recorder>();
    sibling->id = "sibling";
    siblingCleaner->target = sibling;
    Ref<GameObject> rootRef(root);
    tw.Frames(1);
    calls.clear();
    tw->Destroy(root);
    // The second frame gives any destroy request made inside OnDestroy a chance to be carried out,
    // which would show up as a second OnDestroy in the counts below.
    tw.Frames(2);
    EXPECT_FALSE(rootRef);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "child.OnDestroy"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sibling.OnDestroy"), 1);
}

TEST_F(LifecycleTest, OnDestroyMayAddComponentsToItsDyingObject) {
    struct Spawner : Behaviour {
        void OnDestroy() override {
            // Sixteen additions make the object's set of components grow while its OnDestroy calls
            // are still under way, so a walk over that set must survive the growth.
            for (int i = 0; i < 16; ++i) gameObject()->AddComponent<Recorder>()->id = "late";
        }
    };
    GameObject* go = tw->CreateGameObject("dying");
    go->AddComponent<Spawner>();
    // Added after the spawner, so the count at the end shows that the new components neither hide
    // its OnDestroy nor repeat it.
    go->AddComponent<Recorder>()->id = "r";
    Ref<GameObject> ref(go);
    tw.Frames(1);
    tw->Destroy(go);
    tw.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.OnDestroy"), 1);
}
