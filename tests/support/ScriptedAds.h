#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/scene/RewardedAdService.h"

namespace fm::test {

// A rewarded-video service whose readiness and answer the test sets: with an answer, a show is answered at
// once; without one, the callback waits until the test calls Answer.
class ScriptedAds final : public RewardedAdService {
public:
    void Initialize(std::string_view id) override { gameId = std::string(id); }
    bool IsReady(std::string_view) const override { return ready; }
    void Show(std::string_view placement, ResultCallback onResult) override {
        ++shows;
        shownPlacement = std::string(placement);
        if (answer)
            onResult(*answer);
        else
            _pending = std::move(onResult);
    }
    void Answer(ShowResult result) {
        if (ResultCallback pending = std::exchange(_pending, nullptr)) pending(result);
    }

    bool ready = true;
    std::optional<ShowResult> answer = ShowResult::Finished;
    int shows = 0;
    std::string gameId;
    std::string shownPlacement;

private:
    ResultCallback _pending;
};

} // namespace fm::test
