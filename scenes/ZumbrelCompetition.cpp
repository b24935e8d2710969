/*
 * Builds the scene objects for the timed race and for the unlock track, and wires them into the
 * two components that drive them. Each component is created before its views, because the builders
 * write the texts, images and objects they make straight into its fields. The results page, the
 * info page and the reveal canvas are built complete and then switched off. The information page
 * is the exception to the wiring: it is registered under an id that the race class defines. The
 * caller gets both components back in one struct.
 */
#include "scenes/ZumbrelCompetition.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/SetScene.h"
#include "foundation/kit/UISound.h"
#include "foundation/texts/TextCatalog.h"
#include "scenes/prefabs/UiElements.h"
#include "zumbrel_mode/competition/StealZumbrelCompetition.h"
#include "zumbrel_mode/competition/UnlockTrack.h"
#include "zumbrel_mode/competition/ZumbrelUnlockSystem.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using ui::Placement;

// ---- values of the competition (heads-up canvas units of the 1280 x 720 design) --------------------
constexpr int kStartScene = 1;  // where the results page leads
// The race panel in the right column, under the pause button.
const Vector2 kRacePanelSize{270, 160};
// Measured from the top right, so the panel covers 138 to 298 units below the screen's top edge.
const Vector2 kRacePanelCorner{-8, -138};  // its top right corner from the screen's
constexpr Color kRacePanel{0.1f, 0.12f, 0.2f, 0.72f};
// The unlock track's progress under the world event's texts.
const Vector2 kProgressSize{440, 64};
// With a height of 64 the view ends 212 units below the top edge.
const Vector2 kProgressOffset{0, -148};  // its top centre from the screen's
// The results over the world.
const Vector2 kResultsPanelSize{900, 600};
// The one-time page (the kit's 1920 x 1080 page layer).
const Vector2 kInfoPanelSize{1200, 700};
// The reveal's stage: high over the middle of the world, seen against the sky.
const Vector3 kRevealPoint{0, 60, 0};
// Puts the camera at (0, 61.6, 7), 7 m along +z from the point and looking back at it from
// slightly above.
const Vector3 kRevealCameraOffset{0, 1.6f, 7};

// Stays silent when there is no UISound manager, so the buttons still do their work without it.
void PlayClick() {
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayClick(true);
}

// Makes an empty line as wide as its parent less 20 units, 10 on either side. The pivot is at the
// top edge, so top is a negative distance down from the parent's top and the line grows downwards
// from there.
engine::Text* LeftText(engine::World& world, const char* name, engine::Transform* parent, float top, float height,
                       float fontSize) {
    return ui::MakeText(world, name, parent, {{0, 1}, {1, 1}, {0.5f, 1}, {0, top}, {-20, height}}, "", fontSize,
                        engine::TextAnchor::MiddleLeft);
}

void BuildRacePanel(engine::World& world, engine::Transform* hud, zumbrel::StealZumbrelCompetition& race) {
    engine::Image* panel = ui::MakeImage(world, "RacePanel", hud, {{1, 1}, {1, 1}, {1, 1}, kRacePanelCorner, kRacePanelSize},
                                         kRacePanel);
    // The panel is for reading, so it must not catch pointer input meant for what lies beneath it.
    panel->raycastTarget = false;
    engine::Transform* at = panel->transform();
    race.timerText = ui::MakeText(world, "RaceTimer", at, Placement::At({0.5f, 1}, {250, 46}, {0, -26}), "10:00", 40);
    race.timerText->bold = true;
    // The three lines stack without gaps: each top is the previous one less the height of 32. The
    // third ends at -158, just inside the 160-high panel, so a fourth line needs a taller panel.
    race.top1Text = LeftText(world, "Top1", at, -62, 32, 21);
    race.top2Text = LeftText(world, "Top2", at, -94, 32, 21);
    race.top3Text = LeftText(world, "Top3", at, -126, 32, 21);
}

// Lays out the icon on the left, the caption and name beside it, the count on the right and the
// bar along the bottom. The icon ends at 6 + 52 = 58, which is why the caption, name and bar start
// at 66. Making the icon wider means moving all three.
void BuildProgressView(engine::World& world, engine::Transform* hud, const foundation::TextCatalog& texts,
                       zumbrel::ZumbrelUnlockSystem& track) {
    engine::Image* view = ui::MakeImage(world, "UnlockProgress", hud,
                                        {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, kProgressOffset, kProgressSize}, kRacePanel);
    view->raycastTarget = false;
    engine::Transform* at = view->transform();
    track._displayView = view->gameObject();
    track._zumbrelIcon = ui::MakeImage(world, "Icon", at, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {6, 0}, {52, 52}}, Color::White());
    track._zumbrelIcon->preserveAspect = true;
    track._zumbrelIcon->raycastTarget = false;
    ui::MakeText(world, "Caption", at, {{0, 1}, {1, 1}, {0, 1}, {66, -2}, {-140, 22}}, ui::Localized(texts, "nextUnlock"), 16,
                 engine::TextAnchor::MiddleLeft);
    track._zumbrelName = ui::MakeText(world, "Name", at, {{0, 1}, {1, 1}, {0, 1}, {66, -22}, {-140, 24}}, "", 20,
                                      engine::TextAnchor::MiddleLeft);
    track._zumbrelName->bold = true;
    // The name's box is 24 high and ends 18 units above the view's bottom, right over the bar,
    // whose top is at 17. A wrapped second line would run into the bar.
    track._zumbrelName->wordWrapping = false;
    track._progressDisplay = ui::MakeText(world, "Count", at, {{1, 1}, {1, 1}, {1, 1}, {-8, -2}, {70, 44}}, "", 24,
                                          engine::TextAnchor::MiddleRight);
    engine::Slider* slider = ui::MakeSlider(world, "UnlockSlider", at, {{0, 0}, {1, 0}, {0, 0}, {66, 7}, {-80, 10}}, 0, 1);
    slider->interactable = false;
    // With the initial range of 0 to 1, whole numbers allow just an empty or a full bar;
    // intermediate steps need a larger maximum.
    slider->SetWholeNumbers(true);
    // A bar that shows, not one to drag.
    if (engine::RectTransform* handle = slider->handleRect.Get()) handle->gameObject()->SetActive(false);
    track._progressSlider = slider;
}

// Returns the dimmed full-screen root, which the caller stores as the race's page. The panel and
// its contents are children of that root, so switching this one object shows or hides the whole
// page.
engine::GameObject* BuildResultsPage(engine::World& world, engine::Transform* hud, const foundation::TextCatalog& texts,
                                     zumbrel::StealZumbrelCompetition& race) {
    engine::Image* dim = ui::MakeImage(world, "CompetitionResults", hud, Placement::Fill(), ui::Palette::kDim);
    engine::Image* panel =
        ui::MakeImage(world, "Panel", dim->transform(), Placement::At({0.5f, 0.5f}, kResultsPanelSize), ui::Palette::kPanel);
    engine::Transform* at = panel->transform();
    engine::Text* title = ui::MakeText(world, "Title", at, Placement::At({0.5f, 1}, {820, 60}, {0, -45}),
                                       ui::Localized(texts, "resultsTitle"), 44);
    title->bold = true;
    // The panel is split at 62 percent of its 900 units, which is 558. This column runs from 40 to
    // 558, and the one beside it from 568 to 870, so a changed split must be made in both sets of
    // anchors.
    race._resultsText = ui::MakeText(world, "Results", at, {{0, 1}, {0.62f, 1}, {0, 1}, {40, -90}, {-40, 380}}, "", 24,
                                     engine::TextAnchor::UpperLeft);
    // The standings keep moving after the end: the bots earn on.
    ui::MakeText(world, "NowCaption", at, {{0.62f, 1}, {1, 1}, {0, 1}, {10, -90}, {-40, 30}}, ui::Localized(texts, "resultsNow"),
                 22, engine::TextAnchor::MiddleLeft);
    race.leaderboardText = ui::MakeText(world, "Leaderboard", at, {{0.62f, 1}, {1, 1}, {0, 1}, {10, -125}, {-40, 200}}, "",
                                        20, engine::TextAnchor::UpperLeft);
    engine::Button* menu = ui::MakeButton(world, "ResultsMenuButton", at, Placement::At({0.5f, 0}, {300, 72}, {0, 56}),
                                          ui::Localized(texts, "resultsMenu"), 30);
    auto* setScene = menu->gameObject()->AddComponent<foundation::SetScene>();
    setScene->scene = kStartScene;
    // Holds a Ref instead of the raw pointer, so the component is looked up again when the button
    // is pressed.
    menu->onClick.AddListener([target = engine::Ref<foundation::SetScene>(setScene)] {
        PlayClick();
        if (foundation::SetScene* s = target.Get()) s->OpenScene();
    });
    // Hidden last, once the texts are in place and stored in the race.
    dim->gameObject()->SetActive(false);
    return dim->gameObject();
}

// Makes the page under the id taken from the race class, so both sides share one constant. Nothing
// is stored in the race component here, and changing the id in this call alone would break that
// link.
void BuildInfoPage(engine::World& world, const ZumbrelCompetitionPlaces& places, const foundation::TextCatalog& texts) {
    ui::PageFrame frame = ui::MakePage(world, places.pagesRoot, "MutationInfoPage", zumbrel::StealZumbrelCompetition::INFO_PAGE,
                                       kInfoPanelSize, ui::Localized(texts, "infoTitle"));
    ui::MakeText(world, "Body", frame.panel, Placement::At({0.5f, 0.5f}, {1050, 380}, {0, 20}), ui::Localized(texts, "infoBody"),
                 38);
    engine::Ref<foundation::Page> page = frame.page;
    engine::Button* close = ui::MakeButton(world, "InfoCloseButton", frame.panel,
                                           Placement::At({0.5f, 0}, {400, 100}, {0, 70}), ui::Localized(texts, "infoClose"));
    // Captures the page reference by value, because the local frame is gone by the time the button
    // is pressed.
    close->onClick.AddListener([page] {
        PlayClick();
        foundation::Page::SafeClose(page);
    });
    // Appends to the page's list, so entries that MakePage may have put there are kept.
    for (engine::GameObject* companion : places.hiddenWhileOpen) frame.page->_closeAndOpenObject.emplace_back(companion);
    frame.page->gameObject()->SetActive(false);
}

// Sets up the point, the camera, the burst and the texts of the reveal, and hands them to the
// track. The burst is a child of the point and moves with it. The camera is a separate object
// placed from the same constants, so moving the point later would turn the camera but not carry it
// along.
void BuildRevealStage(engine::World& world, zumbrel::ZumbrelUnlockSystem& track) {
    engine::GameObject* point = world.CreateGameObject("RevealPoint");
    point->transform()->SetPosition(kRevealPoint);
    track._pointForAnim = point->transform();

    engine::GameObject* cameraObject = world.CreateGameObject("RevealCamera");
    cameraObject->transform()->SetPosition(kRevealPoint + kRevealCameraOffset);
    auto* camera = cameraObject->AddComponent<engine::FollowCamera>();
    camera->lookAt = point->transform();
    // No damping, so the view does not lag behind the point.
    camera->damping = {0, 0, 0};
    // The resting priority comes from the track class, so the scene and the track agree on its
    // value.
    camera->SetPriority(zumbrel::ZumbrelUnlockSystem::IDLE_CAMERA_PRIORITY);
    track._animCamera = camera;

    engine::GameObject* burstObject = world.CreateGameObject("UnboxBurst", point->transform());
    burstObject->transform()->SetLocalPosition({0, 1, 0});
    auto* burst = burstObject->AddComponent<engine::ParticleSystem>();
    // Neither starts by itself nor repeats, so it has to be played explicitly for a reveal.
    burst->playOnAwake = false;
    burst->loop = false;
    burst->duration = 0.6f;
    burst->startLifetime = {0.6f, 1.1f};
    burst->startSpeed = {4, 8};
    burst->startSize = {0.2f, 0.45f};
    burst->startColor = Color{1, 0.85f, 0.3f, 1};
    // With no steady rate, the 60 particles of the burst at time 0 are the whole effect. They live
    // 0.6 to 1.1 seconds, so the last are gone 1.1 seconds after the start, later than the 0.6
    // second duration.
    burst->rateOverTime = 0;
    burst->bursts = {engine::ParticleBurst{.time = 0, .count = 60}};
    burst->shape = engine::ParticleShape::Sphere;
    burst->shapeRadius = 0.5f;
    // Particles fade to nothing over their lives instead of vanishing abruptly.
    burst->endAlphaMultiplier = 0;
    track._unboxParticle = burst;

    // The reveal's texts, over everything else while they show.
    engine::Canvas* canvas = ui::MakeScreenCanvas(world, "RevealCanvas", 50);
    track._canvasAnim = canvas->gameObject();
    track._zumbrelName_anim =
        ui::MakeText(world, "RevealName", canvas->transform(), Placement::At({0.5f, 0}, {1400, 110}, {0, 260}), "", 84);
    track._zumbrelName_anim->bold = true;
    track._zumbrelName_anim->outlineWidth = 0.2f;
    track._zumbrelRare_anim =
        ui::MakeText(world, "RevealRarity", canvas->transform(), Placement::At({0.5f, 0}, {1000, 70}, {0, 170}), "", 56);
    track._zumbrelRare_anim->outlineWidth = 0.2f;
    // Switching the canvas off hides both texts together; the track holds this same object as
    // _canvasAnim.
    canvas->gameObject()->SetActive(false);
}

}  // namespace

// The catalogue has to be filled before this call, because the unlock track is loaded against it
// here.
ZumbrelCompetition BuildZumbrelCompetition(engine::World& world, const std::vector<zumbrel::ZumbrelPtr>& catalogue,
                                           const ZumbrelCompetitionPlaces& places) {
    ZumbrelCompetition out;
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/competition");
    // Without a HUD canvas hud is null too, and the builders pass it on as the parent without
    // dereferencing it.
    engine::Transform* hud = places.hudCanvas ? places.hudCanvas->transform() : nullptr;

    engine::GameObject* trackObject = world.CreateGameObject("ZumbrelUnlockSystem");
    out.track = trackObject->AddComponent<zumbrel::ZumbrelUnlockSystem>();
    // Set before the views are built, though they do not read it: they create empty name and count
    // texts.
    out.track->zumbrelMemes = zumbrel::UnlockTrack::Load(zumbrel::UnlockTrack::DefaultFile(), catalogue);
    out.track->_canvas = places.hudCanvas;
    BuildProgressView(world, hud, texts, *out.track);
    BuildRevealStage(world, *out.track);

    engine::GameObject* raceObject = world.CreateGameObject("StealZumbrelCompetition");
    out.race = raceObject->AddComponent<zumbrel::StealZumbrelCompetition>();
    BuildRacePanel(world, hud, *out.race);
    out.race->_page = BuildResultsPage(world, hud, texts, *out.race);
    BuildInfoPage(world, places, texts);
    return out;
}

}  // namespace scenes
