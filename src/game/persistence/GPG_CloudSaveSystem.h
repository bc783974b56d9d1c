#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameServices.h"

namespace fm {

class DataManager;
class DebugLog;

// The client of the saved-games service: writes the cloud text to the saved game "game_save_name" and
// reads it back for the data owner. One instance, kept by the sign-in object, which survives scene loads.
//
// Requests may overlap (a save follows every in-run hire): each one carries its own text from the moment it
// is made, so a write never commits another request's text, and `saveString` is emptied only once the
// latest text given to CloudSave has been committed.
class GPG_CloudSaveSystem {
public:
    static constexpr const char* m_saveName = "game_save_name";

    bool m_saving = false;
    std::string saveString;
    DataManager* _dataMng = nullptr;

    // `services` may be null (no game services): then nobody is ever signed in. `playClock` gives the
    // seconds played in this session.
    GPG_CloudSaveSystem(GameServices* services, DebugLog& log, std::function<double()> playClock);
    ~GPG_CloudSaveSystem();
    GPG_CloudSaveSystem(const GPG_CloudSaveSystem&) = delete;
    GPG_CloudSaveSystem& operator=(const GPG_CloudSaveSystem&) = delete;

    // Tells the player something through the game's popup; set by the sign-in object.
    std::function<void(const std::string&)> tellPlayer;

    bool Authenticated() const;
    void CloudSave(const std::string& dataStr);
    std::string CloudLoad(DataManager* dataMng);
    bool SaveToCloud();
    void LoadFromCloud();
    void MergeWith(const std::string& other);
    std::vector<uint8_t> ToBytes() const;
    static std::string FromBytes(const std::vector<uint8_t>& bytes);

private:
    using Status = GameServices::Status;
    void SavedGameOpened(bool saving, const std::string& text, Status status,
                         const GameServices::SavedGame& game);
    void SavedGameWritten(const std::string& text, Status status, const GameServices::CommitResult& result);
    void SavedGameLoaded(Status status, const std::optional<std::string>& data);
    void ProcessCloudData(const std::optional<std::string>& data);
    // Runs `step` later only while this client still exists.
    template <class... A> std::function<void(A...)> WhileAlive(std::function<void(A...)> step);

    GameServices* _services;
    DebugLog& _log;
    std::function<double()> _playClock;
    double _playedAtSync = 0.0; // the session's seconds played when the saved game was last read or written
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace fm
