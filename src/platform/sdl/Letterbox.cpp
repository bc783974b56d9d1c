/*
 * Computes the centred canvas rectangle once, in the constructor, and derives the unit conversions
 * from it. CanvasMap and WorldMap share the rectangle's centre and differ in reference point and
 * scale, while ToCanvas undoes CanvasMap.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderQueue.h"
#include "engine/scene/RenderComponents.h"

namespace fm {

Letterbox::Letterbox(int windowWidth, int windowHeight)
    : _windowWidth(std::max(windowWidth, 0)), _windowHeight(std::max(windowHeight, 0)) {
    const Vector2 ref = Canvas::kReferenceSize;
    float scale = std::min(_windowWidth / ref.x, _windowHeight / ref.y);
    // Rounding could carry a side past the window, so each is capped at the window's own.
    _width = std::min(_windowWidth, static_cast<int>(std::lround(ref.x * scale)));
    _height = std::min(_windowHeight, static_cast<int>(std::lround(ref.y * scale)));
    _x = (_windowWidth - _width) / 2;
    _y = (_windowHeight - _height) / 2;
}

float Letterbox::canvasScale() const {
    return _height / Canvas::kReferenceSize.y;
}

PixelMap Letterbox::CanvasMap() const {
    return {{_x + _width * 0.5f, _y + _height * 0.5f}, {0, 0}, canvasScale()};
}

PixelMap Letterbox::WorldMap(const CameraView& camera) const {
    float size = camera.orthographicSize > 0.0f ? camera.orthographicSize : 1.0f;
    return {{_x + _width * 0.5f, _y + _height * 0.5f}, camera.position, _height / (2.0f * size)};
}

Vector2 Letterbox::ToCanvas(Vector2 pixel) const {
    float scale = canvasScale();
    // A canvas of zero height has scale zero; leaving here avoids dividing by it.
    if (scale <= 0.0f) return {};
    return {(pixel.x - _x - _width * 0.5f) / scale, -(pixel.y - _y - _height * 0.5f) / scale};
}

} // namespace fm
