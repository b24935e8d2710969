/*
 * Sells a random creature and runs the stand's showcase, two parts that share no state. Action
 * draws first, then looks for a slot, then takes the price, and places the creature only after all
 * three succeed. The showcase is a single coroutine, Sequence, which awaits Scale for growing and
 * shrinking; the other showcase methods stop or restart it through animationCoroutine and hide the
 * objects as they do so.
 */
#include "zumbrel_mode/stands/BuyRandomZumbrel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"
#include "zumbrel_mode/stands/BuyZumbrel.h"

namespace zumbrel {

void BuyRandomZumbrel::Action(Player_Zumbrel*) {
    if (randomZumbrels.empty()) {
        engine::Log::Error("[BuyRandomZumbrel] The stand has no creatures to draw from; nothing is taken", this);
        return;
    }
    // Drawn first, so a creature that cannot be made is found before anything is paid.
    const ZumbrelPtr& pick = randomZumbrels[size_t(engine::Random::Shared().Range(0, int(randomZumbrels.size())))];
    if (!pick || !pick->prefabInWorld) {
        engine::Log::Error("[BuyRandomZumbrel] The drawn creature has no world template; nothing is taken", this);
        return;
    }
    Base_Zumbrel* base = BuyZumbrel::RealPlayerBase();
    if (!base) {
        engine::Log::Error("[BuyRandomZumbrel] The scene has no real player with a base", this);
        return;
    }
    ZumbrelPoint* point = base->GetFreeZumbrelPoint();
    if (!point) return;
    // The last step that can refuse; past it the creature must be placed, as nothing here refunds
    // the price.
    if (!foundation::ValueSystem_Zumbrel::SubstractionBalance(price, valueType)) return;
    base->PlaceOn(*point, pick);
    BuyZumbrel::PlaySaleEffects(_particle);
}

// ---- the showcase -----------------------------------------------------------------------------------

void BuyRandomZumbrel::Start() {
    started_ = true;
    DeactivateAllObjects();
    StartSequence();
}

void BuyRandomZumbrel::OnEnable() {
    Interaction_Zumbrel::OnEnable();
    // An enable that comes before Start is ignored, so the first showcase begins in Start and
    // later enables restart it.
    if (started_) StartSequence();
}

void BuyRandomZumbrel::OnDisable() {
    Interaction_Zumbrel::OnDisable();
    StopSequence();
}

void BuyRandomZumbrel::DeactivateAllObjects() {
    for (const engine::Ref<engine::GameObject>& ref : targetObjects)
        if (engine::GameObject* target = ref.Get()) {
            target->SetActive(false);
            target->transform()->SetLocalScale({0, 0, 0});
        }
}

void BuyRandomZumbrel::StartSequence() {
    if (animationCoroutine) StopCoroutine(animationCoroutine);
    animationCoroutine = {};
    currentIndex = 0;
    DeactivateAllObjects();
    if (!targetObjects.empty() && isActiveAndEnabled()) animationCoroutine = StartCoroutine(Sequence());
}

void BuyRandomZumbrel::StopSequence() {
    if (animationCoroutine) StopCoroutine(animationCoroutine);
    animationCoroutine = {};
    DeactivateAllObjects();
}

void BuyRandomZumbrel::GoToObject(int index) {
    if (animationCoroutine) StopCoroutine(animationCoroutine);
    animationCoroutine = {};
    DeactivateAllObjects();
    // Left before the clamp, whose upper bound would be -1 for an empty list. With three objects
    // an index of 7 becomes 2.
    if (targetObjects.empty()) return;
    currentIndex = std::clamp(index, 0, int(targetObjects.size()) - 1);
    if (isActiveAndEnabled()) animationCoroutine = StartCoroutine(Sequence());
}

void BuyRandomZumbrel::AddObject(engine::GameObject* newObject) { targetObjects.emplace_back(newObject); }

void BuyRandomZumbrel::RemoveObject(engine::GameObject* objectToRemove) {
    auto it = std::find(targetObjects.begin(), targetObjects.end(), objectToRemove);
    if (it != targetObjects.end()) targetObjects.erase(it);
}

engine::Routine BuyRandomZumbrel::Sequence() {
    size_t i = 0;
    while (true) {
        // The size is read anew each round, because AddObject and RemoveObject may change the list
        // while this routine waits.
        if (i >= targetObjects.size()) {
            if (!loop || targetObjects.empty()) break;
            i = 0;
        }
        currentIndex = int(i);
        // A copy, since a change to the list during the waits below could leave a reference to its
        // element dangling.
        engine::Ref<engine::GameObject> target = targetObjects[i];
        if (engine::GameObject* shown = target.Get()) {
            shown->SetActive(true);
            co_await Scale(target, true);
            co_await Scale(target, false);
            if (engine::GameObject* still = target.Get()) still->SetActive(false);
        }
        if (delayBetweenObjects > 0) co_await engine::WaitForSeconds(delayBetweenObjects);
        ++i;
    }
    DeactivateAllObjects();
    animationCoroutine = {};
}

engine::Routine BuyRandomZumbrel::Scale(engine::Ref<engine::GameObject> target, bool grow) {
    float t = 0;
    while (t < scaleDuration) {
        engine::GameObject* shown = target.Get();
        if (!shown) co_return;
        float f = scaleDuration > 0 ? std::clamp(t / scaleDuration, 0.0f, 1.0f) : 1;
        // Shrinking runs the same curve backwards: with the default curve a quarter of the way in,
        // growing gives about 0.16 and shrinking about 0.84. An empty curve scales evenly.
        float size = scaleCurve ? scaleCurve(grow ? f : 1 - f) : (grow ? f : 1 - f);
        shown->transform()->SetLocalScale({size, size, size});
        co_await engine::NextFrame();
        t += Time().deltaTime;
    }
    // The last frame of the loop falls short of the full time, so the exact end size is set here.
    // With scaleDuration 0 the loop is skipped and this is the whole effect.
    if (engine::GameObject* shown = target.Get()) {
        float end = grow ? 1.0f : 0.0f;
        shown->transform()->SetLocalScale({end, end, end});
    }
}

}  // namespace zumbrel
