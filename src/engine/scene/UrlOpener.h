/*
 * Interface through which a URL is handed over to be opened.
 */
#pragma once

#include <string_view>

namespace fm {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(std::string_view url) = 0;
};

} // namespace fm
