#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/RenderQueue.h"

#include "platform/sdl/SdlHandles.h"

namespace fm {

class DebugLog;
class Scene;
class SdlRenderer;

// Draws frames without a window, on SDL's offscreen video driver with the software renderer (the same
// pictures for every run on every machine), and saves them as PNG files. SDL starts at the first shot.
class SdlScreenshot {
public:
    SdlScreenshot(std::filesystem::path assetFolder, DebugLog& log, int width = 540, int height = 960);
    ~SdlScreenshot();
    SdlScreenshot(const SdlScreenshot&) = delete;
    SdlScreenshot& operator=(const SdlScreenshot&) = delete;

    // Renders what the scene shows now into the file; false, with the reason in the log, when it cannot.
    bool Save(const Scene& scene, const std::filesystem::path& file);

private:
    bool Start();

    std::filesystem::path _assets;
    DebugLog& _log;
    int _width, _height;
    bool _videoStarted = false;
    bool _failed = false;
    WindowPtr _window;
    RendererPtr _renderer;
    std::unique_ptr<SdlRenderer> _drawer;
    RenderQueue _queue;
};

} // namespace fm
