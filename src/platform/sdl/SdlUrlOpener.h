#pragma once

#include "engine/scene/UrlOpener.h"

namespace fm {

class DebugLog;

// Opens links in the system's browser.
class SdlUrlOpener final : public UrlOpener {
public:
    explicit SdlUrlOpener(DebugLog& log) : _log(log) {}
    void Open(std::string_view url) override;

private:
    DebugLog& _log;
};

} // namespace fm
