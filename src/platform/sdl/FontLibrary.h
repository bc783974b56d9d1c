#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/RenderComponents.h"

#include "platform/sdl/SdlHandles.h"

namespace fm {

class DebugLog;

struct TextStyle {
    int pixelSize = 16;
    bool bold = false;
    SDL_Color color{255, 255, 255, 255};
    SDL_Color outlineColor{0, 0, 0, 255};
    int outlinePixels = 0;
    int wrapWidth = 0; // pixels; 0 breaks lines only at line feeds
    Text::Align align = Text::Align::Center;
};

// The game's font, NanumGothic regular and bold (English and Korean), found through fontconfig and opened
// at each pixel size asked for.
class FontLibrary {
public:
    explicit FontLibrary(DebugLog& log);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The text drawn in its colours, lines aligned; null for an empty text or when no font is usable.
    SurfacePtr Render(std::string_view text, const TextStyle& style);
    // Makes the style's letters (and outline) smaller until the text, on one line, is at most that many
    // pixels wide; a text that fits keeps its size.
    void FitWidth(std::string_view text, TextStyle& style, int width);

    // The font file fontconfig picks for a family; empty when it finds none.
    static std::string Locate(const char* family, bool bold);

private:
    TTF_Font* Font(int pixelSize, bool bold);

    DebugLog& _log;
    bool _ready = false;
    std::string _files[2]; // regular, bold
    std::map<std::pair<int, bool>, FontPtr> _fonts;
    bool _warned[2] = {false, false};
};

} // namespace fm
