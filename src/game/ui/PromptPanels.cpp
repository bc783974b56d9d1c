#include "game/ui/PromptPanels.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"

#include "game/data/TableData.h"

namespace fm {

void PromptPanels::ShowTutorial(bool shown) {
    if (TutorialPanel) TutorialPanel->SetActive(shown);
}

void PromptPanels::ShowTutorialPage(int index) {
    const std::vector<std::string>* pages = nullptr;
    const std::vector<std::string>* captions = nullptr;
    switch (TableData::currnetLanguageType) {
    case LanguageType::English:
        pages = &TutorialEnglish;
        captions = &TutorialCaptionEnglish;
        break;
    case LanguageType::Korean:
        pages = &TutorialKorean;
        captions = &TutorialCaptionKorean;
        break;
    }
    // The page lists come with the scene content and may be shorter than the page count.
    if (!pages || !currentTutorialProgress || index < 0 || static_cast<size_t>(index) >= pages->size())
        return;
    currentTutorialProgress->sprite = (*pages)[index];
    if (tutorialCaption && static_cast<size_t>(index) < captions->size())
        tutorialCaption->text = (*captions)[index];
    if (tutorialPageNumber)
        tutorialPageNumber->text = std::to_string(index + 1) + " / " + std::to_string(TutorialPageCount());
}

void PromptPanels::ShowReview() {
    if (ReviewPanel) ReviewPanel->SetActive(true);
}

} // namespace fm
