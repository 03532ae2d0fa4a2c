#pragma once
// Routines: C++20 coroutines that the engine resumes. A routine is started by a component
// (its owner), runs its first segment at once, and is resumed when its wait is over.
// It stops when the owner's object is switched off or destroyed, or when stopped by hand.
// Once the owner is marked for destruction it is not resumed again. A routine that stops
// itself (or switches its owner off) runs on to its next co_await and ends there; its locals
// are destroyed then, as with every stopped routine.
//
//   engine::routine Door::Open() {
//       co_await engine::wait_seconds{1.0f};
//       while (!ready) co_await engine::next_frame{};
//   }
//   start_routine(Open());

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

enum class wait_kind { none, seconds, seconds_unscaled, frame, end_of_frame, until };

struct routine_wait {
    wait_kind kind = wait_kind::none;
    double value = 0;
    std::function<bool()> until;
};

class routine {
public:
    struct promise_type {
        routine_wait wait;
        routine get_return_object() { return routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        /// Logs and ends the routine; nothing propagates into the frame loop.
        void unhandled_exception() noexcept;
    };
    using coro = std::coroutine_handle<promise_type>;

    routine(routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    routine& operator=(routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    routine(const routine&) = delete;
    routine& operator=(const routine&) = delete;
    ~routine() {
        if (h_) h_.destroy();
    }
    /// Hands the coroutine frame over to the engine.
    coro release() { return std::exchange(h_, {}); }

private:
    explicit routine(coro h) : h_(h) {}
    coro h_;
};

namespace detail {
struct wait_base {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resume after `seconds` of scaled game time (stands still while the time scale is 0).
struct wait_seconds : detail::wait_base {
    float seconds;
    explicit wait_seconds(float s) : seconds(s) {}
    void await_suspend(routine::coro h) const noexcept { h.promise().wait = {wait_kind::seconds, seconds, {}}; }
};
/// Resume after `seconds` of real time, whatever the time scale.
struct wait_seconds_unscaled : detail::wait_base {
    float seconds;
    explicit wait_seconds_unscaled(float s) : seconds(s) {}
    void await_suspend(routine::coro h) const noexcept {
        h.promise().wait = {wait_kind::seconds_unscaled, seconds, {}};
    }
};
/// Resume in the next frame, after the frame updates.
struct next_frame : detail::wait_base {
    void await_suspend(routine::coro h) const noexcept { h.promise().wait = {wait_kind::frame, 0, {}}; }
};
/// Resume at the end of this frame, after the late updates.
struct end_of_frame : detail::wait_base {
    void await_suspend(routine::coro h) const noexcept { h.promise().wait = {wait_kind::end_of_frame, 0, {}}; }
};
/// Resume in the first later frame in which `pred` returns true.
struct wait_until : detail::wait_base {
    std::function<bool()> pred;
    explicit wait_until(std::function<bool()> p) : pred(std::move(p)) {}
    void await_suspend(routine::coro h) const { h.promise().wait = {wait_kind::until, 0, pred}; }
};

/// Names one started routine, for stop_routine. Zero is none.
struct routine_handle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
