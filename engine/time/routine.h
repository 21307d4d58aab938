#pragma once
// Routines: C++20 coroutines that the frame loop resumes after a wait.
//
//   Routine Payout() {
//       co_await Wait{1};            // 1 s of scaled time (never passes at time scale 0)
//       co_await WaitRealtime{0.5};  // 0.5 s of real time
//       co_await NextFrame{};        // the next frame, at any time scale
//       co_await WaitUntil{[&] { return ready; }};  // checked once per frame
//   }
//   StartRoutine("Payout", Payout());
//
// A wait resumes in the routine pass of the first frame after it has passed, never in the frame
// it started. A routine ends with its component: destroying or deactivating the node stops it.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct Wait {
    float seconds;
};
struct WaitRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

// What a suspended routine waits for, as it asked.
struct RoutineWait {
    enum class Kind { kFrame, kScaled, kRealtime, kUntil };
    Kind kind = Kind::kFrame;
    float seconds = 0;
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait w) {
            wait = {RoutineWait::Kind::kScaled, w.seconds, {}};
            return {};
        }
        std::suspend_always await_transform(WaitRealtime w) {
            wait = {RoutineWait::Kind::kRealtime, w.seconds, {}};
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            wait = {RoutineWait::Kind::kFrame, 0, {}};
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            wait = {RoutineWait::Kind::kUntil, 0, std::move(w.condition)};
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }  // the runner takes the frame

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace engine
