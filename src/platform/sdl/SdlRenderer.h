#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderQueue.h"

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/PictureLibrary.h"
#include "platform/sdl/TextureCache.h"

namespace fm {

class DebugLog;

// Draws a render queue with an SDL renderer: the camera's background in the letterbox (black bars
// around it), the world sprites, the world-space canvases, then the screen-space canvases. Pictures
// are rasterised at the pixel size they are drawn at (a few new sizes a frame; meanwhile from steps of
// about 9 %, scaled) and kept, like rendered texts, in caches of bounded size.
class SdlRenderer {
public:
    // A frame rasterises at most `newSizesPerFrame` pictures at new drawn sizes, and turns pictures of a
    // number of pixels in proportion: a game frame a few, a still picture all it shows.
    static constexpr int kNewSizesPerGameFrame = 4;
    SdlRenderer(SDL_Renderer* renderer, std::filesystem::path assetFolder, DebugLog& log,
                int newSizesPerFrame = kNewSizesPerGameFrame);

    // Draws the frame into the renderer's target in full; the caller presents it.
    void Draw(const RenderQueue& queue, const Letterbox& box);
    // Draws only what differs from the frame drawn last, into a target that still holds that frame, and
    // returns the part of the target drawn again (empty when nothing changed). An item that changed is drawn
    // again where it was and where it is now, with whatever lies under and over it there, clipped to that
    // region: the pixels come out as a full frame has them. A full frame when there is none to build on.
    SDL_Rect DrawChanges(const RenderQueue& queue, const Letterbox& box);
    // The target no longer holds the frame drawn last: the next frame is drawn in full.
    void Forget() { _known = false; }
    // Drops every cached texture, e.g. after the window changed size.
    void ClearCaches();

private:
    // A drawing frame on screen: pixels, y down, rotated clockwise by `angle` degrees about `origin` and
    // mirrored horizontally about it.
    struct Frame {
        Frame(SDL_FPoint origin, double angle, bool mirrored);
        SDL_FPoint Map(float x, float y) const;

        SDL_FPoint origin;
        double angle;
        bool mirrored;

    private:
        float _cos, _sin; // of the angle, for every point mapped
    };
    struct Picture {
        SDL_Texture* texture = nullptr;
        float width = 0; // the fitted picture's size on screen
        float height = 0;
        int textureWidth = 0; // the texture's own size in pixels
        int textureHeight = 0;
        int opaqueInset = -1; // as TextureCache::Entry's
    };

    // Where an upright face goes on screen: its picture's corner, its size, and whether it is drawn as a rim
    // around a filled `middle`.
    struct FaceLayout {
        int x = 0, y = 0; // the picture's top-left corner, a pixel outside the face
        int width = 0, height = 0;
        int rim = 0;
        bool splits = false;
        SDL_Rect middle{};
    };
    // A part of the screen that a screen widget covers with fully opaque pixels.
    struct Cover {
        size_t widget;
        SDL_Rect rect;
    };

    // How a screen widget is drawn for the dark veils over the whole view above it: darker, as the lowest
    // veil letting through less, or left out as a veil merged into the lowest.
    struct Veiling {
        float shade = 1.0f;
        float alpha = -1.0f; // the lowest veil's, when others are merged into it
        bool hidden = false;
        float lets = -1.0f; // a dark veil over the whole view: how much of what lies below it shows through
        // A nearly opaque face right on a veil: so little shows through its middle that it is filled as
        // opaque, and what lies below it is not drawn.
        bool solid = false;
    };

    // What an item of the frame on the target drew: its print (with the veils' change to it), a box
    // around every pixel it may have touched, and whether it was drawn only by plain copies and fills, which
    // give the same pixels when clipped (a scaled copy or a mesh may not, so it is drawn whole or not at
    // all).
    struct Drawn {
        uint64_t print = 0;
        SDL_Rect bounds{};
        bool clips = true;
    };

    // Readies a frame: the maps, covers and veils, the budgets of new pictures.
    void Begin(const RenderQueue& queue, const Letterbox& box);
    void End(const RenderQueue& queue, const Letterbox& box);
    void FillBackground(const RenderQueue& queue, const SDL_Rect& view);
    // What a frame drawn on the same target depends on besides its items: the camera and the letterbox.
    static uint64_t SettingOf(const RenderQueue& queue, const Letterbox& box);
    uint64_t PrintOf(const RenderQueue& queue, size_t item) const;
    // Draws the item (or, measuring, only finds where it would draw) and notes what it touched.
    Drawn Record(const RenderQueue& queue, size_t item, uint64_t print);
    // The sprites, then the world widgets, then the screen widgets, in one count.
    void DrawItem(const RenderQueue& queue, size_t item);
    void Touch(const SDL_Rect& rect, bool clips);
    static Frame WidgetFrame(const WidgetDraw& d, const PixelMap& map, float& width, float& height);
    // Notes the opaque middles of upright faces and pictures, so that what they cover is not filled first.
    void FindCovers(const std::vector<WidgetDraw>& widgets, const PixelMap& map);
    // Finds the dark veils over the whole view that can be drawn as one, and the faces on them that can be
    // filled as opaque.
    void FindVeils(const std::vector<WidgetDraw>& widgets, const PixelMap& map, const SDL_Rect& view);
    // Fills the rectangle with the draw colour, but for what a screen widget above what is drawn now covers.
    void FillUncovered(const SDL_Rect& rect);
    // Copies `source` of the texture pixel for pixel to `to`, but for what a screen widget above what is
    // drawn now covers; `solid`, when given, is a part of the texture without a transparent pixel.
    void CopyUncovered(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& to,
                       const SDL_Rect* solid);
    // True when a screen widget above what is drawn now covers the whole rectangle: a scaled copy, a turned
    // picture or a mesh there need not be drawn.
    bool Covered(const SDL_Rect& rect) const;
    // Sets `_pieces` to what of the rectangle no screen widget above covers.
    void Uncovered(const SDL_Rect& rect);
    static FaceLayout LayFace(const Frame& frame, SDL_FRect rect, float radius, float border,
                              SDL_Color borderColor);
    static SDL_Rect Snapped(const Frame& frame, SDL_FRect rect);
    void DrawSprite(const SpriteDraw& d, const PixelMap& map);
    void DrawWidget(const WidgetDraw& d, const PixelMap& map);
    void DrawImage(const WidgetDraw& d, const Frame& frame, float width, float height, float scale);
    void DrawText(const WidgetDraw& d, const Frame& frame, float width, float scale);
    void DrawRoundedRect(const Frame& frame, SDL_FRect rect, float radius, float border, SDL_Color fill,
                         SDL_Color borderColor);
    void DrawFace(const Frame& frame, SDL_FRect rect, float radius, float border, SDL_Color fill,
                  SDL_Color borderColor);
    bool DrawTurned(const SpriteDraw& d, float width, float height, PictureLook look, const Frame& frame,
                    SDL_Color color);
    // The picture rasterised at w × h (mirrored when asked) and kept for turning to other angles; null when
    // this frame has rasterised its share.
    SDL_Surface* UprightPicture(std::string_view name, int w, int h, PictureLook look, bool mirrored);
    static bool Upright(const Frame& frame);
    // Copies the texture, tinted by the colour, into `rect` of the frame; `mirroredInTexture`: the texture
    // is already the mirrored picture; `opaqueInset`: how far in from its sides it has no transparent pixel
    // (-1: not even in its middle).
    void Copy(SDL_Texture* texture, const SDL_Rect* source, SDL_Color color, const Frame& frame,
              SDL_FRect rect, bool mirroredInTexture, int opaqueInset = -1);
    Picture FittedPicture(std::string_view name, float width, float height, PictureLook look, bool mirrored);
    // Makes `_black` at least width × height; false when it cannot be made.
    bool Black(int width, int height);
    TexturePtr TextureOf(SDL_Surface& surface);
    TextureCache::Entry Upload(TextureCache& cache, const std::string& key, SurfacePtr surface);

    SDL_Renderer* _renderer;
    DebugLog& _log;
    PictureLibrary _pictures;
    FontLibrary _fonts;
    TextureCache _pictureTextures;
    TextureCache _textTextures;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<SDL_FPoint> _outline;
    std::vector<Cover> _covers;     // this frame's screen canvases', in drawing order
    std::vector<Veiling> _veilings; // one for each screen widget
    size_t _coveredFrom = 0;        // what is drawn now lies below the screen widgets from this one on
    bool _solidFill = false;        // the face at hand is filled as opaque
    std::vector<SDL_Rect> _pieces;
    std::vector<SDL_Rect> _scratch;
    std::vector<SDL_Rect> _edges;
    TexturePtr _black; // plain black, no alpha channel
    int _blackWidth = 0, _blackHeight = 0;
    std::unordered_map<std::string, SurfacePtr> _uprightPictures;
    size_t _uprightBytes = 0;
    std::string _key; // the cache key at hand, built in place every frame
    std::string _surfaceKey;
    int _newSizesPerFrame;
    int _exactRasterisations = 0; // this frame's
    long long _turnedPixelsPerFrame;
    long long _turnedPixels = 0; // this frame's
    bool _uploadWarned = false;

    // This frame's.
    PixelMap _world;
    PixelMap _canvas;
    SDL_Rect _view{};
    bool _measuring = false;
    bool _provisional = false; // a picture was drawn from a stand-in, or not yet turned
    SDL_Rect _touched{};       // by the item at hand
    bool _touchedClips = true;
    // The frame on the target.
    std::vector<Drawn> _drawn;
    uint64_t _setting = 0;
    bool _known = false;
};

} // namespace fm
