#include "game/services/RewardedBreak.h"

#include <cmath>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace fm {

bool RewardedBreak::IsReady(std::string_view) const {
    return overlay && !showing();
}

void RewardedBreak::Show(std::string_view placementId, ResultCallback onResult) {
    if (!IsReady(placementId)) {
        if (onResult) onResult(ShowResult::Failed);
        return;
    }
    _onResult = std::move(onResult);
    _remaining = kSeconds;
    if (tipText && !tips.empty()) tipText->text = tips[_nextTip++ % tips.size()];
    ShowCountdown();
    overlay->SetActive(true);
    _resumeTimeScale = scene().time().timeScale;
    scene().time().timeScale = 0.0f;
}

void RewardedBreak::Skip() {
    if (showing()) Finish(ShowResult::Skipped);
}

void RewardedBreak::Update() {
    if (!showing()) return;
    _remaining -= scene().time().unscaledDeltaTime;
    if (_remaining <= 0.0f) {
        Finish(ShowResult::Finished);
        return;
    }
    ShowCountdown();
}

void RewardedBreak::ShowCountdown() {
    if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(_remaining)));
}

// The card goes and time comes back before the result is told, so a grant that sets the game speed or
// opens another break finds everything as it was.
void RewardedBreak::Finish(ShowResult result) {
    ResultCallback onResult = std::move(_onResult);
    _onResult = nullptr;
    if (overlay) overlay->SetActive(false);
    scene().time().timeScale = _resumeTimeScale;
    if (onResult) onResult(result);
}

} // namespace fm
