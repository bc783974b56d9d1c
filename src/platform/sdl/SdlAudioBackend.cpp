#include "platform/sdl/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/system/DebugLog.h"

namespace fm {

namespace {

constexpr int kMixChannels = 32;

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

SdlAudioBackend::SdlAudioBackend(DebugLog& log) : _log(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _log.LogWarning(std::string("audio: cannot start SDL audio: ") + SDL_GetError());
        return;
    }
    _audioStarted = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        _log.LogWarning(std::string("audio: cannot open a sound device: ") + Mix_GetError());
        return;
    }
    _open = true;
    Mix_QuerySpec(&_frequency, &_format, &_channels);
    _channelVoice.assign(static_cast<size_t>(Mix_AllocateChannels(kMixChannels)), 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (_open) {
        Mix_HaltChannel(-1);
        for (auto& [key, c] : _converted)
            Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
    }
    if (_audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::SetPaused(bool paused) {
    if (!_open) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

AudioBackend::Voice SdlAudioBackend::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!_open || !clip || clip->samples.empty()) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(_channelVoice.size())) return 0; // every channel busy
    Mix_Volume(channel, MixVolume(volume));
    Voice voice = _next++;
    _channelVoice[static_cast<size_t>(channel)] = voice;
    return voice;
}

void SdlAudioBackend::Stop(Voice voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _channelVoice[static_cast<size_t>(channel)] = 0;
}

bool SdlAudioBackend::IsPlaying(Voice voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::SetVolume(Voice voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

int SdlAudioBackend::ChannelOf(Voice voice) const {
    if (voice == 0) return -1;
    auto it = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
    return it == _channelVoice.end() ? -1 : static_cast<int>(it - _channelVoice.begin());
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = _converted.find(clip.get()); it != _converted.end()) return it->second.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate, _format, static_cast<Uint8>(_channels),
                          _frequency) < 0) {
        _log.LogWarning("audio: cannot convert \"" + clip->name + "\": " + SDL_GetError());
        return nullptr;
    }
    Converted c;
    c.clip = clip;
    cvt.len = static_cast<int>(clip->samples.size() * sizeof(int16_t));
    c.pcm.resize(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(c.pcm.data(), clip->samples.data(), static_cast<size_t>(cvt.len));
    cvt.buf = c.pcm.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        _log.LogWarning("audio: cannot convert \"" + clip->name + "\": " + SDL_GetError());
        return nullptr;
    }
    c.pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
    if (!c.chunk) {
        _log.LogWarning("audio: cannot load \"" + clip->name + "\": " + Mix_GetError());
        return nullptr;
    }
    // The vector's buffer stays where it is when the vector itself moves into the map.
    return _converted.emplace(clip.get(), std::move(c)).first->second.chunk;
}

} // namespace fm
