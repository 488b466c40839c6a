#include "playtest/harness/playtest.h"

#include "content/content.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"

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

}  // namespace gravlin
