#pragma once

#include <optional>

#include "platform/os/offscreen_context.h"
#include "platform/os/window.h"
#include "platform/render/graphics.h"
#include "platform/render/overlay.h"

namespace gravlin {

/// Where the engine's frames go: a window, or a picture in memory.
class Display {
public:
    explicit Display(Graphics::Output output);

    void PollEvents();
    void Draw();

private:
    std::optional<Window> window;
    std::optional<OffscreenContext> offscreen;
    std::optional<Graphics> graphics;
    OverlayList overlay;
};

}  // namespace gravlin
