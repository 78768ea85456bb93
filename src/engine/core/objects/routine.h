#pragma once

#include <coroutine>
#include <utility>

/// What a routine can `co_await`.
struct Wait {
    enum class Until { NextFrame, EndOfFrame };

    Until until = Until::NextFrame;
    float seconds = 0;

    static Wait nextFrame() { return {}; }
    /// The first later frame by which that much frame time has passed.
    static Wait forSeconds(float seconds) { return {Until::NextFrame, seconds}; }
    /// Just after this frame has been drawn.
    static Wait endOfFrame() { return {Until::EndOfFrame}; }
};

/// Work spread over frames: a coroutine that a component starts with `run`. Pass it its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next)
        {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine()
    {
        if (handle_)
            handle_.destroy();
    }

    /// Runs up to the next wait and returns it; null once the routine has ended.
    const Wait* resume();

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Names a running routine; 0 is none.
using RoutineId = int;
