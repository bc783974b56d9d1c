#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Audio.h"

namespace fm {

class DebugLog;

// Plays clips on the sound device through SDL_mixer. Each clip is converted to the device's format once,
// at its first play, and kept (with the clip) for the rest of the game: the mixer plays from that memory.
class SdlAudioBackend final : public AudioBackend {
public:
    explicit SdlAudioBackend(DebugLog& log);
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

    DebugLog& _log;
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
