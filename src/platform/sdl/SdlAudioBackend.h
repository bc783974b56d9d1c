#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Audio.h"

namespace fm {

class DebugLog;

// Plays clips on the sound device through SDL_mixer. Each clip is converted to the device's format once,
// at its first play, and kept (with the clip) for the rest of the game: the mixer plays from that memory.
// A clip without samples is the sound file of its name in the sound folder, decoded at that first play.
// The voices are mixed in floating point and a limiter after the mix keeps the sum below full scale, so
// a crowd of sounds gets quieter instead of clipping.
class SdlAudioBackend final : public AudioBackend {
public:
    // The most the limiter lets through, and how fast its gain comes back (per second, towards 1).
    static constexpr float kCeiling = 0.9f;
    static constexpr float kRelease = 4.0f;

    explicit SdlAudioBackend(DebugLog& log, std::filesystem::path soundFolder = {});
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // False when no sound device could be opened; every play then fails quietly.
    bool open() const { return _open; }
    void SetPaused(bool paused);

    Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void Advance(float /*gameSeconds*/) override {}

private:
    struct Converted {
        std::shared_ptr<const AudioClip> clip; // keeps the key's address from being reused
        std::vector<Uint8> pcm;                // the chunk plays from here: it must outlive the chunk
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int ChannelOf(Voice voice) const;
    static void Limit(void* self, Uint8* stream, int length);

    DebugLog& _log;
    std::filesystem::path _soundFolder;
    float _limiterGain = 1.0f; // the mixer's thread only
    bool _audioStarted = false;
    bool _open = false;
    int _frequency = 0;
    Uint16 _format = 0;
    int _channels = 0;
    std::unordered_map<const AudioClip*, Converted> _converted;
    std::vector<Voice> _channelVoice;
    Voice _next = 1;
};

} // namespace fm
