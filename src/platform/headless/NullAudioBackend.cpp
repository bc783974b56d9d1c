/*
 * Simulates playback by counting down each voice's remaining seconds as Advance passes game time.
 */
#include "platform/headless/NullAudioBackend.h"

#include <algorithm>

#include "platform/SoundFile.h"

namespace fm {

AudioBackend::Voice NullAudioBackend::Play(std::shared_ptr<const AudioClip> clip, float, bool loop) {
    const float length = clip ? LengthOf(*clip) : 0.0f;
    // Voice numbers start at 1, so 0 can mean that nothing plays.
    if (length <= 0.0f) return 0;
    Voice v = _next++;
    _playing.push_back({v, length, loop});
    return v;
}

float NullAudioBackend::LengthOf(const AudioClip& clip) {
    if (!clip.samples.empty() || _soundFolder.empty()) return clip.length();
    // The entry goes in as 0 before the file is read, so an unreadable file is tried just once.
    auto [it, added] = _fileLengths.try_emplace(clip.name, 0.0f);
    if (added) it->second = SoundFile::Length(_soundFolder / (clip.name + ".ogg")).value_or(0.0f);
    return it->second;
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
        // Looping voices never run down; Stop ends them. A 2-second clip is gone after four steps
        // of 0.5.
        if (!p.loop) p.remaining -= gameSeconds;
    }
    std::erase_if(_playing, [](const Playing& p) { return p.remaining <= 0.0f; });
}

} // namespace fm
