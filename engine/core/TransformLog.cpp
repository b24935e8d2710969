#include "engine/core/TransformLog.h"

#include <cassert>

namespace engine {

TransformLog::~TransformLog() { assert(watching_ == 0 && "unwatch every transform before its log goes"); }

void TransformLog::Watch(Transform& t, int key) {
    assert(key >= 0);
    assert((!t.log_ || t.log_ == this) && "a transform is watched by one log at most");
    // Fresh from here on, so the next move of it or above it is listed (a stale transform is
    // passed over by moves above it).
    t.UpdateWorld();
    if (t.log_ != this) {
        ++watching_;
        // A listing left from an earlier watch may still wait here; listing it again at its next
        // change costs one extra visit, never a missed one.
        t.logged_ = false;
    }
    t.log_ = this;
    t.logKey_ = key;
}

void TransformLog::Unwatch(Transform& t) {
    if (t.log_ != this) return;
    --watching_;
    t.log_ = nullptr;
    t.logKey_ = -1;
}

}  // namespace engine
