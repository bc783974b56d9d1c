/*
 * Sends the cloud text to one saved game and brings it back, through service calls that answer in
 * callbacks. A save opens the game, commits the text with the updated play time and, when the
 * service reports a conflict, tells the player which copy was kept. A load takes the data that
 * comes with the opened game and hands it to the data owner. Both paths meet in SavedGameOpened. A
 * failed step is logged and ends the request; nothing here tries it again.
 */
#include "game/persistence/GPG_CloudSaveSystem.h"

#include <algorithm>

#include "engine/system/DebugLog.h"

#include "game/data/TableData.h"
#include "game/persistence/DataManager.h"

namespace fm {

namespace {

// What the player is told when a second writer had saved meanwhile: both copies are kept.
std::string ConflictMessage(const GameServices::Conflict& conflict) {
    // The language is judged by which description table is in use: the Korean one gives the Korean
    // text, any other the English one.
    const bool korean = TableData::shopDescription == &TableData::shopDescriptionKr;
    if (conflict.ownCopyKept) {
        return korean
                   ? "다른 기기에서 클라우드에 저장했습니다. 이 기기의 진행이 유지되었고, 다른 사본은 " +
                         conflict.backupName + " 에 보관되었습니다."
                   : "Another device saved to the cloud meanwhile. This game's progress was kept; the other "
                     "copy is saved as " +
                         conflict.backupName + ".";
    }
    return korean
               ? "다른 기기의 클라우드 저장이 플레이 시간이 더 깁니다. 그 사본이 유지되었고, 이 기기의 "
                 "진행은 " +
                     conflict.backupName + " 에 보관되었습니다."
               : "Another device saved more play time to the cloud. That copy was kept; this game's progress "
                 "is saved as " +
                     conflict.backupName + ".";
}

} // namespace

GPG_CloudSaveSystem::GPG_CloudSaveSystem(GameServices* services, DebugLog& log,
                                         std::function<double()> playClock)
    : _services(services), _log(log), _playClock(std::move(playClock)) {}

// Callbacks hold only a weak pointer to the flag; clearing it stops them as soon as destruction
// begins.
GPG_CloudSaveSystem::~GPG_CloudSaveSystem() {
    *_alive = false;
}

template <class... A>
std::function<void(A...)> GPG_CloudSaveSystem::WhileAlive(std::function<void(A...)> step) {
    // The steps capture a bare `this`, so the flag is tested before each call; an answer that
    // comes too late is dropped without a log line.
    return [alive = std::weak_ptr<bool>(_alive), step = std::move(step)](A... args) {
        if (auto lock = alive.lock(); lock && *lock) step(args...);
    };
}

bool GPG_CloudSaveSystem::Authenticated() const {
    return _services && _services->IsAuthenticated();
}

// An empty text does not replace the earlier one, so SaveToCloud then sends what saveString still
// holds.
void GPG_CloudSaveSystem::CloudSave(const std::string& dataStr) {
    MergeWith(dataStr);
    SaveToCloud();
}

// The returned text is what saveString holds once the request is made, which may be before the
// answer; the fetched text reaches `dataMng` through SetCloudStr. `dataMng` is set first because
// ProcessCloudData reads it.
std::string GPG_CloudSaveSystem::CloudLoad(DataManager* dataMng) {
    _dataMng = dataMng;
    LoadFromCloud();
    return saveString;
}

bool GPG_CloudSaveSystem::SaveToCloud() {
    if (!Authenticated()) {
        MergeWith("Save Not authenticated!");
        _log.Log("Not authenticated!");
        return false;
    }
    _log.Log(std::string("Saving progress to the cloud... filename: ") + m_saveName);
    // m_saving tells only of the latest request; the callback is given its own `true`, so a load
    // started in between cannot turn this save into a load.
    m_saving = true;
    const std::string text = saveString;
    _services->Open(m_saveName, WhileAlive(std::function<void(Status, GameServices::SavedGame)>(
                                    [this, text](Status status, GameServices::SavedGame game) {
                                        SavedGameOpened(true, text, status, game);
                                    })));
    return true;
}

void GPG_CloudSaveSystem::LoadFromCloud() {
    _log.Log("Loading game progress from the cloud.");
    m_saving = false;
    if (!Authenticated()) {
        // Nothing can be read; the waiting fetch runs out by itself.
        _log.Log("Not authenticated!");
        return;
    }
    _services->Open(m_saveName, WhileAlive(std::function<void(Status, GameServices::SavedGame)>(
                                    [this](Status status, GameServices::SavedGame game) {
                                        SavedGameOpened(false, {}, status, game);
                                    })));
}

void GPG_CloudSaveSystem::MergeWith(const std::string& other) {
    if (!other.empty())
        saveString = other;
    else
        _log.Log("Loaded save string doesn't have any content");
}

std::vector<uint8_t> GPG_CloudSaveSystem::ToBytes() const {
    return {saveString.begin(), saveString.end()};
}

std::string GPG_CloudSaveSystem::FromBytes(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

void GPG_CloudSaveSystem::SavedGameOpened(bool saving, const std::string& text, Status status,
                                          const GameServices::SavedGame& game) {
    if (status != Status::Success) {
        _log.LogWarning("Error opening game: " + std::string(ToString(status)));
        return;
    }
    if (saving) {
        const double now = _playClock ? _playClock() : 0.0;
        // Only the seconds since the last successful commit are added to the saved total: with 600
        // saved, a clock at 90 and the last commit at 60, 630 is sent. The max keeps a clock that
        // is behind _playedAtSync from lowering the total.
        const double played = game.playedSeconds + std::max(0.0, now - _playedAtSync);
        _services->Commit(game, text, played,
                          WhileAlive(std::function<void(Status, GameServices::CommitResult)>(
                              [this, text, now](Status written, GameServices::CommitResult result) {
                                  // `now` was taken before the commit, so seconds played while it
                                  // ran count in the next save; after a failure the old mark stays
                                  // and the next save adds those seconds too.
                                  if (written == Status::Success) _playedAtSync = now;
                                  SavedGameWritten(text, written, result);
                              })));
        // The text is done with once a later request has not replaced it.
        if (saveString == text) saveString = "";
        return;
    }
    SavedGameLoaded(Status::Success, game.data);
}

void GPG_CloudSaveSystem::SavedGameWritten(const std::string& /*text*/, Status status,
                                           const GameServices::CommitResult& result) {
    if (status != Status::Success) {
        _log.LogWarning("Error saving game: " + std::string(ToString(status)));
        return;
    }
    _log.Log("Game " + result.written.description + " written");
    if (result.conflict) {
        _log.LogWarning(
            "Another copy had been saved to the cloud meanwhile; both are kept (the other one as " +
            result.conflict->backupName + ")");
        if (tellPlayer) tellPlayer(ConflictMessage(*result.conflict));
    }
}

void GPG_CloudSaveSystem::SavedGameLoaded(Status status, const std::optional<std::string>& data) {
    if (status != Status::Success) {
        _log.LogWarning("Error reading game: " + std::string(ToString(status)));
        return;
    }
    _log.Log("SaveGameLoaded, success=" + std::string(ToString(status)));
    ProcessCloudData(data);
}

void GPG_CloudSaveSystem::ProcessCloudData(const std::optional<std::string>& data) {
    // Without data SetCloudStr is not called, so the waiting data owner gets no answer from here.
    if (!data) {
        _log.Log("No data saved to the cloud yet...");
        return;
    }
    _log.Log("Decoding cloud data from bytes.");
    const std::string text = FromBytes({data->begin(), data->end()});
    if (_dataMng) _dataMng->SetCloudStr(text);
    _log.Log("Merging with existing game progress.");
    MergeWith(text);
}

} // namespace fm
