/*
 * Converts text between UTF-8 and UTF-16 in both directions, putting U+FFFD where the input cannot
 * be decoded instead of failing. The decoding loops in the two public functions do all the
 * validation; the append helpers encode whatever code point they are handed.
 */
#include "game/data/Utf16.h"

namespace fm {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// Code points above U+FFFF need a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper ten
// bits give 0xD83D and lower ten bits 0xDE00.
void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// The lead byte carries the length mark and the top bits, each following byte six more: U+20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input: one to three bytes yield one unit and four bytes yield two, so the
    // units never outnumber the bytes.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        ++i;
        if (lead < 0x80) {
            out.push_back(lead);
            continue;
        }
        // Number of continuation bytes and the allowed range of the first one; the narrowed ranges
        // exclude overlong forms, surrogates and values above U+10FFFF.
        int count = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        char32_t cp = 0;
        if (InRange(lead, 0xC2, 0xDF)) {
            count = 1;
            cp = lead & 0x1F;
        } else if (InRange(lead, 0xE0, 0xEF)) {
            count = 2;
            cp = lead & 0x0F;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (InRange(lead, 0xF0, 0xF4)) {
            count = 3;
            cp = lead & 0x07;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            out.push_back(kReplacement);
            continue;
        }
        // For C3 41 the loop stops at 41 without consuming it, so the result is U+FFFD followed by
        // "A".
        bool complete = true;
        for (int k = 0; k < count; ++k) {
            if (i >= text.size() || !InRange(static_cast<unsigned char>(text[i]), low, high)) {
                complete = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
            ++i;
            // Only the first continuation byte has a narrowed range; the later ones take the full
            // one.
            low = 0x80;
            high = 0xBF;
        }
        // A broken sequence yields one replacement; the byte that broke it starts the next one.
        AppendUtf16(out, complete ? cp : kReplacement);
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    // Three bytes per unit is the worst case, since a surrogate pair takes four bytes for two
    // units.
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // The low surrogate was consumed with the high one; without this step it would be read
            // again as a lone surrogate.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace fm
