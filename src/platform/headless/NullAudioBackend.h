#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Audio.h"

namespace fm {

// Audio without a sound device: a voice plays for its clip's true length of game time. A clip without
// samples is the sound file of its name in the sound folder; its length comes from the file's headers.
class NullAudioBackend final : public AudioBackend {
public:
    explicit NullAudioBackend(std::filesystem::path soundFolder = {})
        : _soundFolder(std::move(soundFolder)) {}

    Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void Advance(float gameSeconds) override;

private:
    float LengthOf(const AudioClip& clip);

    struct Playing {
        Voice voice;
        float remaining;
        bool loop;
    };
    std::vector<Playing> _playing;
    Voice _next = 1;
    std::filesystem::path _soundFolder;
    std::unordered_map<std::string, float> _fileLengths; // 0 for a file that cannot be read
};

} // namespace fm
