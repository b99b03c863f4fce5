// A script step that runs across frames: a coroutine that suspends whenever
// it needs the game to run a frame and ends with a problem or nothing. A step
// awaits the steps it is made of (a drag its press, moves and release) and
// ScriptPlayer::Frame(); whoever drives the player runs the frames between.
//
// Await into a variable, then test it: GCC 12 runs a co_await that stands in
// a loop's condition or on the right of && once too often.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "platform/Coroutine.h"

// What went wrong when a step played; nothing when it did what it should.
using ScriptProblem = std::optional<std::string>;

class [[nodiscard]] FrameTask {
public:
    struct promise_type {
        ScriptProblem result;
        std::exception_ptr error;
        // Who awaits this step; nobody (the driver) for the whole script.
        std::coroutine_handle<> continuation = std::noop_coroutine();

        FrameTask get_return_object() { return FrameTask(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Resume {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept
            {
                return done.promise().continuation;
            }
            void await_resume() noexcept { }
        };
        Resume final_suspend() noexcept { return {}; }
        void return_value(ScriptProblem problem) { result = std::move(problem); }
        void unhandled_exception() { error = std::current_exception(); }
    };

    FrameTask(FrameTask&& other) noexcept
        : handle_(std::exchange(other.handle_, {}))
    {
    }
    FrameTask& operator=(FrameTask&& other) noexcept
    {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    FrameTask(const FrameTask&) = delete;
    FrameTask& operator=(const FrameTask&) = delete;
    // A step dropped half-way (a replay stopped) ends with everything it awaits.
    ~FrameTask() { Destroy(); }

    // co_await step: runs it inside the awaiting step, frames and all.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    ScriptProblem await_resume() { return TakeResult(); }

    // For the driver of a whole script.
    std::coroutine_handle<> Handle() const { return handle_; }
    bool Done() const { return !handle_ || handle_.done(); }
    ScriptProblem TakeResult()
    {
        if (handle_.promise().error)
            std::rethrow_exception(handle_.promise().error);
        return std::move(handle_.promise().result);
    }

private:
    explicit FrameTask(std::coroutine_handle<promise_type> handle)
        : handle_(handle)
    {
    }
    void Destroy()
    {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }

    std::coroutine_handle<promise_type> handle_;
};
