#include "platform/sdl/FontLibrary.h"

namespace fm {

// A page has no fontconfig: the web build packs the two NanumGothic faces, cut down to the letters the
// game writes, at these paths.
std::string FontLibrary::Locate(const char*, bool bold) {
    return bold ? "/fonts/NanumGothicBold.ttf" : "/fonts/NanumGothic.ttf";
}

} // namespace fm
