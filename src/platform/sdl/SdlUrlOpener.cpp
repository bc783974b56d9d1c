/*
 * Copies the link into a string for SDL's null-terminated argument; a failed open is only logged.
 */
#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>
#include <string>

#include "engine/system/DebugLog.h"

namespace fm {

void SdlUrlOpener::Open(std::string_view url) {
    std::string link(url);
    if (SDL_OpenURL(link.c_str()) != 0) _log.LogWarning("cannot open " + link + ": " + SDL_GetError());
}

} // namespace fm
