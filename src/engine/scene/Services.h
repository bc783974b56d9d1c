#pragma once

namespace fm {

class AudioBackend;
class Clock;
class DebugLog;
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
};

} // namespace fm
