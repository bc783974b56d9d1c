#pragma once

#include <coroutine>
#include <utility>

namespace fm {

// A timed routine: a coroutine owned by a component and resumed by the scene once per frame, after
// the per-frame hooks. It waits with `co_await wait_seconds(s)` (scaled game time) or
// `co_await next_frame()`, and stops when its owner's object is deactivated.
class Routine {
public:
    struct promise_type {
        enum class Wait { None, NextFrame, Seconds };
        Wait wait = Wait::None;
        float remaining = 0.0f;
        long suspendedFrame = 0;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    Handle Release() { return std::exchange(_handle, {}); }

private:
    Handle _handle;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Seconds;
        h.promise().remaining = seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::NextFrame;
    }
    void await_resume() const noexcept {}
};

inline WaitSeconds wait_seconds(float seconds) {
    return {seconds};
}
inline NextFrame next_frame() {
    return {};
}

} // namespace fm
