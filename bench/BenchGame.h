#pragma once

#include "engine/scene/Scene.h"
#include "engine/system/Clock.h"
#include "engine/system/DebugLog.h"
#include "engine/system/MemoryPreferenceStore.h"
#include "engine/system/Random.h"

#include "content/GameScene.h"
#include "platform/headless/LoggingUrlOpener.h"
#include "platform/headless/NullAudioBackend.h"

namespace fm {

// The whole game scene as a new player starts it, on quiet services: a silent log, the random source
// seeded with 1, the clock fixed at New Year 2026, a store in memory, silent audio.
struct BenchGame {
    BenchGame() {
        log.SetSink([](std::string_view, bool) {});
        clock.SetFixed(*Clock::ParseIsoUtc("2026-01-01T00:00:00Z"));
        scene.SetContent(BuildGameScene);
        scene.LoadScene();
    }

    DebugLog log;
    Random random{1};
    Clock clock;
    MemoryPreferenceStore prefs;
    NullAudioBackend audio;
    LoggingUrlOpener urls{log};
    Scene scene{Services{log, random, clock, prefs, audio, urls}};
};

} // namespace fm
