/*
 * Plays clips through SDL_mixer channels and hands out voice numbers for them. Play fetches the
 * clip's converted chunk from ChunkFor, which decodes and converts on a miss, then starts it on a
 * free channel and records the voice in _channelVoice. Stop, IsPlaying and SetVolume look the
 * voice up there, so a number whose channel has been reused matches nothing and is ignored. Limit
 * runs on the mixer's thread over the mixed samples; _limiterGain carries its state from one
 * buffer to the next.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/system/DebugLog.h"

#include "platform/SoundFile.h"

namespace fm {

namespace {

constexpr int kMixChannels = 32;
constexpr int kStopFadeMs = 8; // a voice stopped mid-sound fades this fast instead of clicking

// Values outside 0 to 1 are clamped before scaling to the mixer's 0 to 128, so 0.5 becomes 64.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

SdlAudioBackend::SdlAudioBackend(DebugLog& log, std::filesystem::path soundFolder)
    : _log(log), _soundFolder(std::move(soundFolder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _log.LogWarning(std::string("audio: no sound (cannot start SDL audio: ") + SDL_GetError() +
                        "); the game plays silently");
        return;
    }
    _audioStarted = true;
    // The mix stays in floating point up to the limiter; SDL converts it for the device after that.
    if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        _log.LogWarning(std::string("audio: no sound device (") + Mix_GetError() +
                        "); the game plays silently");
        return;
    }
    _open = true;
    // The device may differ from what was asked for, so clips are converted to the values read
    // back here.
    Mix_QuerySpec(&_frequency, &_format, &_channels);
    _channelVoice.assign(static_cast<size_t>(Mix_AllocateChannels(kMixChannels)), 0);
    // Limit reads the stream as floats, so it is installed only for that format.
    if (_format == AUDIO_F32SYS) Mix_SetPostMix(&SdlAudioBackend::Limit, this);
}

// A peak limiter on the mixed stream: the gain drops at once to keep every frame below the ceiling and
// recovers smoothly, so only the loudest moments of a crowded fight are turned down.
void SdlAudioBackend::Limit(void* self, Uint8* stream, int length) {
    auto& backend = *static_cast<SdlAudioBackend*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    const int channels = std::max(backend._channels, 1);
    const size_t frames = static_cast<size_t>(length) / sizeof(float) / static_cast<size_t>(channels);
    // The share of the remaining gap closed per frame: at 44100 Hz about 0.00009, which cuts the
    // gap to some 37% in a quarter of a second.
    const float recover = 1.0f - std::exp(-kRelease / static_cast<float>(std::max(backend._frequency, 1)));
    float gain = backend._limiterGain;
    for (size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * static_cast<size_t>(channels);
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c)
            peak = std::max(peak, std::fabs(frame[c]));
        // A peak of 1.8 allows a gain of 0.9 / 1.8 = 0.5. A drop applies to this very frame;
        // recovery approaches the allowed gain without passing it, so the ceiling holds either
        // way.
        const float allowed = peak > kCeiling ? kCeiling / peak : 1.0f;
        gain = allowed < gain ? allowed : gain + (allowed - gain) * recover;
        for (int c = 0; c < channels; ++c)
            frame[c] *= gain;
    }
    backend._limiterGain = gain;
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
    if (!_open || !clip || (clip->samples.empty() && _soundFolder.empty())) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(_channelVoice.size())) return 0; // every channel busy
    // Set on each play, since the channel keeps the volume of whatever played on it before.
    Mix_Volume(channel, MixVolume(volume));
    Voice voice = _next++;
    _channelVoice[static_cast<size_t>(channel)] = voice;
    return voice;
}

void SdlAudioBackend::Stop(Voice voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_FadeOutChannel(channel, kStopFadeMs);
    // Forgotten at once, so the voice counts as stopped while its channel is still fading.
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
    // A clip whose file could not be read is found here too, with a null chunk, so it is neither
    // decoded nor reported again.
    if (auto it = _converted.find(clip.get()); it != _converted.end()) return it->second.chunk;
    Converted c;
    c.clip = clip;
    std::shared_ptr<const AudioClip> source = clip;
    if (source->samples.empty()) {
        const std::filesystem::path file = _soundFolder / (clip->name + ".ogg");
        source = SoundFile::Decode(file, clip->name);
        if (!source) {
            _log.LogWarning("audio: cannot read the sound file " + file.string());
            _converted.emplace(clip.get(), std::move(c)); // asked once: it stays silent
            return nullptr;
        }
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, source->sampleRate, _format, static_cast<Uint8>(_channels),
                          _frequency) < 0) {
        _log.LogWarning("audio: cannot convert \"" + clip->name + "\": " + SDL_GetError());
        return nullptr;
    }
    cvt.len = static_cast<int>(source->samples.size() * sizeof(int16_t));
    // SDL converts in place, so the buffer must hold the largest stage: one second of 22050 Hz
    // mono is 44100 bytes and grows to about 352800 as 44100 Hz stereo floats.
    c.pcm.resize(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(c.pcm.data(), source->samples.data(), static_cast<size_t>(cvt.len));
    cvt.buf = c.pcm.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        _log.LogWarning("audio: cannot convert \"" + clip->name + "\": " + SDL_GetError());
        return nullptr;
    }
    c.pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The chunk borrows these bytes without copying them, so pcm must have its final size by now.
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
    if (!c.chunk) {
        _log.LogWarning("audio: cannot load \"" + clip->name + "\": " + Mix_GetError());
        return nullptr;
    }
    // The vector's buffer stays where it is when the vector itself moves into the map.
    return _converted.emplace(clip.get(), std::move(c)).first->second.chunk;
}

} // namespace fm
