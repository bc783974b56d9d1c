/*
 * Runs saved-game requests away from the caller and hands their answers back when the caller asks
 * for them. A request is a job that does the storage work and returns a closure; the closure waits
 * in a result list until DeliverResults runs it, so callbacks run on the thread that calls
 * DeliverResults. The mutex guards the job queue, the result list and the busy and stopping flags.
 * Sign-in takes effect at its delivery, so opening or committing has to wait for the sign-in
 * callback. A commit compares the stored copy's tag with the opened one and keeps both copies when
 * they have parted.
 */
#include "platform/cloud/CloudGameServices.h"

#include <chrono>
#include <ctime>

#include "platform/cloud/FolderSavedGameStore.h"
#include "platform/cloud/SavedGameFile.h"

namespace fm {

namespace {

// The version of a stored copy: the tag of its exact bytes. Storages' own tags cannot be trusted to change
// with every write (nginx's is the modification second and the size).
std::string VersionOf(const std::optional<std::string>& body) {
    // A name with nothing stored gets the version "none", so a first commit still matches if the
    // name is empty by then.
    return body ? FolderSavedGameStore::Tag(*body) : std::string("none");
}

// The stamp is UTC to the second and takes 16 characters, well within the buffer.
std::string BackupName(std::string_view name) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return std::string(name) + ".conflict-" + stamp;
}

// A web page has no threads: there each request runs as it is made (its saved games are a folder of the
// page's own storage, which answers at once), and its result still waits for DeliverResults.
#ifdef __EMSCRIPTEN__
constexpr bool kWorkerThread = false;
#else
constexpr bool kWorkerThread = true;
#endif

} // namespace

CloudGameServices::CloudGameServices(std::unique_ptr<SavedGameStore> store, std::string userName)
    : _store(std::move(store)), _userName(std::move(userName)) {
    // Started in the body, when all members are already constructed, because the worker uses them
    // at once.
    if (kWorkerThread) _worker = std::thread([this] { Work(); });
}

CloudGameServices::~CloudGameServices() {
    {
        // Queued jobs are dropped and their callbacks never run. The flag is set before the abort,
        // so a worker coming back from its current job sees it and leaves its loop.
        std::lock_guard lock(_mutex);
        _stopping = true;
        _jobs.clear();
    }
    _store->Abort();
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
}

// The job's return value is what to run at delivery; an empty function means there is nothing to
// deliver.
void CloudGameServices::Post(std::function<std::function<void()>()> job) {
    if (!kWorkerThread) {
        if (std::function<void()> deliver = job()) _results.push_back(std::move(deliver));
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void CloudGameServices::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_stopping) return;
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        // Set before the lock is released: the queue may already be empty while this job runs, and
        // WaitIdle must not take that for idle.
        _busy = true;
        lock.unlock();
        std::function<void()> deliver = job();
        lock.lock();
        _busy = false;
        // Queued under the same lock that clears the busy flag, so whoever WaitIdle wakes finds
        // the result already in the list.
        if (deliver) _results.push_back(std::move(deliver));
        if (_jobs.empty()) _idle.notify_all();
    }
}

void CloudGameServices::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _stopping || (_jobs.empty() && !_busy); });
}

// Stricter than WaitIdle: results not yet delivered count as work too.
bool CloudGameServices::Idle() {
    std::lock_guard lock(_mutex);
    return _jobs.empty() && !_busy && _results.empty();
}

void CloudGameServices::DeliverResults() {
    // Called every frame: a frame with nothing to hand over makes no list (an empty deque still allocates),
    // so the list is made only once there is something in it.
    std::unique_lock lock(_mutex);
    if (_results.empty()) return;
    std::deque<std::function<void()>> ready;
    ready.swap(_results);
    // Callbacks run without the lock and from a separate list, so one may post a new request; an
    // answer to that waits for the next call.
    lock.unlock();
    for (auto& deliver : ready)
        deliver();
}

void CloudGameServices::Authenticate(SignInCallback callback) {
    Post([this, callback = std::move(callback)]() -> std::function<void()> {
        const bool reached = _store->CheckAccess() == Status::Success;
        return [this, callback, reached] {
            _signedIn = reached;
            if (callback) callback(reached);
        };
    });
}

GameServices::Status CloudGameServices::ReadInto(std::string_view name, SavedGame& game) {
    game.name = std::string(name);
    const SavedGameStore::Fetched fetched = _store->Fetch(name);
    if (fetched.status != Status::Success) return fetched.status;
    game.version = VersionOf(fetched.body);
    game.description = std::string(name) + " in " + _store->Describe();
    // Nothing stored is a success without data, which tells a new player from a copy that fails to
    // decode (BadInput).
    if (!fetched.body) return Status::Success;
    std::optional<SavedGameFile> file = SavedGameFile::Decode(*fetched.body);
    if (!file) return Status::BadInput;
    game.data = std::move(file->data);
    game.playedSeconds = file->playedSeconds;
    return Status::Success;
}

void CloudGameServices::Open(std::string_view name, OpenCallback callback) {
    Post([this, name = std::string(name), callback = std::move(callback)]() -> std::function<void()> {
        SavedGame game;
        const Status status = _signedIn ? ReadInto(name, game) : Status::AuthenticationError;
        if (status != Status::Success) game.data.reset();
        return [callback, status, game = std::move(game)] {
            if (callback) callback(status, game);
        };
    });
}

void CloudGameServices::Commit(const SavedGame& game, std::string data, double playedSeconds,
                               CommitCallback callback) {
    // The job holds its own copies of the game and data, so the caller may change or drop its own
    // meanwhile.
    Post([this, game, data = std::move(data), playedSeconds, callback = std::move(callback)] {
        return CommitNow(game, data, playedSeconds, callback);
    });
}

std::function<void()> CloudGameServices::CommitNow(const SavedGame& game, const std::string& data,
                                                   double playedSeconds, const CommitCallback& callback) {
    auto answer = [callback](Status status, CommitResult result) -> std::function<void()> {
        return [callback, status, result = std::move(result)] {
            if (callback) callback(status, result);
        };
    };
    if (!_signedIn) return answer(Status::AuthenticationError, {});
    const std::string ours = SavedGameFile{data, playedSeconds}.Encode();
    const SavedGameStore::Fetched current = _store->Fetch(game.name);
    if (current.status != Status::Success) return answer(current.status, {});

    CommitResult result;
    result.written = game;
    result.written.data = data;
    result.written.playedSeconds = playedSeconds;
    const std::string currentTag = VersionOf(current.body);
    // The written game handed back keeps the version it was opened with, so a second commit from
    // it no longer matches the stored tag. Remembering the tags of our own writes keeps that from
    // counting as a conflict.
    if (currentTag == game.version || _ownCopies.contains(currentTag)) {
        const auto stored = _store->Store(game.name, ours, current.etag);
        if (stored.outcome == SavedGameStore::Stored::Failed) return answer(stored.status, {});
        // An outcome that is neither Ok nor Failed falls through to the conflict handling below.
        if (stored.outcome == SavedGameStore::Stored::Ok) {
            _ownCopies.insert(FolderSavedGameStore::Tag(ours));
            return answer(Status::Success, std::move(result));
        }
    }

    // A second writer saved since the game was opened: read what it left, and keep both copies.
    SavedGame theirs;
    const Status read = ReadInto(game.name, theirs);
    if (read != Status::Success && read != Status::BadInput) return answer(read, {});
    // Fetched again so that the bytes backed up and the etag used to replace them come from one
    // answer.
    const SavedGameStore::Fetched latest = _store->Fetch(game.name);
    if (latest.status != Status::Success) return answer(latest.status, {});
    Conflict conflict;
    conflict.backupName = BackupName(game.name);
    // A copy that cannot be read has no play time to beat.
    conflict.ownCopyKept = read == Status::BadInput || !theirs.data || playedSeconds >= theirs.playedSeconds;
    // The longer play time wins and a tie goes to ours: 500 seconds against 400 or 500 keeps ours,
    // 300 against 400 leaves theirs. The losing copy is stored under the backup name, and for ours
    // to win that must succeed before the main name is overwritten.
    if (conflict.ownCopyKept) {
        if (latest.body) {
            const auto backup = _store->Store(conflict.backupName, *latest.body, {});
            if (backup.outcome != SavedGameStore::Stored::Ok) return answer(backup.status, {});
        }
        const auto stored = _store->Store(game.name, ours, latest.etag);
        if (stored.outcome != SavedGameStore::Stored::Ok) return answer(stored.status, {});
        _ownCopies.insert(FolderSavedGameStore::Tag(ours));
    } else {
        const auto backup = _store->Store(conflict.backupName, ours, {});
        if (backup.outcome != SavedGameStore::Stored::Ok) return answer(backup.status, {});
        // The caller gets their data and version, so its next commit builds on the copy that
        // stayed.
        result.written = theirs;
    }
    result.conflict = conflict;
    return answer(Status::Success, std::move(result));
}

} // namespace fm
