// Secret: a pickup hidden in the Zumbrel world. The real player's own collider touching it asks
// for a rewarded advertisement ("secret_reward"); the earned reward completes it: its effect shows
// 2 m above it for 5 s, it applies its kind's effect ("pickup_event" to analytics) and vanishes.
// A secret whose ad paid nothing stays, ignoring the player, until the next one replaces it.
//
// Kinds: SecretMeme (a creature onto the real player's base; with the base full it is not offered
// at all, the base shows its notice), SecretBloodmon and SecretRainbow (a world event).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "foundation/targets/RewardTargets.h"
#include "zumbrel_mode/creatures/Zumbrel.h"

namespace zumbrel {

class Secret : public engine::Behaviour, public services::ISecret {
public:
    static constexpr const char* kRewardId = "secret_reward";
    static constexpr float kEffectHeight = 2;
    static constexpr float kEffectSeconds = 5;

    engine::Prefab visualEffect;  // optional
    bool isPickedUp = false;

    virtual void PickUp();
    void CompletePickUp() override;
    virtual void ApplySecretEffect() = 0;
    // Whether the secret can be offered now; false leaves it waiting.
    virtual bool CanPickUp() { return true; }

    void OnTriggerEnter(engine::Collider& other) override;
};

class SecretMeme final : public Secret {
public:
    ZumbrelPtr zumbrel;
    void ApplySecretEffect() override;
    bool CanPickUp() override;
};

class SecretBloodmon final : public Secret {
public:
    void ApplySecretEffect() override;
};

class SecretRainbow final : public Secret {
public:
    void ApplySecretEffect() override;
};

}  // namespace zumbrel
