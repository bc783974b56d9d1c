#pragma once

namespace fm {

class AudioBackend;
class Clock;
class DebugLog;
class GameServices;
class PreferenceStore;
class Random;
class UrlOpener;

// The outside world as the scene sees it; injected, so tests and the headless mode can supply their own.
struct Services {
    DebugLog& log;
    Random& random;
    Clock& clock;
    PreferenceStore& prefs;
    AudioBackend& audio;
    UrlOpener& urls;
    GameServices* games = nullptr; // sign-in and saved games; none where the game runs without them
};

} // namespace fm
