/*
 * Passes a component's changes of state to the shared scene graph, and its routines and delayed
 * calls to the shared scheduler. The two kinds of work carry different tags, so each can be
 * stopped without the other.
 */
#include "platform/scene/component.h"

#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_object.h"

namespace gravlin {
namespace {

using Kind = RoutineScheduler::Kind;

// Takes its arguments by value because the coroutine outlives the caller's statement and must own
// the callback until the wait ends.
Routine CallWhenOver(Wait (*wait)(double), double seconds, std::function<void()> call) {
    co_await wait(seconds);
    call();
}

}  // namespace

void Component::SetEnabled(bool value) {
    // The new value is stored before the graph refreshes, and setting the same value again does
    // nothing.
    if (std::exchange(enabled, value) != value) Global<SceneGraph>().Refresh({this});
}

void Component::Destroy() {
    Global<SceneGraph>().Condemn(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed) return {};
    if (!object->IsActive()) {
        Log::Warning("[Engine] A routine cannot start on the inactive object '{}'.", object->name);
        return {};
    }
    // Set before the start, because the routine runs at once up to its first wait and may itself
    // call StopAllRoutines, which does nothing without this flag.
    usedRoutines = true;
    return Global<RoutineScheduler>().Start(*this, std::move(routine), Kind::Routine);
}

void Component::StopAllRoutines() {
    if (usedRoutines) Global<RoutineScheduler>().StopAll(*this, Kind::Routine);
}

RoutineHandle Component::CallAfter(double seconds, std::function<void()> call) {
    usedRoutines = true;
    return Global<RoutineScheduler>().Start(*this, CallWhenOver(Seconds, seconds, std::move(call)), Kind::DelayedCall);
}

RoutineHandle Component::CallAfterReal(double seconds, std::function<void()> call) {
    usedRoutines = true;
    return Global<RoutineScheduler>().Start(*this, CallWhenOver(RealSeconds, seconds, std::move(call)),
                                            Kind::DelayedCall);
}

void Component::CancelDelayedCalls() {
    if (usedRoutines) Global<RoutineScheduler>().StopAll(*this, Kind::DelayedCall);
}

}  // namespace gravlin
