#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/scene/GameServices.h"

#include "platform/cloud/SavedGameStore.h"

namespace fm {

// The desktop's game services over a saved-game store: signing in checks that the store can be reached,
// and every request runs on one worker thread of its own, in the order it was made, so the game thread
// never waits on a disk or a network. Results wait in a queue until DeliverResults hands them over.
//
// A commit reads the stored copy again first: when it is neither the one the game opened nor one the game
// wrote itself since, or the storage refuses the write for that reason, a second writer has saved meanwhile.
// Then the copy with the longer play time stays under the name, the other is kept under "<name>.conflict-<UTC
// time>", and the result says so.
class CloudGameServices final : public GameServices {
public:
    // `userName` is the name shown for the signed-in player.
    CloudGameServices(std::unique_ptr<SavedGameStore> store, std::string userName);
    ~CloudGameServices() override;

    bool IsAuthenticated() const override { return _signedIn; }
    void Authenticate(SignInCallback callback) override;
    std::string UserName() const override { return _userName; }
    void SignOut() override { _signedIn = false; }

    void Open(std::string_view name, OpenCallback callback) override;
    void Commit(const SavedGame& game, std::string data, double playedSeconds,
                CommitCallback callback) override;
    void DeliverResults() override;
    bool Idle() override;

    // Blocks until every request made so far has finished; its results still wait for DeliverResults.
    void WaitIdle();

private:
    void Post(std::function<std::function<void()>()> job);
    void Work();
    Status ReadInto(std::string_view name, SavedGame& game);
    std::function<void()> CommitNow(const SavedGame& game, const std::string& data, double playedSeconds,
                                    const CommitCallback& callback);

    std::unique_ptr<SavedGameStore> _store;
    std::string _userName;
    bool _signedIn = false;
    // The copies this game has written, by content tag: requests overlap (a save follows every in-run hire),
    // so a commit may find one of them instead of the copy it opened, which is no second writer. Worker only.
    std::set<std::string> _ownCopies;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    // Each job runs on the worker and returns what the game thread is to run with its result.
    std::deque<std::function<std::function<void()>()>> _jobs;
    std::deque<std::function<void()>> _results;
    bool _busy = false;
    bool _stopping = false;
    std::thread _worker;
};

} // namespace fm
