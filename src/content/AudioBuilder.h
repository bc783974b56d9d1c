#pragma once

namespace fm {

class AudioManager;
class Scene;

// The audio on the object "AudioManager": the manager and one child per audio source, named after the
// manager's field, with the clip, volume and looping flag of each.
AudioManager& BuildAudio(Scene& scene);
// Hands the audio to the controller, tells it whether a run is in progress, and makes every button of
// the interface play the button sound when pressed. After the interface is built.
void WireAudio(Scene& scene, AudioManager& audio);

} // namespace fm
