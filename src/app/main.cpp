/*
 * Starts the program as a headless server or as the windowed game, depending on its arguments.
 * Either way an Engine is made first, content is set up on it, and the result of its run becomes
 * the exit code. A standard exception that reaches main is printed and gives 1.
 */
#include <cstdio>
#include <exception>
#include <random>

#include "content/content.h"
#include "multiplayer/server/server_command_line.h"
#include "multiplayer/server/server_entry_point.h"
#include "platform/engine.h"
#include "platform/os/deep_links.h"

namespace {

int RunServer(const std::vector<std::string>& arguments) {
    using namespace gravlin;
    Engine engine({.mode = EngineMode::Headless, .arguments = arguments, .randomSeed = std::random_device()()});
    RegisterContent();
    TavrimoIntegration::Network::ServerEntryPoint::Execute();
    return engine.Run();
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
/// The sanitized game's leak checker reads which reports from system libraries to pass over from the project's list.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" GRAVLIN_LEAK_SUPPRESSIONS;
}
#endif

int main(int argc, char** argv) try {
    using namespace gravlin;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto commandLine = TavrimoIntegration::Network::ServerCommandLine::Parse(arguments);
    // A request for help takes the server's path too, so it opens no window.
    if (commandLine.IsHeadless || commandLine.WantsHelp()) return RunServer(arguments);
    // If no running game takes the link, this one starts and receives it among its arguments.
    if (const auto link = DeepLinks::FindIn(arguments); link && DeepLinks::HandToRunningGame(*link)) return 0;

    Engine engine({.mode = EngineMode::Windowed, .arguments = arguments, .randomSeed = std::random_device()()});
    StartGame();
    return engine.Run();
} catch (const std::exception& error) {
    std::fprintf(stderr, "gravlin: %s\n", error.what());
    return 1;
}
