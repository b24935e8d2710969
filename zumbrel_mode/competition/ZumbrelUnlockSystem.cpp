/*
 * Keeps the list of locked and unlocked creatures, mirrors it to the save and plays the reveal of
 * a new one. Start fills unlockedMemes from the save and the track, and the first locked entry
 * becomes currentUnlockMeme, which the progress view shows. UnlockMemeById marks an entry, saves
 * and moves on to the next, while the reveal runs beside it as a coroutine over many frames. The
 * list must be loaded before anything is unlocked or saved.
 */
#include "zumbrel_mode/competition/ZumbrelUnlockSystem.h"

#include <algorithm>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/kit/UISound.h"
#include "foundation/save/YG2.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"

namespace zumbrel {
namespace {

// The silhouette's breathing and spin, and the revealed creature's pop.
constexpr float kBreathScale = 1.15f;
// One way only; with the yoyo loop a full breath takes two legs, 1 second.
constexpr float kBreathLegSeconds = 0.5f;
constexpr float kSpinTurnSeconds = 0.3f;  // a whole turn
constexpr float kPopDrop = 0.5f;          // metres the creature starts below the point
constexpr float kPopStartScale = 0.2f;
constexpr float kPopScale = 1.34f;
constexpr float kPopScaleSeconds = 0.2f;
// The turn runs past its final angle and swings back 30 degrees, from 260 to 230, over 0.5 seconds
// in all.
constexpr float kPopYaw = 260, kPopYawSeconds = 0.3f;
constexpr float kSettleYaw = 230, kSettleYawSeconds = 0.2f;
// The burst shakes the reveal camera.
constexpr float kShakeSeconds = 0.8f;
constexpr float kShakeStrength = 1.1f;
constexpr int kShakeVibrato = 18;
constexpr float kShakeRandomness = 50;

// The fades work on a CanvasGroup's alpha, so an object without one is given one. Null comes back
// only for a null object.
engine::CanvasGroup* GroupOf(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* group = go->GetComponent<engine::CanvasGroup>()) return group;
    return go->AddComponent<engine::CanvasGroup>();
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (engine::GameObject* g = go.Get()) g->SetActive(value);
}

// Every renderer of `root`, inactive ones too, drawn in plain black: one black material per
// shader, and the per-object colours laid over the materials cleared.
void MakeSilhouette(engine::GameObject& root) {
    // Keyed by shader name: five renderers using two shaders share two black materials. New
    // materials are made because the old ones are shared, and colouring those would blacken other
    // objects that use them.
    std::map<std::string, std::shared_ptr<engine::Material>> black;
    for (engine::Renderer* renderer : root.GetComponentsInChildren<engine::Renderer>(true)) {
        const std::string shader = renderer->sharedMaterial ? renderer->sharedMaterial->shader : "Standard";
        // A reference into the map: the first use of a shader inserts a null pointer here, and
        // filling it below stores the material for the next renderer.
        std::shared_ptr<engine::Material>& material = black[shader];
        if (!material) {
            material = std::make_shared<engine::Material>("Silhouette");
            material->shader = shader;
            material->color = engine::Color{0, 0, 0, 1};
        }
        renderer->sharedMaterial = material;
        renderer->SetPropertyBlock({});
    }
}

}  // namespace

void ZumbrelUnlockSystem::Start() {
    // Must run first; the next call searches the list filled here.
    LoadUnlockedMemes();
    UpdateCurrentUnlockMeme();
}

void ZumbrelUnlockSystem::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

// ---- the track ----------------------------------------------------------------------------------------

void ZumbrelUnlockSystem::LoadUnlockedMemes() {
    // Saved ids come first, as unlocked, then the rest of the track in its own order, as locked.
    // Track a, b, c with b saved gives b, a, c, and a is next. A saved id that the track lacks
    // stays in the list and counts as unlocked.
    unlockedMemes.clear();
    for (const std::string& id : YG::YG2::saves.playerData.pvpUnlockMeme) unlockedMemes.push_back({id, true});
    for (const ZumbrelPtr& z : zumbrelMemes) {
        if (!z) continue;
        bool listed = std::any_of(unlockedMemes.begin(), unlockedMemes.end(),
                                  [&](const ZumbrelData& entry) { return entry.id == z->id; });
        if (!listed) unlockedMemes.push_back({z->id, false});
    }
}

void ZumbrelUnlockSystem::UpdateCurrentUnlockMeme() {
    auto next = std::find_if(unlockedMemes.begin(), unlockedMemes.end(),
                             [](const ZumbrelData& entry) { return !entry.isUnlocked; });
    // Also reached with an empty list. The null currentUnlockMeme tells the competition that
    // nothing is left to unlock.
    if (next == unlockedMemes.end()) {
        SetActive(_displayView, false);
        currentUnlockMeme = nullptr;
        engine::Log::Info("Все мемы разблокированы!", this);
        return;
    }
    // The catalogue's definition; the track's own when the scene has no catalogue or it lacks the
    // id (the track only holds creatures it found in a catalogue).
    ZumbrelPtr definition;
    if (ZumbrelManager* market = ZumbrelManager::instance.Get()) definition = market->GetZumbrelById(next->id);
    if (!definition)
        for (const ZumbrelPtr& z : zumbrelMemes)
            if (z && z->id == next->id) definition = z;
    currentUnlockMeme = definition;
    engine::Log::Info(fmt::format("Следующий мем для разблокировки: {0}", definition ? definition->zumbrelName : next->id),
                      this);

    if (engine::GameObject* view = _displayView.Get()) {
        view->SetActive(true);
        // Slider and text use the same two counts: 3 unlocked of 8 set the slider to 3 with a
        // maximum of 8 and read "3/8".
        if (engine::Slider* slider = _progressSlider.Get()) {
            slider->SetMaxValue(float(GetTotalMemesCount()));
            slider->SetValue(float(GetUnlockedMemesCount()));
        }
        if (engine::Text* t = _progressDisplay.Get())
            t->SetText(std::to_string(GetUnlockedMemesCount()) + "/" + std::to_string(GetTotalMemesCount()));
        if (engine::Text* t = _zumbrelName.Get()) t->SetText(definition ? definition->zumbrelName : next->id);
        if (engine::Image* icon = _zumbrelIcon.Get()) icon->sprite = definition ? definition->icon : std::string();
    }
}

void ZumbrelUnlockSystem::UnlockMemeById(const std::string& memeId) {
    auto entry = std::find_if(unlockedMemes.begin(), unlockedMemes.end(),
                              [&](const ZumbrelData& e) { return e.id == memeId; });
    if (entry == unlockedMemes.end()) {
        engine::Log::Warning("Мем с ID " + memeId + " не найден!", this);
        return;
    }
    if (entry->isUnlocked) {
        engine::Log::Info("Мем " + memeId + " уже разблокирован!", this);
        return;
    }
    // The reveal shows the creature that was next before this unlock.
    if (currentUnlockMeme) StartCoroutine(PlayCollectZumbrelAnim(currentUnlockMeme));
    // Marked before the two calls below: the save writes only marked entries, and the search for
    // the next creature would otherwise find this one again. The reveal was started earlier
    // because UpdateCurrentUnlockMeme replaces currentUnlockMeme. `entry` stays valid, as neither
    // call adds or removes entries.
    entry->isUnlocked = true;
    SaveUnlockedMemes();
    UpdateCurrentUnlockMeme();
    engine::Log::Info("Мем " + memeId + " разблокирован!", this);
}

void ZumbrelUnlockSystem::SaveUnlockedMemes() {
    // Rewrites the saved list from unlockedMemes instead of appending, so it needs
    // LoadUnlockedMemes to have run; with an empty list the saved ids would be lost. Saved ids
    // missing from the track survive because loading put them in the list.
    std::vector<std::string>& saved = YG::YG2::saves.playerData.pvpUnlockMeme;
    saved.clear();
    for (const ZumbrelData& entry : unlockedMemes)
        if (entry.isUnlocked) saved.push_back(entry.id);
    YG::YG2::SaveProgress();
}

int ZumbrelUnlockSystem::GetUnlockedMemesCount() const {
    return int(std::count_if(unlockedMemes.begin(), unlockedMemes.end(), [](const ZumbrelData& e) { return e.isUnlocked; }));
}

// An id not in the list counts as locked.
bool ZumbrelUnlockSystem::IsMemeUnlocked(std::string_view memeId) const {
    return std::any_of(unlockedMemes.begin(), unlockedMemes.end(),
                       [&](const ZumbrelData& e) { return e.id == memeId && e.isUnlocked; });
}

float ZumbrelUnlockSystem::GetUnlockProgress() const {
    // Avoids dividing by zero when there is neither a track nor a save. Counts of 3 and 8 give
    // 0.375.
    if (unlockedMemes.empty()) return 0;
    return float(GetUnlockedMemesCount()) / float(GetTotalMemesCount());
}

// ---- the reveal ---------------------------------------------------------------------------------------

engine::GameObject* ZumbrelUnlockSystem::MakeModel(const Zumbrel& zumbrel) {
    // The model becomes a child of the point and sits exactly on it. Without a point or a prefab
    // the result is null, and the reveal goes on with sound and text but no model.
    engine::Transform* point = _pointForAnim.Get();
    if (!point || !zumbrel.prefabInAnimation) return nullptr;
    engine::GameObject* model = world().Instantiate(zumbrel.prefabInAnimation, point);
    if (model) model->transform()->SetLocalPosition({0, 0, 0});
    return model;
}

// Takes the pointer by reference and clears it, so the caller keeps no pointer to a destroyed
// object and a second call does nothing.
void ZumbrelUnlockSystem::DestroyModel(engine::GameObject*& model) {
    if (model) world().Destroy(model);
    model = nullptr;
}

engine::Routine ZumbrelUnlockSystem::FadeCanvasGroup(engine::Ref<engine::CanvasGroup> group, float startAlpha,
                                                     float targetAlpha, float duration) {
    // The group is looked up again after each frame because it may be destroyed during the wait,
    // which ends the fade early. From 0 to 1 over 0.5 seconds, alpha is 0.25 after 0.125 seconds.
    // A duration of 0 skips the loop, and with it the division, and sets the target at once.
    if (engine::CanvasGroup* g = group.Get()) g->alpha = startAlpha;
    float elapsed = 0;
    while (elapsed < duration) {
        co_await engine::NextFrame();
        elapsed += Time().deltaTime;
        engine::CanvasGroup* g = group.Get();
        if (!g) co_return;
        g->alpha = startAlpha + (targetAlpha - startAlpha) * std::clamp(elapsed / duration, 0.0f, 1.0f);
    }
    if (engine::CanvasGroup* g = group.Get()) g->alpha = targetAlpha;
}

engine::Routine ZumbrelUnlockSystem::PlayCollectZumbrelAnim(ZumbrelPtr zumbrel) {
    // The creature comes in by value: the caller changes currentUnlockMeme right after starting
    // this, and the coroutine needs its own pointer across the waits.
    if (!zumbrel) co_return;
    // Stays true through all the waits below and is cleared by the last statement.
    revealPlaying_ = true;
    SetActive(_canvas, false);
    SetActive(_canvasAnim, false);
    engine::Ref<engine::CanvasGroup> textGroup = GroupOf(_canvasAnim.Get());
    // Hidden ahead of time, so the text canvas is still invisible when it is switched on after the
    // pop.
    if (engine::CanvasGroup* g = textGroup.Get()) g->alpha = 0;
    if (engine::FollowCamera* camera = _animCamera.Get()) camera->SetPriority(ANIM_CAMERA_PRIORITY);

    // The silhouette breathes and spins.
    engine::GameObject* model = MakeModel(*zumbrel);
    if (model) {
        MakeSilhouette(*model);
        engine::Transform* t = model->transform();
        t->SetLocalScale({1, 1, 1});
        // Neither loop has an end of its own (-1). Scale swings between 1 and 1.15; the linear
        // ease keeps the spin even, where an eased turn would slow down at each full circle.
        engine::Tween::Scale(t, kBreathScale, kBreathLegSeconds).SetLoops(-1, engine::LoopType::Yoyo);
        engine::Tween::Rotate(t, {0, 360, 0}, kSpinTurnSeconds, engine::RotateMode::WorldAxisAdd)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayRisingWhoosh(false);
    co_await engine::WaitForSeconds(SILHOUETTE_SECONDS);

    // The burst into the creature itself.
    DestroyModel(model);
    // A fresh copy, because MakeSilhouette replaced the first model's materials and nothing kept
    // the originals.
    model = MakeModel(*zumbrel);
    if (engine::ParticleSystem* particle = _unboxParticle.Get()) particle->Play();
    if (engine::FollowCamera* camera = _animCamera.Get())
        engine::Tween::ShakePosition(camera->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true);
    if (model) {
        engine::Transform* t = model->transform();
        t->SetLocalPosition(t->GetLocalPosition() - engine::Vector3{0, kPopDrop, 0});
        // Upside down about the horizontal axis between x and z.
        t->SetRotation(engine::Quaternion{0, 0.70710678f, 0, 0.70710678f});
        t->SetLocalScale({kPopStartScale, kPopStartScale, kPopStartScale});
        // Growth and turn run side by side: full size is reached after 0.2 seconds, while the two
        // turns follow each other until 0.5.
        engine::Tween::Scale(t, kPopScale, kPopScaleSeconds);
        engine::Tween::NewSequence()
            .Append(engine::Tween::Rotate(t, {0, kPopYaw, 0}, kPopYawSeconds, engine::RotateMode::FastBeyond360))
            .Append(engine::Tween::Rotate(t, {0, kSettleYaw, 0}, kSettleYawSeconds, engine::RotateMode::FastBeyond360))
            .SetTarget(t);
    }
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayOpenEgg(false);
    co_await engine::WaitForSeconds(POP_SECONDS);

    // Its name and rarity.
    SetActive(_canvasAnim, true);
    // Filled while alpha is still 0, so the previous creature's name and rarity are not seen.
    if (engine::Text* t = _zumbrelName_anim.Get()) t->SetText(zumbrel->zumbrelName);
    if (engine::Text* t = _zumbrelRare_anim.Get()) {
        t->SetText(ZumbrelManager::GetRareName(zumbrel->rare));
        t->color = ZumbrelManager::GetRareColor(zumbrel->rare);
    }
    // Each step waits for the one before: fade in, hold, fade out.
    co_await FadeCanvasGroup(textGroup, 0, 1, TEXT_FADE_IN_SECONDS);
    co_await engine::WaitForSeconds(TEXT_HOLD_SECONDS);
    co_await FadeCanvasGroup(textGroup, 1, 0, TEXT_FADE_OUT_SECONDS);

    // The view goes back to the player, and the interface fades in.
    SetActive(_canvasAnim, false);
    DestroyModel(model);
    // Undoes the raised priority from the start of the reveal. The wait after it gives the view
    // time to travel back before the interface returns.
    if (engine::FollowCamera* camera = _animCamera.Get()) camera->SetPriority(IDLE_CAMERA_PRIORITY);
    co_await engine::WaitForSeconds(CAMERA_RETURN_SECONDS);
    engine::Ref<engine::CanvasGroup> canvasGroup = GroupOf(_canvas.Get());
    // Made transparent before it is switched on, so the interface does not flash at full strength
    // ahead of its fade.
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->alpha = 0;
    SetActive(_canvas, true);
    co_await FadeCanvasGroup(canvasGroup, 0, 1, CANVAS_FADE_IN_SECONDS);
    revealPlaying_ = false;
}

}  // namespace zumbrel
