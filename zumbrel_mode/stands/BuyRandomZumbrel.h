// BuyRandomZumbrel: a world stand selling a surprise: for a fixed price the real player gets a
// creature drawn with equal chances from the stand's list, put straight onto a free slot. While it
// waits, the stand shows its possible creatures one after the other, each growing in over
// `scaleDuration` seconds and shrinking out again, with a pause between two.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/wallets/ValueType.h"
#include "zumbrel_mode/creatures/Zumbrel.h"
#include "zumbrel_mode/kit/Interaction_Zumbrel.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace zumbrel {

class BuyRandomZumbrel final : public Interaction_Zumbrel {
public:
    int32_t price = 0;
    foundation::ValueType valueType = foundation::ValueType::Coin;
    std::vector<ZumbrelPtr> randomZumbrels;  // drawn with equal chances
    std::vector<engine::Ref<engine::GameObject>> targetObjects;  // the showcase, shown in turn
    float scaleDuration = 2;         // seconds to grow, and again to shrink
    float delayBetweenObjects = 0.5f;  // seconds between two showcase objects
    bool loop = true;
    // Size by the elapsed fraction 0..1 (ease in and out).
    std::function<float(float)> scaleCurve = [](float t) { return t * t * (3 - 2 * t); };
    int currentIndex = 0;
    engine::Ref<engine::ParticleSystem> _particle;

    // The draw: a free slot, then the price, then the creature. An empty list, or a drawn creature
    // without a world template, logs an error and takes nothing (the draw comes before the payment).
    void Action(Player_Zumbrel* player) override;

    void StartSequence();
    void StopSequence();
    // Restarts the showcase (which always begins with the first object); `index` is kept, limited
    // to the list.
    void GoToObject(int index);
    int GetCurrentIndex() const { return currentIndex; }
    void AddObject(engine::GameObject* newObject);
    void RemoveObject(engine::GameObject* objectToRemove);
    void DeactivateAllObjects();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Sequence();
    engine::Routine Scale(engine::Ref<engine::GameObject> target, bool grow);

    engine::RoutineHandle animationCoroutine;
    bool started_ = false;
};

}  // namespace zumbrel
