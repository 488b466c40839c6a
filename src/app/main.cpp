#include <cstdio>
#include <exception>
#include <random>

#include "content/content.h"
#include "platform/engine.h"

int main(int argc, char** argv) try {
    using namespace gravlin;
    Engine engine(
        {.mode = EngineMode::Windowed, .arguments = {argv + 1, argv + argc}, .randomSeed = std::random_device()()});
    StartGame();
    return engine.Run();
} catch (const std::exception& error) {
    std::fprintf(stderr, "gravlin: %s\n", error.what());
    return 1;
}
