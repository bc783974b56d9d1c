#pragma once

#include <atomic>
#include <string>

#include "platform/cloud/SavedGameStore.h"

namespace fm {

// Saved games as files in one collection of a WebDAV server (Apache mod_dav, nginx dav, Nextcloud,
// rclone serve ...): GET reads a file, PUT writes it whole, with If-Match when its tag is known. The server's
// answers are untrusted: a body larger than the saved-game limit is cut off and refused.
class WebDavSavedGameStore final : public SavedGameStore {
public:
    struct Account {
        std::string url; // the collection, ending in "/"
        std::string user;
        std::string password; // never logged, never shown
    };

    // `timeoutSeconds` bounds each request from connecting to the last byte.
    WebDavSavedGameStore(Account account, long timeoutSeconds);

    GameServices::Status CheckAccess() override;
    Fetched Fetch(std::string_view name) override;
    StoreResult Store(std::string_view name, std::string_view body, std::string_view ifMatch) override;
    std::string Describe() const override;
    void Abort() override { _aborted = true; }

private:
    struct Response;
    Response Request(const std::string& method, const std::string& url, std::string_view body,
                     std::string_view ifMatch) const;

    Account _account;
    long _timeoutSeconds;
    std::atomic<bool> _aborted = false;
};

} // namespace fm
