/*
 * Checks how pages and their companions trade places: opening a page switches its companions off,
 * and closing it switches them on again. The managers apply this by name, closing the pages they
 * gathered before opening those that match. The tests also cover empty companions, destroyed pages
 * and a scene with no manager. A page counts as open when its own game object is active, so that
 * state is what the checks read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/creature_kit/Page_Zumbrel.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/PageManager.h"
#include "tests/support/TestWorld.h"

using namespace foundation;
using engine::GameObject;
using engine::LogLevel;

namespace {

// A scene of pages with HUD companions, built in one scene build so the managers gather them.
class PageTest : public ::testing::Test {
protected:
    // The object is called name plus "Page", but lookups use pageName, which is the bare name.
    // Companions may be null. startOpen only sets the active flag and does not call Open, so
    // companions keep their state.
    Page* AddPage(const char* name, std::initializer_list<GameObject*> companions, bool startOpen = false) {
        GameObject* go = tw->CreateGameObject(std::string(name) + "Page");
        auto* page = go->AddComponent<Page>();
        page->pageName = name;
        for (GameObject* c : companions) page->_closeAndOpenObject.emplace_back(c);
        go->SetActive(startOpen);
        return page;
    }
    GameObject* Hud(const char* name) { return tw->CreateGameObject(name); }
    // Call this inside the scene build, next to the pages: the list is gathered once and does not
    // pick up later ones.
    template <class Manager>
    Manager* AddManager() {
        return tw->CreateGameObject("Manager")->AddComponent<Manager>();
    }
    static bool Open(const Page* page) { return page->gameObject()->activeSelf(); }

    testing_support::TestWorld tw;
};

}  // namespace

TEST_F(PageTest, OpeningByNameClosesEveryPageAndOpensAllOfThatName) {
    tw->BeginBuild();
    GameObject* coins = Hud("CoinsText");
    GameObject* joystick = Hud("Joystick");
    Page* shopA = AddPage("Shop", {coins});
    Page* shopB = AddPage("Shop", {});
    Page* settings = AddPage("Settings", {joystick}, true);
    AddManager<PageManager>();
    tw->EndBuild();
    // Settings was made active without Open, so its companion is switched off by hand to match an
    // open page.
    joystick->SetActive(false);

    PageManager::OpenPageByName("Shop");
    EXPECT_TRUE(Open(shopA));
    EXPECT_TRUE(Open(shopB));
    EXPECT_FALSE(Open(settings));
    EXPECT_FALSE(coins->activeSelf()) << "the open page's companion makes room";
    EXPECT_TRUE(joystick->activeSelf()) << "the closed page's companion comes back";
    EXPECT_TRUE(tw.log().Contains("Page 'Shop' opened successfully"));

    // A name that matches nothing still closes the open pages, so the coins come back and no page
    // is left showing.
    PageManager::OpenPageByName("NoSuchPage");
    EXPECT_FALSE(Open(shopA));
    EXPECT_FALSE(Open(shopB));
    EXPECT_TRUE(coins->activeSelf());
}

TEST_F(PageTest, ClosingEveryPageSwitchesOnCompanionsOfPagesThatWereNeverOpen) {
    tw->BeginBuild();
    GameObject* hudA = Hud("HudA");
    AddPage("A", {hudA});
    Page* b = AddPage("B", {});
    AddManager<PageManager_Zumbrel>();
    tw->EndBuild();

    // Hidden for a reason of its own, yet any open by name (a close-all) brings it back.
    hudA->SetActive(false);
    PageManager_Zumbrel::OpenPageByName("B");
    EXPECT_TRUE(hudA->activeSelf());
    EXPECT_TRUE(Open(b));

    // Page A is already closed, yet closing it by name still switches its companion on.
    hudA->SetActive(false);
    PageManager_Zumbrel::ClosePageByName("A");
    EXPECT_TRUE(hudA->activeSelf());
    EXPECT_TRUE(Open(b)) << "closing by name touches no other page";

    PageManager_Zumbrel::CloseAllPages();
    EXPECT_FALSE(Open(b));
}

TEST_F(PageTest, BothManagersGatherPagesOnceIncludingInactiveOnes) {
    tw->BeginBuild();
    Page* settings = AddPage("Settings", {});
    auto* hubManager = AddManager<PageManager>();
    auto* creatureManager = AddManager<PageManager_Zumbrel>();
    tw->EndBuild();
    // Settings is inactive at this point, so a count of one shows that inactive pages are gathered
    // too, and by each manager separately.
    ASSERT_EQ(hubManager->pages.size(), 1u);
    ASSERT_EQ(creatureManager->pages.size(), 1u);

    Page* late = AddPage("Late", {});
    PageManager::OpenPageByName("Late");
    EXPECT_FALSE(Open(late)) << "a page made after the manager is not in its list";
    PageManager_Zumbrel::OpenPageByName("Settings");
    EXPECT_TRUE(Open(settings));
    // Passing the page itself needs no lookup, so Late opens though it is not in the list.
    // Settings closes because it is in this manager's list, even though the other manager opened
    // it.
    PageManager::OpenPage(late);
    EXPECT_TRUE(Open(late));
    EXPECT_FALSE(Open(settings));
}

TEST_F(PageTest, EmptyCompanionsAreCountedAndSkippedWithoutStoppingTheLoop) {
    GameObject* kept = Hud("Kept");
    GameObject* doomed = Hud("Doomed");
    // Index 0 is null from the start, index 1 becomes empty once its object is destroyed, and
    // index 2 stays valid. The valid one comes last, so it is reached only if the loop goes on
    // past the empty ones.
    Page* page = AddPage("Shop", {nullptr, doomed, kept});
    tw->Destroy(doomed);
    tw.Frames(1);

    page->Open();
    EXPECT_TRUE(Open(page));
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "in CloseAndOpenObject array is null in page 'Shop'"), 2);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "Found 2 null objects in CloseAndOpenObject array for page 'Shop'"));

    EXPECT_EQ(page->GetPageDebugInfo(), "Page: Shop, Active: True, CloseAndOpenObjects: 3 total, 2 null");
    // Cleared so that the messages checked below can only come from the validation call.
    tw.log().Clear();
    page->ValidateCloseAndOpenObjects();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Null object found at index 0 in page 'Shop'"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Null object found at index 1 in page 'Shop'"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Found 2 null objects"));
}

TEST_F(PageTest, SafeCallsAndManagersWithoutAnInstanceOnlyWarn) {
    engine::Ref<Page> none;
    Page::SafeOpen(none);
    Page::SafeClose(none);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "Attempted to open null Page instance"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "Attempted to close null Page instance"));
    EXPECT_EQ(Page::GetPageDebugInfo(none), "Page is null");

    Page* dying = AddPage("Dying", {});
    tw->Destroy(dying->gameObject());
    // No frame has run since Destroy, so the page can still be called while its game object
    // already reads as null. The log line about the destruction is checked only after the next
    // frame.
    Page::SafeOpen(dying);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "Attempted to open page with null gameObject"));
    tw.Frames(1);
    EXPECT_TRUE(tw.log().Contains("Page 'Dying' is being destroyed"));

    // This test adds no manager, so the call has nothing to act on and must warn with the
    // requested name.
    PageManager::OpenPageByName("Settings");
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "The scene has no PageManager; cannot open page 'Settings'"));
}

TEST_F(PageTest, LeanCreaturePageFollowsTheCompanionRuleQuietly) {
    GameObject* hud = Hud("Hud");
    GameObject* go = tw->CreateGameObject("Lean");
    auto* page = go->AddComponent<Page_Zumbrel>();
    // The null entry comes first, so hud changes only if the page skips it and carries on; unlike
    // Page, it must do so without a warning.
    page->_closeAndOpenObject = {nullptr, hud};
    page->Open();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(hud->activeSelf());
    page->Close();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_EQ(tw.log().Count(LogLevel::Warning), 0) << tw.log().Dump();
}
