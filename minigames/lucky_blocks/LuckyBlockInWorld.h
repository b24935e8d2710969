// LuckyBlockInWorld: one lucky block on the ground. Each weapon hit takes a hit point (the bar and
// "left/total" show from the first hit); the last one starts a slot-machine roll of the kind's
// creatures over the block: eight models, each shown a little longer, then the reveal. The found
// creature goes into the player's collection, 15 to 49 coins are paid, and the block's zone gets a
// new block. Hits while the roll runs, or while the zone is infected, do nothing.
#pragma once

#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "hub_character/Neighbours.h"
#include "minigames/lucky_blocks/LuckyBlockData.h"

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
class Slider;
class TextMesh3D;
class Transform;
}  // namespace engine

namespace minigames {

class LuckyBlockZone;

class LuckyBlockInWorld : public engine::Behaviour, public hub::ILuckyBlock {
public:
    static constexpr const char* kLayerName = "LuckyBlock";
    static constexpr int kRollSteps = 8;
    static constexpr float kAwardLifetime = 3;     // seconds the award copy stays
    static constexpr float kWinParticleHeight = 1.5f;
    static constexpr float kWinParticleLifetime = 5;

    LuckyBlockDataPtr luckyBlock;
    engine::Ref<LuckyBlockZone> zone;
    engine::Ref<engine::TextMesh3D> _nameDisplay;
    engine::Ref<engine::TextMesh3D> _healthDisplay;
    engine::Ref<engine::Slider> _sliderDisplay;
    float punchScale = 0.2f;
    float punchDuration = 0.1f;
    int punchVibrato = 8;
    float punchElasticity = 0.5f;
    engine::Ref<engine::ParticleSystem> _hitParticle;
    engine::Ref<engine::Transform> spinVisualParent;  // where the roll shows; the block when unset
    engine::Ref<engine::Transform> rollRoot;          // parent of the roll's models; none when unset
    float minSwitchInterval = 0.05f;
    float maxSwitchInterval = 0.8f;
    engine::AnimationCurve slowdownCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Prefab winParticlePrefab;
    int _hp = 1;
    bool _uiActivated = false;
    engine::Vector3 _defaultScale{1, 1, 1};
    bool _isRolling = false;
    std::shared_ptr<engine::Material> infectedBlockMaterial, normalBlockMaterial;
    engine::Ref<engine::Renderer> _renderer;

    const LuckyBlockData* Data() const { return luckyBlock.get(); }
    LuckyBlockZone* Zone() const { return zone.Get(); }

    void Init(LuckyBlockDataPtr data, LuckyBlockZone* ownerZone);
    // A hit of `amount` hit points.
    void Damage(int amount) override;
    void SetMaterial(bool infected);

    // Seconds the roll's step i (0..7) shows its model.
    float StepInterval(int i) const;

    void Awake() override;

private:
    void Punch();
    void RefreshHealth();
    void StartRoll();
    engine::Routine Roll();
    engine::GameObject* ShowModel(const engine::Prefab& creature, engine::Vector3 at, engine::Transform* parent);
    void DestroyBlock();
};

// A copy of a creature template named as the engine names copies: the template's name followed by
// "(Clone)" (the collection stores that form). Its prompt interaction is switched off unless
// `keepInteraction`.
engine::GameObject* SpawnCreatureCopy(engine::World& world, const engine::Prefab& creature, engine::Vector3 at,
                                      engine::Transform* parent, bool keepInteraction);

}  // namespace minigames
