#include "game/ui/PromptPanels.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"

#include "game/data/TableData.h"
#include "game/ui/LocalizedText.h"

namespace fm {

void PromptPanels::ShowTutorial(bool shown) {
    if (TutorialPanel) TutorialPanel->SetActive(shown);
}

void PromptPanels::ShowTutorialPage(int index) {
    const std::vector<std::string>* pages = nullptr;
    switch (TableData::currnetLanguageType) {
    case LanguageType::English: pages = &TutorialEnglish; break;
    case LanguageType::Korean: pages = &TutorialKorean; break;
    }
    // The page picture follows the language mark, which reads Korean until the player first picks a
    // language; the caption is ours and speaks the language the interface's texts are shown in, so a
    // player never meets a caption in the other language than every label around it.
    const std::vector<std::string>* captions =
        LocalizedText::KoreanTexts() ? &TutorialCaptionKorean : &TutorialCaptionEnglish;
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
