#include "platform/os/window.h"

#include <SDL.h>
#include <fmt/core.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <stdexcept>

#include "platform/application.h"
#include "platform/core/global.h"
#include "platform/input/input.h"
#include "platform/os/device_events.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_graph.h"

// Last, since they define names such as None as macros.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace gravlin {
namespace {

constexpr int kSmallestWidth = 640, kSmallestHeight = 360;

int64_t framesPresented = 0;

/// The X window that the game shows, and its display's connection, while it has one there.
::Window shownWindow = 0;
::Display* shownDisplay = nullptr;
bool shownWindowGone = false;
XErrorHandler otherErrors = nullptr;

/// A window that goes from outside, as a tool or a desktop that closes it without asking has it go, is gone before the
/// game hears of it. The game then quits as it does when the player closes the window, saving what it saves and fading
/// its sound, instead of stopping mid-frame; and it draws no more, since the GL driver takes the size of a window that
/// is not there for one it cannot draw into.
void LoseShownWindow() {
    shownWindowGone = true;
    Application::Quit();
}

/// Xlib ends the process at an error that it has no handler for, such as those of calls on a window that has gone.
int OnXError(::Display* display, XErrorEvent* error) {
    const bool onGoneWindow = (error->error_code == BadWindow || error->error_code == BadDrawable) &&
                              shownWindow != 0 && error->resourceid == shownWindow;
    if (!onGoneWindow) return otherErrors ? otherErrors(display, error) : 0;
    LoseShownWindow();
    return 0;
}

/// SDL falls back on these when it finds no display, and nobody could see the game.
bool IsInvisible(std::string_view videoDriver) {
    return videoDriver == "offscreen" || videoDriver == "dummy";
}

}  // namespace

Window::Session::Session() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Asked for a display that is not there, the other drivers print complaints of their own.
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!hasDisplay || SDL_Init(SDL_INIT_VIDEO) != 0 || IsInvisible(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
    // The game is playable without gamepads, so a failure here is not one.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Window::Session::~Session() {
#if defined(__SANITIZE_ADDRESS__)
    // The window goes last, so the game has let go of all it held. SDL_Quit unloads the GL driver and the bus library,
    // and what they still kept would look leaked to a check at exit; it is checked here, while they are loaded.
    __lsan_do_leak_check();
#endif
    // The errors of the last calls on a window that is gone are heard here, as SDL puts back the handler that it found
    // before it closes the display.
    if (shownDisplay) XSync(shownDisplay, False);
    // Quitting, SDL would let go of a window that is gone and of its GL context, which the constructor keeps from it.
    if (!shownWindowGone) SDL_Quit();
    shownWindow = 0;
    shownDisplay = nullptr;
}

// A GL driver that lets go of a window that is gone reads the window's size from nowhere and may crash on it, so a
// window that is gone, and its context, are left to go with the process.
Window::Window(const char* title, int width, int height)
    : window(nullptr, [](SDL_Window* gone) { shownWindowGone ? void() : SDL_DestroyWindow(gone); }),
      context(nullptr, [](void* gone) { shownWindowGone ? void() : SDL_GL_DeleteContext(gone); }) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window.get(), &system) && system.subsystem == SDL_SYSWM_X11) {
        shownWindow = system.info.x11.window;
        shownDisplay = system.info.x11.display;
        shownWindowGone = false;
        otherErrors = XSetErrorHandler(OnXError);
        // A display that cuts the game's connection has closed the window too; Xlib ends the process then unless both
        // of these return.
        XSetIOErrorHandler([](::Display*) { return 0; });
        XSetIOErrorExitHandler(
            shownDisplay, [](::Display*, void*) { LoseShownWindow(); }, nullptr);
    }
    Input::Post(TouchScreenEvent{HasTouchScreen()});
    PollEvents();
}

void Window::PollEvents() {
    // Before SDL takes the events, since it passes over the one that tells of the window's going.
    IsShown();
    int width = 0, height = 0, widthInPoints = 0;
    SDL_PumpEvents();
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    SDL_GetWindowSize(window.get(), &widthInPoints, nullptr);
    Screen::SetSize(width, height);

    for (SDL_Event event; SDL_PollEvent(&event);) {
        PostDeviceEvent(event, static_cast<float>(width) / std::max(widthInPoints, 1));
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type != SDL_WINDOWEVENT) continue;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Global<SceneGraph>().NotifyFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            Input::Post(FocusLostEvent{});
            Global<SceneGraph>().NotifyFocus(false);
        }
    }
    FollowWishes();
}

void Window::FollowWishes() {
    if (Input::IsCursorLocked() != SDL_GetRelativeMouseMode())
        SDL_SetRelativeMouseMode(SDL_bool(Input::IsCursorLocked()));
    SDL_ShowCursor(Input::IsCursorVisible());
    if (Input::WantsText() != SDL_IsTextInputActive()) Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    if (std::exchange(swapInterval, Screen::VSync()) != Screen::VSync()) SDL_GL_SetSwapInterval(swapInterval);
}

bool Window::IsShown() {
    if (shownDisplay && !shownWindowGone) {
        // Hears the errors of calls on the window so far, and has the display's events read.
        XSync(shownDisplay, False);
        XEvent gone;
        if (XCheckTypedWindowEvent(shownDisplay, shownWindow, DestroyNotify, &gone)) LoseShownWindow();
    }
    return !shownWindowGone;
}

void Window::Present() {
    if (shownWindowGone) return;
    SDL_GL_SwapWindow(window.get());
    ++framesPresented;
}

int64_t Window::FramesPresented() {
    return framesPresented;
}

}  // namespace gravlin
