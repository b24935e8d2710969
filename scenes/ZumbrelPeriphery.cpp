/*
 * Builds the extras of the Zumbrel mode on top of a world that already has its bases and heads-up
 * canvas. BuildZumbrelPeriphery is the entry point: it loads the mode's texts once, creates pages,
 * pads, labels and buttons, wires them to their components and returns raw pointers to the main
 * ones. The tables at the top drive the loops, and creature ids in them are matched against the
 * catalogue, with an error logged when one is absent. Handlers that need an object later capture
 * engine::Ref handles instead of raw pointers. Two late steps search the world for decks and tabs
 * built elsewhere.
 */
#include "scenes/ZumbrelPeriphery.h"

#include <algorithm>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/animation/Animator.h"
#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/kit/MoneyRewardView.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/UISound.h"
#include "foundation/texts/TextCatalog.h"
#include "scenes/ZumbrelPrefabs.h"
#include "scenes/ZumbrelPeripheryPages.h"
#include "scenes/ZumbrelStands.h"
#include "scenes/prefabs/FigureShapes.h"
#include "scenes/prefabs/UiElements.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "zumbrel_mode/base/CollectBalanceTrigger.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/gifts/PresentsManager.h"
#include "zumbrel_mode/gifts/PresentsView.h"
#include "zumbrel_mode/gifts/RewardAction.h"
#include "zumbrel_mode/promo/GoToURL.h"
#include "zumbrel_mode/secrets/Secret.h"
#include "zumbrel_mode/secrets/SecretManager.h"
#include "zumbrel_mode/tutorial/TrainingZumbrel.h"
#include "zumbrel_mode/world/DeviceEnable.h"
#include "zumbrel_mode/world/DistanceActivator.h"
#include "zumbrel_mode/world/PageOpenTrigger.h"
#include "zumbrel_mode/world/TabController.h"
#include "zumbrel_mode/world/TilingProperty.h"

namespace scenes {
namespace {

using engine::Vector2;
using engine::Vector3;
using ui::Placement;

// ---- values ---------------------------------------------------------------------------------------
// The gift chain, card 0 first.
const char* const kGiftCreatures[] = {"pebblewump", "snoodle_pot", "grimbles", "crumblenook",
                                      "wobbleroot", "tinderpaw",   "lanternuk", "sprockleback"};
// The gift button: under the index button, top left (its box's top-left corner from the screen's);
// the cross-promotion button beside it.
const Vector2 kGiftButtonCorner{20, -315};
// The buttons of this row are 150 wide and start 160 apart, which leaves gaps of 10: the gift
// button covers x 20 to 170 and this one 180 to 330. The wheel button follows at 340 from a
// constant in ZumbrelPeripheryPages.cpp, so moving the row means editing both files.
const Vector2 kPromoButtonCorner{180, -315};
// The advertised app (our own, fictional).
constexpr const char* kPromoId = "sky_tumble";
constexpr const char* kPromoPackage = "com.zumbrelgames.skytumble";
// Sizes the promotion button. The gift button gets its size from a constant of the same name and
// value in ZumbrelPeripheryPages.cpp, through MakePageButton, so change both or the row becomes
// uneven.
const Vector2 kHudButtonSize{150, 70};
const Vector2 kGiftPanel{1500, 820};
// The pitch below is 20 larger than the card both ways, and that is the gap between cards. A row
// of four takes 3 x 320 + 300 = 1260 of the panel's 1500.
const Vector2 kCardSize{300, 260};
const Vector2 kCardPitch{320, 280};  // centre to centre

// One row of the reward-zone table. The lock flag picks the component class put on the pad,
// titleKey is looked up in the mode's text catalogue, and rewardId is handed to the component and
// also ends the pad's object name.
struct Zone {
    const char* rewardId;
    bool lock;  // the base-lock zone (LockLaserWall_Reward)
    const char* titleKey;
    Vector3 position;
};
// BuildZumbrelPeriphery makes one pad per row and fills its list of zones in this order, so a new
// zone needs a row here and a text under its titleKey.
const Zone kZones[] = {
    {"lock_base_3_minutes", true, "zoneLock3", {-6, 0, -10}},
    {"5", false, "zoneLock10", {6, 0, -10}},
    {"StrengthReward", false, "zoneStrength", {0, 0, 8}},
};
constexpr float kZoneSize = 3;  // metres, square
constexpr engine::Color kZoneColor{0.3f, 0.75f, 1, 0.85f};

// The first-run tutorial: its panel under the event texts at the top, and its guiding line.
const Vector2 kTutorialPanelSize{760, 70};
constexpr float kTutorialPanelTop = -140;  // the panel's centre below the screen's top edge
constexpr float kTutorialLineWidth = 0.25f;
constexpr engine::Color kTutorialLineColor{1, 0.85f, 0.2f, 1};

// Secrets: six hidden points out by the ground's edges, behind the rivals' bases, and the
// countdown sign beside the path from the base to the market.
const Vector3 kSecretPoints[] = {{-52, 0, -45}, {52, 0, -45}, {-56, 0, 20}, {56, 0, 20}, {0, 0, 56}, {-8, 0, -40}};
const Vector3 kSecretSign{4, 0, 4};
// Must equal an id in the catalogue. Without a match BuildSecrets logs an error and leaves out the
// kind of secret that needs a creature.
constexpr const char* kSecretCreature = "crumblenook";
constexpr float kSecretSize = 1.2f;  // metres across its trigger
constexpr engine::Color kSecretMemeColor{1, 0.8f, 0.2f, 1};
constexpr engine::Color kSecretBloodColor{0.85f, 0.1f, 0.15f, 1};
constexpr engine::Color kSecretRainbowColor{0.7f, 0.4f, 1, 1};
constexpr engine::Color kSparkleColor{1, 0.95f, 0.6f, 0.8f};

// The merge-rules pad beside the path (it opens the rules page on every entry) and its sign.
const Vector3 kMergeRulesPad{-7, 0, -2};
// Names the page and is also what the pad's opener asks for, so both sides use this one constant.
constexpr const char* kMergeRulesPage = "mutation_info";
const Vector2 kMergeRulesPanel{1300, 640};
constexpr engine::Color kMergeRulesColor{0.55f, 0.35f, 0.95f, 0.85f};
// The secret sign's text shows only while the camera is this near.
constexpr float kSecretSignRange = 30;
// The desktop key help, bottom centre above the hotbar.
const Vector2 kKeyHelpSize{900, 34};
constexpr float kKeyHelpBottom = 200;

// The coin popup's animations: in, held, out (ending with the event that hides the text).
engine::AnimatorControllerPtr CoinPopupController() {
    // Built on the first call and kept in a static, so all popups made by BuildCoinPopup share one
    // controller.
    static const engine::AnimatorControllerPtr controller = [] {
        using foundation::MoneyRewardView;
        auto c = std::make_shared<engine::AnimatorController>("MoneyRewardView");
        // The trigger and event names come from MoneyRewardView itself, so the view and this
        // controller cannot drift apart in spelling.
        c->AddTrigger(MoneyRewardView::kShowTrigger);
        c->AddTrigger(MoneyRewardView::kHideTrigger);
        c->AddState("Hidden", 1, true);
        c->AddState("Shown", 1, true);
        // The event sits at normalised time 1, the very end of the 0.25 long state, which is also
        // where the exit to Hidden falls. The text therefore keeps its value through the whole way
        // out.
        c->AddState("Hiding", 0.25f).AddEvent(1.0f, MoneyRewardView::kHideEvent);
        // Leaving from any state lets a new gain bring the text back even while the previous one
        // is on its way out.
        c->AddAnyStateTransition("Shown").When(MoneyRewardView::kShowTrigger);
        c->AddAnyStateTransition("Hiding").When(MoneyRewardView::kHideTrigger);
        c->AddTransition("Hiding", "Hidden").ExitTime(1);
        return c;
    }();
    return controller;
}

// Card `index` of the page: four to a row under the title.
zumbrel::PresentsView* GiftCard(engine::World& world, engine::Transform* panel, int index) {
    // Column is index % 4 and row is index / 4. Starting at -1.5 pitches centres the four columns:
    // x is -480, -160, 160 and 480. Card 5 is column 1 of row 1, at (-160, -420) from the panel's
    // top centre.
    Vector2 at{-1.5f * kCardPitch.x + kCardPitch.x * float(index % 4), -140 - kCardPitch.y * float(index / 4)};
    engine::Image* card = ui::MakeImage(world, "GiftCard" + std::to_string(index), panel,
                                        Placement::At({0.5f, 1}, kCardSize, at), {0.22f, 0.25f, 0.34f, 1});
    auto* view = card->gameObject()->AddComponent<zumbrel::PresentsView>();
    // The reward id follows the card's place and not its creature, so card 5 is "freeZumbrel_5"
    // whatever it holds. Reordering kGiftCreatures thus changes which creature an id stands for.
    view->rewardId = fmt::format("freeZumbrel_{}", index);
    view->_icon = ui::MakeImage(world, "Icon", card->transform(), Placement::At({0.5f, 1}, {140, 110}, {0, -16}),
                                engine::Color::White());
    // The icon takes no pointer hits, so it cannot catch clicks meant for something else on the
    // card.
    view->_icon->raycastTarget = false;
    view->_rare = ui::MakeText(world, "Rarity", card->transform(), Placement::At({0.5f, 1}, {280, 34}, {0, -132}), "", 26);
    view->id = index;
    // The shared present button runs the card's action on a click.
    view->_button = ui::MakeButton(world, "GiftButton" + std::to_string(index), card->transform(),
                                   Placement::At({0.5f, 0}, {240, 64}, {0, 16}), "AD", 30);
    // This listener adds the click sound and nothing more; the reward itself does not start here.
    view->_button->onClick.AddListener(PlayClick);
    // Filling the card at 70 percent black, the overlay is created after the icon, rarity text and
    // button and so becomes the last child. Keep it last when adding elements to the card.
    engine::Image* lock = ui::MakeImage(world, "Locked", card->transform(), Placement::Fill(), {0, 0, 0, 0.7f});
    view->_lockedOverlay = lock->gameObject();
    return view;
}

// A secret's look and trigger: a gem floating over a disc, in the colour of its kind.
template <class Kind>
engine::Prefab SecretTemplate(engine::Color color, std::function<void(Kind&)> setUp = {}) {
    // Returns a factory that can run many times after this function has ended, so the colour and
    // the set-up function are captured by value. Each call builds a fresh secret.
    return [color, setUp](engine::World& w) {
        engine::GameObject* root = w.CreateGameObject("Secret");
        auto* trigger = root->AddComponent<engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        // With a height of 2 and its centre at 1, the trigger reaches from the ground to 2 m up,
        // around both the gem and the disc.
        trigger->SetSize({kSecretSize, 2, kSecretSize});
        trigger->SetCenter({0, 1, 0});
        prefabs::AddShape(root->transform(), engine::PrimitiveType::Sphere, "Gem", {0, 0.9f, 0}, {0.6f, 0.8f, 0.6f}, color);
        prefabs::AddShape(root->transform(), engine::PrimitiveType::Cylinder, "Disc", {0, 0.03f, 0},
                          {1, 0.03f, 1}, {color.r, color.g, color.b, 0.5f});
        auto* secret = root->AddComponent<Kind>();
        // Shown 2 m over the secret for a moment when it is completed.
        secret->visualEffect = [](engine::World& world) {
            engine::GameObject* sparkle = world.CreateGameObject("Secret Sparkle");
            prefabs::AddShape(sparkle->transform(), engine::PrimitiveType::Sphere, "Glow", {0, 0, 0}, {1.4f, 1.4f, 1.4f},
                              kSparkleColor);
            return sparkle;
        };
        // Runs last, when the component is complete. Kinds that need no extra data pass nothing,
        // and calling an empty std::function would throw, hence the test.
        if (setUp) setUp(*secret);
        return root;
    };
}

// Puts the training component on the player's own object and hands it the panel, text and line
// made here. Without a real player it returns null before creating anything, so no stray panel or
// line remains, and callers must expect the null.
zumbrel::TrainingZumbrel* BuildTutorial(engine::World& world, const ZumbrelPeripheryPlaces& places,
                                        const foundation::TextCatalog& texts) {
    if (!places.realPlayer) return nullptr;
    engine::Image* panel = ui::MakeImage(world, "TutorialPanel", places.hudCanvas,
                                         Placement::At({0.5f, 1}, kTutorialPanelSize, {0, kTutorialPanelTop}),
                                         {0.08f, 0.1f, 0.16f, 0.85f});
    panel->raycastTarget = false;
    engine::Text* message = ui::MakeText(world, "TutorialText", panel->transform(), Placement::Fill(8), "", 28);
    auto* line = world.CreateGameObject("TutorialLine")->AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = kTutorialLineWidth;
    line->startColor = line->endColor = kTutorialLineColor;
    line->castShadows = false;
    auto* training = places.realPlayer->gameObject()->AddComponent<zumbrel::TrainingZumbrel>();
    training->_showMessageObject = panel->gameObject();
    training->_message = message;
    training->_lineRenderer = line;
    // The lock step's target comes from the home base. With no base given the field keeps its
    // default and the rest of the tutorial is still built.
    if (places.playerBase) training->_lockZone = places.playerBase->lockBaseTrigger;
    training->_traningText1 = texts.Get("tutorialBuy");
    training->_traningText2 = texts.Get("tutorialLock");
    // The panel starts hidden and is switched off after its text is in place. The training
    // component holds it as _showMessageObject to bring it up.
    panel->gameObject()->SetActive(false);
    return training;
}

// Creates the manager with its templates, its possible places and the sign's texts. No secret is
// placed here: the manager receives factories in secretPrefabs and bare transforms in spawnPoints.
zumbrel::SecretManager* BuildSecrets(engine::World& world, const std::vector<zumbrel::ZumbrelPtr>& catalogue,
                                     const foundation::TextCatalog& texts) {
    engine::GameObject* root = world.CreateGameObject("SecretManager");
    auto* manager = root->AddComponent<zumbrel::SecretManager>();
    zumbrel::ZumbrelPtr creature;
    // The search does not stop at a hit, so with duplicate ids the last entry wins. Null entries
    // are skipped.
    for (const zumbrel::ZumbrelPtr& z : catalogue)
        if (z && z->id == kSecretCreature) creature = z;
    // The creature is copied into the set-up function, which every secret of this kind runs when
    // it is built. If the creature is absent, the list holds two templates instead of three and
    // the other kinds move up one place, so do not rely on fixed indexes into it.
    if (creature)
        manager->secretPrefabs.push_back(SecretTemplate<zumbrel::SecretMeme>(
            kSecretMemeColor, [creature](zumbrel::SecretMeme& s) { s.zumbrel = creature; }));
    else
        engine::Log::Error(fmt::format("[Secrets] The catalogue has no creature \"{}\"", kSecretCreature));
    manager->secretPrefabs.push_back(SecretTemplate<zumbrel::SecretBloodmon>(kSecretBloodColor));
    manager->secretPrefabs.push_back(SecretTemplate<zumbrel::SecretRainbow>(kSecretRainbowColor));
    int index = 0;
    for (const Vector3& at : kSecretPoints) {
        // The points are named "Secret Point 0" to "Secret Point 5" in table order and hang under
        // the manager's object, while SetPosition places them in world coordinates.
        engine::GameObject* point = world.CreateGameObject(fmt::format("Secret Point {}", index++), root->transform());
        point->transform()->SetPosition(at);
        manager->spawnPoints.emplace_back(point->transform());
    }
    engine::GameObject* sign = world.CreateGameObject("Secret Sign");
    sign->transform()->SetPosition(kSecretSign);
    prefabs::AddShape(sign->transform(), engine::PrimitiveType::Cube, "Post", {0, 1, 0}, {0.15f, 2, 0.15f},
                      {0.45f, 0.35f, 0.25f, 1});
    manager->timerText = MakeWorldLabel(world, sign->transform(), {0, 2.4f, 0}, "Secret Timer", 0.4f);
    // The activator sits on the sign but targets the text's object, so the post is not part of
    // what it switches.
    auto* nearOnly = sign->AddComponent<zumbrel::DistanceActivator>();
    nearOnly->activationDistance = kSecretSignRange;
    nearOnly->targetObject = manager->timerText->gameObject();
    manager->_prefix = texts.Get("secretPrefix");
    manager->_end = texts.Get("secretEnd");
    return manager;
}

// The rules of merging on a page of their own, opened by a pad in the world.
void BuildMergeRules(engine::World& world, const ZumbrelPeripheryPlaces& places, const foundation::TextCatalog& texts) {
    const ZumbrelPagePlaces pagePlaces{places.hudCanvas, places.pagesRoot, places.hiddenWhileOpen};
    // The page comes back already inactive, with its close button wired. The rules text is added
    // to it afterwards, and the pad below opens it in place of a button on the heads-up canvas.
    ui::PageFrame frame = MakeClosablePage(world, pagePlaces, "MergeRulesPage", kMergeRulesPage, kMergeRulesPanel,
                                           ui::Localized(texts, "mergeRulesTitle"), "MergeRulesCloseButton",
                                           ui::Localized(texts, "close"));
    ui::MakeText(world, "Rules", frame.panel, Placement::At({0.5f, 0.5f}, {1160, 340}, {0, 20}),
                 ui::Localized(texts, "mergeRules"), 34);

    engine::GameObject* pad = MakeTriggerPad(world, "Merge Rules Pad", kMergeRulesPad, kZoneSize, kMergeRulesColor);
    auto* opener = pad->AddComponent<zumbrel::PageOpenTrigger>();
    opener->pageName = kMergeRulesPage;
    opener->isZumbrel = true;
    engine::GameObject* sign = world.CreateGameObject("Sign", pad->transform());
    sign->transform()->SetLocalPosition({0, 2.6f, 0});
    MakeWorldLabel(world, sign->transform(), {0, 0.3f, 0}, "Title", 0.42f)->SetText(ui::Localized(texts, "mergeRulesSign"));
}

// Keys of the desktop, shown on desktop devices only.
void BuildKeyHelp(engine::World& world, engine::Transform* hud, const foundation::TextCatalog& texts) {
    engine::Text* help = ui::MakeText(world, "KeyHelp", hud, Placement::At({0.5f, 0}, kKeyHelpSize, {0, kKeyHelpBottom}),
                                      ui::Localized(texts, "keyHelp"), 20);
    // The help is plain text over the game view, so it must not take pointer hits.
    help->raycastTarget = false;
    help->color = {1, 1, 1, 0.8f};
    help->gameObject()->AddComponent<zumbrel::DeviceEnable>();
}

// The second-floor decks of every base tile their planks by their size, in their own colour.
void TileBaseDecks(engine::World& world) {
    // Follows a fixed shape of hierarchy: second floor, then direct children named exactly "Deck",
    // then their direct children with a mesh renderer. Meshes nested deeper or under another name
    // keep their look, so renaming the deck in the base's builder would silently end the tiling.
    for (zumbrel::Base_Zumbrel* base : world.FindObjectsOfType<zumbrel::Base_Zumbrel>(true)) {
        engine::GameObject* floor = base->_2floor.Get();
        // A base may have no second floor; it is passed over.
        if (!floor) continue;
        for (engine::Transform* part : floor->transform()->children()) {
            if (part->gameObject()->name != "Deck") continue;
            for (engine::Transform* mesh : part->children())
                if (auto* renderer = mesh->gameObject()->GetComponent<engine::MeshRenderer>()) {
                    auto* tiling = mesh->gameObject()->AddComponent<zumbrel::DynamicTilingProperty>();
                    // Takes the colour the renderer shows at this moment, so colour the decks
                    // before this runs.
                    tiling->color = renderer->EffectiveColor();
                }
        }
    }
}

// The index tabs come to the front of their row when pressed.
void BindIndexTabs(engine::World& world) {
    std::vector<engine::Button*> tabs;
    for (engine::Button* button : world.FindObjectsOfType<engine::Button>(true))
        if (button->gameObject()->name.rfind("IndexTab", 0) == 0) tabs.push_back(button);
    // A world without index tabs is accepted. The return also guards front() below, which is
    // undefined on an empty vector.
    if (tabs.empty()) return;
    // The first tab's parent stands for the whole row, so the tabs must be siblings.
    engine::Transform* row = tabs.front()->transform()->GetParent();
    auto* controller = row->gameObject()->AddComponent<zumbrel::TabController>();
    int front = 0;
    // Finds the highest sibling index among the tabs: tabs at indexes 2, 3, 4 and 5 give 5. The
    // value is an index in the row and not a number of tabs.
    for (engine::Button* tab : tabs) front = std::max(front, tab->transform()->GetSiblingIndex());
    controller->tabCount = front;
    engine::Ref<zumbrel::TabController> ref = controller;
    for (engine::Button* tab : tabs) {
        engine::Ref<engine::GameObject> object = tab->gameObject();
        tab->onClick.AddListener([ref, object] {
            if (zumbrel::TabController* c = ref.Get()) c->SetTabFront(object.Get());
        });
    }
}

}  // namespace

// Places the text 120 above the canvas centre, and adds the animator with its controller before
// the view that relies on their triggers. Anything with a canvas can call it; showing an amount is
// then up to the caller, through SetData.
foundation::MoneyRewardView* BuildCoinPopup(engine::World& world, engine::Transform* canvas) {
    engine::Text* text =
        ui::MakeText(world, "CoinPopup", canvas, Placement::At({0.5f, 0.5f}, {400, 70}, {0, 120}), "", 52);
    text->bold = true;
    text->outlineWidth = 0.2f;
    text->gameObject()->AddComponent<engine::Animator>()->SetController(CoinPopupController());
    auto* view = text->gameObject()->AddComponent<foundation::MoneyRewardView>();
    view->_value = text;
    return view;
}

// Call this once the bases, their pads and the index tabs exist, because decks, tabs and collect
// pads are looked up rather than created. Objects made later are not picked up.
ZumbrelPeriphery BuildZumbrelPeriphery(engine::World& world, const std::vector<zumbrel::ZumbrelPtr>& catalogue,
                                       const ZumbrelPeripheryPlaces& places) {
    ZumbrelPeriphery out;
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/zumbrel_mode");

    // ---- the gift page ------------------------------------------------------------------------------
    const ZumbrelPagePlaces pagePlaces{places.hudCanvas, places.pagesRoot, places.hiddenWhileOpen};
    ui::PageFrame frame = MakeClosablePage(world, pagePlaces, "GiftsPage", "Gifts", kGiftPanel,
                                           ui::Localized(texts, "giftsTitle"), "GiftsCloseButton",
                                           ui::Localized(texts, "close"));
    engine::GameObject* managerObject = world.CreateGameObject("PresentsManager");
    out.presents = managerObject->AddComponent<zumbrel::PresentsManager>();
    int index = 0;
    for (const char* id : kGiftCreatures) {
        zumbrel::PresentsView* card = GiftCard(world, frame.panel, index++);
        for (const zumbrel::ZumbrelPtr& z : catalogue)
            if (z && z->id == id) card->zumbrel = z;
        // A card without its creature is still added to the list, so the later cards keep their
        // positions and reward ids.
        if (!card->zumbrel) engine::Log::Error(fmt::format("[Gifts] The catalogue has no creature \"{}\"", id));
        out.presents->allPresents.emplace_back(card);
    }
    MakePageButton(world, places.hudCanvas, "GiftsButton", kGiftButtonCorner, ui::Localized(texts, "gifts"), 26,
                   ui::Palette::kButton, frame.page);

    // ---- the cross-promotion button with its reward marker ------------------------------------------
    engine::Button* promo = ui::MakeButton(world, "CrossPromoButton", places.hudCanvas,
                                           {{0, 1}, {0, 1}, {0, 1}, kPromoButtonCorner, kHudButtonSize},
                                           ui::Localized(texts, "crossPromo"), 22, {0.45f, 0.8f, 1, 1});
    auto* link = promo->gameObject()->AddComponent<zumbrel::GoToURL>();
    link->id = kPromoId;
    link->_package = kPromoPackage;
    engine::Image* marker = ui::MakeImage(world, "RewardMarker", promo->transform(),
                                          {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-6, -6}, {70, 30}}, {0.9f, 0.2f, 0.25f, 1});
    marker->raycastTarget = false;
    ui::MakeText(world, "Label", marker->transform(), Placement::Fill(), "+50 \U0001F602", 18);
    link->_offObject = marker->gameObject();
    engine::Ref<zumbrel::GoToURL> linkRef = link;
    // The handle is checked at click time: if the link is gone, the click still sounds and nothing
    // else happens.
    promo->onClick.AddListener([linkRef] {
        PlayClick();
        if (zumbrel::GoToURL* l = linkRef.Get()) l->Action();
    });
    out.promo = link;

    // ---- the reward zones ---------------------------------------------------------------------------
    for (const Zone& zone : kZones) {
        engine::GameObject* root =
            MakeTriggerPad(world, std::string("Reward Zone ") + zone.rewardId, zone.position, kZoneSize, kZoneColor);
        // Both branches give a RewardAction pointer, so the set-up that follows treats the two
        // kinds alike.
        zumbrel::RewardAction* action = zone.lock ? root->AddComponent<zumbrel::LockLaserWall_Reward>()
                                                  : root->AddComponent<zumbrel::RewardAction>();
        action->rewardId = zone.rewardId;
        action->cooldownMinutes = 5;
        // The sign: the title while ready, the countdown while resting (world canvas texts).
        engine::GameObject* sign = world.CreateGameObject("Sign", root->transform());
        sign->transform()->SetLocalPosition({0, 2.6f, 0});
        action->titleText = MakeWorldLabel(world, sign->transform(), {0, 0.3f, 0}, "Title", 0.42f);
        action->titleText->SetText(ui::Localized(texts, zone.titleKey));
        // The timer has the same offset as the title, 2.9 m above the pad, because the two take
        // turns in one spot.
        action->timerText = MakeWorldLabel(world, sign->transform(), {0, 0.3f, 0}, "Timer", 0.42f);
        // Called after both labels and the reward id are set, so that the sign starts from a
        // defined state.
        action->ResetUI();
        out.zones.push_back(action);
    }

    BuildZumbrelStands(world, catalogue);

    out.wheel = BuildFortuneWheelPage(world, pagePlaces);
    out.shop = BuildItemShopPage(world, pagePlaces);
    // Null when the caller gave no real player.
    out.tutorial = BuildTutorial(world, places, texts);
    out.secrets = BuildSecrets(world, catalogue, texts);
    BuildMergeRules(world, places, texts);
    BuildKeyHelp(world, places.hudCanvas, texts);
    TileBaseDecks(world);
    BindIndexTabs(world);

    out.coinPopup = BuildCoinPopup(world, places.hudCanvas);
    // Without a home base the popup is still created and returned, but nothing here feeds it.
    if (places.playerBase) {
        engine::Ref<foundation::MoneyRewardView> popup = out.coinPopup;
        // Looks for collect pads among the direct children of each slot's point and skips empty
        // slots. Each pad gets its own subscription, so a collect of 250 on one pad shows 250, not
        // a sum over pads. The popup is held by handle because a pad may outlast it.
        for (const engine::Ref<zumbrel::ZumbrelPoint>& slot : places.playerBase->zumbrelPoints)
            if (zumbrel::ZumbrelPoint* point = slot.Get())
                for (engine::Transform* child : point->transform()->children())
                    if (auto* pad = child->gameObject()->GetComponent<zumbrel::CollectBalanceTrigger>())
                        pad->collected.Subscribe([popup](int32_t amount) {
                            if (foundation::MoneyRewardView* view = popup.Get()) view->SetData(amount);
                        });
    }
    return out;
}

}  // namespace scenes
