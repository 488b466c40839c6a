#pragma once

// Timed routines: coroutines that a component starts and the engine resumes.
//
//     Routine Door::Open(float delay) {     // arguments by value: the routine outlives the call
//         co_await Seconds(delay);
//         co_await Swing();                 // another routine; a `RoutineOf<T>` gives its value
//     }
//
// Stopping a routine destroys its locals, which is how a request that it waits for is cancelled.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace gravlin {

/// The moments of a frame at which routines resume.
enum class RoutinePhase { PhysicsStep, Frame, EndOfFrame };

namespace detail {

/// One started routine together with the routines that it is inside of.
struct RoutineRun {
    std::coroutine_handle<> innermost;
    RoutinePhase phase = RoutinePhase::Frame;
    int64_t waitingSinceFrame = 0;
    std::function<bool()> isDue;  ///< none: due at the next such phase
    bool stopped = false;

    std::coroutine_handle<> ContinueIn(std::coroutine_handle<> next) {
        innermost = next;
        return stopped ? std::noop_coroutine() : next;
    }
};

struct PromiseBase {
    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr exception;

    struct ReturnToCaller : std::suspend_always {
        const PromiseBase& promise;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
            return promise.caller ? promise.run->ContinueIn(promise.caller) : std::noop_coroutine();
        }
    };

    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {{}, *this}; }
    void unhandled_exception() { exception = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// A routine that ends with a value. It does nothing until it is started or awaited.
template <class T>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : detail::Promise<T> {
        RoutineOf get_return_object() { return RoutineOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    RoutineOf(RoutineOf&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~RoutineOf() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return false; }

    template <class CallerPromise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<CallerPromise> caller) {
        coroutine.promise().caller = caller;
        coroutine.promise().run = caller.promise().run;
        return coroutine.promise().run->ContinueIn(coroutine);
    }

    T await_resume() {
        if (coroutine.promise().exception) std::rethrow_exception(coroutine.promise().exception);
        return coroutine.promise().Take();
    }

private:
    friend class RoutineScheduler;
    explicit RoutineOf(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

using Routine = RoutineOf<void>;

/// Something to `co_await`; made by the functions below.
class [[nodiscard]] Wait : public std::suspend_always {
public:
    explicit Wait(RoutinePhase phase, std::function<bool()> isDue = {}, bool over = false)
        : phase(phase), isDue(std::move(isDue)), over(over) {}

    bool await_ready() const { return over; }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Begin(*routine.promise().run);
    }

private:
    void Begin(detail::RoutineRun& run);

    RoutinePhase phase;
    std::function<bool()> isDue;
    bool over;
};

/// These three wait for at least the next frame.
Wait NextFrame();
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
Wait NextPhysicsStep();
Wait EndOfFrame();
/// Asks once a frame, and does not wait at all if the condition holds already. Capture by reference.
Wait Until(std::function<bool()> condition);

/// Names a started routine or delayed call. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next `co_await`.
    void Stop();

private:
    std::weak_ptr<detail::RoutineRun> run;
};

}  // namespace gravlin
