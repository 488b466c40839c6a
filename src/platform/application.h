#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gravlin {

enum class EngineMode {
    Windowed,   ///< the game as a player has it
    Offscreen,  ///< the whole game, drawn on request and without a display: playtests and benchmarks
    Undrawn,    ///< a player's game with no graphics context or sound device: unit tests
    Headless,   ///< the dedicated server, which builds nothing that only a player would see or hear
};

/// What game code may ask of, and say to, the running program.
struct Application {
    static constexpr std::string_view kVersion = "1.0.0";

    EngineMode mode = EngineMode::Undrawn;
    std::vector<std::string> arguments;  ///< the command line after the program's name
    int targetFrameRate = 0;             ///< frames a second; 0 or less: no cap
    bool quitRequested = false;
    int exitCode = 0;

    static Application& Current();
    static bool IsHeadless() { return Current().mode == EngineMode::Headless; }
    /// Ends the program after this frame.
    static void Quit(int exitCode = 0);
};

}  // namespace gravlin
