/*
 * Draws each frame into a window or an offscreen context, whichever the constructor made. That
 * target is created before the graphics and, by member order, destroyed after them. A hidden
 * window skips the whole frame.
 */
#include "platform/display.h"

#include "platform/render/screen.h"
#include "platform/ui/ui.h"

namespace gravlin {

Display::Display(Graphics::Output output) {
    if (output == Graphics::Output::Window) {
        window.emplace("Gravlin", Screen::Width(), Screen::Height());
    } else {
        offscreen.emplace();
    }
    graphics.emplace(output);
}

void Display::PollEvents() {
    if (window) window->PollEvents();
}

void Display::Draw() {
    if (window && !window->IsShown()) return;
    Ui::Paint(overlay);
    graphics->DrawFrame(overlay);
    overlay.Clear();
    if (window) window->Present();
}

}  // namespace gravlin
