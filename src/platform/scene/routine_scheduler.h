#pragma once

#include <memory>
#include <vector>

#include "platform/scene/routine.h"

namespace gravlin {

class Component;

/// Owns every started routine and resumes those that are due, in the order of their starting.
class RoutineScheduler {
public:
    enum class Kind { Routine, DelayedCall };

    RoutineHandle Start(const Component& owner, Routine routine, Kind kind);
    void Stop(detail::RoutineRun& run);
    void StopAll(const Component& owner, Kind kind);
    void Resume(RoutinePhase phase);

private:
    struct Entry;
    static void Advance(Entry& entry);

    std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace gravlin
