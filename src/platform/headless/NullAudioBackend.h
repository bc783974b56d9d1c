#pragma once

#include <vector>

#include "engine/scene/Audio.h"

namespace fm {

// Audio without a sound device: a voice plays for its clip's true length of game time.
class NullAudioBackend final : public AudioBackend {
public:
    Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void Advance(float gameSeconds) override;

private:
    struct Playing {
        Voice voice;
        float remaining;
        bool loop;
    };
    std::vector<Playing> _playing;
    Voice _next = 1;
};

} // namespace fm
