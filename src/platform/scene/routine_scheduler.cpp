/*
 * Runs each started routine at once up to its first wait, then resumes it whenever its phase comes
 * round and its condition holds. Stopping marks an entry and destroys its coroutine, while the
 * entry itself stays listed until the end of the next `Resume`.
 */
#include "platform/scene/routine_scheduler.h"

#include "platform/scene/component.h"
#include "platform/scene/guarded.h"
#include "platform/scene/time.h"

namespace gravlin {

struct RoutineScheduler::Entry : detail::RoutineRun {
    const Component* owner = nullptr;  ///< outlives the routine: a component's routines stop before it goes
    Kind kind = Kind::Routine;
    std::optional<Routine> routine;
    bool executing = false;
};

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine, Kind kind) {
    const auto entry = std::make_shared<Entry>();
    entry->owner = &owner;
    entry->kind = kind;
    entry->innermost = routine.coroutine;
    // Must be set before the first resume, because waits and nested routines reach the run through
    // the promise.
    routine.coroutine.promise().run = entry.get();
    entry->routine.emplace(std::move(routine));
    entries.push_back(entry);
    Advance(*entry);
    return RoutineHandle(entry);
}

void RoutineScheduler::Stop(detail::RoutineRun& run) {
    auto& entry = static_cast<Entry&>(run);
    if (std::exchange(entry.stopped, true)) return;
    // A routine that is executing cannot have its frame destroyed under it, so `Advance` does that
    // once control is back. Destroying the outermost frame also destroys the routines that it
    // awaits.
    if (!entry.executing) entry.routine.reset();
}

void RoutineScheduler::StopAll(const Component& owner, Kind kind) {
    for (size_t i = 0, count = entries.size(); i < count; ++i)
        if (entries[i]->owner == &owner && entries[i]->kind == kind) Stop(*entries[i]);
}

void RoutineScheduler::Resume(RoutinePhase phase) {
    // The count is taken beforehand, so routines started during this pass are not visited in it.
    // Indexing stays valid when they make the vector grow.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        Entry& entry = *entries[i];
        if (entry.stopped || entry.phase != phase || entry.owner->IsDestroyed()) continue;
        if (phase == RoutinePhase::Frame && entry.waitingSinceFrame == Time::FrameCount()) continue;
        // The condition is foreign code and may stop this very routine, so the mark is read again
        // after it.
        if ((!entry.isDue || entry.isDue()) && !entry.stopped) Advance(entry);
    }
    std::erase_if(entries, [](const auto& entry) { return entry->stopped; });
}

void RoutineScheduler::Advance(Entry& entry) {
    entry.executing = true;
    entry.innermost.resume();
    entry.executing = false;
    if (entry.routine->coroutine.done()) {
        entry.stopped = true;
        // Rethrows the exception that the routine ended with, if there was one.
        Guarded([&] { entry.routine->await_resume(); });
    }
    if (entry.stopped) entry.routine.reset();
}

}  // namespace gravlin
