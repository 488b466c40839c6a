#include <cstdio>
#include <exception>
#include <random>

#include "content/content.h"
#include "platform/engine.h"
#include "platform/os/deep_links.h"

int main(int argc, char** argv) try {
    using namespace gravlin;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto link = DeepLinks::FindIn(arguments); link && DeepLinks::HandToRunningGame(*link)) return 0;

    Engine engine({.mode = EngineMode::Windowed, .arguments = arguments, .randomSeed = std::random_device()()});
    StartGame();
    return engine.Run();
} catch (const std::exception& error) {
    std::fprintf(stderr, "gravlin: %s\n", error.what());
    return 1;
}
