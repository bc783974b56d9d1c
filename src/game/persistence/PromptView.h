#pragma once

namespace fm {

// The tutorial overlay and the review panel as the data owner shows them; the interface implements it.
class PromptView {
public:
    virtual void ShowTutorial(bool shown) = 0;
    // Shows page `index` in the current language; a page that language lacks leaves the one shown.
    virtual void ShowTutorialPage(int index) = 0;
    // The Korean pages set the page count for both languages.
    virtual int TutorialPageCount() const = 0;
    virtual void ShowReview() = 0;

protected:
    ~PromptView() = default;
};

} // namespace fm
