// Runs the routines of one world: starts them, resumes them when their wait is over, and stops
// them by handle, by owner or by object.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Clocks the waits are measured against; the world sets them at the start of each frame.
    void SetClocks(double scaledTime, double realTime, uint64_t frame) {
        now_ = scaledTime;
        nowReal_ = realTime;
        frame_ = frame;
    }

    // Runs the routine's first part at once; returns an empty handle when it finished right away.
    RoutineHandle Start(Routine routine, ObjectId owner, ObjectId ownerObject);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(ObjectId owner);
    void StopAllOnObject(ObjectId object);
    void StopAll();

    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    // The frame's pass (after Update) and the pass after each physics step.
    void RunFramePass();
    void RunFixedPass();

    // Called by Routine::Awaiter: starts a child of `parent`; false when it finished at once.
    bool StartChild(Routine::Handle parent, Routine::Handle child);

private:
    struct Entry {
        uint32_t id = 0;
        uint32_t parent = 0;     // routine awaiting this one as its child, or 0
        Routine::Handle handle;
        ObjectId owner;          // the behaviour
        ObjectId object;         // its game object
        WaitKind wait = WaitKind::None;
        double until = 0;
        uint64_t frame = 0;      // frame of the last resume (a routine runs at most once a pass)
        bool running = false;
        bool dead = false;
    };

    int IndexOf(uint32_t id) const;
    uint32_t Add(Routine::Handle h, ObjectId owner, ObjectId object, uint32_t parent);
    void Resume(size_t index);
    void Finish(size_t index);
    void Kill(size_t index);
    bool Ready(const Entry& e, bool fixedPass) const;
    void Pass(bool fixedPass);
    void Compact();

    std::vector<Entry> entries_;
    uint32_t nextId_ = 1;
    int depth_ = 0;
    bool needsCompact_ = false;
    double now_ = 0, nowReal_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace engine
