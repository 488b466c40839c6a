#pragma once

#include "platform/render/image.h"
#include "playtest/harness/scenario.h"
#include "support/hands.h"
#include "support/test_engine.h"

namespace gravlin {

/// The real game in a sandbox, played through its input devices at 60 frames a second and drawn only for pictures.
class Playtest : public TestEngine {
public:
    /// Pictures go to `shotFolder`; with none they are drawn and dropped. A windowed one needs a display.
    explicit Playtest(std::filesystem::path shotFolder = {}, EngineMode mode = EngineMode::Offscreen);

    /// Starts the game as `gravlin` does and plays its first frame. After `Restart` it can be launched again.
    void Launch();
    /// Starts the game in another scene than its first.
    void LaunchInto(std::string_view sceneName);

    Hands hands{*this};

    /// Draws the present frame, saves it as `name`.png and returns it.
    Image Shot(std::string_view name);
    void Save(std::string_view name, const Image& picture) const;
    const std::filesystem::path& ShotFolder() const { return shotFolder; }
    /// Gives the screen another size, and plays a frame in it.
    void Resize(int width, int height);
    /// Saves the present frame at 2400×1080 and then at 1280×720, where it is left.
    void ShotInBothSizes(std::string_view name);

    /// Plays until that scene is the active one and its screens have slid in.
    void AwaitScene(std::string_view sceneName);
    /// Plays until the run-end screen shows and has settled.
    void AwaitRunEnd();

private:
    std::filesystem::path shotFolder;
};

}  // namespace gravlin
