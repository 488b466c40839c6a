/*
 * Passes text to SDL's clipboard once video is initialised, and turns SDL errors into a Failure.
 */
#include "platform/os/clipboard.h"

#include <SDL.h>

namespace gravlin::Clipboard {

Status Copy(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return Failure{"there is no desktop to copy to"};
    if (SDL_SetClipboardText(text.c_str()) != 0) return Failure{SDL_GetError()};
    return {};
}

}  // namespace gravlin::Clipboard
