#pragma once

#include <filesystem>

namespace fm {

class DebugLog;
class Scene;
class SdlAudioBackend;
class SdlWindow;

// The windowed game loop: SDL events to the scene's input, scene ticks of a fixed frame time (the scene's
// target frame rate, else the display's), drawing after each tick. Nothing ticks and the sound pauses
// while the window has no focus.
class WindowedGame {
public:
    WindowedGame(Scene& scene, SdlWindow& window, SdlAudioBackend& audio, std::filesystem::path assetFolder,
                 DebugLog& log);
    ~WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // Until the window is closed; returns the process's exit code.
    int Run();

private:
    Scene& _scene;
    SdlWindow& _window;
    SdlAudioBackend& _audio;
    std::filesystem::path _assets;
    DebugLog& _log;
    bool _padsStarted = false;
};

} // namespace fm
