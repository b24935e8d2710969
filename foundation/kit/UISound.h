// UISound: the short sounds of the interface (clicks, pops, purchases, errors, wins, money and a
// few event stings). One per scene, reached through `UISound::manager`. Every sound is a one-shot
// on the component's one audio source, so sounds overlap; with `changePitch` a sound plays at a
// random pitch in [0.9, 1] so repeats do not sound identical. The pitch set by the last call stays
// on the source; one-shots already playing keep the pitch they started with.
//
// The field names are the game's own (misspellings included), as scenes fill them.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace foundation {

class UISound final : public engine::Behaviour {
public:
    static constexpr float kMinRandomPitch = 0.9f;
    static constexpr float kMaxRandomPitch = 1.0f;

    // The scene's instance, set when its object is created; empty in a scene without one.
    inline static engine::Ref<UISound> manager;

    // Clips; an empty clip (or list) plays nothing.
    engine::AudioClipPtr _clickSonud;
    engine::AudioClipPtr _clickShortSound;
    engine::AudioClipPtr _closeSound;
    engine::AudioClipPtr _sucsessfulSonud;
    engine::AudioClipPtr _popSound;
    std::vector<engine::AudioClipPtr> _errorSound;  // one at random per PlayError
    std::vector<engine::AudioClipPtr> _buySound;    // one at random per PlayBuy
    engine::AudioClipPtr _getMoneySound;
    engine::AudioClipPtr _battotSound;
    engine::AudioClipPtr _poofSound;
    engine::AudioClipPtr _checkpointSound;
    engine::AudioClipPtr _winSound;
    engine::AudioClipPtr _funSound;
    engine::AudioClipPtr _aggressiveSound;
    engine::AudioClipPtr _loveSound;
    engine::AudioClipPtr _stealZumbrel;
    engine::AudioClipPtr _risingWhoosh;
    engine::AudioClipPtr _openEgg;

    // The one primitive: sets the source's pitch (random in [0.9, 1] or exactly 1), then plays
    // `clip` once at the source's volume.
    void PlaySound(const engine::AudioClipPtr& clip, bool changePitch);

    void PlayClick(bool changePitch) { PlaySound(_clickSonud, changePitch); }
    void PlayClickShort(bool changePitch) { PlaySound(_clickShortSound, changePitch); }
    void PlayClose(bool changePitch) { PlaySound(_closeSound, changePitch); }
    void PlaySucsessful(bool changePitch) { PlaySound(_sucsessfulSonud, changePitch); }
    void PlayPop(bool changePitch) { PlaySound(_popSound, changePitch); }
    void PlayError(bool changePitch) { PlaySound(PickOne(_errorSound), changePitch); }
    void PlayBuy(bool changePitch) { PlaySound(PickOne(_buySound), changePitch); }
    void PlayGetMoney(bool changePitch) { PlaySound(_getMoneySound, changePitch); }
    void PlayBattot(bool changePitch) { PlaySound(_battotSound, changePitch); }
    void PlayPoof(bool changePitch) { PlaySound(_poofSound, changePitch); }
    void PlayCheckpoint(bool changePitch) { PlaySound(_checkpointSound, changePitch); }
    void PlayWin(bool changePitch) { PlaySound(_winSound, changePitch); }
    void PlayFun(bool changePitch) { PlaySound(_funSound, changePitch); }
    void PlayAggressive(bool changePitch) { PlaySound(_aggressiveSound, changePitch); }
    void PlayLove(bool changePitch) { PlaySound(_loveSound, changePitch); }
    void PlayStealZumbrel(bool changePitch) { PlaySound(_stealZumbrel, changePitch); }
    void PlayRisingWhoosh(bool changePitch) { PlaySound(_risingWhoosh, changePitch); }
    void PlayOpenEgg(bool changePitch) { PlaySound(_openEgg, changePitch); }

    engine::AudioSource* audioSource() const;

    void Awake() override;

private:
    // A clip of the list picked uniformly at random; empty for an empty list.
    static engine::AudioClipPtr PickOne(const std::vector<engine::AudioClipPtr>& clips);

    engine::Ref<engine::AudioSource> _audioSource;  // the source on the same object
};

}  // namespace foundation
