#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameServices.h"

namespace fm::test {

// Game services for scene tests: saved games in memory, every answer handed over at the next frame's
// DeliverResults (or held back while `holding`), the sign-in answer chosen by the test.
class ScriptedGameServices final : public GameServices {
public:
    bool signInSucceeds = true;
    bool holding = false; // requests get no answer until it is cleared
    std::map<std::string, std::string> saved;
    std::vector<std::string> committed; // every text committed, in order
    int signInRequests = 0;
    int opens = 0;
    std::optional<Conflict> nextConflict; // the next commit finds a second writer's copy

    bool IsAuthenticated() const override { return _signedIn; }
    void Authenticate(SignInCallback callback) override {
        ++signInRequests;
        Later([this, callback] {
            _signedIn = signInSucceeds;
            callback(signInSucceeds);
        });
    }
    std::string UserName() const override { return "ann"; }
    void SignOut() override { _signedIn = false; }

    void Open(std::string_view name, OpenCallback callback) override {
        ++opens;
        Later([this, name = std::string(name), callback] {
            SavedGame game;
            game.name = name;
            if (auto it = saved.find(name); it != saved.end()) game.data = it->second;
            game.description = name;
            callback(Status::Success, game);
        });
    }
    void Commit(const SavedGame& game, std::string data, double, CommitCallback callback) override {
        Later([this, game, data, callback] {
            saved[game.name] = data;
            committed.push_back(data);
            CommitResult result;
            result.written = game;
            result.written.data = data;
            result.conflict = std::exchange(nextConflict, std::nullopt);
            callback(Status::Success, result);
        });
    }
    void DeliverResults() override {
        if (holding) return;
        std::deque<std::function<void()>> ready;
        ready.swap(_pending);
        for (auto& answer : ready)
            answer();
    }
    bool Idle() override { return _pending.empty(); }

private:
    void Later(std::function<void()> answer) { _pending.push_back(std::move(answer)); }

    bool _signedIn = false;
    std::deque<std::function<void()>> _pending;
};

} // namespace fm::test
