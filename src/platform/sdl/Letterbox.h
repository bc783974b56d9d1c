#pragma once

#include "engine/core/Math.h"

namespace fm {

struct CameraView;

// An affine map from canvas or world units (y up) to pixels (y down).
struct PixelMap {
    Vector2 centre;     // pixel position of `reference`
    Vector2 reference;  // the point in canvas or world units drawn at `centre`
    float scale = 1.0f; // pixels per unit

    Vector2 Apply(Vector2 p) const {
        return {centre.x + (p.x - reference.x) * scale, centre.y - (p.y - reference.y) * scale};
    }
};

// The 9:16 canvas fitted into a window of any size: centred, as large as fits, bars on the longer sides.
// All values are in pixels, from the window's top-left corner.
class Letterbox {
public:
    Letterbox() = default;
    Letterbox(int windowWidth, int windowHeight);

    int x() const { return _x; }
    int y() const { return _y; }
    int width() const { return _width; }
    int height() const { return _height; }
    int windowWidth() const { return _windowWidth; }
    int windowHeight() const { return _windowHeight; }

    float canvasScale() const; // pixels per canvas unit
    PixelMap CanvasMap() const;
    // The main camera's view: its orthographic size is half the canvas height.
    PixelMap WorldMap(const CameraView& camera) const;
    // A window pixel in canvas units (outside the canvas too, beyond its edges).
    Vector2 ToCanvas(Vector2 pixel) const;

private:
    int _windowWidth = 0, _windowHeight = 0;
    int _x = 0, _y = 0, _width = 0, _height = 0;
};

} // namespace fm
