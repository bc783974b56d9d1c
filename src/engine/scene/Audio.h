#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fm {

// Sound data: 16-bit signed mono samples made in code, or, when it has no samples, the sound file of its
// name, which the audio backend finds in its sound folder and reads itself.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

// Plays clips on voices. The windowed game mixes them on the sound device; the headless mode keeps
// each voice "playing" for its clip's true length of game time.
class AudioBackend {
public:
    using Voice = int;
    virtual ~AudioBackend() = default;
    // The voice now playing the clip; 0 when it cannot be played.
    virtual Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Advance(float gameSeconds) = 0; // called once per frame with the scaled frame time
};

} // namespace fm
