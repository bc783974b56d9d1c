/*
 * Turns each request to open a link into one log line.
 */
#include "platform/headless/LoggingUrlOpener.h"

#include <string>

#include "engine/system/DebugLog.h"

namespace fm {

void LoggingUrlOpener::Open(std::string_view url) {
    _log.Log("open url: " + std::string(url));
}

} // namespace fm
