#pragma once

#include <cstdint>
#include <memory>

#include "platform/application.h"

namespace gravlin {

class Display;

struct EngineOptions {
    EngineMode mode = EngineMode::Undrawn;
    std::vector<std::string> arguments;
    int width = 1280;
    int height = 720;
    uint64_t randomSeed = 1;
};

/// The main loop and the lifetime of everything in it. One exists at a time; its end leaves the process as it was.
class Engine {
public:
    /// Throws `std::runtime_error`, with one line for the player, when the mode's display or graphics cannot be had.
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    ~Engine();

    /// Plays on the real clock until the game quits or the process is told to end; returns the exit code.
    int Run();

    /// One whole frame as `Run` plays it: the devices read, the game moved on by `realSeconds`, the picture shown.
    void PlayFrame(double realSeconds);
    /// One frame on a clock driven by hand, without drawing.
    void Tick(double realSeconds);
    void Draw();

private:
    void StepPhysics();

    std::unique_ptr<Display> display;  ///< none in a mode that draws nothing
};

}  // namespace gravlin
