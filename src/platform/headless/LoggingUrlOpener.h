#pragma once

#include "engine/scene/UrlOpener.h"

namespace fm {

class DebugLog;

// Without a desktop the links are only logged, so automation runs can see which one a button opens.
class LoggingUrlOpener final : public UrlOpener {
public:
    explicit LoggingUrlOpener(DebugLog& log) : _log(log) {}
    void Open(std::string_view url) override;

private:
    DebugLog& _log;
};

} // namespace fm
