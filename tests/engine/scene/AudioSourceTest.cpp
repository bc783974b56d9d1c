/*
 * Checks how long an AudioSource reports that it is playing when game time alone, advanced by
 * Scene::Tick, moves playback on. Clip builds silent clips of a chosen length, Source attaches one
 * to a new object, and Run advances the scene in steps of 0.1 s.
 */
#include "engine/scene/AudioSource.h"

#include <gtest/gtest.h>
#include <memory>

#include "support/TestServices.h"

namespace fm {
namespace {

// The sample count carries the length: at a rate of 1000, Clip(0.5f) holds 500 zero samples.
std::shared_ptr<const AudioClip> Clip(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->sampleRate = 1000;
    clip->samples.assign(static_cast<size_t>(seconds * 1000), 0);
    return clip;
}

class AudioSources : public ::testing::Test {
protected:
    AudioSource& Source(std::shared_ptr<const AudioClip> clip) {
        auto& s = scene.CreateObject("Speaker").AddComponent<AudioSource>();
        s.clip = std::move(clip);
        return s;
    }
    // Time is rounded up to whole steps: Run(1.85f) makes 19 ticks, which is 1.9 s and still short
    // of a 2 s clip. A further Run(0.3f) takes it past the end.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f)
            scene.Tick(0.1f);
    }

    test::TestServices world;
    Scene scene{world.services()};
};

TEST_F(AudioSources, HeadlessPlaybackLastsTheClipsTrueLengthOfGameTime) {
    AudioSource& music = Source(Clip(2.0f));
    EXPECT_FALSE(music.isPlaying());
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    Run(1.85f);
    EXPECT_TRUE(music.isPlaying());
    Run(0.3f);
    EXPECT_FALSE(music.isPlaying()) << "a watcher can hand over to the next track";

    music.Play();
    scene.time().timeScale = 0.0f;
    Run(5.0f);
    EXPECT_TRUE(music.isPlaying()) << "a paused game pauses the clock that plays it";
}

TEST_F(AudioSources, StopAndLoopAndDeactivation) {
    AudioSource& loop = Source(Clip(0.5f));
    loop.loop = true;
    loop.Play();
    // Six times the clip's length, so a source that ignored the loop flag would have stopped long
    // ago.
    Run(3.0f);
    EXPECT_TRUE(loop.isPlaying());
    loop.Stop();
    EXPECT_FALSE(loop.isPlaying());

    loop.Play();
    loop.gameObject().SetActive(false);
    EXPECT_FALSE(loop.isPlaying()) << "a source stops with its object";

    AudioSource& silent = Source(nullptr);
    silent.Play();
    EXPECT_FALSE(silent.isPlaying()) << "no clip, nothing plays";
}

} // namespace
} // namespace fm
