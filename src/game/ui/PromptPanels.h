#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

#include "game/persistence/PromptView.h"

namespace fm {

class GameObject;
class Image;
class Text;

// The picture tutorial overlay and the store-review request: the data owner decides when they show;
// this shows them. Every reference is set by the scene content and may be missing.
class PromptPanels final : public Component, public PromptView {
public:
    GameObject* TutorialPanel = nullptr;
    Image* currentTutorialProgress = nullptr; // the page shown on the tutorial overlay
    std::vector<std::string> TutorialKorean;  // page pictures in order; sets the page count
    std::vector<std::string> TutorialEnglish;
    // The pictures hold no words: each page's caption is drawn under it, in the page's language.
    Text* tutorialCaption = nullptr;
    std::vector<std::string> TutorialCaptionKorean;
    std::vector<std::string> TutorialCaptionEnglish;
    Text* tutorialPageNumber = nullptr; // "2 / 4"
    GameObject* ReviewPanel = nullptr;

    void ShowTutorial(bool shown) override;
    void ShowTutorialPage(int index) override;
    int TutorialPageCount() const override { return static_cast<int>(TutorialKorean.size()); }
    void ShowReview() override;
};

} // namespace fm
