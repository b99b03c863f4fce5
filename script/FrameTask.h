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
        std::coroutine_handle<> continuation;
        // True while the step runs from inside its awaiter's co_await: when
        // it ends there, the awaiter simply goes on. The steps hand control
        // back by plain calls, not by transfer at the end of a call, which
        // the browser build's WebAssembly cannot do; the stack still holds no
        // more than the steps' nesting, however many steps end at once.
        bool runningInline = false;

        FrameTask get_return_object() { return FrameTask(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Resume {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> done) noexcept
            {
                promise_type& promise = done.promise();
                // The awaiter may end this step's frame: nothing here is touched after.
                if (!promise.runningInline && promise.continuation)
                    promise.continuation.resume();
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
    // Runs the step at once; the awaiting step stays suspended only if the
    // step waits for a frame, and is resumed when it ends.
    bool await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        promise_type& promise = handle_.promise();
        promise.continuation = awaiting;
        promise.runningInline = true;
        handle_.resume();
        promise.runningInline = false;
        return !handle_.done();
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
