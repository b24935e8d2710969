// PoolableMono<T>: the base of the singing mode's items. An item leaves the world through
// ReturnToPool; the mode attaches no pool owner, so that destroys it (with a warning). The hooks
// stay for an owner that hands items out and takes them back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace singing {

template <class T>
class PoolableMono : public engine::Behaviour {
public:
    // The owner's hooks, called when it hands the object out and when it takes it back.
    virtual void OnGetFromPool() {}
    virtual void OnReturnToPool() {}

    void ReturnToPool() {
        engine::Log::Warning("Вызывается функция ReturnToPool, но ссылка на пул не существует", this);
        world().Destroy(gameObject());
    }
    // ReturnToPool after `seconds` of scaled time; stops with the object.
    void ReturnAfterSeconds(float seconds) { StartCoroutine(ReturnDelayed(seconds)); }

private:
    engine::Routine ReturnDelayed(float seconds) {
        co_await engine::WaitForSeconds(seconds);
        ReturnToPool();
    }
};

}  // namespace singing
