/*
 * Finds a regular and a bold font file at start-up, opens them by size on demand and draws text
 * into surfaces. FitWidth may shrink a style first so that Render's result fits a given width.
 * Both share the cached fonts, so changes to a font's state affect later calls.
 */
#include "platform/sdl/FontLibrary.h"

#include <algorithm>

#include "engine/system/DebugLog.h"

namespace fm {

namespace {

constexpr const char* kFamily = "NanumGothic";

} // namespace

FontLibrary::FontLibrary(DebugLog& log) : _log(log) {
    if (TTF_Init() != 0) {
        _log.LogWarning(std::string("fonts: cannot start SDL_ttf: ") + TTF_GetError());
        return;
    }
    _ready = true;
    for (int bold = 0; bold < 2; ++bold) {
        _files[bold] = Locate(kFamily, bold != 0);
        if (_files[bold].empty())
            _log.LogWarning(std::string("fonts: fontconfig finds no font for ") + kFamily);
    }
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before SDL_ttf shuts down, while members would otherwise be destroyed
    // after this body.
    _fonts.clear();
    if (_ready) TTF_Quit();
}

TTF_Font* FontLibrary::Font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second.get();
    FontPtr font;
    const std::string& file = _files[bold ? 1 : 0];
    if (!file.empty()) font.reset(TTF_OpenFont(file.c_str(), pixelSize));
    // A failed font is cached as null below, so it is not opened again for each text, and each
    // weight warns once.
    if (!font && !_warned[bold ? 1 : 0]) {
        _warned[bold ? 1 : 0] = true;
        _log.LogWarning("fonts: cannot open \"" + file + "\": " + TTF_GetError());
    }
    return (_fonts[key] = std::move(font)).get();
}

void FontLibrary::FitWidth(std::string_view textView, TextStyle& style, int width) {
    if (!_ready || textView.empty() || width <= 0) return;
    TTF_Font* font = Font(std::clamp(style.pixelSize, 2, 512), style.bold);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, std::string(textView).c_str(), &w, &h) != 0) return;
    const int outline = std::max(style.outlinePixels, 0);
    w += 2 * outline;
    if (w <= width) return;
    // The width grows with the size; one step below the proportional size absorbs the rounding of glyphs.
    const float ratio = static_cast<float>(width) / static_cast<float>(w);
    // A text 200 wide at size 40 that must fit 100 has a ratio of 0.5, giving 20 - 1 = 19. An
    // outline of 3 becomes 1.5, rounded to 2.
    style.pixelSize = std::max(2, static_cast<int>(static_cast<float>(style.pixelSize) * ratio) - 1);
    if (outline > 0) style.outlinePixels = std::max(1, static_cast<int>(std::lround(outline * ratio)));
}

SurfacePtr FontLibrary::Render(std::string_view textView, const TextStyle& style) {
    if (!_ready || textView.empty()) return nullptr;
    TTF_Font* font = Font(std::clamp(style.pixelSize, 2, 512), style.bold);
    if (!font) return nullptr;
    std::string text(textView);
    int align = style.align == Text::Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                : style.align == Text::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_CENTER;
    TTF_SetFontWrappedAlign(font, align);
    int outline = std::max(style.outlinePixels, 0);
    // A width of 0 breaks lines only at newlines.
    auto wrap = static_cast<Uint32>(std::max(style.wrapWidth, 0));
    SurfacePtr fill(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), style.color, wrap));
    if (!fill || outline == 0) return fill;

    // The outlined letters are wider by the outline on both sides: so is their line length.
    TTF_SetFontOutline(font, outline);
    SurfacePtr back(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), style.outlineColor,
                                                   wrap > 0 ? wrap + static_cast<Uint32>(2 * outline) : 0));
    // The font is shared through the cache, so a leftover outline would thicken later texts and
    // widen their measurements.
    TTF_SetFontOutline(font, 0);
    if (!back) return fill;
    // Moves the letters in by the outline, leaving an equal border on every side. With an outline
    // of 2 they start at (2, 2).
    SDL_Rect at{outline, outline, fill->w, fill->h};
    // Blending lets the outline show through where the letters are transparent.
    SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(fill.get(), nullptr, back.get(), &at);
    return back;
}

} // namespace fm
