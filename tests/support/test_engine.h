#pragma once

#include <functional>
#include <optional>

#include "platform/core/ref.h"
#include "platform/engine.h"
#include "support/log_capture.h"
#include "support/sandbox.h"

namespace gravlin {

/// An engine in a sandbox, on a clock driven by hand. It can subscribe to events itself.
class TestEngine : public Trackable {
public:
    explicit TestEngine(EngineOptions options = {});

    Sandbox sandbox;
    LogCapture log;
    double frameSeconds = 0.02;  ///< one physics step a frame unless changed

    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// False if the condition still does not hold after `limitSeconds` of game time.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds);
    /// As `RunUntil` with the clock held to real time, for waiting on sockets and other processes.
    bool RunInRealTimeUntil(const std::function<bool()>& condition, double limitSeconds);
    /// Quits and starts again in the same sandbox, as a new process would.
    void Restart();
    void Draw() { engine->Draw(); }
    /// A frame as the game's own loop plays it, shown in the window when there is one.
    void PlayFrame() { engine->PlayFrame(frameSeconds); }

private:
    EngineOptions options;
    std::optional<Engine> engine;
};

}  // namespace gravlin
