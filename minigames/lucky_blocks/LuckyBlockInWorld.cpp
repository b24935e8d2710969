/*
 * Takes a block from its first hit to its award. Damage lowers _hp and at zero hands over to
 * StartRoll, which hides the block and starts the Roll coroutine. Roll fixes the result first,
 * plays the steps, reveals the creature, reports an award copy to LuckyBlockManager and ends in
 * DestroyBlock. _isRolling stays set from the roll's start, which is why later hits are refused.
 * Init comes before the first hit, since it supplies the kind and the hit points.
 */
#include "minigames/lucky_blocks/LuckyBlockInWorld.h"

#include <algorithm>
#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh3D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "foundation/controls/Interaction.h"
#include "foundation/kit/UISound.h"
#include "minigames/lucky_blocks/LuckyBlockManager.h"
#include "minigames/lucky_blocks/LuckyBlockZone.h"

namespace minigames {

engine::GameObject* SpawnCreatureCopy(engine::World& world, const engine::Prefab& creature, engine::Vector3 at,
                                      engine::Transform* parent, bool keepInteraction) {
    if (!creature) return nullptr;
    engine::GameObject* copy = world.Instantiate(creature, at, engine::Quaternion{1, 0, 0, 0}, parent);
    if (!copy) return nullptr;
    copy->name += "(Clone)";
    // The roll's models are for show and must not offer a prompt; the award copy keeps its own.
    if (!keepInteraction)
        for (auto* interaction : copy->GetComponentsInChildren<foundation::Interaction>(true))
            interaction->canInteraction = false;
    return copy;
}

void LuckyBlockInWorld::Awake() {
    // Punch returns to this scale, so it is taken before any tween has touched the block.
    _defaultScale = transform()->GetLocalScale();
    if (!_renderer) _renderer = gameObject()->GetComponentInChildren<engine::Renderer>(true);
}

void LuckyBlockInWorld::Init(LuckyBlockDataPtr data, LuckyBlockZone* ownerZone) {
    luckyBlock = std::move(data);
    zone = ownerZone;
    // At least one hit point, so a kind with health 0 still breaks on its first hit.
    _hp = luckyBlock ? std::max(1, luckyBlock->health) : 1;
    _uiActivated = false;
    if (auto* t = _nameDisplay.Get(); t && luckyBlock) t->SetText(luckyBlock->name);
    if (auto* t = _healthDisplay.Get()) t->gameObject()->SetActive(false);
    if (auto* s = _sliderDisplay.Get()) s->gameObject()->SetActive(false);
}

void LuckyBlockInWorld::SetMaterial(bool infected) {
    engine::Renderer* r = _renderer.Get();
    if (!r) return;
    const auto& material = infected ? infectedBlockMaterial : normalBlockMaterial;
    // A material that is not set leaves the current one in place.
    if (material) r->sharedMaterial = material;
}

void LuckyBlockInWorld::Damage(int amount) {
    // Refused hits return before the bar is switched on, so they do not reveal it.
    if (amount <= 0 || _isRolling) return;
    if (LuckyBlockZone* z = zone.Get(); z && z->IsOverInfected()) {
        engine::Log::Info("Зона заражена корнями! Блок не ломается.", this);
        return;
    }
    if (!_uiActivated) {
        _uiActivated = true;
        if (auto* t = _healthDisplay.Get()) t->gameObject()->SetActive(true);
        if (auto* s = _sliderDisplay.Get()) s->gameObject()->SetActive(true);
    }
    _hp -= amount;
    if (_hp > 0) {
        RefreshHealth();
        Punch();
        return;
    }
    // Overkill is cut to zero for the display: 2 left and a hit of 5 gives -3, shown as "0/3" for
    // a kind of 3.
    _hp = 0;
    RefreshHealth();
    Punch();
    StartRoll();
}

void LuckyBlockInWorld::RefreshHealth() {
    // Without a kind the current points stand in for the total; the slider's maximum is held at 1
    // or more so its range is not empty.
    const int total = luckyBlock ? luckyBlock->health : _hp;
    if (auto* s = _sliderDisplay.Get()) {
        s->SetMaxValue(float(std::max(1, total)));
        s->SetValue(float(_hp));
    }
    if (auto* t = _healthDisplay.Get()) t->SetText(std::to_string(_hp) + "/" + std::to_string(total));
}

void LuckyBlockInWorld::Punch() {
    if (auto* p = _hitParticle.Get()) p->Play();
    // The running punch is stopped and the scale restored first; otherwise quick hits would each
    // start from a stretched scale and the block would drift in size.
    engine::Tween::Kill(transform());
    transform()->SetLocalScale(_defaultScale);
    engine::Tween::PunchScale(transform(), _defaultScale * punchScale, punchDuration, punchVibrato, punchElasticity);
}

// Maps step 0..7 to t = 0..1 and blends between the two intervals. With the default values step 0
// lasts 0.05 s and step 7 lasts 0.8 s. The clamp holds the result between the two even if the
// curve overshoots.
float LuckyBlockInWorld::StepInterval(int i) const {
    const float t = float(i) / float(kRollSteps - 1);
    return minSwitchInterval + (maxSwitchInterval - minSwitchInterval) * std::clamp(slowdownCurve.Evaluate(t), 0.0f, 1.0f);
}

void LuckyBlockInWorld::StartRoll() {
    if (_isRolling) return;
    // A kind with no creatures has nothing to roll: the block goes at once, without an award.
    if (!luckyBlock || luckyBlock->zumbrels.empty()) {
        DestroyBlock();
        return;
    }
    _isRolling = true;
    // Only the renderers are switched off, as the object must live on until Roll has finished on
    // it.
    for (auto* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(false);
    if (auto* t = _healthDisplay.Get()) t->gameObject()->SetActive(false);
    if (auto* s = _sliderDisplay.Get()) s->gameObject()->SetActive(false);
    if (auto* t = _nameDisplay.Get()) t->gameObject()->SetActive(false);
    StartCoroutine(Roll());
}

engine::GameObject* LuckyBlockInWorld::ShowModel(const engine::Prefab& creature, engine::Vector3 at,
                                                 engine::Transform* parent) {
    return SpawnCreatureCopy(world(), creature, at, parent, false);
}

engine::Routine LuckyBlockInWorld::Roll() {
    engine::Random& random = engine::Random::Shared();
    const engine::Transform* visual = spinVisualParent ? spinVisualParent.Get() : transform();
    const engine::Vector3 at = visual->GetPosition();
    engine::Transform* parent = rollRoot.Get();
    // This copy of the pointer keeps the kind alive across the waits; `creatures` refers into it
    // and would dangle if luckyBlock were replaced meanwhile.
    const LuckyBlockDataPtr kind = luckyBlock;
    const auto& creatures = kind->zumbrels;
    // The result is settled before the show; the models in the loop are drawn separately and do
    // not affect it. A creature listed twice has two entries that can be picked.
    const engine::Prefab finalCreature = creatures[size_t(random.Range(0, int(creatures.size())))];
    // An empty template ends the block without a show or an award.
    if (!finalCreature) {
        DestroyBlock();
        co_return;
    }

    // A reference and not a raw pointer, because the model may be destroyed by something else
    // during a wait.
    engine::Ref<engine::GameObject> shown;
    for (int i = 0; i < kRollSteps; ++i) {
        const float interval = StepInterval(i);
        if (engine::GameObject* old = shown.Get()) world().Destroy(old);
        engine::GameObject* model = ShowModel(creatures[size_t(random.Range(0, int(creatures.size())))], at, parent);
        shown = model;
        if (model) {
            model->transform()->SetLocalScale(engine::Vector3{0, 0, 0});
            // Half the interval to grow and half to shrink: 0.4 s each when the step lasts 0.8 s.
            engine::Tween::NewSequence()
                .Append(engine::Tween::Scale(model->transform(), 1.0f, interval * 0.5f).SetEase(engine::Ease::OutQuad))
                .Append(engine::Tween::Scale(model->transform(), 0.0f, interval * 0.5f).SetEase(engine::Ease::InQuad));
        }
        if (auto* sound = foundation::UISound::manager.Get()) sound->PlayClickShort(true);
        co_await engine::WaitForSeconds(interval);
    }

    // The reveal.
    if (engine::GameObject* old = shown.Get()) world().Destroy(old);
    engine::GameObject* reveal = ShowModel(finalCreature, at, parent);
    engine::Ref<engine::GameObject> revealRef = reveal;
    if (reveal) {
        // The reveal grows back to the template's own scale, while the models in the loop grow to
        // 1.
        const engine::Vector3 scale = reveal->transform()->GetLocalScale();
        reveal->transform()->SetLocalScale(engine::Vector3{0, 0, 0});
        engine::Tween::Scale(reveal->transform(), scale, maxSwitchInterval).SetEase(engine::Ease::OutBack);
    }
    // As long as the reveal's tween, so the creature reaches full size before the award.
    co_await engine::WaitForSeconds(maxSwitchInterval);

    // The award: a copy at the block, reported to the collection.
    if (engine::GameObject* award = SpawnCreatureCopy(world(), finalCreature, transform()->GetPosition(), nullptr, true)) {
        // Reported while the copy is alive; the delayed destruction comes after. This copy is
        // separate from the reveal, which is removed at the end of the roll.
        if (LuckyBlockManager* manager = LuckyBlockManager::Instance.Get()) manager->OnZumbrelSpawned(award);
        world().Destroy(award, kAwardLifetime);
    }
    if (auto* sound = foundation::UISound::manager.Get()) sound->PlayWin(false);
    if (winParticlePrefab) {
        engine::GameObject* effect =
            world().Instantiate(winParticlePrefab, at + engine::Vector3{0, kWinParticleHeight, 0}, engine::Quaternion{1, 0, 0, 0});
        if (effect) world().Destroy(effect, kWinParticleLifetime);
    }
    if (engine::GameObject* r = revealRef.Get()) world().Destroy(r);
    DestroyBlock();
}

void LuckyBlockInWorld::DestroyBlock() {
    // The manager is told first, while the block still exists and its zone and kind can be read.
    if (LuckyBlockManager* manager = LuckyBlockManager::Instance.Get()) manager->OnBlockDestroyed(this);
    world().Destroy(gameObject());
}

}  // namespace minigames
