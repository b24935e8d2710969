// TransformLog: the transforms, out of those a system watches, whose world pose changed since the
// system last drained the log. A watched transform joins the list at its first change after a
// drain (its own move, scale or re-parenting, or any ancestor's), so a system that mirrors
// transforms (the physics world) touches only what moved instead of walking everything it holds.
//
// Each watched transform carries one key, the watcher's own number for it. A transform is watched
// by at most one log; its owner unwatches every transform before the log goes. Entries are
// handles: a transform destroyed while listed is skipped.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class TransformLog {
public:
    TransformLog() = default;
    ~TransformLog();
    TransformLog(const TransformLog&) = delete;
    TransformLog& operator=(const TransformLog&) = delete;

    // Starts (or goes on) watching `t` under `key` (>= 0). Changes before this call are not listed.
    void Watch(Transform& t, int key);
    // Stops watching `t`; a listing of it still waiting is dropped at the next drain.
    void Unwatch(Transform& t);
    // The key `t` is watched under here, or -1.
    int KeyOf(const Transform& t) const noexcept { return t.log_ == this ? t.logKey_ : -1; }

    // Calls fn(transform, key) once for each watched transform that changed since the last drain,
    // in the order of their first change, and empties the list. Changes made by fn itself are
    // listed for the next drain.
    template <class Fn>
    void Drain(Fn&& fn);

    // Transforms listed and not drained yet (entries of destroyed ones included).
    size_t pending() const noexcept { return moved_.size(); }

private:
    friend class Transform;
    void Note(Transform& t) {
        t.logged_ = true;
        moved_.emplace_back(&t);
    }

    std::vector<Ref<Transform>> moved_;
    std::vector<Ref<Transform>> draining_;
    int watching_ = 0;
};

template <class Fn>
void TransformLog::Drain(Fn&& fn) {
    draining_.swap(moved_);
    for (const Ref<Transform>& ref : draining_) {
        Transform* t = ref.Get();
        if (!t) continue;
        // Freshened, so the next move above it reaches it again; its flag is cleared first, so a
        // move made by fn lists it again for the next drain.
        t->UpdateWorld();
        t->logged_ = false;
        if (t->log_ == this) fn(*t, t->logKey_);
    }
    draining_.clear();
}

}  // namespace engine
