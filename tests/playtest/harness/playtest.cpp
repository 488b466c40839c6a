/*
 * Wraps the test engine with what a scenario needs: starting the game, advancing it until
 * something shows, and taking pictures. Waits end with some extra running time, so that what
 * follows meets a settled screen.
 */
#include "playtest/harness/playtest.h"

#include <fmt/core.h>

#include "content/content.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"

namespace gravlin {
namespace {

constexpr double kSettle = 0.5;  ///< s for a screen to slide in

}  // namespace

Playtest::Playtest(std::filesystem::path shotFolder, EngineMode mode)
    : TestEngine({.mode = mode}), shotFolder(std::move(shotFolder)) {
    // A fixed step of a sixtieth of a second per frame.
    frameSeconds = 1.0 / 60;
}

void Playtest::Launch() {
    StartGame();
    RunFrames();
}

// Skips StartGame, so the content has to be registered here before a scene can be loaded.
void Playtest::LaunchInto(std::string_view sceneName) {
    RegisterContent();
    Expect(Scenes::Load(sceneName), "the scene to exist");
    RunFrames();
}

// Draws and checks the log even when there is no folder to save to, so a shot also tests
// rendering.
Image Playtest::Shot(std::string_view name) {
    Draw();
    Expect(!log.Has("[Graphics]"), "every shader and mesh to be usable");
    const Image picture = Graphics::Current()->ReadFrame();
    Save(name, picture);
    return picture;
}

void Playtest::Save(std::string_view name, const Image& picture) const {
    if (shotFolder.empty()) return;
    const Status saved = Files::Write(shotFolder / (std::string(name) + ".png"), picture.EncodePng());
    Expect(bool(saved), "the picture to be saved: " + saved.Error());
}

void Playtest::Resize(int width, int height) {
    Screen::SetSize(width, height);
    RunFrames();
}

void Playtest::ShotInBothSizes(std::string_view name) {
    // A shot called "menu" gives menu-2400x1080 and menu-1280x720, and the screen stays at the
    // second size afterwards.
    for (const auto& [width, height] : {std::pair{2400, 1080}, {1280, 720}}) {
        Resize(width, height);
        Shot(fmt::format("{}-{}x{}", name, width, height));
    }
}

void Playtest::AwaitScene(std::string_view sceneName) {
    Expect(RunUntil([sceneName] { return Scenes::ActiveName() == sceneName; }, 10),
           fmt::format("the scene {}", sceneName));
    RunFor(kSettle);
}

void Playtest::AwaitRunEnd() {
    Expect(RunUntil([] { return Hands::Sees("RunEndPanel"); }, 200), "the run to end");
    RunFor(2);
}

}  // namespace gravlin
