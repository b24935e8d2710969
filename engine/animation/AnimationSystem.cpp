/*
 * Keeps two lists of raw pointers and walks them once per update, animators first and particle
 * systems second, handing each member the scaled or unscaled frame time. A member carries its own
 * list index, so leaving needs no search. Leaving only blanks the slot, and the next update closes
 * the gaps before it walks.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
void AnimationSystem::List<T>::Add(T* item) {
    // A non-negative index means the item is already listed, so registering twice adds no second
    // entry.
    if (item->systemIndex >= 0) return;
    item->systemIndex = int(items.size());
    items.push_back(item);
}

template <class T>
void AnimationSystem::List<T>::Remove(T* item) {
    if (item->systemIndex < 0) return;
    // Blanked instead of erased, so the indices stored in the other members stay right.
    items[size_t(item->systemIndex)] = nullptr;
    item->systemIndex = -1;
    holes = true;
}

template <class T>
void AnimationSystem::List<T>::Compact() {
    if (!holes) return;
    size_t w = 0;
    for (T* item : items)
        if (item) {
            // With A, null, C in the list, C moves from slot 2 to 1 and its stored index follows.
            item->systemIndex = int(w);
            items[w++] = item;
        }
    items.resize(w);
    holes = false;
}

template <class T>
int AnimationSystem::List<T>::Count() const {
    return int(std::count_if(items.begin(), items.end(), [](T* t) { return t != nullptr; }));
}

void AnimationSystem::Register(Animator* animator) { animators_.Add(animator); }
void AnimationSystem::Unregister(Animator* animator) { animators_.Remove(animator); }
void AnimationSystem::Register(ParticleSystem* particles) { particles_.Add(particles); }
void AnimationSystem::Unregister(ParticleSystem* particles) { particles_.Remove(particles); }
int AnimationSystem::animatorCount() const { return animators_.Count(); }
int AnimationSystem::particleSystemCount() const { return particles_.Count(); }

void AnimationSystem::OnUpdate() {
    const TimeState& time = world().time();
    animators_.Compact();
    // Members added during the walk wait for the next frame.
    for (size_t i = 0, n = animators_.items.size(); i < n; ++i) {
        Animator* a = animators_.items[i];
        if (!a) continue;
        a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    // Compacted only after the animators have run, so a particle system enabled by an animation
    // event still advances this frame.
    particles_.Compact();
    for (size_t i = 0, n = particles_.items.size(); i < n; ++i) {
        ParticleSystem* p = particles_.items[i];
        if (!p) continue;
        p->Advance(p->useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    }
}

}  // namespace engine
