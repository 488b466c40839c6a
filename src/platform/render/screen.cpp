/*
 * Holds the screen's size and vertical sync choice in one shared state, and asks the current
 * graphics device for its memory.
 */
#include "platform/render/screen.h"

#include <algorithm>

#include "platform/core/global.h"
#include "platform/render/graphics.h"

namespace gravlin {
namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    bool vSync = true;
};

}  // namespace

int Screen::Width() {
    return Global<ScreenState>().width;
}

int Screen::Height() {
    return Global<ScreenState>().height;
}

void Screen::SetSize(int width, int height) {
    // Neither side drops below 1, so 0 by 720 is stored as 1 by 720 and an aspect ratio never
    // divides by zero.
    Global<ScreenState>().width = std::max(width, 1);
    Global<ScreenState>().height = std::max(height, 1);
}

bool Screen::VSync() {
    return Global<ScreenState>().vSync;
}

void Screen::SetVSync(bool enabled) {
    Global<ScreenState>().vSync = enabled;
}

int Screen::GraphicsMemory() {
    return Graphics::Current() ? Graphics::Current()->Memory() : 0;
}

}  // namespace gravlin
