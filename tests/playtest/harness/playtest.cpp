#include "playtest/harness/playtest.h"

#include "content/content.h"
#include "platform/scene/scenes.h"

namespace gravlin {

Playtest::Playtest(std::filesystem::path shotFolder)
    : TestEngine({.mode = EngineMode::Offscreen}), shotFolder(std::move(shotFolder)) {
    frameSeconds = 1.0 / 60;
}

void Playtest::Launch() {
    StartGame();
    RunFrames();
}

void Playtest::LaunchInto(std::string_view sceneName) {
    RegisterContent();
    Expect(Scenes::Load(sceneName), "the scene to exist");
    RunFrames();
}

}  // namespace gravlin
