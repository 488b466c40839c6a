/*
 * Makes the waits that a routine suspends on, and lets a handle ask after its routine or stop it.
 * Beginning a wait writes its phase and condition into the run, where the scheduler reads them to
 * decide whom to resume.
 */
#include "platform/scene/routine.h"

#include "platform/core/global.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/time.h"

namespace gravlin {
namespace {

Wait UntilClockReads(double (*clock)(), double seconds) {
    // Frames that add up to exactly the delay must not miss it by a rounding error.
    constexpr double kTolerance = 1e-5;
    // The due time is fixed when the wait is made, not when it is awaited. With the clock at 10
    // and a delay of 0.5, it is due from 10.49999 on.
    return Wait(RoutinePhase::Frame, [clock, due = clock() + seconds - kTolerance] { return clock() >= due; });
}

}  // namespace

// The frame number noted here keeps the scheduler from resuming the routine in the Frame phase of
// the frame in which it suspended.
void Wait::Begin(detail::RoutineRun& run) {
    run.phase = phase;
    run.isDue = isDue;
    run.waitingSinceFrame = Time::FrameCount();
}

Wait NextFrame() {
    return Wait(RoutinePhase::Frame);
}
Wait Seconds(double seconds) {
    return UntilClockReads(Time::Now, seconds);
}
Wait RealSeconds(double seconds) {
    return UntilClockReads(Time::RealNow, seconds);
}
Wait NextPhysicsStep() {
    return Wait(RoutinePhase::PhysicsStep);
}
Wait EndOfFrame() {
    return Wait(RoutinePhase::EndOfFrame);
}

Wait Until(std::function<bool()> condition) {
    // Asked before the condition is moved from. A true answer makes `await_ready` true, so the
    // routine runs on without suspending.
    const bool holds = condition();
    return Wait(RoutinePhase::Frame, std::move(condition), holds);
}

bool RoutineHandle::IsRunning() const {
    const auto live = run.lock();
    return live && !live->stopped;
}

void RoutineHandle::Stop() {
    if (const auto live = run.lock()) Global<RoutineScheduler>().Stop(*live);
}

}  // namespace gravlin
