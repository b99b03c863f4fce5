// A routine that runs across frames, written as a C++20 coroutine:
//
//     TimedRoutine LevelMenu::LevelCompletedCorutine() {
//         ...; co_await WaitForSeconds(2.5f); ...; co_await NextFrame(); ...
//     }
//     StartRoutine(LevelCompletedCorutine());
//
// Its first step runs inside StartRoutine; only the scheduler resumes it
// afterwards, and no wait ends in the frame in which it began. The routine
// belongs to the component that started it.
#pragma once

#include <exception>
#include <utility>

#include "platform/Coroutine.h"

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
};

class [[nodiscard]] TimedRoutine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr failure;

        TimedRoutine get_return_object() { return TimedRoutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // Suspended until started, so that the starter decides where the
        // first step runs; kept after the end so the scheduler sees it finish.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept { }
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    TimedRoutine() = default;
    TimedRoutine(TimedRoutine&& other) noexcept
        : handle_(std::exchange(other.handle_, {}))
    {
    }
    TimedRoutine& operator=(TimedRoutine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    TimedRoutine(const TimedRoutine&) = delete;
    TimedRoutine& operator=(const TimedRoutine&) = delete;
    ~TimedRoutine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // The scheduler takes the coroutine over; only it resumes or destroys it.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit TimedRoutine(Handle handle)
        : handle_(handle)
    {
    }
    void Reset()
    {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

// The four waits. Each records itself in the routine's promise and suspends.
struct RoutineAwaiter {
    RoutineWait wait;

    bool await_ready() const noexcept { return false; }
    void await_suspend(TimedRoutine::Handle handle) const noexcept { handle.promise().wait = wait; }
    void await_resume() const noexcept { }
};

inline RoutineAwaiter WaitForSeconds(double gameSeconds) { return {{WaitKind::GameSeconds, gameSeconds}}; }
inline RoutineAwaiter WaitForRealSeconds(double realSeconds) { return {{WaitKind::RealSeconds, realSeconds}}; }
inline RoutineAwaiter NextFrame() { return {{WaitKind::NextFrame, 0}}; }
inline RoutineAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame, 0}}; }
