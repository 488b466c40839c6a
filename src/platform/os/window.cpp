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

namespace gravlin {
namespace {

constexpr int kSmallestWidth = 640, kSmallestHeight = 360;

int64_t framesPresented = 0;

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
    SDL_Quit();
}

Window::Window(const char* title, int width, int height)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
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
    Input::Post(TouchScreenEvent{HasTouchScreen()});
    PollEvents();
}

void Window::PollEvents() {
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

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
    ++framesPresented;
}

int64_t Window::FramesPresented() {
    return framesPresented;
}

}  // namespace gravlin
