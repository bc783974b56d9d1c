/*
 * Plays generated clips through the SDL backend and follows each voice by the id that Play
 * returns: stopped by hand, ending by itself, or refused with id 0. SDL's dummy driver takes the
 * place of a sound card, and the test skips itself if the backend does not open.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "engine/system/DebugLog.h"

namespace fm {
namespace {

std::shared_ptr<AudioClip> Tone(float seconds, int rate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->sampleRate = rate;
    clip->samples.resize(static_cast<size_t>(seconds * static_cast<float>(rate)));
    // The subtraction wraps in size_t while i % 50 is below 25, and the cast to int16_t brings the
    // negative value back: a sawtooth from -10000 to 9600.
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = static_cast<int16_t>((i % 50) * 400 - 10000);
    return clip;
}

TEST(SdlAudioBackendTest, VoicesPlayStopAndEndOnTheirOwn) {
    // Set before the backend is built, as SDL reads it when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    DebugLog log;
    log.SetCapture(true);
    log.SetSink([](std::string_view, bool) {});
    SdlAudioBackend audio(log);
    if (!audio.open()) GTEST_SKIP() << "no audio device, not even the dummy one";

    auto music = Tone(5.0f, 22050); // converted to the device's rate and channels
    auto blip = Tone(0.05f, 44100);
    AudioBackend::Voice a = audio.Play(music, 0.5f, false);
    AudioBackend::Voice b = audio.Play(music, 1.0f, true);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio.IsPlaying(a));
    audio.Stop(a);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b)) << "stopping one voice leaves the others";

    AudioBackend::Voice c = audio.Play(blip, 1.0f, false);
    // Waits at most 200 × 10 ms, two seconds, for a clip of 0.05 s.
    for (int i = 0; i < 200 && audio.IsPlaying(c); ++i)
        SDL_Delay(10);
    EXPECT_FALSE(audio.IsPlaying(c)) << "a short clip ends by itself";
    EXPECT_TRUE(audio.IsPlaying(b));

    EXPECT_EQ(audio.Play(std::make_shared<AudioClip>(), 1.0f, false), 0) << "an empty clip plays nothing";
    EXPECT_FALSE(audio.IsPlaying(0));
    EXPECT_TRUE(log.captured().empty());
}

} // namespace
} // namespace fm
