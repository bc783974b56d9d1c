#pragma once

#include <memory>

#include "engine/scene/Audio.h"
#include "engine/scene/Component.h"

namespace fm {

class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    // Plays a clip beside whatever the source plays, without tracking it.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

    void OnDisable() override { Stop(); }

private:
    AudioBackend::Voice _voice = 0;
};

} // namespace fm
