#include "platform/headless/NullAudioBackend.h"

#include <algorithm>

namespace fm {

AudioBackend::Voice NullAudioBackend::Play(std::shared_ptr<const AudioClip> clip, float, bool loop) {
    if (!clip || clip->length() <= 0.0f) return 0;
    Voice v = _next++;
    _playing.push_back({v, clip->length(), loop});
    return v;
}

void NullAudioBackend::Stop(Voice voice) {
    std::erase_if(_playing, [&](const Playing& p) { return p.voice == voice; });
}

bool NullAudioBackend::IsPlaying(Voice voice) const {
    return std::any_of(_playing.begin(), _playing.end(), [&](const Playing& p) { return p.voice == voice; });
}

void NullAudioBackend::SetVolume(Voice, float) {}

void NullAudioBackend::Advance(float gameSeconds) {
    for (Playing& p : _playing) {
        if (!p.loop) p.remaining -= gameSeconds;
    }
    std::erase_if(_playing, [](const Playing& p) { return p.remaining <= 0.0f; });
}

} // namespace fm
