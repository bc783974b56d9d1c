#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fm {

// The platform's game services: sign-in of the local player and saved games kept by name.
//
// Every request returns at once; its callback runs later, on the game thread, from DeliverResults (the
// scene calls it at the start of each frame). Callbacks of requests still in flight when the services are
// destroyed never run. A backend never blocks the caller on storage or the network.
class GameServices {
public:
    enum class Status {
        Success,
        TimeOut,             // the storage did not answer in time
        InternalError,       // the storage failed or answered with an error
        AuthenticationError, // refused: not signed in, wrong credentials or no permission
        BadInput,            // the stored saved game is damaged, truncated or too large
    };

    // An opened saved game: what was stored under its name when it was opened.
    struct SavedGame {
        std::string name;
        std::optional<std::string> data; // absent when nothing was ever saved under the name
        double playedSeconds = 0.0;      // the play time recorded with the data
        std::string version;             // a tag of exactly that data, to tell a later copy from it
        std::string description;
    };

    // How a commit went when another writer had saved since the game was opened. The copy with the longer
    // play time stays under the saved game's name; the other one is kept under `backupName`.
    struct Conflict {
        bool ownCopyKept = false;
        std::string backupName;
    };

    struct CommitResult {
        SavedGame written;                // the saved game now under the name
        std::optional<Conflict> conflict; // set when a second writer was found
    };

    using SignInCallback = std::function<void(bool success)>;
    using OpenCallback = std::function<void(Status, SavedGame)>;
    using CommitCallback = std::function<void(Status, CommitResult)>;

    virtual ~GameServices() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(SignInCallback callback) = 0;
    virtual std::string UserName() const = 0;
    virtual void SignOut() = 0;

    // Reads what is stored under the name.
    virtual void Open(std::string_view name, OpenCallback callback) = 0;
    // Stores the data under the opened game's name, never over a newer copy it has not seen.
    virtual void Commit(const SavedGame& game, std::string data, double playedSeconds,
                        CommitCallback callback) = 0;

    // Runs the callbacks of the requests that have finished since the last call.
    virtual void DeliverResults() = 0;
    // True when no request is being worked on and no result waits for delivery.
    virtual bool Idle() = 0;
};

// The status as the logs show it.
inline std::string_view ToString(GameServices::Status status) {
    switch (status) {
    case GameServices::Status::Success: return "SUCCESS";
    case GameServices::Status::TimeOut: return "TIMEOUT";
    case GameServices::Status::InternalError: return "INTERNAL_ERROR";
    case GameServices::Status::AuthenticationError: return "AUTHENTICATION_ERROR";
    case GameServices::Status::BadInput: return "BAD_INPUT";
    }
    return "INTERNAL_ERROR";
}

} // namespace fm
