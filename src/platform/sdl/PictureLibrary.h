#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/sdl/SdlHandles.h"

namespace fm {

class DebugLog;

// How a picture is drawn: as painted, as a plain white silhouette (the flash material), or in greys (a
// disabled button).
enum class PictureLook { Normal, Flash, Grey };

// The SVG pictures of the asset folder (<folder>/<name>.svg), read once and rasterised at whatever pixel
// size is asked for.
class PictureLibrary {
public:
    PictureLibrary(std::filesystem::path folder, DebugLog& log);

    // The picture fitted into width × height pixels with its aspect kept: the surface has the fitted size.
    // Null when the picture is missing or cannot be drawn, with one warning per picture.
    SurfacePtr Rasterise(std::string_view name, int width, int height, PictureLook look);

private:
    const std::string* Source(const std::string& name);
    void WarnOnce(const std::string& name, const std::string& why);

    std::filesystem::path _folder;
    DebugLog& _log;
    std::unordered_map<std::string, std::string> _sources; // empty: missing or unusable
    std::unordered_set<std::string> _warned;
};

} // namespace fm
