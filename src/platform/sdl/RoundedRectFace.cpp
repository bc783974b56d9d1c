/*
 * Paints a rounded rectangle pixel by pixel from a signed distance to its edge. ShapeOf first
 * brings radius and border into range for both public functions, so the inset agrees with the
 * painted picture. RasteriseRoundedRect then measures each pixel centre against the outer outline
 * and, if there is a border, against the inner one, to choose between clear, faded edge, border
 * and fill.
 */
#include "platform/sdl/RoundedRectFace.h"

#include <algorithm>
#include <cmath>

namespace fm {

namespace {

// How far the point lies outside a rectangle of half size (hx, hy) centred at the origin, its corners
// rounded by `radius`: negative inside.
float Distance(float x, float y, float hx, float hy, float radius) {
    // Measured from the centre of the corner's arc: with half size 10 by 6 and radius 2, the
    // corner point (10, 6) gives q = (2, 2) and lies 2.83 - 2 = 0.83 outside.
    const float qx = std::fabs(x) - (hx - radius), qy = std::fabs(y) - (hy - radius);
    if (qx <= 0.0f || qy <= 0.0f) return std::max(qx, qy) - radius; // along a straight side
    return std::sqrt(qx * qx + qy * qy) - radius;                   // beside a corner
}

struct Shape {
    float radius, border, innerRadius;
};

Shape ShapeOf(int width, int height, float radius, float border, SDL_Color borderColor) {
    const float shortSide = static_cast<float>(std::min(width, height));
    Shape s;
    s.radius = std::clamp(radius, 0.0f, shortSide * 0.5f);
    s.border = borderColor.a == 0 ? 0.0f : std::clamp(border, 0.0f, shortSide * 0.5f);
    // The inner arc shares the outer one's centre, so its radius is smaller by the border; a
    // border wider than the radius leaves square inner corners.
    s.innerRadius = std::max(s.radius - s.border, 0.0f);
    return s;
}

} // namespace

int RoundedRectPlainInset(int width, int height, float radius, float border, SDL_Color borderColor) {
    const Shape s = ShapeOf(width, height, radius, border, borderColor);
    // Radius 8 and border 2 give max(8, 2 + 6) = 8, plus one pixel of margin: 9.
    return static_cast<int>(std::ceil(std::max(s.radius, s.border + s.innerRadius))) + 1;
}

SurfacePtr RasteriseRoundedRect(int width, int height, float radius, float border, SDL_Color fill,
                                SDL_Color borderColor) {
    if (width <= 0 || height <= 0) return nullptr;
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const Shape shape = ShapeOf(width, height, radius, border, borderColor);
    radius = shape.radius, border = shape.border;
    const float innerRadius = shape.innerRadius;
    const SDL_Color edge = border > 0.0f ? borderColor : fill;
    if (edge.a == 0) return nullptr;

    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width + 2, height + 2, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    const float hx = w * 0.5f, hy = h * 0.5f;
    for (int j = 0; j < out->h; ++j) {
        auto* px = static_cast<Uint8*>(out->pixels) + static_cast<ptrdiff_t>(j) * out->pitch;
        // Pixel centres, from the rectangle's centre.
        const float y = static_cast<float>(j - 1) + 0.5f - hy;
        for (int i = 0; i < out->w; ++i, px += 4) {
            const float x = static_cast<float>(i - 1) + 0.5f - hx;
            const float d = Distance(x, y, hx, hy, radius);
            SDL_Color c{0, 0, 0, 0};
            if (d >= 1.0f) {
                // beyond the fading edge
            } else if (d > 0.0f) {
                // The added ring has its centres half a pixel outside a straight side, so an
                // opaque edge gets alpha 128 there.
                c = {edge.r, edge.g, edge.b, static_cast<Uint8>(std::lround(edge.a * (1.0f - d)))};
            } else if (border > 0.0f && Distance(x, y, hx - border, hy - border, innerRadius) > 0.0f) {
                c = borderColor;
            } else {
                c = fill;
            }
            px[0] = c.r, px[1] = c.g, px[2] = c.b, px[3] = c.a;
        }
    }
    return out;
}

} // namespace fm
