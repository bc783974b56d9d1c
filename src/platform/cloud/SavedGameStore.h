#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/GameServices.h"

namespace fm {

// Where saved games are kept, one file per name, reached with blocking calls (the game services run
// them off the game thread). Each answer is one of the game services' statuses.
class SavedGameStore {
public:
    struct Fetched {
        GameServices::Status status = GameServices::Status::InternalError;
        std::optional<std::string> body; // absent when nothing is stored under the name
        std::string etag;                // the storage's tag of the body; empty when it gives none
    };

    enum class Stored {
        Ok,
        Changed, // the storage refused the write: its copy is no longer the one with that tag
        Failed,  // see `status`
    };
    struct StoreResult {
        Stored outcome = Stored::Failed;
        GameServices::Status status = GameServices::Status::InternalError;
    };

    virtual ~SavedGameStore() = default;

    // Whether the storage can be reached with the given credentials.
    virtual GameServices::Status CheckAccess() = 0;
    virtual Fetched Fetch(std::string_view name) = 0;
    // Writes the body whole or not at all. With a tag, the storage may refuse when its copy has another one.
    virtual StoreResult Store(std::string_view name, std::string_view body, std::string_view ifMatch) = 0;
    // Where the saved games are, as the log may show it (never a password).
    virtual std::string Describe() const = 0;
    // Makes every request in flight, and every later one, give up as soon as it can.
    virtual void Abort() {}
};

} // namespace fm
