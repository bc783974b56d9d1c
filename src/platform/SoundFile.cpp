/*
 * Turns OGG Vorbis files into a length in seconds or a mono clip. Both functions open the file
 * through a local guard object, so their early returns close it as well.
 */
#include "platform/SoundFile.h"

#include <algorithm>
#include <vorbis/vorbisfile.h>

namespace fm::SoundFile {

namespace {

// An open file that closes itself.
class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& file) : _open(ov_fopen(file.c_str(), &_vf) == 0) {}
    ~OpenFile() {
        if (_open) ov_clear(&_vf);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool open() const { return _open; }
    OggVorbis_File* get() { return &_vf; }

private:
    // Must stay declared before _open: members initialise in declaration order, and ov_fopen in
    // _open's initialiser fills _vf, which its own {} would otherwise wipe afterwards.
    OggVorbis_File _vf{};
    bool _open;
};

} // namespace

std::optional<float> Length(const std::filesystem::path& file) {
    OpenFile f(file);
    if (!f.open()) return std::nullopt;
    const double seconds = ov_time_total(f.get(), -1);
    if (seconds <= 0.0) return std::nullopt;
    return static_cast<float>(seconds);
}

std::shared_ptr<const AudioClip> Decode(const std::filesystem::path& file, std::string name) {
    OpenFile f(file);
    if (!f.open()) return nullptr;
    const vorbis_info* info = ov_info(f.get(), -1);
    if (!info || info->channels < 1) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = static_cast<int>(info->rate);
    const ogg_int64_t frames = ov_pcm_total(f.get(), -1);
    // ov_pcm_total gives a negative code when the length is unknown, which the cast would turn
    // into a huge reservation.
    if (frames > 0) clip->samples.reserve(static_cast<size_t>(frames));
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long got = ov_read_float(f.get(), &pcm, 4096, &section);
        if (got == OV_HOLE) continue; // a damaged page: skip to the next good one
        if (got < 0) return nullptr;
        if (got == 0) break;
        // A chained file may change its channel count between sections.
        const int channels = ov_info(f.get(), section)->channels;
        for (long i = 0; i < got; ++i) {
            float sum = 0.0f;
            for (int c = 0; c < channels; ++c)
                sum += pcm[c][i];
            // Left 0.5 and right 1.0 average to 0.75, stored as 24575; the clamp keeps louder
            // peaks from overflowing 16 bits.
            const float v = std::clamp(sum / static_cast<float>(channels), -1.0f, 1.0f);
            clip->samples.push_back(static_cast<int16_t>(v * 32767.0f));
        }
    }
    if (clip->samples.empty()) return nullptr;
    return clip;
}

} // namespace fm::SoundFile
