#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameServices.h"
#include "engine/scene/Scene.h"
#include "engine/scene/UrlOpener.h"
#include "engine/system/Clock.h"
#include "engine/system/DebugLog.h"
#include "engine/system/MemoryPreferenceStore.h"
#include "engine/system/Random.h"

#include "platform/headless/NullAudioBackend.h"

namespace fm::test {

class RecordingUrlOpener final : public UrlOpener {
public:
    void Open(std::string_view url) override { opened.emplace_back(url); }
    std::vector<std::string> opened;
};

// The outside world of a test scene: captured log, seeded random, fixed clock, in-memory store, silent audio
// that knows the true lengths of the game's sound files.
struct TestServices {
    TestServices() {
        log.SetCapture(true);
        log.SetSink([](std::string_view, bool) {});
        clock.SetFixed(*Clock::ParseIsoUtc("2026-01-01T00:00:00Z"));
    }

    Services services() { return Services{log, random, clock, prefs, audio, urls, games}; }

    DebugLog log;
    Random random{1};
    Clock clock;
    MemoryPreferenceStore prefs;
    NullAudioBackend audio{FABLEMOOR_ASSET_DIR "/sounds"};
    RecordingUrlOpener urls;
    GameServices* games = nullptr; // none unless a test brings its own
};

} // namespace fm::test
