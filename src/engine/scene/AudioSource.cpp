/*
 * Plays a source's clip on one tracked backend voice, with 0 standing for none, and one-shots
 * beside it untracked.
 */
#include "engine/scene/AudioSource.h"

#include "engine/scene/Scene.h"

namespace fm {

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    // A muted source still takes a voice, at volume 0.
    _voice = scene().audio().Play(clip, mute ? 0.0f : volume, loop);
}

void AudioSource::Stop() {
    if (_voice) scene().audio().Stop(_voice);
    _voice = 0;
}

bool AudioSource::isPlaying() const {
    return _voice && scene().audio().IsPlaying(_voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot || mute) return;
    scene().audio().Play(std::move(oneShot), volume * volumeScale, false);
}

} // namespace fm
