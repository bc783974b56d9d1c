#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fm {

// The engine's plain debug log: ordinary lines and warnings, nothing more. Every line goes to the sink
// (standard error unless the application installs its own); tests may also keep the lines in memory.
class DebugLog {
public:
    using Sink = std::function<void(std::string_view line, bool warning)>;

    DebugLog();

    void Log(std::string_view line);
    void LogWarning(std::string_view line);

    // An empty sink restores the default one.
    void SetSink(Sink sink);
    void SetCapture(bool on);
    // Warnings are kept prefixed "warning: ".
    const std::vector<std::string>& captured() const;
    bool Contains(std::string_view fragment) const;
    void ClearCaptured();

private:
    void Write(std::string_view line, bool warning);

    Sink _sink;
    bool _capture = false;
    std::vector<std::string> _captured;
};

} // namespace fm
