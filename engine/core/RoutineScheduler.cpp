/*
 * Keeps started coroutines as entries in one vector, ordered by id, and drives each until it ends
 * or is stopped. Start and StartChild add an entry and run its first part through Resume, which
 * records what the routine waits for; Pass later resumes the entries that Ready accepts. Finishing
 * and stopping both go through Kill, which marks the entry dead and frees the coroutine. Compact
 * alone erases dead entries, and only while depth_ is 0, so indexes hold while routines run.
 */
#include "engine/core/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Returning false lets the parent go on without suspending; true leaves it suspended until the
// child ends.
bool Routine::Awaiter::await_suspend(Handle parent) noexcept {
    RoutineScheduler* s = parent.promise().scheduler;
    if (!s) {
        // Not run by a scheduler (awaited outside any owner): drop the child.
        child.destroy();
        return false;
    }
    return s->StartChild(parent, child);
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

int RoutineScheduler::IndexOf(uint32_t id) const {
    if (id == 0) return -1;
    // Ids grow with the index, so a binary search over the (ordered) entries finds it.
    size_t lo = 0, hi = entries_.size();
    // With ids 3, 5, 9, a search for 5 narrows to index 1 and matches; a search for 6 ends at
    // index 2, where 9 differs, so the result is -1.
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if (entries_[mid].id < id)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < entries_.size() && entries_[lo].id == id ? int(lo) : -1;
}

// The promise gets the scheduler and the id so that a later co_await can find its parent's entry.
uint32_t RoutineScheduler::Add(Routine::Handle h, ObjectId owner, ObjectId object, uint32_t parent) {
    Entry e;
    e.id = nextId_++;
    e.parent = parent;
    e.handle = h;
    e.owner = owner;
    e.object = object;
    h.promise().scheduler = this;
    h.promise().selfId = e.id;
    entries_.push_back(e);
    return e.id;
}

RoutineHandle RoutineScheduler::Start(Routine routine, ObjectId owner, ObjectId ownerObject) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint32_t id = Add(h, owner, ownerObject, 0);
    Resume(entries_.size() - 1);
    int idx = IndexOf(id);
    return idx >= 0 && !entries_[idx].dead ? RoutineHandle{id} : RoutineHandle{};
}

bool RoutineScheduler::StartChild(Routine::Handle parent, Routine::Handle child) {
    int pi = IndexOf(parent.promise().selfId);
    if (pi < 0) {
        child.destroy();
        return false;
    }
    uint32_t parentId = entries_[pi].id;
    // The child inherits owner and object, so stopping by either reaches it too.
    uint32_t id = Add(child, entries_[pi].owner, entries_[pi].object, parentId);
    Resume(entries_.size() - 1);
    int ci = IndexOf(id);
    if (ci < 0 || entries_[ci].dead) return false;  // finished at once: the parent goes on
    parent.promise().wait = WaitKind::Routine;
    parent.promise().waitRoutine = id;
    return true;
}

void RoutineScheduler::Resume(size_t index) {
    Routine::Handle h = entries_[index].handle;
    // Cleared before the step, so a wait from the previous one cannot carry over if the routine
    // suspends without setting another.
    h.promise().wait = WaitKind::None;
    entries_[index].running = true;
    entries_[index].frame = frame_;
    ++depth_;
    h.resume();
    --depth_;
    // Entries only grow while routines run, so the index still names this routine.
    Entry& e = entries_[index];
    e.running = false;
    if (e.dead) {
        // Stopped from inside its own step: free it now that it is suspended.
        Kill(index);
        return;
    }
    if (h.done()) {
        Finish(index);
        return;
    }
    auto& p = h.promise();
    e.wait = p.wait;
    switch (p.wait) {
        // With now_ at 10.0 and a wait of 0.5, until is 10.5; the first frame pass whose clock has
        // reached that resumes the routine.
        case WaitKind::Seconds: e.until = now_ + p.waitSeconds; break;
        case WaitKind::SecondsRealtime: e.until = nowReal_ + p.waitSeconds; break;
        default: break;
    }
}

void RoutineScheduler::Finish(size_t index) {
    Entry& e = entries_[index];
    // An exception ends only this routine: it is logged against the owner, not rethrown, and a
    // waiting parent still goes on.
    if (e.handle.promise().exception) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(e.handle.promise().exception);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
        Object* owner = ObjectRegistry::Resolve(e.owner);
        Log::Error("Exception in routine: " + what, owner);
    }
    uint32_t parent = e.parent;
    uint32_t id = e.id;
    Kill(index);
    // A parent awaiting this child goes on at once, like a call returning.
    int pi = IndexOf(parent);
    // A parent that is still running is inside StartChild, which reports a child that finished at
    // once through its return value instead.
    if (pi >= 0 && !entries_[pi].dead && !entries_[pi].running && entries_[pi].wait == WaitKind::Routine &&
        entries_[pi].handle.promise().waitRoutine == id) {
        Resume(size_t(pi));
    }
}

void RoutineScheduler::Kill(size_t index) {
    Entry& e = entries_[index];
    e.dead = true;
    needsCompact_ = true;
    // Destroying a coroutine that is not suspended is undefined behaviour, so only the mark is
    // set; its children also stay until Resume calls Kill again.
    if (e.running) return;  // freed by Resume once it suspends
    uint32_t id = e.id;
    if (e.handle) {
        Routine::Handle h = e.handle;
        e.handle = {};
        h.destroy();
    }
    // Children of a stopped routine stop with it.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].dead && entries_[i].parent == id) Kill(i);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    int i = IndexOf(handle.id);
    if (i >= 0 && !entries_[i].dead) Kill(size_t(i));
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAllOwnedBy(ObjectId owner) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].dead && entries_[i].owner == owner) Kill(i);
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAllOnObject(ObjectId object) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].dead && entries_[i].object == object) Kill(i);
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].dead) Kill(i);
    if (depth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    int i = IndexOf(handle.id);
    return i >= 0 && !entries_[i].dead;
}

size_t RoutineScheduler::RunningCount() const {
    size_t n = 0;
    for (auto& e : entries_) n += e.dead ? 0 : 1;
    return n;
}

bool RoutineScheduler::Ready(const Entry& e, bool fixedPass) const {
    if (e.dead || e.running) return false;
    if (fixedPass) return e.wait == WaitKind::FixedUpdate;
    // The stamp also covers steps run by Start and by the fixed pass, so WaitForSeconds(0) still
    // takes a frame, and NextFrame awaited after a physics step skips this frame's pass.
    if (e.frame == frame_) return false;  // already ran this frame
    switch (e.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return now_ >= e.until;
        case WaitKind::SecondsRealtime: return nowReal_ >= e.until;
        case WaitKind::FixedUpdate: return false;
        case WaitKind::Until: {
            auto& pred = e.handle.promise().predicate;
            return !pred || pred();
        }
        case WaitKind::Routine: {
            // A child (parent link) resumes its parent itself; a handle wait polls.
            int ci = IndexOf(e.handle.promise().waitRoutine);
            // Also covers a routine that was stopped: Kill resumes nobody, so the waiter goes on
            // at a later frame pass.
            return ci < 0 || entries_[ci].dead;
        }
    }
    return false;
}

void RoutineScheduler::Pass(bool fixedPass) {
    // Entries started during the pass wait for the next one; nothing is erased until the end.
    ++depth_;
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up by index each turn, as an earlier resume may have stopped this routine or
        // moved the vector's storage.
        if (!Ready(entries_[i], fixedPass)) continue;
        Resume(i);
    }
    --depth_;
    if (needsCompact_ && depth_ == 0) Compact();
}

void RoutineScheduler::RunFramePass() { Pass(false); }
void RoutineScheduler::RunFixedPass() { Pass(true); }

void RoutineScheduler::Compact() {
    // Erasing keeps the remaining order, which IndexOf needs for its search.
    std::erase_if(entries_, [](const Entry& e) { return e.dead && !e.running; });
    needsCompact_ = false;
}

}  // namespace engine
