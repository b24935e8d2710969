/*
 * Detects falls by comparing this frame's ladder and ground state with the last frame's, and
 * drives the volume of one looping source from the result. Update opens a fall, raises the volume
 * once it is deep enough and hands over to FadeOut on landing. The last-frame flags are written at
 * the end of Update, because the tests before them need the old values.
 */
#include "minigames/drevik/JumpLandMusic.h"

#include "engine/core/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "foundation/participant/PlayerController_Zumbrel.h"
#include "foundation/participant/PlayerState_Zumbrel.h"

namespace minigames {

namespace math = engine::math;

void JumpLandMusic::Awake() {
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
    if (!_playerController) _playerController = GetComponent<zumbrel::PlayerController_Zumbrel>();
    state_ = GetComponent<zumbrel::PlayerState_Zumbrel>();
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->playOnAwake = false;
        source->SetClip(_fallingMusic);
        source->SetLoop(true);
        source->SetVolume(0);
    }
}

void JumpLandMusic::Update() {
    zumbrel::PlayerController_Zumbrel* controller = _playerController.Get();
    if (!controller) return;
    bool grounded = controller->IsGrounded();
    bool onLadder = state_ && state_->onLadder;
    float height = transform()->GetPosition().y;
    engine::AudioSource* source = _audioSource.Get();

    if (!_isFallingFromHeight && _wasOnLadderLastFrame && !onLadder && !grounded) {
        _isFallingFromHeight = true;
        _fallStartHeight = height;
    }
    if (_isFallingFromHeight) {
        // Depth is measured from the height where the ladder was left: with a start at 20 and a
        // minimum of 3, the music begins at 17 or lower.
        if (_fallStartHeight - height >= _minFallHeight && source) {
            if (!source->isPlaying()) source->Play();
            source->SetVolume(math::Clamp(source->volume() + _fadeInSpeed * Time().deltaTime, 0.0f, 1.0f));
        }
        // A short fall ends here too; if the source is already silent, FadeOut just stops it.
        if (grounded && !_wasGroundedLastFrame) {
            _isFallingFromHeight = false;
            StartCoroutine(FadeOut());
        }
    }
    _wasOnLadderLastFrame = onLadder;
    _wasGroundedLastFrame = grounded;
}

engine::Routine JumpLandMusic::FadeOut() {
    while (true) {
        engine::AudioSource* source = _audioSource.Get();
        if (!source) co_return;
        if (source->volume() <= 0) {
            source->Stop();
            co_return;
        }
        // Clamping makes the volume land on exactly 0, which ends the loop. At speed 2, full
        // volume takes half a second to fade.
        source->SetVolume(math::Clamp(source->volume() - _fadeOutSpeed * Time().deltaTime, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

void JumpLandMusic::OnDisable() {
    StopAllCoroutines();
    _isFallingFromHeight = false;
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->Stop();
        source->SetVolume(0);
    }
}

}  // namespace minigames
