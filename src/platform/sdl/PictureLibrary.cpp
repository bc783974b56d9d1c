/*
 * Turns SVG text from the asset folder into RGBA surfaces. Rasterise asks Source for the text,
 * lets SDL_image draw it at the requested size, converts the result to one byte order and then
 * recolours it in place. Source keeps the text it reads, and an unusable one as an empty string,
 * so a name is looked up on disk once. Rasterised surfaces are not kept: each call draws anew and
 * hands the surface to the caller.
 */
#include "platform/sdl/PictureLibrary.h"

#include <SDL_image.h>
#include <cstddef>
#include <fstream>
#include <sstream>

#include "engine/system/DebugLog.h"

namespace fm {

namespace {

void Recolour(SDL_Surface& s, PictureLook look) {
    if (look == PictureLook::Normal || SDL_LockSurface(&s) != 0) return;
    for (int y = 0; y < s.h; ++y) {
        auto* px = static_cast<Uint8*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch;
        for (int x = 0; x < s.w; ++x, px += 4) {
            if (look == PictureLook::Flash) {
                px[0] = px[1] = px[2] = 255;
            } else {
                // The weights add up to 256, so the shift divides them out and white stays 255;
                // pure red gives 255 * 77 >> 8 = 76. Alpha is left alone.
                auto grey = static_cast<Uint8>((px[0] * 77 + px[1] * 150 + px[2] * 29) >> 8);
                px[0] = px[1] = px[2] = grey;
            }
        }
    }
    SDL_UnlockSurface(&s);
}

} // namespace

PictureLibrary::PictureLibrary(std::filesystem::path folder, DebugLog& log)
    : _folder(std::move(folder)), _log(log) {}

SurfacePtr PictureLibrary::Rasterise(std::string_view nameView, int width, int height, PictureLook look) {
    std::string name(nameView);
    const std::string* source = Source(name);
    if (!source || width <= 0 || height <= 0) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(source->data(), static_cast<int>(source->size()));
    SurfacePtr raw(rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr);
    // The loader leaves the stream open, so it is closed here whether or not drawing worked.
    if (rw) SDL_RWclose(rw);
    if (!raw) {
        WarnOnce(name, std::string("cannot be drawn: ") + IMG_GetError());
        return nullptr;
    }
    // One known byte order (R, G, B, A) for the recolouring and for every texture made from it.
    SurfacePtr surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) {
        WarnOnce(name, std::string("cannot be converted: ") + SDL_GetError());
        return nullptr;
    }
    Recolour(*surface, look);
    return surface;
}

const std::string* PictureLibrary::Source(const std::string& name) {
    auto it = _sources.find(name);
    if (it == _sources.end()) {
        std::filesystem::path file = _folder / (name + ".svg");
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        if (in) bytes << in.rdbuf();
        it = _sources.emplace(name, bytes.str()).first;
        if (it->second.empty()) {
            WarnOnce(name, "is missing: " + file.string());
        } else if (it->second.find("<svg") == std::string::npos) {
            // Kept from the rasteriser, which leaks on some kinds of garbage.
            WarnOnce(name, "is no SVG picture: " + file.string());
            it->second.clear();
        }
    }
    // Map elements do not move on a rehash, so the pointer stays good as later pictures are added.
    return it->second.empty() ? nullptr : &it->second;
}

void PictureLibrary::WarnOnce(const std::string& name, const std::string& why) {
    if (_warned.insert(name).second) _log.LogWarning("picture \"" + name + "\" " + why);
}

} // namespace fm
