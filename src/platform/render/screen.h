#pragma once

#include "platform/core/math.h"

namespace gravlin {

/// The surface that the player sees: the window, or the picture that stands in for one.
struct Screen {
    /// Pixels; 1280 by 720 until a window or a test says otherwise.
    static int Width();
    static int Height();
    static Vec2 Size() { return Vec2(Width(), Height()); }
    static void SetSize(int width, int height);

    static bool VSync();
    static void SetVSync(bool enabled);

    /// MB; 0 when there is no GPU or its driver does not say.
    static int GraphicsMemory();
};

}  // namespace gravlin
