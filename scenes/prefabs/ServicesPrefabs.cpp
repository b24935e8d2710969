/*
 * Builds, in code, the service widgets of the start scene, the hub and the creature scenes. Each
 * builder makes its widgets through the ui helpers, adds a service component and stores the
 * widgets in that component's fields, so the component finds them without searching the scene.
 * Clicks and review events travel back through engine::Ref handles resolved at the moment of the
 * call, which turns a callback whose target is gone into a no-op. Components that must outlive the
 * visibility of a widget sit on objects of their own, while those tied to a visible button sit on
 * that button.
 */
#include "scenes/prefabs/ServicesPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/texts/TextCatalog.h"
#include "scenes/prefabs/FigureShapes.h"
#include "scenes/prefabs/UiElements.h"
#include "services/ads/AdvManager_Zumbrel.h"
#include "services/ads/AgeGatePopup.h"
#include "services/ads/AgeGateService.h"
#include "services/rewards/PresentsManager_default.h"
#include "services/rewards/ReviewManager.h"
#include "services/rewards/ReviewYG.h"
#include "services/rewards/RewardInteraction.h"
#include "services/rewards/RewardedAdSet.h"
#include "services/rewards/TimeReward.h"
#include "services/tools/CreateCloth.h"
#include "services/tools/OpenTikTok.h"
#include "services/tools/QAConsoleUI.h"
#include "services/tools/QALog.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"

namespace scenes {
namespace {

using engine::Vector2;
using ui::Placement;

// ---- the start scene's layout (design pixels; a placement's pivot is its anchor) -----------------
constexpr int kServicesCanvasOrder = 20;   // above the menu
// The age gate's canvas sorts at kServicesCanvasOrder + 10 = 30, so 40 puts the QA page over an
// open gate too.
constexpr int kQaPageOrder = 40;           // above everything of the scene
constexpr Vector2 kGatePanelSize{1500, 300};
constexpr Vector2 kGatePanelOffset{0, 0};  // top edge at the top centre: over the title band
constexpr Vector2 kGateButtonSize{330, 90};
// Centre to centre: 330-wide buttons leave gaps of 30, and four of them span 3 * 360 + 330 = 1410
// of the panel's 1500, with 45 left at each end.
constexpr float kGateButtonSpacing = 360;
constexpr Vector2 kQaButtonSize{200, 90};
constexpr Vector2 kQaButtonOffset{-60, -330};  // its top-right corner from the screen's, below the pause button
constexpr Vector2 kSideButtonSize{260, 100};
constexpr Vector2 kReviewOffset{40, -50};     // its left edge from the middle of the screen's
constexpr Vector2 kSocialOffset{-40, 40};     // its bottom-right corner from the screen's
constexpr Vector2 kQaPageButtonSize{400, 70};
// Buttons 400 wide at -720 and -300 leave 20 between the columns and end at -100, short of the
// state text and the log, which start at -50.
constexpr float kQaColumnX[2] = {-720, -300};  // from the centre
constexpr float kQaFirstRowY = 380;
constexpr float kQaRowSpacing = 80;

// ---- the hub's layout: two rows under the top edge, between the save window and the pause button
// (top-centre anchors; x of each column's centre from the screen's centre) ---------------------------
constexpr Vector2 kHubCellSize{150, 90};
// 160 apart for 150-wide cells, so the gap is 10. Both rows index this array, so neither may run
// past six columns.
constexpr float kHubColumnX[6] = {-180, -20, 140, 300, 460, 620};
constexpr float kPresentRowY = -20;     // top edge from the screen's top
// The presents' row starts at -20 and is 90 tall, ending at -110; this leaves 20 between the rows.
constexpr float kTimeRewardRowY = -130;
// Presents fill columns 0 to 3, so column 4 stays empty between them and the review button.
constexpr int kHubReviewColumn = 5;     // in the presents' row
// Indexed by reward id, in step with kHubColumnX: 1, 3, 5, 10, 15 and 20 minutes.
constexpr int kTimeRewardUnlockSeconds[6] = {60, 180, 300, 600, 900, 1200};
// A count above 5 would put a present on the review button's column, and above 6 would read past
// kHubColumnX.
constexpr int kPresentCount = 4;

const engine::Color kQaColor{0.55f, 0.75f, 0.95f, 1};
// Partly transparent, so the caption under the lock still shows through.
const engine::Color kLockColor{0, 0, 0, 0.55f};

// Each caller keeps the result in a local while it builds; captions are copied out of it as the
// widgets are made.
foundation::TextCatalog Texts() { return foundation::TextCatalog::LoadResource("texts/services"); }

// Binds a button to a method of a component, through a handle.
template <class T>
void OnClick(engine::Button* button, T* target, void (T::*action)()) {
    // The listener keeps a handle instead of the raw pointer, because the button may outlive the
    // target: Get() then gives null and the click is dropped.
    button->onClick.AddListener([ref = engine::Ref<T>(target), action] {
        if (T* t = ref.Get()) (t->*action)();
    });
}

// Shows `shown` while the prompt says a review is available.
void BindPrompt(services::ReviewPrompt* prompt, engine::GameObject* shown) {
    // The binding only reacts to the two events and sets no starting state, so both callers hide
    // the object themselves once the wiring is done.
    const engine::Ref<engine::GameObject> ref(shown);
    prompt->ReviewAvailable.Subscribe([ref] {
        if (engine::GameObject* go = ref.Get()) go->SetActive(true);
    });
    prompt->ReviewNotAvailable.Subscribe([ref] {
        if (engine::GameObject* go = ref.Get()) go->SetActive(false);
    });
}

// ---- age gate ----------------------------------------------------------------------------------

engine::GameObject* MakeAgeGatePopup(engine::World& world) {
    // BuildStartSceneServices stores this function in the gate's popupPrefab instead of calling
    // it, so the popup is not part of the scene build and has to load its own texts.
    const foundation::TextCatalog texts = Texts();
    engine::Canvas* canvas = ui::MakeScreenCanvas(world, "AgeGatePopup", kServicesCanvasOrder + 10);
    auto* popup = canvas->gameObject()->AddComponent<services::AgeGatePopup>();
    engine::Image* panel = ui::MakeImage(world, "Panel", canvas->transform(),
                                         Placement::At({0.5f, 1}, kGatePanelSize, kGatePanelOffset), ui::Palette::kPanel);
    ui::MakeText(world, "Question", panel->transform(), Placement::At({0.5f, 1}, {1400, 80}, {0, -60}),
                 ui::Localized(texts, "ageQuestion"), 48);
    // Caption keys and object names run in parallel: the same index gives a button its caption,
    // its name and its place from left to right.
    const char* keys[4] = {"ageUnder13", "age13to15", "age16to17", "age18plus"};
    const char* names[4] = {"Under13", "13to15", "16to17", "18plus"};
    engine::Button* buttons[4];
    // Subtracting 1.5 centres the four buttons: their x offsets are -540, -180, 180 and 540, and
    // their bottom edges stand 30 above the panel's.
    for (int i = 0; i < 4; ++i)
        buttons[i] = ui::MakeButton(world, names[i], panel->transform(),
                                    Placement::At({0.5f, 0}, kGateButtonSize, {(float(i) - 1.5f) * kGateButtonSpacing, 30}),
                                    ui::Localized(texts, keys[i]), 40);
    // The fields are matched by position in the arrays above, so reordering the keys would attach
    // answers to the wrong ages. Note that over16 receives the 16 to 17 button, and 18 and older
    // has its own field.
    popup->under13 = buttons[0];
    popup->between13and15 = buttons[1];
    popup->over16 = buttons[2];
    popup->over18 = buttons[3];
    // The popup component sits on the canvas object with the panel and buttons beneath it, so this
    // one object stands for the whole popup.
    return canvas->gameObject();
}

// ---- QA page -----------------------------------------------------------------------------------

void BuildQaPage(engine::World& world, engine::Transform* canvas) {
    // The log listens from the scene's start, whether its page is open or not.
    auto* log = world.CreateGameObject("QALog")->AddComponent<services::QALog>();

    // The page has a canvas of its own, apart from the one holding the "QA" button, so hiding the
    // page leaves the button that opens it in place.
    engine::Canvas* pageCanvas = ui::MakeScreenCanvas(world, "QAPage", kQaPageOrder);
    engine::GameObject* page = pageCanvas->gameObject();
    engine::Image* panel = ui::MakeImage(world, "Panel", page->transform(), Placement::Fill(), {0.05f, 0.06f, 0.1f, 0.96f});
    auto* console = page->AddComponent<services::QAConsoleUI>();

    // Pairs a caption with the console field that receives its button; the pointer to member lets
    // one loop fill ten different fields.
    struct Entry {
        const char* label;
        engine::Ref<engine::Button> services::QAConsoleUI::*field;
    };
    // The order here is the order on screen: the first five entries go down the left column, the
    // other five down the right.
    const Entry entries[10] = {
        {"Show Banner (Top)", &services::QAConsoleUI::btnShowBannerTop},
        {"Hide Banner", &services::QAConsoleUI::btnHideBanner},
        {"Show MREC", &services::QAConsoleUI::btnShowMREC},
        {"Hide MREC", &services::QAConsoleUI::btnHideMREC},
        {"Try Interstitial", &services::QAConsoleUI::btnShowInterstitial},
        {"Try Rewarded", &services::QAConsoleUI::btnShowRewarded},
        {"Reset age group", &services::QAConsoleUI::btnResetSaves},
        {"Reset consent", &services::QAConsoleUI::btnResetConsent},
        {"Check for update", &services::QAConsoleUI::btnCheckUpdate},
        {"Copy debug log", &services::QAConsoleUI::btnCopyLogs},
    };
    for (int i = 0; i < 10; ++i) {
        // i / 5 picks the column and i % 5 the row. Entry 7, "Reset consent", gets column 1 and
        // row 2: x = -300, y = 380 - 80 * 2 = 220.
        const Vector2 at{kQaColumnX[i / 5], kQaFirstRowY - kQaRowSpacing * float(i % 5)};
        console->*(entries[i].field) = ui::MakeButton(world, std::string("QA ") + entries[i].label, panel->transform(),
                                                      Placement::At({0.5f, 0.5f}, kQaPageButtonSize, at),
                                                      entries[i].label, 30, kQaColor);
    }
    // Covers y from 280 to 480; the log box below it runs from -460 to 220, which leaves 60
    // between them.
    console->stateText = ui::MakeText(world, "State", panel->transform(),
                                      Placement::At({0.5f, 0.5f}, {900, 200}, {400, 380}), "", 30,
                                      engine::TextAnchor::UpperLeft);
    engine::RectTransform* logBox =
        ui::MakeRect(world, "LogBox", panel->transform(), Placement::At({0.5f, 0.5f}, {900, 680}, {400, -120}));
    // The log text is aligned to the bottom of this box, so the end of a long log stays in view
    // and the mask cuts off what rises past the top edge.
    logBox->gameObject()->AddComponent<engine::RectMask2D>();
    // Only the text belongs to the page. The QALog component stays on its own object, so it does
    // not depend on the page's state.
    log->logText = ui::MakeText(world, "LogText", logBox->transform(), Placement::Fill(), "", 22,
                                engine::TextAnchor::LowerLeft);

    engine::Button* close = ui::MakeButton(world, "QA Close", panel->transform(),
                                           Placement::At({0.5f, 0.5f}, kQaPageButtonSize, {kQaColumnX[0], -440}), "Close", 34);
    // The page is shown and hidden by its group, so its layout stands ready while it is hidden.
    auto* group = page->AddComponent<engine::CanvasGroup>();
    // Both click listeners copy the lambda and this handle with it, so neither holds a raw pointer
    // to the group.
    const engine::Ref<engine::CanvasGroup> pageRef(group);
    auto show = [pageRef](bool shown) {
        if (engine::CanvasGroup* g = pageRef.Get()) {
            // Alpha alone would only make the page invisible: its full-screen panel would still
            // catch the clicks meant for everything beneath. The two flags must therefore change
            // together with it.
            g->alpha = shown ? 1.0f : 0.0f;
            g->interactable = g->blocksRaycasts = shown;
        }
    };
    close->onClick.AddListener([show] { show(false); });
    engine::Button* open = ui::MakeButton(world, "QA", canvas, Placement::At({1, 1}, kQaButtonSize, kQaButtonOffset), "QA",
                                          40, kQaColor);
    open->onClick.AddListener([show] { show(true); });
    // The new group has not been given a state yet, so the page is closed here before the scene
    // starts.
    show(false);
}

}  // namespace

void BuildStartSceneServices(engine::World& world) {
    const foundation::TextCatalog texts = Texts();
    engine::Canvas* canvas = ui::MakeScreenCanvas(world, "ServicesCanvas", kServicesCanvasOrder);

    auto* gate = world.CreateGameObject("AgeGateService")->AddComponent<services::AgeGateService>();
    gate->requireAgeGate = true;
    gate->popupPrefab = MakeAgeGatePopup;

    // The canvas passed in carries only the corner button; the page itself makes a separate one.
    BuildQaPage(world, canvas->transform());

    engine::Button* review = ui::MakeButton(world, "ReviewPrompt", canvas->transform(),
                                            Placement::At({0, 0.5f}, kSideButtonSize, kReviewOffset),
                                            ui::Localized(texts, "review"), 34);
    // On its own object because the review button is switched off below: a component on that
    // button would become inactive with it and could not announce a review.
    auto* reviewYG = world.CreateGameObject("ReviewYG")->AddComponent<services::ReviewYG>();
    reviewYG->updateDataOnEnable = true;
    BindPrompt(reviewYG, review->gameObject());
    OnClick(review, reviewYG, &services::ReviewYG::ReviewShow);
    // Hidden until ReviewAvailable shows it; the subscription above is already in place by then.
    review->gameObject()->SetActive(false);

    engine::Button* social = ui::MakeButton(world, "OpenTikTok", canvas->transform(),
                                            Placement::At({1, 0}, kSideButtonSize, kSocialOffset),
                                            ui::Localized(texts, "social"), 34);
    // This button is never hidden here, so the component can live on the button itself.
    auto* link = social->gameObject()->AddComponent<services::OpenTikTok>();
    OnClick(social, link, &services::OpenTikTok::OnOpenTikTok);
}

void BuildHubServices(engine::World& world, engine::Transform* hud, engine::Transform* playerFigure) {
    const foundation::TextCatalog texts = Texts();
    // Without a HUD the widgets still get a parent, a screen canvas of their own, but they are
    // then not hidden along with any HUD.
    engine::Transform* root = hud ? hud : ui::MakeScreenCanvas(world, "HubServicesCanvas", kServicesCanvasOrder)->transform();

    auto* presents = world.CreateGameObject("PresentsManager_default")->AddComponent<services::PresentsManager_default>();
    for (int i = 0; i < kPresentCount; ++i) {
        // The caption counts from 1 while the id and the reward id count from 0: the first button
        // reads number 1 and grants "freeDefault_0".
        engine::Button* button = ui::MakeButton(world, "Present" + std::to_string(i), root,
                                                Placement::At({0.5f, 1}, kHubCellSize, {kHubColumnX[i], kPresentRowY}),
                                                ui::Localized(texts, "present") + " " + std::to_string(i + 1), 26);
        auto* view = button->gameObject()->AddComponent<services::PresentsView_Default>();
        view->id = i;
        view->rewardId = "freeDefault_" + std::to_string(i);
        view->_button = button;
        // Created after the button's own label, so it is drawn over the caption, and it stretches
        // with the button.
        view->_lockedOverlay =
            ui::MakeImage(world, "Lock", button->transform(), Placement::Fill(), kLockColor)->gameObject();
        // Called once the button and the overlay are stored, so the view has both when its state
        // changes.
        if (i == 0) view->Unlock();
        // Pushed in id order, so a present's index in the list equals its id.
        presents->allPresents.push_back(view);
    }

    // The id indexes both the column and the unlock time, so these arrays and this bound have to
    // change together.
    for (int id = 0; id < 6; ++id) {
        engine::Button* button = ui::MakeButton(world, "TimeReward" + std::to_string(id), root,
                                                Placement::At({0.5f, 1}, kHubCellSize, {kHubColumnX[id], kTimeRewardRowY}), "", 26);
        auto* reward = button->gameObject()->AddComponent<services::TimeReward>();
        reward->rewardId = id;
        reward->unlockTime = kTimeRewardUnlockSeconds[id];
        reward->_button = button->gameObject();
        reward->_buttonImage = button->GetComponent<engine::Image>();
        // "Label" is the name MakeButton gives its text child. The result is used without a null
        // check, so the two names must stay the same.
        reward->displayText = button->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
        reward->displayText->color = ui::Palette::kText;  // readable on both tints
        OnClick(button, reward, &services::TimeReward::ClaimReward);
    }

    engine::Button* review = ui::MakeButton(
        world, "ReviewPrompt", root, Placement::At({0.5f, 1}, kHubCellSize, {kHubColumnX[kHubReviewColumn], kPresentRowY}),
        ui::Localized(texts, "review"), 24);
    // Kept off the review button for the same reason as in the start scene: the button is inactive
    // until a review is available.
    auto* manager = world.CreateGameObject("ReviewManager")->AddComponent<services::ReviewManager>();
    manager->updateDataOnEnable = true;
    BindPrompt(manager, review->gameObject());
    // T is named explicitly because the pointer is a ReviewManager and the method belongs to
    // ReviewPrompt; deduction would find two different types and fail to compile.
    OnClick<services::ReviewPrompt>(review, manager, &services::ReviewPrompt::AskForReview);
    review->gameObject()->SetActive(false);

    auto* cloth = world.CreateGameObject("CreateCloth")->AddComponent<services::CreateCloth>();
    // May be null: the component is created all the same, and the warning below reports it.
    cloth->playerSkin = playerFigure;
    // A cap and a scarf: each piece sits on the figure's part of its name.
    cloth->skin = [](engine::World& w) {
        // The function captures nothing and builds in the world it is given, so every call yields
        // a new, independent wearable.
        engine::GameObject* wearable = w.CreateGameObject("Wearable");
        prefabs::AddShape(wearable->transform(), engine::PrimitiveType::Cylinder, "Head", {0, 0.18f, 0}, {0.26f, 0.06f, 0.26f},
                 {0.85f, 0.2f, 0.2f, 1});
        prefabs::AddShape(wearable->transform(), engine::PrimitiveType::Cylinder, "Torso", {0, 0.28f, 0}, {0.34f, 0.05f, 0.34f},
                 {0.95f, 0.85f, 0.2f, 1});
        return wearable;
    };
    if (!playerFigure) engine::Log::Warning("[CreateCloth] The hub has no player figure yet; R dresses nobody");
}

void BuildCreatureAdBreak(engine::World& world, int intervalSeconds) {
    const foundation::TextCatalog texts = Texts();
    engine::Canvas* canvas = ui::MakeScreenCanvas(world, "AdBreakCanvas", kServicesCanvasOrder);
    engine::Image* panel = ui::MakeImage(world, "AdBreakPanel", canvas->transform(),
                                         Placement::At({0.5f, 0.5f}, {1100, 220}), ui::Palette::kPanel);
    // The inset of 20 on each side leaves 1060 by 180 of the panel for the text.
    engine::Text* text = ui::MakeText(world, "AdBreakText", panel->transform(), Placement::Fill(20),
                                      ui::Localized(texts, "adBreak"), 46);
    panel->gameObject()->SetActive(false);
    // The panel starts inactive, so the component that is handed it sits on a separate object and
    // stays active while the panel is hidden.
    auto* adBreak = world.CreateGameObject("AdvManager_Zumbrel")->AddComponent<services::AdvManager_Zumbrel>();
    adBreak->timerBeforeAdvertising = intervalSeconds;
    adBreak->_advPanel = panel->gameObject();
    adBreak->advTextView = text;
}

engine::Button* BuildLockAdButton(engine::World& world, engine::Transform* hud) {
    const foundation::TextCatalog texts = Texts();
    // The corner serves as both anchors and as the pivot, so the button's top-left corner lies 340
    // right of and 235 below the HUD's: it covers x 340 to 510 and y 235 to 305 downwards.
    const engine::Vector2 corner{0, 1}, offset{340, -235}, size{170, 70};
    engine::Button* button =
        ui::MakeButton(world, "LockAdButton", hud, {corner, corner, corner, offset, size}, ui::Localized(texts, "lockAd"), 24);
    auto* request = button->gameObject()->AddComponent<services::RewardedAdSet>();
    // OnClick binds only methods without arguments, and this one needs the reward id, so the same
    // handle pattern is written out here.
    button->onClick.AddListener([request = engine::Ref<services::RewardedAdSet>(request)] {
        if (services::RewardedAdSet* r = request.Get()) r->SetRewarded("lock_base_3_minutes");
    });
    return button;
}

void BuildRewardStands(engine::World& world, const std::vector<zumbrel::Base_Zumbrel*>& rivalBases) {
    for (zumbrel::Base_Zumbrel* base : rivalBases) {
        // Null entries are allowed in the list and simply get no stand.
        if (!base) continue;
        // A child of the base, so the position below is in the base's own space and the stand
        // follows the base's place and rotation.
        engine::GameObject* stand = world.CreateGameObject("RewardStand", base->transform());
        // Beside the base's opening, on the path a player walks in by.
        stand->transform()->SetLocalPosition({3.5f, 0, 7});
        prefabs::AddShape(stand->transform(), engine::PrimitiveType::Cylinder, "Pedestal", {0, 0.5f, 0}, {0.8f, 0.5f, 0.8f},
                 {0.25f, 0.75f, 0.95f, 1});
        auto* trigger = stand->AddComponent<engine::BoxCollider>();
        // A trigger reports who enters without blocking the way in.
        trigger->SetIsTrigger(true);
        // Centred 1 above the stand's origin, the box reaches from the ground to a height of 2 and
        // 1.25 to each side.
        trigger->SetSize({2.5f, 2, 2.5f});
        trigger->SetCenter({0, 1, 0});
        auto* interaction = stand->AddComponent<services::RewardInteraction>();
        interaction->rewardId = "open_laserWall";
        // Each stand keeps its own base, so the reward id can be the same for all of them.
        interaction->base_zumbrel = base;
        // The languages come in the order Russian, English, Turkish.
        interaction->title = {"Открыть лазеры (реклама)", "Open the lasers (ad)", "Lazerleri aç (reklam)"};
    }
}

}  // namespace scenes
