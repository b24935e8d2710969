// ZumbrelUnlockSystem: the unlock track of the steal competition. The track is an ordered list of
// creatures; winning a race unlocks the next locked one. The ids won are kept in the record's
// playerData.pvpUnlockMeme (in entry order); the progress view shows how many are won and which
// creature comes next; every unlock plays a reveal: the creature's black silhouette spins, bursts
// into the creature itself with a camera shake, its name and rarity fade in and out, and the
// scene's interface fades back in (about 7.65 s of game time; a pause holds it).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "zumbrel_mode/creatures/Zumbrel.h"

namespace engine {
class CanvasGroup;
class FollowCamera;
class GameObject;
class Image;
class ParticleSystem;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace zumbrel {

class ZumbrelUnlockSystem : public engine::Behaviour {
public:
    struct ZumbrelData {
        std::string id;
        bool isUnlocked = false;
    };

    // Reveal timings, seconds of game time.
    static constexpr float SILHOUETTE_SECONDS = 2.5f;
    static constexpr float POP_SECONDS = 1.3f;
    static constexpr float TEXT_FADE_IN_SECONDS = 0.5f;
    static constexpr float TEXT_HOLD_SECONDS = 2.0f;
    static constexpr float TEXT_FADE_OUT_SECONDS = 0.3f;
    static constexpr float CAMERA_RETURN_SECONDS = 0.55f;
    static constexpr float CANVAS_FADE_IN_SECONDS = 0.5f;
    static constexpr int ANIM_CAMERA_PRIORITY = 20;  // takes the view from the player's camera
    static constexpr int IDLE_CAMERA_PRIORITY = 1;

    // The scene's track; empty before its object is created and after its scene is gone.
    inline static engine::Ref<ZumbrelUnlockSystem> instance;

    // ---- scene values -----------------------------------------------------------------------------
    std::vector<ZumbrelPtr> zumbrelMemes;  // the track, in order
    // Progress view.
    engine::Ref<engine::GameObject> _displayView;
    engine::Ref<engine::Slider> _progressSlider;
    engine::Ref<engine::Text> _progressDisplay;  // "unlocked/total"
    engine::Ref<engine::Text> _zumbrelName;
    engine::Ref<engine::Image> _zumbrelIcon;
    // Reveal.
    engine::Ref<engine::Transform> _pointForAnim;  // where the creature is shown
    engine::Ref<engine::FollowCamera> _animCamera; // aimed at that point
    engine::Ref<engine::GameObject> _canvas;       // the scene's interface
    engine::Ref<engine::GameObject> _canvasAnim;   // the reveal's texts
    engine::Ref<engine::ParticleSystem> _unboxParticle;
    engine::Ref<engine::Text> _zumbrelName_anim;
    engine::Ref<engine::Text> _zumbrelRare_anim;

    // ---- state ------------------------------------------------------------------------------------
    std::vector<ZumbrelData> unlockedMemes;  // saved ids first, then the track's locked creatures
    ZumbrelPtr currentUnlockMeme;            // the next creature to unlock; none once all are won

    // Entries from the record and the track.
    void LoadUnlockedMemes();
    // The first locked entry becomes current and the progress view shows it; the view hides once
    // every entry is unlocked.
    void UpdateCurrentUnlockMeme();
    // Unlocks the entry with `memeId`, saves and plays the reveal of the creature that was
    // current; an id not among the entries warns, a repeated one only logs.
    void UnlockMemeById(const std::string& memeId);
    // The record's pvpUnlockMeme rewritten with the unlocked ids in entry order, then saved.
    void SaveUnlockedMemes();

    int GetTotalMemesCount() const { return int(unlockedMemes.size()); }
    int GetUnlockedMemesCount() const;
    ZumbrelPtr GetCurrentUnlockMeme() const { return currentUnlockMeme; }
    bool IsMemeUnlocked(std::string_view memeId) const;
    float GetUnlockProgress() const;  // 0 without entries

    // The reveal of `zumbrel`; a creature without a reveal model skips the model and still hands
    // back the camera and the interface.
    engine::Routine PlayCollectZumbrelAnim(ZumbrelPtr zumbrel);
    // The group's alpha from `startAlpha` to `targetAlpha` over `duration` of game time, a step
    // a frame.
    engine::Routine FadeCanvasGroup(engine::Ref<engine::CanvasGroup> group, float startAlpha, float targetAlpha,
                                    float duration);
    // True while a reveal plays.
    bool revealPlaying() const noexcept { return revealPlaying_; }

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    // The copy of the reveal model under the reveal point (none without a model or point).
    engine::GameObject* MakeModel(const Zumbrel& zumbrel);
    void DestroyModel(engine::GameObject*& model);
    bool revealPlaying_ = false;
};

}  // namespace zumbrel
