#pragma once

#include <future>

#include "platform/scene/routine.h"

namespace gravlin {

template <class T>
bool IsReady(const std::future<T>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Waits for work on another thread without holding up the frame. Stopping the routine waits for the work to end.
template <class T>
RoutineOf<T> ResultOf(std::future<T> work) {
    co_await Until([&] { return IsReady(work); });
    co_return work.get();
}

}  // namespace gravlin
