#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/system/DebugLog.h"

#include "platform/sdl/RoundedRectFace.h"

namespace fm {

namespace {

constexpr size_t kPictureBudget = 128u << 20;
constexpr size_t kTextBudget = 32u << 20;
constexpr size_t kUprightBudget = 32u << 20;
// A frame turns pictures of at most this many pixels for each new size it may rasterise.
constexpr long long kTurnedPixelsPerNewSize = 32768;
constexpr float kLargestPicture = 4096.0f;
// A face whose plain middle is smaller than this on a side is copied whole.
constexpr int kSmallestFilledMiddle = 16;
// A picture whose opaque middle has fewer pixels than this is blended whole.
constexpr int kSmallestSolidMiddle = 64 * 64;
// The pixel layout of the window's surface that the software renderer draws into.
constexpr Uint32 kTargetFormat = SDL_PIXELFORMAT_ARGB8888;
// A face on a veil is filled as opaque when what would show through its middle changes no colour by more
// than this many levels (of 255), as little as the edges of pictures differ between rasterisers.
constexpr float kUnseenLevels = 4.0f;
// A pressed button darkens; a non-interactable one turns grey.
constexpr float kPressedShade = 0.75f;
constexpr float kDisabledGrey = 0.85f;

// The hash folded with the bytes of the value (FNV-1a).
template <class T> uint64_t Mixed(uint64_t hash, const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes)
        hash = (hash ^ b) * 0x100000001B3ull;
    return hash;
}

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

Color Tinted(Color c, WidgetState state) {
    switch (state) {
    case WidgetState::Normal: return c;
    case WidgetState::Pressed: return {c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a};
    case WidgetState::Disabled: {
        float grey = (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) * kDisabledGrey;
        return {grey, grey, grey, c.a};
    }
    }
    return c;
}

// Rounds a pixel size up to the next of 8 steps per doubling, so small animated changes of scale reuse the
// same rasterised picture.
float QuantisedSize(float pixels) {
    float steps = std::ceil(8.0f * std::log2(std::max(pixels, 1.0f)) - 1e-4f);
    return std::exp2(steps / 8.0f);
}

// Appends the number's decimal digits, as std::to_string writes them.
void AppendNumber(std::string& text, long long value) {
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

// The key of a picture rasterised at a size: its name, look, mirroring and size in pixels.
void PictureKey(std::string& key, std::string_view name, PictureLook look, bool mirrored, long long w,
                long long h) {
    key.assign(name);
    key += '|';
    AppendNumber(key, static_cast<int>(look));
    key += mirrored ? "m|" : "|";
    AppendNumber(key, w);
    key += 'x';
    AppendNumber(key, h);
}

// Outline of a rounded rectangle, clockwise on screen, `segments` + 1 points per corner.
void RoundedOutline(SDL_FRect r, float radius, int segments, std::vector<SDL_FPoint>& out) {
    out.clear();
    const SDL_FPoint centres[4] = {{r.x + radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius}};
    constexpr float kQuarter = 1.5707963f;
    for (int corner = 0; corner < 4; ++corner) {
        float start = kQuarter * static_cast<float>(corner + 2); // top-left arc starts pointing left
        for (int i = 0; i <= segments; ++i) {
            float a = start + kQuarter * static_cast<float>(i) / static_cast<float>(segments);
            out.push_back(
                {centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
}

// How far in from every side the picture lets nothing through: 0 when no pixel does, -1 when even its
// middle does. Found ring by ring from the middle outwards.
int OpaqueInset(SDL_Surface& s) {
    const Uint32 mask = s.format->Amask;
    if (mask == 0) return 0;
    if (s.format->BytesPerPixel != 4 || s.w <= 0 || s.h <= 0 || SDL_LockSurface(&s) != 0) return -1;
    auto solid = [&](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(s.pixels) +
                                                          static_cast<ptrdiff_t>(y) * s.pitch);
        return (row[x] & mask) == mask;
    };
    auto ringSolid = [&](int k) {
        for (int x = k; x < s.w - k; ++x) {
            if (!solid(x, k) || !solid(x, s.h - 1 - k)) return false;
        }
        for (int y = k; y < s.h - k; ++y) {
            if (!solid(k, y) || !solid(s.w - 1 - k, y)) return false;
        }
        return true;
    };
    const int innermost = (std::min(s.w, s.h) - 1) / 2;
    int inset = innermost + 1;
    while (inset > 0 && ringSolid(inset - 1))
        --inset;
    SDL_UnlockSurface(&s);
    return inset > innermost ? -1 : inset;
}

// A box around the vertices, a pixel wider on every side for the edges of the triangles.
SDL_Rect BoundsOf(const SDL_Vertex* vertices, size_t count) {
    if (count == 0) return {};
    float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
    for (size_t i = 1; i < count; ++i) {
        left = std::min(left, vertices[i].position.x), right = std::max(right, vertices[i].position.x);
        top = std::min(top, vertices[i].position.y), bottom = std::max(bottom, vertices[i].position.y);
    }
    const int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
    return {x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y};
}

// Cuts `cut` out of every rectangle of `pieces`, leaving at most four pieces of each.
void CutOut(std::vector<SDL_Rect>& pieces, const SDL_Rect& cut, std::vector<SDL_Rect>& scratch) {
    scratch.clear();
    for (const SDL_Rect& r : pieces) {
        SDL_Rect overlap;
        if (!SDL_IntersectRect(&r, &cut, &overlap)) {
            scratch.push_back(r);
            continue;
        }
        const int right = r.x + r.w, bottom = r.y + r.h;
        const int overlapRight = overlap.x + overlap.w, overlapBottom = overlap.y + overlap.h;
        if (overlap.y > r.y) scratch.push_back({r.x, r.y, r.w, overlap.y - r.y});
        if (overlapBottom < bottom) scratch.push_back({r.x, overlapBottom, r.w, bottom - overlapBottom});
        if (overlap.x > r.x) scratch.push_back({r.x, overlap.y, overlap.x - r.x, overlap.h});
        if (overlapRight < right)
            scratch.push_back({overlapRight, overlap.y, right - overlapRight, overlap.h});
    }
    pieces.swap(scratch);
}

// Turns the picture over left to right, in place.
void MirrorInPlace(SDL_Surface& s) {
    if (SDL_LockSurface(&s) != 0) return;
    for (int y = 0; y < s.h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch);
        std::reverse(row, row + s.w);
    }
    SDL_UnlockSurface(&s);
}

// The picture turned clockwise by `degrees` about a point `pivot` (in its pixels, y down), sampled
// between pixels, into a surface just large enough; `anchor` receives where the pivot lies in it.
SurfacePtr Turned(SDL_Surface& picture, SDL_FPoint pivot, int degrees, SDL_Point& anchor) {
    const double r = degrees * 0.017453292519943295;
    const auto c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (float y : {-pivot.y, static_cast<float>(picture.h) - pivot.y}) {
        for (float x : {-pivot.x, static_cast<float>(picture.w) - pivot.x}) {
            float tx = x * c - y * s, ty = x * s + y * c;
            minX = first ? tx : std::min(minX, tx), maxX = first ? tx : std::max(maxX, tx);
            minY = first ? ty : std::min(minY, ty), maxY = first ? ty : std::max(maxY, ty);
            first = false;
        }
    }
    const int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
    const int w = static_cast<int>(std::ceil(maxX)) - x0, h = static_cast<int>(std::ceil(maxY)) - y0;
    SurfacePtr out(
        SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_RGBA32));
    if (!out || SDL_LockSurface(&picture) != 0) return nullptr;
    anchor = {-x0, -y0};
    auto texel = [&](int x, int y) -> const Uint8* {
        if (x < 0 || y < 0 || x >= picture.w || y >= picture.h) return nullptr;
        return static_cast<const Uint8*>(picture.pixels) + static_cast<ptrdiff_t>(y) * picture.pitch + 4 * x;
    };
    for (int j = 0; j < out->h; ++j) {
        auto* px = static_cast<Uint8*>(out->pixels) + static_cast<ptrdiff_t>(j) * out->pitch;
        for (int i = 0; i < out->w; ++i, px += 4) {
            // The pixel's centre turned back into the picture, then weighed from its four nearest pixels by
            // their opacity, so transparent neighbours lend no colour to the edges.
            float qx = static_cast<float>(x0 + i) + 0.5f, qy = static_cast<float>(y0 + j) + 0.5f;
            float sx = qx * c + qy * s + pivot.x - 0.5f, sy = -qx * s + qy * c + pivot.y - 0.5f;
            int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            float fx = sx - static_cast<float>(ix), fy = sy - static_cast<float>(iy);
            float sum[4] = {0, 0, 0, 0};
            const float weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            for (int k = 0; k < 4; ++k) {
                const Uint8* t = texel(ix + (k & 1), iy + (k >> 1));
                if (!t) continue;
                float a = weights[k] * static_cast<float>(t[3]);
                sum[0] += a * static_cast<float>(t[0]), sum[1] += a * static_cast<float>(t[1]);
                sum[2] += a * static_cast<float>(t[2]), sum[3] += a;
            }
            for (int k = 0; k < 3; ++k)
                px[k] = sum[3] > 0 ? static_cast<Uint8>(std::lround(sum[k] / sum[3])) : 0;
            px[3] = static_cast<Uint8>(std::lround(sum[3]));
        }
    }
    SDL_UnlockSurface(&picture);
    return out;
}

// The picture cut down to the box around its visible pixels, so copies pass over no clear corners; `anchor`
// (a point in the picture) moves with the cut.
SurfacePtr Trimmed(SurfacePtr picture, SDL_Point& anchor) {
    if (SDL_LockSurface(picture.get()) != 0) return picture;
    int left = picture->w, right = -1, top = picture->h, bottom = -1;
    for (int y = 0; y < picture->h; ++y) {
        const auto* px =
            static_cast<const Uint8*>(picture->pixels) + static_cast<ptrdiff_t>(y) * picture->pitch;
        for (int x = 0; x < picture->w; ++x) {
            if (px[4 * x + 3] == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    SDL_UnlockSurface(picture.get());
    if (right < 0) return picture; // nothing visible: too rare to make smaller
    SDL_Rect box{left, top, right - left + 1, bottom - top + 1};
    if (box.w == picture->w && box.h == picture->h) return picture;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return picture;
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(picture.get(), &box, out.get(), nullptr) != 0) return picture;
    anchor.x -= left, anchor.y -= top;
    return out;
}

} // namespace

SdlRenderer::Frame::Frame(SDL_FPoint origin_, double angle_, bool mirrored_)
    : origin(origin_), angle(angle_), mirrored(mirrored_) {
    double r = angle * 0.017453292519943295;
    _cos = static_cast<float>(std::cos(r));
    _sin = static_cast<float>(std::sin(r));
}

SDL_FPoint SdlRenderer::Frame::Map(float x, float y) const {
    if (mirrored) x = -x;
    return {origin.x + x * _cos - y * _sin, origin.y + x * _sin + y * _cos};
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path assetFolder, DebugLog& log,
                         int newSizesPerFrame)
    : _renderer(renderer), _log(log), _pictures(std::move(assetFolder), log), _fonts(log),
      _pictureTextures(kPictureBudget), _textTextures(kTextBudget), _newSizesPerFrame(newSizesPerFrame),
      _turnedPixelsPerFrame(newSizesPerFrame * kTurnedPixelsPerNewSize) {}

void SdlRenderer::ClearCaches() {
    _pictureTextures.Clear();
    _textTextures.Clear();
    _uprightPictures.clear();
    _uprightBytes = 0;
    _known = false; // pictures of other sizes follow
}

void SdlRenderer::Draw(const RenderQueue& queue, const Letterbox& box) {
    Begin(queue, box);
    SDL_Rect view{box.x(), box.y(), box.width(), box.height()};
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight);
    // Black bars only where the view leaves room for them; the view's background covers, unblended.
    if (view.x > 0 || view.y > 0 || view.w < outputWidth || view.h < outputHeight) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    FillBackground(queue, view);
    const std::vector<uint64_t>& prints = queue.itemPrints();
    _drawn.resize(prints.size());
    for (size_t k = 0; k < prints.size(); ++k)
        _drawn[k] = Record(queue, k, PrintOf(queue, k));
    End(queue, box);
}

SDL_Rect SdlRenderer::DrawChanges(const RenderQueue& queue, const Letterbox& box) {
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight);
    const SDL_Rect whole{0, 0, outputWidth, outputHeight};
    const std::vector<uint64_t>& prints = queue.itemPrints();
    if (!_known || prints.size() != _drawn.size() || SettingOf(queue, box) != _setting) {
        Draw(queue, box);
        return whole;
    }
    Begin(queue, box);
    // Where each changed item was, and where it is now: measured by going through its drawing without
    // drawing.
    SDL_Rect region{};
    _measuring = true;
    for (size_t k = 0; k < prints.size(); ++k) {
        const uint64_t print = PrintOf(queue, k);
        if (print == _drawn[k].print) continue;
        SDL_UnionRect(&region, &_drawn[k].bounds, &region);
        _drawn[k] = Record(queue, k, print);
        SDL_UnionRect(&region, &_drawn[k].bounds, &region);
    }
    _measuring = false;
    // A stand-in picture will be replaced by its own rasterisation soon, wherever it lies: a full frame.
    if (_provisional) {
        Draw(queue, box);
        return whole;
    }
    // A scaled copy or a mesh comes out differently when clipped: the region takes in the whole of one it
    // touches.
    for (bool grew = !SDL_RectEmpty(&region); grew;) {
        grew = false;
        for (const Drawn& d : _drawn) {
            SDL_Rect both;
            if (d.clips || !SDL_IntersectRect(&d.bounds, &region, &both) || SDL_RectEquals(&both, &d.bounds))
                continue;
            SDL_UnionRect(&region, &d.bounds, &region);
            grew = true;
        }
    }
    const SDL_Rect view{box.x(), box.y(), box.width(), box.height()};
    SDL_Rect clip{};
    if (SDL_IntersectRect(&region, &view, &clip)) {
        SDL_RenderSetClipRect(_renderer, &clip);
        FillBackground(queue, view);
        for (size_t k = 0; k < prints.size(); ++k) {
            if (SDL_HasIntersection(&_drawn[k].bounds, &clip)) _drawn[k] = Record(queue, k, _drawn[k].print);
        }
    }
    End(queue, box);
    return clip;
}

void SdlRenderer::Begin(const RenderQueue& queue, const Letterbox& box) {
    _exactRasterisations = 0;
    _turnedPixels = 0;
    _provisional = false;
    _world = box.WorldMap(queue.camera());
    _canvas = box.CanvasMap();
    _view = {box.x(), box.y(), box.width(), box.height()};
    // The screen canvases lie over the world: what their opaque widgets cover of it is not drawn either.
    FindVeils(queue.screenWidgets(), _canvas, _view);
    FindCovers(queue.screenWidgets(), _canvas);
    SDL_RenderSetClipRect(_renderer, &_view);
}

void SdlRenderer::End(const RenderQueue& queue, const Letterbox& box) {
    _covers.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    _setting = SettingOf(queue, box);
    _known = !_provisional;
}

void SdlRenderer::FillBackground(const RenderQueue& queue, const SDL_Rect& view) {
    const CameraView& camera = queue.camera();
    SDL_Color bg = ToSdl(camera.present ? camera.background : Color::Black());
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(_renderer, &view);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

uint64_t SdlRenderer::SettingOf(const RenderQueue& queue, const Letterbox& box) {
    const CameraView& c = queue.camera();
    uint64_t h = Mixed(0xCBF29CE484222325ull, c.present);
    for (float v : {c.position.x, c.position.y, c.orthographicSize, c.background.r, c.background.g,
                    c.background.b, c.background.a}) {
        h = Mixed(h, v);
    }
    for (int v : {box.x(), box.y(), box.width(), box.height(), box.windowWidth(), box.windowHeight()})
        h = Mixed(h, v);
    return h;
}

// A screen widget is drawn as the veils over it have it: its print takes that in.
uint64_t SdlRenderer::PrintOf(const RenderQueue& queue, size_t item) const {
    const uint64_t print = queue.itemPrints()[item];
    const size_t firstScreen = queue.sprites().size() + queue.worldWidgets().size();
    if (item < firstScreen) return print;
    const Veiling& v = _veilings[item - firstScreen];
    return Mixed(Mixed(Mixed(Mixed(print, v.shade), v.alpha), v.hidden), v.solid);
}

SdlRenderer::Drawn SdlRenderer::Record(const RenderQueue& queue, size_t item, uint64_t print) {
    _touched = {};
    _touchedClips = true;
    DrawItem(queue, item);
    return {print, _touched, _touchedClips};
}

void SdlRenderer::DrawItem(const RenderQueue& queue, size_t item) {
    const size_t sprites = queue.sprites().size(), worldWidgets = queue.worldWidgets().size();
    _coveredFrom = 0;
    if (item < sprites + worldWidgets) {
        if (!queue.camera().present) return;
        if (item < sprites)
            DrawSprite(queue.sprites()[item], _world);
        else
            DrawWidget(queue.worldWidgets()[item - sprites], _world);
        return;
    }
    const size_t i = item - sprites - worldWidgets;
    const WidgetDraw& widget = queue.screenWidgets()[i];
    _coveredFrom = i + 1;
    const Veiling& v = _veilings[i];
    if (v.hidden) return;
    _solidFill = v.solid;
    if (v.shade == 1.0f && v.alpha < 0.0f) {
        DrawWidget(widget, _canvas);
    } else {
        WidgetDraw d = widget;
        if (v.alpha >= 0.0f) d.color.a = v.alpha;
        for (Color* c : {&d.color, &d.borderColor, &d.outlineColor})
            *c = {c->r * v.shade, c->g * v.shade, c->b * v.shade, c->a};
        DrawWidget(d, _canvas);
    }
    _solidFill = false;
}

void SdlRenderer::Touch(const SDL_Rect& rect, bool clips) {
    if (SDL_RectEmpty(&rect)) return;
    if (SDL_RectEmpty(&_touched))
        _touched = rect;
    else
        SDL_UnionRect(&_touched, &rect, &_touched);
    _touchedClips = _touchedClips && clips;
}

void SdlRenderer::DrawSprite(const SpriteDraw& d, const PixelMap& map) {
    if (d.color.a <= 0.0f) return;
    // The visual matrix as rotation, a horizontal mirror (negative determinant) and the two scales.
    const Affine2& m = d.matrix;
    float theta = std::atan2(-m.c, m.d);
    float scaleY = std::hypot(m.c, m.d);
    float scaleX = m.a * std::cos(theta) + m.b * std::sin(theta);
    float boxW = d.size.x * std::fabs(scaleX) * map.scale;
    float boxH = d.size.y * scaleY * map.scale;
    if (boxW < 0.5f || boxH < 0.5f) return;

    Vector2 origin = map.Apply(m.Apply({0, 0}));
    float reach = boxW + boxH; // the picture lies within this distance of its pivot
    if (origin.x + reach < _view.x || origin.x - reach > _view.x + _view.w || origin.y + reach < _view.y ||
        origin.y - reach > _view.y + _view.h) {
        return;
    }
    PictureLook look = d.material == Material::Flash ? PictureLook::Flash : PictureLook::Normal;
    Frame frame{{origin.x, origin.y}, -theta * math::Rad2Deg, scaleX < 0.0f};
    SDL_Color c = ToSdl(d.material == Material::Flash ? Color{1, 1, 1, d.color.a} : d.color);
    if (!Upright(frame) && DrawTurned(d, boxW, boxH, look, frame, c)) return;
    // An upright picture facing right is drawn from a mirrored copy, so it takes the plain copy too.
    const bool mirrorInPicture = frame.mirrored && Upright(frame);
    Picture pic = FittedPicture(d.sprite, boxW, boxH, look, mirrorInPicture);
    if (!pic.texture) return;
    Copy(pic.texture, nullptr, c, frame,
         {-d.pivot.x * pic.width, -(1.0f - d.pivot.y) * pic.height, pic.width, pic.height}, mirrorInPicture,
         pic.opaqueInset);
}

SdlRenderer::Frame SdlRenderer::WidgetFrame(const WidgetDraw& d, const PixelMap& map, float& width,
                                            float& height) {
    Vector2 p0 = map.Apply(d.corners[0]), p1 = map.Apply(d.corners[1]);
    Vector2 p2 = map.Apply(d.corners[2]), p3 = map.Apply(d.corners[3]);
    Vector2 across = p1 - p0, up = p3 - p0;
    width = across.magnitude(), height = up.magnitude();
    double angle = std::atan2(up.x, -up.y) * math::Rad2Deg;
    bool mirrored = across.x * up.y - across.y * up.x > 0.0f;
    return {{(p0.x + p2.x) * 0.5f, (p0.y + p2.y) * 0.5f}, height > 0.0f ? angle : 0.0, mirrored};
}

void SdlRenderer::FindCovers(const std::vector<WidgetDraw>& widgets, const PixelMap& map) {
    _covers.clear();
    for (size_t i = 0; i < widgets.size(); ++i) {
        const WidgetDraw& d = widgets[i];
        float width = 0, height = 0;
        const Frame frame = WidgetFrame(d, map, width, height);
        if (d.kind != WidgetDraw::Kind::Image || !Upright(frame) || width < 0.5f || height < 0.5f ||
            d.fill <= 0.0f || (ToSdl(Tinted(d.color, d.state)).a != 255 && !_veilings[i].solid)) {
            continue;
        }
        SDL_Rect solid{};
        if (d.sprite.empty()) {
            const FaceLayout face = LayFace(frame, {-width * 0.5f, -height * 0.5f, width * d.fill, height},
                                            d.cornerRadius * map.scale, d.borderWidth * map.scale,
                                            ToSdl(Tinted(d.borderColor, d.state)));
            if (!face.splits) continue;
            solid = face.middle;
        } else {
            // Only a picture already rasterised at the drawn size: it is the one drawn, pixel for pixel.
            PictureLook look = d.state == WidgetState::Disabled ? PictureLook::Grey : PictureLook::Normal;
            if (frame.mirrored || std::max(width, height) > kLargestPicture) continue;
            PictureKey(_key, d.sprite, look, false, std::lround(width), std::lround(height));
            const TextureCache::Entry entry = _pictureTextures.Find(_key);
            if (!entry.texture || entry.opaqueInset < 0 || d.fill < 1.0f) continue;
            const float w = d.preserveAspect ? static_cast<float>(entry.width) : width;
            const float h = d.preserveAspect ? static_cast<float>(entry.height) : height;
            const SDL_Rect drawn = Snapped(frame, {-w * 0.5f, -h * 0.5f, w, h});
            if (drawn.w != entry.width || drawn.h != entry.height) continue;
            const int inset = entry.opaqueInset;
            solid = {drawn.x + inset, drawn.y + inset, drawn.w - 2 * inset, drawn.h - 2 * inset};
        }
        if (solid.w >= kSmallestFilledMiddle && solid.h >= kSmallestFilledMiddle)
            _covers.push_back({i, solid});
    }
}

bool SdlRenderer::Covered(const SDL_Rect& rect) const {
    for (const Cover& cover : _covers) {
        SDL_Rect both;
        if (cover.widget >= _coveredFrom && SDL_IntersectRect(&rect, &cover.rect, &both) &&
            SDL_RectEquals(&both, &rect)) {
            return true;
        }
    }
    return false;
}

void SdlRenderer::Uncovered(const SDL_Rect& rect) {
    _pieces.assign(1, rect);
    for (const Cover& cover : _covers) {
        if (cover.widget >= _coveredFrom) CutOut(_pieces, cover.rect, _scratch);
    }
}

// A veil lets through 1 - alpha of what lies below it. So a veil over widgets over a lower veil is drawn as
// the lower veil letting through the product of both, and the widgets between with their colours darkened by
// the upper veil.
void SdlRenderer::FindVeils(const std::vector<WidgetDraw>& widgets, const PixelMap& map,
                            const SDL_Rect& view) {
    _veilings.assign(widgets.size(), Veiling{});
    size_t lowest = widgets.size();
    float through = 1.0f; // of the lowest veil and the ones merged into it
    for (size_t i = 0; i < widgets.size(); ++i) {
        const WidgetDraw& d = widgets[i];
        float width = 0, height = 0;
        const Frame frame = WidgetFrame(d, map, width, height);
        if (d.kind != WidgetDraw::Kind::Image || !d.sprite.empty() || !Upright(frame) || d.fill < 1.0f ||
            d.cornerRadius > 0.0f || (d.borderWidth > 0.0f && d.borderColor.a > 0.0f)) {
            continue;
        }
        const SDL_Color c = ToSdl(Tinted(d.color, d.state));
        if (c.r != 0 || c.g != 0 || c.b != 0 || c.a == 0 || c.a == 255) continue;
        const FaceLayout face =
            LayFace(frame, {-width * 0.5f, -height * 0.5f, width, height}, 0.0f, 0.0f, SDL_Color{0, 0, 0, 0});
        const SDL_Rect covered{face.x + 1, face.y + 1, face.width, face.height};
        SDL_Rect both;
        if (!SDL_IntersectRect(&covered, &view, &both) || both.x != view.x || both.y != view.y ||
            both.w != view.w || both.h != view.h) {
            continue;
        }
        const float lets = 1.0f - static_cast<float>(c.a) / 255.0f;
        _veilings[i].lets = lets;
        if (lowest == widgets.size()) {
            lowest = i;
            through = lets;
            continue;
        }
        for (size_t k = lowest + 1; k < i; ++k)
            _veilings[k].shade *= lets;
        _veilings[i].hidden = true;
        through *= lets;
        _veilings[lowest].alpha = 1.0f - through;
    }
    // What lies below a veil is at most its let-through bright; of that a face on it lets through the rest of
    // its alpha, darkened further by the veils above the face.
    for (size_t i = 1; i < widgets.size(); ++i) {
        const WidgetDraw& d = widgets[i];
        const float below = _veilings[i - 1].lets;
        if (below < 0.0f || d.kind != WidgetDraw::Kind::Image || !d.sprite.empty()) continue;
        const auto alpha = static_cast<float>(ToSdl(Tinted(d.color, d.state)).a);
        _veilings[i].solid = alpha > 0.0f && (255.0f - alpha) * below * _veilings[i].shade <= kUnseenLevels;
    }
}

void SdlRenderer::FillUncovered(const SDL_Rect& rect) {
    Touch(rect, true);
    if (_measuring) return;
    Uncovered(rect);
    if (!_pieces.empty()) SDL_RenderFillRects(_renderer, _pieces.data(), static_cast<int>(_pieces.size()));
}

void SdlRenderer::CopyUncovered(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& to,
                                const SDL_Rect* solid) {
    Touch(to, true);
    if (_measuring) return;
    Uncovered(to);
    const int dx = source.x - to.x, dy = source.y - to.y; // from the screen to the texture
    auto copy = [&](const SDL_Rect& piece) {
        const SDL_Rect from{piece.x + dx, piece.y + dy, piece.w, piece.h};
        SDL_RenderCopy(_renderer, texture, &from, &piece);
    };
    SDL_Rect solidOnScreen{};
    if (solid) solidOnScreen = {solid->x - dx, solid->y - dy, solid->w, solid->h};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (const SDL_Rect& piece : _pieces) {
        if (!solid || !SDL_HasIntersection(&piece, &solidOnScreen)) {
            copy(piece);
            continue;
        }
        _edges.assign(1, piece);
        CutOut(_edges, solidOnScreen, _scratch);
        for (const SDL_Rect& edge : _edges)
            copy(edge);
    }
    if (!solid) return;
    // The opaque middle covers what lies below: a plain copy, no blending.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& piece : _pieces) {
        SDL_Rect middle;
        if (SDL_IntersectRect(&piece, &solidOnScreen, &middle)) copy(middle);
    }
}

void SdlRenderer::DrawWidget(const WidgetDraw& d, const PixelMap& map) {
    float width = 0, height = 0;
    const Frame frame = WidgetFrame(d, map, width, height);
    if (d.kind == WidgetDraw::Kind::Image)
        DrawImage(d, frame, width, height, map.scale);
    else
        DrawText(d, frame, width, map.scale);
}

void SdlRenderer::DrawImage(const WidgetDraw& d, const Frame& frame, float width, float height, float scale) {
    Color color = Tinted(d.color, d.state);
    if (width < 0.5f || height < 0.5f || d.fill <= 0.0f) return;
    if (d.sprite.empty()) {
        DrawRoundedRect(frame, {-width * 0.5f, -height * 0.5f, width * d.fill, height},
                        d.cornerRadius * scale, d.borderWidth * scale, ToSdl(color),
                        ToSdl(Tinted(d.borderColor, d.state)));
        return;
    }
    if (color.a <= 0.0f) return;
    PictureLook look = d.state == WidgetState::Disabled ? PictureLook::Grey : PictureLook::Normal;
    Picture pic = FittedPicture(d.sprite, width, height, look, false);
    if (!pic.texture) return;
    float w = d.preserveAspect ? pic.width : width;
    float h = d.preserveAspect ? pic.height : height;
    SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(pic.textureWidth * d.fill))),
                    pic.textureHeight};
    Copy(pic.texture, &source, ToSdl(color), frame, {-w * 0.5f, -h * 0.5f, w * d.fill, h}, false,
         pic.opaqueInset);
}

void SdlRenderer::DrawText(const WidgetDraw& d, const Frame& frame, float width, float scale) {
    Color color = Tinted(d.color, d.state);
    int pixelSize = static_cast<int>(std::lround(d.fontSize * scale));
    if (d.text.empty() || color.a <= 0.0f || pixelSize < 2) return;
    TextStyle style;
    style.pixelSize = pixelSize;
    style.bold = d.bold;
    style.color = ToSdl({color.r, color.g, color.b, 1});
    if (d.outlineWidth > 0.0f && d.outlineColor.a > 0.0f) {
        style.outlinePixels = std::max(1, static_cast<int>(std::lround(d.outlineWidth * scale)));
        Color o = Tinted(d.outlineColor, d.state);
        style.outlineColor = ToSdl({o.r, o.g, o.b, 1});
    }
    style.wrapWidth = width >= 1.0f ? static_cast<int>(width) + 1 : 0;
    style.align = d.align;
    // A text kept on one line is fitted to its rectangle's width instead of broken.
    const int fitWidth = d.shrinkToFit ? style.wrapWidth : 0;
    if (d.shrinkToFit) style.wrapWidth = 0;

    auto hex = [](SDL_Color c) { return (c.r << 16) | (c.g << 8) | c.b; };
    _key.assign(d.text);
    _key += '|';
    AppendNumber(_key, style.pixelSize);
    _key += style.bold ? 'b' : 'r';
    AppendNumber(_key, hex(style.color));
    _key += '|';
    AppendNumber(_key, style.outlinePixels);
    _key += ':';
    AppendNumber(_key, hex(style.outlineColor));
    _key += '|';
    AppendNumber(_key, style.wrapWidth);
    _key += '|';
    AppendNumber(_key, static_cast<int>(style.align));
    _key += '|';
    AppendNumber(_key, fitWidth);
    TextureCache::Entry entry = _textTextures.Find(_key);
    if (!entry.texture) {
        if (fitWidth > 0) _fonts.FitWidth(d.text, style, fitWidth);
        entry = Upload(_textTextures, _key, _fonts.Render(d.text, style));
    }
    if (!entry.texture) return;

    auto w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    float left = d.align == Text::Align::Left    ? -width * 0.5f
                 : d.align == Text::Align::Right ? width * 0.5f - w
                                                 : -w * 0.5f;
    // The outline widens the picture on every side; keep the letters themselves where they belong.
    if (d.align == Text::Align::Left) left -= static_cast<float>(style.outlinePixels);
    if (d.align == Text::Align::Right) left += static_cast<float>(style.outlinePixels);
    Copy(entry.texture, nullptr, {255, 255, 255, Channel(color.a)}, frame, {left, -h * 0.5f, w, h}, false);
}

void SdlRenderer::DrawRoundedRect(const Frame& frame, SDL_FRect rect, float radius, float border,
                                  SDL_Color fill, SDL_Color borderColor) {
    if (Upright(frame)) {
        DrawFace(frame, rect, radius, border, fill, borderColor);
        return;
    }
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    border = std::clamp(border, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    if (borderColor.a == 0) border = 0.0f;
    int segments = std::clamp(static_cast<int>(std::ceil(radius / 3.0f)), 1, 16);
    _vertices.clear();
    _indices.clear();

    auto addOutline = [&](SDL_FRect r, float rad, SDL_Color c) {
        RoundedOutline(r, rad, segments, _outline);
        int first = static_cast<int>(_vertices.size());
        for (SDL_FPoint p : _outline)
            _vertices.push_back({frame.Map(p.x, p.y), c, {0, 0}});
        return first;
    };
    auto addRing = [&](int outer, int inner) {
        int n = 4 * (segments + 1);
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            _indices.insert(_indices.end(),
                            {outer + i, outer + j, inner + j, outer + i, inner + j, inner + i});
        }
    };

    // One pixel of fading edge outside the shape smooths its curves and slants.
    SDL_Color edge = border > 0.0f ? borderColor : fill;
    if (edge.a == 0) return;
    int shape = addOutline(rect, radius, edge);
    int halo =
        addOutline({rect.x - 1, rect.y - 1, rect.w + 2, rect.h + 2}, radius + 1, {edge.r, edge.g, edge.b, 0});
    addRing(halo, shape);
    SDL_FRect inner = rect;
    float innerRadius = radius;
    if (border > 0.0f) {
        inner = {rect.x + border, rect.y + border, rect.w - 2 * border, rect.h - 2 * border};
        innerRadius = std::max(radius - border, 0.0f);
        addRing(shape, addOutline(inner, innerRadius, borderColor));
    }
    if (fill.a > 0) {
        int inside = border > 0.0f ? addOutline(inner, innerRadius, fill) : shape;
        int centre = static_cast<int>(_vertices.size());
        _vertices.push_back({frame.Map(inner.x + inner.w * 0.5f, inner.y + inner.h * 0.5f), fill, {0, 0}});
        int n = 4 * (segments + 1);
        for (int i = 0; i < n; ++i)
            _indices.insert(_indices.end(), {centre, inside + i, inside + (i + 1) % n});
    }
    if (_indices.empty()) return;
    const SDL_Rect bounds = BoundsOf(_vertices.data(), _vertices.size());
    Touch(bounds, false);
    if (_measuring || Covered(bounds)) return;
    SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()),
                       _indices.data(), static_cast<int>(_indices.size()));
}

SdlRenderer::FaceLayout SdlRenderer::LayFace(const Frame& frame, SDL_FRect rect, float radius, float border,
                                             SDL_Color borderColor) {
    if (frame.mirrored) rect.x = -rect.x - rect.w;
    const float left = std::round(frame.origin.x + rect.x), top = std::round(frame.origin.y + rect.y);
    FaceLayout face;
    face.width = static_cast<int>(std::round(frame.origin.x + rect.x + rect.w) - left);
    face.height = static_cast<int>(std::round(frame.origin.y + rect.y + rect.h) - top);
    face.x = static_cast<int>(left) - 1;
    face.y = static_cast<int>(top) - 1;
    if (face.width <= 0 || face.height <= 0 || std::max(face.width, face.height) > kLargestPicture)
        return face;
    // A large face: its rim from the picture, the plain middle as a filled rectangle.
    const int inset = RoundedRectPlainInset(face.width, face.height, radius, border, borderColor);
    face.rim = inset + 1; // the picture's fading edge lies outside the rectangle
    face.splits =
        face.width - 2 * inset >= kSmallestFilledMiddle && face.height - 2 * inset >= kSmallestFilledMiddle;
    // The picture is two pixels wider and higher than the face.
    face.middle = {face.x + face.rim, face.y + face.rim, face.width + 2 - 2 * face.rim,
                   face.height + 2 - 2 * face.rim};
    return face;
}

// An upright face, snapped to whole pixels, copied from its picture rasterised once per size and colours.
void SdlRenderer::DrawFace(const Frame& frame, SDL_FRect rect, float radius, float border, SDL_Color fill,
                           SDL_Color borderColor) {
    if ((borderColor.a == 0 || border <= 0.0f) && fill.a == 0) return;
    const FaceLayout face = LayFace(frame, rect, radius, border, borderColor);
    const int w = face.width, h = face.height;
    if (w <= 0 || h <= 0 || std::max(w, h) > kLargestPicture) return;
    auto rgba = [](SDL_Color c) { return static_cast<long long>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a; };
    _key.assign("#face|");
    AppendNumber(_key, w);
    _key += 'x';
    AppendNumber(_key, h);
    _key += '|';
    AppendNumber(_key, static_cast<int>(std::lround(radius * 16.0f)));
    _key += '|';
    AppendNumber(_key, static_cast<int>(std::lround(border * 16.0f)));
    _key += '|';
    AppendNumber(_key, rgba(fill));
    _key += '|';
    AppendNumber(_key, rgba(borderColor));
    TextureCache::Entry entry = _pictureTextures.Find(_key);
    if (!entry.texture)
        entry = Upload(_pictureTextures, _key, RasteriseRoundedRect(w, h, radius, border, fill, borderColor));
    if (!entry.texture) return;
    SDL_SetTextureColorMod(entry.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(entry.texture, 255);
    const int x = face.x, y = face.y, tw = entry.width, th = entry.height, rim = face.rim;
    if (!face.splits) {
        CopyUncovered(entry.texture, {0, 0, tw, th}, {x, y, tw, th}, nullptr);
        return;
    }
    const SDL_Rect parts[4] = {{0, 0, tw, rim},
                               {0, th - rim, tw, rim},
                               {0, rim, rim, th - 2 * rim},
                               {tw - rim, rim, rim, th - 2 * rim}};
    for (const SDL_Rect& part : parts) {
        CopyUncovered(entry.texture, part, {x + part.x, y + part.y, part.w, part.h}, nullptr);
    }
    if (fill.a == 0) return;
    if (_solidFill) { // as blended over black
        auto over = [&](Uint8 v) { return static_cast<Uint8>((v * fill.a + 127) / 255); };
        fill = {over(fill.r), over(fill.g), over(fill.b), 255};
    }
    SDL_Rect middle;
    if (fill.r == 0 && fill.g == 0 && fill.b == 0 && fill.a < 255 &&
        SDL_IntersectRect(&face.middle, &_view, &middle) && Black(middle.w, middle.h)) {
        // A dark veil darkens what lies below faster copied from a black picture than filled.
        SDL_SetTextureAlphaMod(_black.get(), fill.a);
        CopyUncovered(_black.get(), {0, 0, middle.w, middle.h}, middle, nullptr);
        return;
    }
    SDL_SetRenderDrawBlendMode(_renderer, fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, fill.r, fill.g, fill.b, fill.a);
    // What a later opaque face or picture covers need not be filled first.
    FillUncovered(face.middle);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// A turned sprite from a picture rasterised at its drawn size and turned to the nearest whole degree, copied
// pixel for pixel; false when there is none yet and this frame has rasterised or turned its share.
bool SdlRenderer::DrawTurned(const SpriteDraw& d, float width, float height, PictureLook look,
                             const Frame& frame, SDL_Color color) {
    if (std::max(width, height) > kLargestPicture) return false;
    const int w = static_cast<int>(std::lround(width)), h = static_cast<int>(std::lround(height));
    int degrees = static_cast<int>(std::lround(std::fmod(frame.angle, 360.0)));
    degrees = (degrees % 360 + 360) % 360;
    _key.assign(d.sprite);
    _key += '|';
    AppendNumber(_key, static_cast<int>(look));
    _key += frame.mirrored ? "m|" : "|";
    AppendNumber(_key, w);
    _key += 'x';
    AppendNumber(_key, h);
    _key += '@';
    AppendNumber(_key, degrees);
    _key += '|';
    AppendNumber(_key, static_cast<int>(std::lround(d.pivot.x * 1000.0f)));
    _key += ',';
    AppendNumber(_key, static_cast<int>(std::lround(d.pivot.y * 1000.0f)));
    TextureCache::Entry entry = _pictureTextures.Find(_key);
    if (!entry.texture) {
        // Turning costs about a pixel's work per pixel of the turned picture's bounding box.
        const double r = degrees * 0.017453292519943295;
        const double c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
        const auto cost = static_cast<long long>((w * c + h * s + 2) * (w * s + h * c + 2));
        if (_turnedPixels + cost > _turnedPixelsPerFrame) {
            _provisional = true;
            return false;
        }
        SDL_Surface* picture = UprightPicture(d.sprite, w, h, look, frame.mirrored);
        if (!picture) return false;
        _turnedPixels += cost;
        // The pivot, as the picture is drawn: mirrored pictures turn about the mirrored point.
        const float pivotX = d.pivot.x * static_cast<float>(picture->w);
        SDL_FPoint pivot{frame.mirrored ? static_cast<float>(picture->w) - pivotX : pivotX,
                         (1.0f - d.pivot.y) * static_cast<float>(picture->h)};
        SDL_Point anchor;
        SurfacePtr turned = Turned(*picture, pivot, degrees, anchor);
        if (!turned) return false;
        turned = Trimmed(std::move(turned), anchor);
        TexturePtr texture = TextureOf(*turned);
        if (!texture) return false;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        entry = _pictureTextures.Insert(_key, std::move(texture), anchor);
    }
    SDL_FRect dst{std::round(frame.origin.x) - static_cast<float>(entry.anchor.x),
                  std::round(frame.origin.y) - static_cast<float>(entry.anchor.y),
                  static_cast<float>(entry.width), static_cast<float>(entry.height)};
    SDL_SetTextureColorMod(entry.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(entry.texture, color.a);
    // Whole pixels and the texture's own size: a plain copy.
    const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), entry.width, entry.height};
    Touch(to, true);
    if (_measuring || Covered(to)) return true;
    SDL_RenderCopyF(_renderer, entry.texture, nullptr, &dst);
    return true;
}

SDL_Surface* SdlRenderer::UprightPicture(std::string_view name, int w, int h, PictureLook look,
                                         bool mirrored) {
    PictureKey(_surfaceKey, name, look, mirrored, w, h);
    if (auto it = _uprightPictures.find(_surfaceKey); it != _uprightPictures.end()) return it->second.get();
    if (_exactRasterisations >= _newSizesPerFrame) {
        _provisional = true;
        return nullptr;
    }
    ++_exactRasterisations;
    SurfacePtr picture = _pictures.Rasterise(name, w, h, look);
    if (!picture) return nullptr;
    if (mirrored) MirrorInPlace(*picture);
    const size_t bytes = static_cast<size_t>(picture->h) * static_cast<size_t>(picture->pitch);
    if (_uprightBytes + bytes > kUprightBudget) {
        _uprightPictures.clear();
        _uprightBytes = 0;
    }
    _uprightBytes += bytes;
    return _uprightPictures.emplace(_surfaceKey, std::move(picture)).first->second.get();
}

// Upright pictures snap to whole pixels, so neighbours such as ground tiles meet without a seam, and a
// picture rasterised at its drawn size is copied pixel for pixel.
SDL_Rect SdlRenderer::Snapped(const Frame& frame, SDL_FRect rect) {
    if (frame.mirrored) rect.x = -rect.x - rect.w;
    const float x = frame.origin.x + rect.x, y = frame.origin.y + rect.y;
    const float left = std::round(x), top = std::round(y);
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(std::round(x + rect.w) - left),
            static_cast<int>(std::round(y + rect.h) - top)};
}

bool SdlRenderer::Upright(const Frame& frame) {
    return std::fabs(std::remainder(frame.angle, 360.0)) < 1e-3;
}

void SdlRenderer::Copy(SDL_Texture* texture, const SDL_Rect* source, SDL_Color color, const Frame& frame,
                       SDL_FRect rect, bool mirroredInTexture, int opaqueInset) {
    if (Upright(frame) && (!frame.mirrored || mirroredInTexture)) {
        const SDL_Rect dst = Snapped(frame, rect);
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        int textureWidth = 0, textureHeight = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
        const SDL_Rect from = source ? *source : SDL_Rect{0, 0, textureWidth, textureHeight};
        // An opaque picture at full strength covers what lies below: a plain copy, no blending.
        int solidInset = color.a == 255 ? opaqueInset : -1;
        // Only a large opaque middle is worth copying apart from its edges.
        if (solidInset > 0 &&
            (textureWidth - 2 * solidInset) * (textureHeight - 2 * solidInset) < kSmallestSolidMiddle) {
            solidInset = -1;
        }
        if (dst.w == from.w && dst.h == from.h) {
            const SDL_Rect solid{solidInset, solidInset, textureWidth - 2 * solidInset,
                                 textureHeight - 2 * solidInset};
            CopyUncovered(texture, from, dst, solidInset >= 0 ? &solid : nullptr);
            return;
        }
        Touch(dst, false);
        if (_measuring || Covered(dst)) return;
        SDL_SetTextureBlendMode(texture, solidInset == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(_renderer, texture, source, &dst);
        return;
    }
    // Turned or mirrored: one textured quad. The software renderer maps it straight onto the target, where
    // a turned copy would first rotate the picture into a scratch surface.
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    SDL_Rect whole{0, 0, textureWidth, textureHeight};
    const SDL_Rect& s = source ? *source : whole;
    const float u0 = static_cast<float>(s.x) / static_cast<float>(textureWidth);
    const float v0 = static_cast<float>(s.y) / static_cast<float>(textureHeight);
    const float u1 = static_cast<float>(s.x + s.w) / static_cast<float>(textureWidth);
    const float v1 = static_cast<float>(s.y + s.h) / static_cast<float>(textureHeight);
    const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.w, y1 = rect.y + rect.h;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_Vertex quad[4] = {{frame.Map(x0, y0), color, {u0, v0}},
                                {frame.Map(x1, y0), color, {u1, v0}},
                                {frame.Map(x1, y1), color, {u1, v1}},
                                {frame.Map(x0, y1), color, {u0, v1}}};
    static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    const SDL_Rect bounds = BoundsOf(quad, 4);
    Touch(bounds, false);
    if (_measuring || Covered(bounds)) return;
    SDL_RenderGeometry(_renderer, texture, quad, 4, kQuadIndices, 6);
}

// Drawn from a picture rasterised at the very pixel size it is drawn at, when there is one: a plain copy
// pixel for pixel. Otherwise from the one of the nearest size step, scaled, while a few pictures a frame
// are rasterised at their drawn sizes, so a scene that stays put soon draws nothing scaled.
SdlRenderer::Picture SdlRenderer::FittedPicture(std::string_view name, float width, float height,
                                                PictureLook look, bool mirrored) {
    auto keyOf = [&](int w, int h) { PictureKey(_key, name, look, mirrored, w, h); };
    auto rasterise = [&](int w, int h) {
        SurfacePtr surface = _pictures.Rasterise(name, w, h, look);
        if (surface && mirrored) MirrorInPlace(*surface);
        return Upload(_pictureTextures, _key, std::move(surface));
    };
    const int exactW = static_cast<int>(std::lround(width));
    const int exactH = static_cast<int>(std::lround(height));
    if (std::max(width, height) <= kLargestPicture) {
        keyOf(exactW, exactH);
        TextureCache::Entry entry = _pictureTextures.Find(_key);
        if (!entry.texture && _exactRasterisations < _newSizesPerFrame) {
            ++_exactRasterisations;
            entry = rasterise(exactW, exactH);
        } else if (!entry.texture) {
            _provisional = true; // drawn from a stand-in until its turn comes
        }
        if (entry.texture) {
            auto w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
            return {entry.texture, w, h, entry.width, entry.height, entry.opaqueInset};
        }
    }
    float largest = std::max(width, height);
    float factor = std::min(QuantisedSize(largest), kLargestPicture) / largest;
    int w = std::max(1, static_cast<int>(std::lround(width * factor)));
    int h = std::max(1, static_cast<int>(std::lround(height * factor)));
    keyOf(w, h);
    TextureCache::Entry entry = _pictureTextures.Find(_key);
    if (!entry.texture) entry = rasterise(w, h);
    if (!entry.texture) return {};
    return {entry.texture,
            static_cast<float>(entry.width) / factor,
            static_cast<float>(entry.height) / factor,
            entry.width,
            entry.height,
            entry.opaqueInset};
}

bool SdlRenderer::Black(int width, int height) {
    if (_black && _blackWidth >= width && _blackHeight >= height) return true;
    _black.reset();
    // Without an alpha channel of its own, the picture blends by its alpha setting alone.
    SurfacePtr black(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (!black) return false;
    SDL_FillRect(black.get(), nullptr, 0);
    _black.reset(SDL_CreateTextureFromSurface(_renderer, black.get()));
    if (!_black) return false;
    SDL_SetTextureBlendMode(_black.get(), SDL_BLENDMODE_BLEND);
    _blackWidth = width, _blackHeight = height;
    return true;
}

// In the target's own pixel layout, so that copies need no conversion and blend on SDL's fast path.
TexturePtr SdlRenderer::TextureOf(SDL_Surface& surface) {
    SurfacePtr converted(SDL_ConvertSurfaceFormat(&surface, kTargetFormat, 0));
    return TexturePtr(SDL_CreateTextureFromSurface(_renderer, converted ? converted.get() : &surface));
}

TextureCache::Entry SdlRenderer::Upload(TextureCache& cache, const std::string& key, SurfacePtr surface) {
    if (!surface) return {};
    TexturePtr texture = TextureOf(*surface);
    if (!texture) {
        if (!_uploadWarned)
            _log.LogWarning(std::string("renderer: cannot make a texture: ") + SDL_GetError());
        _uploadWarned = true;
        return {};
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const int inset = OpaqueInset(*surface);
    return cache.Insert(key, std::move(texture), {0, 0}, inset == 0, inset);
}

} // namespace fm
