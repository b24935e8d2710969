/*
 * Builds the progression layer onto a world whose bases and creature market already exist:
 * heads-up widgets, world events, the collection index and the rebirth track. The widgets come
 * first, because the later sections attach their texts and click handlers to them. The index and
 * the rebirth track follow one pattern: load data against the shared creature catalogue, fill a
 * component on the common "Progression" object, build a page and connect its open and close
 * buttons. Click handlers capture engine::Ref handles and resolve them when pressed, instead of
 * relying on raw pointers taken during the build.
 */
#include "scenes/ZumbrelProgression.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/UISound.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/texts/TextLanguage.h"
#include "foundation/texts/TextUtility.h"
#include "scenes/ZumbrelSceneContent.h"
#include "scenes/prefabs/UiElements.h"
#include "scenes/prefabs/ZumbrelProgressionUi.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"
#include "zumbrel_mode/items/ItemCatalog.h"
#include "zumbrel_mode/kit/SessionInfo.h"
#include "zumbrel_mode/progression/ProgressionData.h"
#include "zumbrel_mode/progression/Rebirth.h"
#include "zumbrel_mode/progression/WorldEventManager.h"
#include "zumbrel_mode/progression/ZumbrelIndex.h"

namespace scenes {
namespace {

// The sound object is looked up anew on each click, so without one the click stays silent and the
// handlers below need no check of their own.
void PlayClick() {
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayClick(true);
}

}  // namespace

// Run this after BuildZumbrelSceneContent, whose manager, session and player base it reads; the
// manager and the session may be null. The returned pointers refer to components attached to a
// world object, so the result owns none of them.
ZumbrelProgression BuildZumbrelProgression(engine::World& world, const ZumbrelSceneContent& content,
                                           const ZumbrelProgressionPlaces& places) {
    ZumbrelProgression out;
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/zumbrel_mode");
    const std::vector<zumbrel::ZumbrelPtr> none;
    // Without a manager the named empty list stands in, so the index and rebirth loaders still get
    // a valid reference. It is a local of its own because the reference has to stay good until
    // both have run.
    const std::vector<zumbrel::ZumbrelPtr>& catalogue = content.manager ? content.manager->allZumbrels : none;
    engine::GameObject* root = world.CreateGameObject("Progression");

    // ---- the heads-up widgets -----------------------------------------------------------------------
    prefabs::ProgressionHud hud = prefabs::BuildProgressionHud(world, places.hudCanvas, texts);
    // The handler keeps a Ref instead of the pointer, so a press after the base is gone plays the
    // click and does nothing more.
    engine::Ref<zumbrel::Base_Zumbrel> base = content.playerBase;
    hud.merge->onClick.AddListener([base] {
        PlayClick();
        if (zumbrel::Base_Zumbrel* b = base.Get()) b->ActivateMutation();
    });
    zumbrel::SessionInfo::Markers markers{hud.moneyX2, hud.moneyX2Timer, hud.luckyX2,
                                          hud.luckyX2Timer, hud.strength, hud.strengthTimer};
    if (content.session) content.session->UseMarkers(markers);
    // The session of this scene may give way to one that is already living, so both receive the
    // markers. The inequality keeps a single session from being handed the same set twice.
    if (zumbrel::SessionInfo* living = zumbrel::SessionInfo::instance.Get(); living && living != content.session)
        living->UseMarkers(markers);

    // ---- world events -------------------------------------------------------------------------------
    auto* events = root->AddComponent<zumbrel::WorldEventManager>();
    events->eventPresets = zumbrel::ProgressionData::LoadEventPresets(zumbrel::ProgressionData::DataFile("events.json"));
    events->eventNameText = hud.eventName;
    events->eventTimerText = hud.eventTimer;
    events->_timerView = hud.candyTimer;
    // May be null: the scene builder passes no light when its stage has none.
    events->mainLight = places.sun;
    out.events = events;

    // ---- the collection index -----------------------------------------------------------------------
    zumbrel::IndexCategories categories =
        zumbrel::ProgressionData::LoadIndex(zumbrel::ProgressionData::DataFile("index.json"), catalogue);
    // Each label is reduced to one language here, as the page builder takes plain strings, while
    // the index component below receives the names in all their languages.
    std::array<std::string, zumbrel::ZumbrelIndex::kCategoryCount> tabLabels;
    for (size_t i = 0; i < tabLabels.size(); ++i)
        tabLabels[i] = foundation::text::Pick(categories.names[i], foundation::DeviceTextLanguage());
    prefabs::IndexPage indexPage = prefabs::BuildIndexPage(world, places.pagesRoot, texts, tabLabels);
    auto* index = root->AddComponent<zumbrel::ZumbrelIndex>();
    // The position in the category arrays is the contract: slots 1 to 8 go to these fields in this
    // order, and the same numbering picks the tab labels and reaches SetCategory. Reordering the
    // categories in the data means changing these lines as well. Slot 0 is not handed over here.
    index->goldZumbrels = categories.creatures[1];
    index->rainbowZumbrels = categories.creatures[2];
    index->candyZumbrels = categories.creatures[3];
    index->bloodMoonZumbrels = categories.creatures[4];
    index->rubinZumbrels = categories.creatures[5];
    index->emerladZumbrels = categories.creatures[6];
    index->mutantZumbrels = categories.creatures[7];
    index->superMutantZumbrels = categories.creatures[8];
    index->_names = categories.names;
    index->_colors = categories.colors;
    index->_indexView = prefabs::IndexCardPrefab(texts);
    index->_container = indexPage.cards;
    out.index = index;
    engine::Ref<zumbrel::ZumbrelIndex> indexRef = index;
    // The tab number is captured by value, since the loop variable no longer exists when a click
    // arrives. The third tab, for example, holds i = 2 and calls SetCategory(2).
    for (size_t i = 0; i < indexPage.tabs.size(); ++i)
        indexPage.tabs[i]->onClick.AddListener([indexRef, i] {
            PlayClick();
            if (zumbrel::ZumbrelIndex* x = indexRef.Get()) x->SetCategory(int(i));
        });
    engine::Ref<foundation::Page> indexPageRef = indexPage.page;
    // Each opening goes back to category 0, whichever tab was showing when the page was last
    // closed.
    hud.index->onClick.AddListener([indexRef, indexPageRef] {
        PlayClick();
        foundation::PageManager_Zumbrel::OpenPage(indexPageRef);
        if (zumbrel::ZumbrelIndex* x = indexRef.Get()) x->SetCategory(0);
    });
    indexPage.close->onClick.AddListener([indexPageRef] {
        PlayClick();
        foundation::Page::SafeClose(indexPageRef);
    });

    // ---- rebirth ------------------------------------------------------------------------------------
    prefabs::RebirthPage rebirthPage = prefabs::BuildRebirthPage(world, places.pagesRoot, texts);
    auto* rebirth = root->AddComponent<zumbrel::Rebirth>();
    zumbrel::ItemCatalog items = zumbrel::ItemCatalog::LoadFolder(zumbrel::ItemCatalog::DefaultFolder());
    // The items are passed as an iterator range, from which the loader's own list type is built;
    // the creatures come from the same catalogue as the index.
    rebirth->levels = zumbrel::ProgressionData::LoadRebirthLevels(zumbrel::ProgressionData::DataFile("rebirth.json"),
                                                                  catalogue, {items.items.begin(), items.items.end()});
    rebirth->_unlockItemView = prefabs::ItemCardPrefab();
    rebirth->_requirementView = prefabs::RequirementCardPrefab();
    rebirth->_giveMoneyView = prefabs::RewardCardPrefab(true, ui::Localized(texts, "rewardCoins"));
    rebirth->_laserWallView = prefabs::RewardCardPrefab(false, ui::Localized(texts, "rewardLock"));
    rebirth->_2floorView = prefabs::RewardCardPrefab(false, ui::Localized(texts, "rewardFloor"));
    rebirth->_containerUnlockItems = rebirthPage.rewards;
    rebirth->_containerRequirements = rebirthPage.requirements;
    rebirth->_needMoneySlider = rebirthPage.money;
    rebirth->_moneyStateView = rebirthPage.moneyText;
    // The component takes the Image on the button's object, while the click itself is wired
    // through the Button further down, so both have to sit on that one object.
    rebirth->_rebirthButton = rebirthPage.rebirth->gameObject()->GetComponent<engine::Image>();
    rebirth->_defaultBody = rebirthPage.defaultBody;
    rebirth->_finishBody = rebirthPage.finishBody;
    rebirth->playerBase = content.playerBase;
    out.rebirth = rebirth;
    engine::Ref<zumbrel::Rebirth> rebirthRef = rebirth;
    rebirthPage.rebirth->onClick.AddListener([rebirthRef] {
        PlayClick();
        if (zumbrel::Rebirth* r = rebirthRef.Get()) r->RebirthAction(false);
    });
    engine::Ref<foundation::Page> rebirthPageRef = rebirthPage.page;
    // Check follows every opening, so the panel is evaluated against the current state and not the
    // one at build time.
    hud.rebirth->onClick.AddListener([rebirthRef, rebirthPageRef] {
        PlayClick();
        foundation::PageManager_Zumbrel::OpenPage(rebirthPageRef);
        if (zumbrel::Rebirth* r = rebirthRef.Get()) r->Check();
    });
    rebirthPage.close->onClick.AddListener([rebirthPageRef] {
        PlayClick();
        foundation::Page::SafeClose(rebirthPageRef);
    });

    // This has to wait until both pages exist, because each companion is registered with the index
    // page and the rebirth page alike. An empty list leaves both pages without companions.
    for (engine::GameObject* companion : places.hiddenWhileOpen) {
        indexPage.page->_closeAndOpenObject.emplace_back(companion);
        rebirthPage.page->_closeAndOpenObject.emplace_back(companion);
    }
    return out;
}

}  // namespace scenes
