#pragma once

#include <SDL.h>

#include "platform/sdl/SdlHandles.h"

namespace fm::test {

// A software renderer drawing into a plain surface: no window and no video driver needed.
class SdlTestTarget {
public:
    SdlTestTarget(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr) {}

    SDL_Color Pixel(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface->pixels) +
                        static_cast<ptrdiff_t>(y) * surface->pitch + static_cast<ptrdiff_t>(x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    SurfacePtr surface;
    RendererPtr renderer;
};

} // namespace fm::test
