// Timed routines as C++20 coroutines. A routine is a member function returning Routine that
// awaits WaitForSeconds, WaitForSecondsRealtime, NextFrame, WaitForFixedUpdate, WaitUntil,
// WaitWhile or another routine. Routines are owned by a behaviour and resumed by the world's
// scheduler once per frame (after Update) or after each physics step.
//
// Coroutine lambdas must capture nothing and take parameters by value: a routine outlives the
// call that started it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;

enum class WaitKind : uint8_t {
    None,           // runnable at the next pass
    NextFrame,      // resume at the next frame's pass
    Seconds,        // scaled game time
    SecondsRealtime,
    FixedUpdate,    // after the next physics step
    Until,          // predicate true (checked each frame)
    Routine,        // another routine finished
};

// A handle to a running routine; empty when 0.
struct RoutineHandle {
    uint32_t id = 0;
    explicit operator bool() const noexcept { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double waitSeconds = 0;            // as requested by the awaitable
        std::function<bool()> predicate;   // Until (negated for WaitWhile by the awaitable)
        uint32_t waitRoutine = 0;          // Routine
        RoutineScheduler* scheduler = nullptr;
        uint32_t selfId = 0;
        std::exception_ptr exception;

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) noexcept : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() noexcept { return std::exchange(handle_, {}); }
    explicit operator bool() const noexcept { return bool(handle_); }

    // Awaiting a routine runs it as a child of the awaiting one: its first part runs at once, and
    // the parent resumes once it has finished. Stopping the parent stops the child.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && noexcept { return Awaiter{Release()}; }

private:
    void Reset() noexcept {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct SimpleWait {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = kind;
        h.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of scaled game time (frozen while the time scale is 0). At least one frame.
inline detail::SimpleWait WaitForSeconds(double seconds) { return {WaitKind::Seconds, seconds}; }
// Waits `seconds` of unscaled real time.
inline detail::SimpleWait WaitForSecondsRealtime(double seconds) { return {WaitKind::SecondsRealtime, seconds}; }
// Waits one frame, whatever the time scale.
inline detail::SimpleWait NextFrame() { return {WaitKind::NextFrame, 0}; }
// Waits for the end of the next physics step (none run while the time scale is 0).
inline detail::SimpleWait WaitForFixedUpdate() { return {WaitKind::FixedUpdate, 0}; }

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = WaitKind::Until;
        h.promise().predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

inline WaitUntil WaitWhile(std::function<bool()> predicate) {
    return WaitUntil{[p = std::move(predicate)] { return !p(); }};
}

// Waits for a routine started with StartCoroutine to end (finish or be stopped).
struct WaitForRoutine {
    RoutineHandle handle;
    bool await_ready() const noexcept { return !handle; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Routine;
        h.promise().waitRoutine = handle.id;
    }
    void await_resume() const noexcept {}
};
inline WaitForRoutine operator co_await(RoutineHandle h) noexcept { return WaitForRoutine{h}; }

}  // namespace engine
