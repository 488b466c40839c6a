#pragma once

#include <cstdint>
#include <memory>

struct SDL_Window;

namespace gravlin {

/// The game's resizable window, with an OpenGL ES 3 context that is current while it lives.
class Window {
public:
    /// Throws std::runtime_error, with a line fit to show, without a display or OpenGL ES 3.
    Window(const char* title, int width, int height);

    /// Hands what the devices have done to Input, and the window's size and focus to the game.
    void PollEvents();
    /// False once the window has gone from its display, as one closed from outside without asking goes: the game is
    /// then quitting, and nothing can be drawn into the window.
    bool IsShown();
    /// Shows the frame just drawn.
    void Present();
    /// Frames shown by any window of this process.
    static int64_t FramesPresented();

private:
    struct Session {
        Session();
        ~Session();
    };

    void FollowWishes();

    Session session;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    int swapInterval = -1;
};

}  // namespace gravlin
