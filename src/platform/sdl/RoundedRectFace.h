#pragma once

#include <SDL.h>

#include "platform/sdl/SdlHandles.h"

namespace fm {

// A plain interface face: a rectangle of `width` × `height` pixels with corners rounded by `radius`, a border
// `border` pixels wide inside its edge (none when the border colour is clear) and the fill within. The
// picture has a pixel of fading edge on every side, which smooths the curves, so it is two pixels wider and
// higher than the rectangle; null when there is nothing to see.
SurfacePtr RasteriseRoundedRect(int width, int height, float radius, float border, SDL_Color fill,
                                SDL_Color borderColor);

// How many pixels in from the rectangle's edge the same face is the plain fill all over: the curves and
// the border lie outside that inner rectangle, so it can be drawn as a filled rectangle.
int RoundedRectPlainInset(int width, int height, float radius, float border, SDL_Color borderColor);

} // namespace fm
