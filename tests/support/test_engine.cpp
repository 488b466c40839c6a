/*
 * Drives an engine by fixed steps of game time; the waits all advance it through RunFrames.
 */
#include "support/test_engine.h"

#include <chrono>
#include <thread>

#include "platform/core/math.h"

namespace gravlin {

TestEngine::TestEngine(EngineOptions options) : options(std::move(options)) {
    Restart();
}

void TestEngine::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->Tick(frameSeconds);
}

void TestEngine::RunFor(double seconds) {
    RunFrames(RoundToInt(seconds / frameSeconds));
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame and after each one: 1 s at 0.02 s a frame
    // allows 50 frames and 51 tests.
    for (int left = RoundToInt(limitSeconds / frameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

bool TestEngine::RunInRealTimeUntil(const std::function<bool()>& condition, double limitSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
    Clock::time_point due = Clock::now();
    const auto holdsElseWait = [&] {
        if (condition()) return true;
        // The due time advances from the last one, not from now, so shorter sleeps make up for a
        // slow frame.
        std::this_thread::sleep_until(due += frame);
        return false;
    };
    return RunUntil(holdsElseWait, limitSeconds);
}

void TestEngine::Restart() {
    engine.emplace(options);
}

}  // namespace gravlin
