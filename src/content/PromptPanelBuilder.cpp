#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/ui/PromptPanels.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// The tutorial overlay and the review request: layout values in canvas units, one a line with the reason.
constexpr Vector2 kTutorialWindow{500.0f, 740.0f};
constexpr Vector2 kTutorialPage{440.0f, 440.0f};    // the pages are square; as wide as the window allows
constexpr float kTutorialPageY = 90.0f;             // the caption and the controls go under the page
constexpr Vector2 kTutorialCaption{440.0f, 110.0f}; // three lines of caption
constexpr float kTutorialCaptionY = -170.0f;
constexpr Vector2 kPageButton{180.0f, 72.0f};
constexpr Vector2 kArrow{48.0f, 48.0f};
constexpr float kPageButtonY = -290.0f;
constexpr Vector2 kReviewWindow{460.0f, 440.0f};
constexpr Vector2 kThornOffset{0.7f, 0.32f}; // at the tower's foot, to its right, beside the door
constexpr Vector2 kThornSize{0.85f, 0.85f};
constexpr int kThornOrder = 2; // over the tower picture, inside its sorting unit

constexpr words::Words kReview{"Review", "리뷰 쓰기"};

// The pages in order: the same wordless picture in both languages, with the caption in each.
struct TutorialPage {
    const char* picture;
    words::Words caption;
};
constexpr TutorialPage kTutorialPages[] = {
    {"TutorialPage1",
     {"Drag the stick to move the rally point. Your squad follows it.",
      "스틱을 끌어 집결 지점을 옮기세요. 부대가 따라갑니다."}},
    {"TutorialPage2",
     {"Let go of the stick: the squad stands still and shoots.",
      "스틱에서 손을 떼면 부대가 멈춰 서서 사격합니다."}},
    {"TutorialPage3",
     {"Spend silver on Hire: a new soldier joins the squad.",
      "실버로 고용하면 새 병사가 부대에 합류합니다."}},
    {"TutorialPage4",
     {"Between runs, spend gold to upgrade the base.", "전투가 끝나면 골드로 기지를 강화하세요."}},
};

Transform& Window(InterfaceContext& c, GameObject& panel, const char* name, Vector2 size) {
    using namespace style;
    return ui::Panel(c.scene, name, panel.transform, {0.0f, 0.0f}, size, kPanelFill, kPanelRadius,
                     kPanelBorder, kPanelBorderWidth)
        .transform();
}

void BuildTutorialPanel(InterfaceContext& c, PromptPanels& prompts) {
    using namespace style;
    GameObject& panel = ui::Dim(c.scene, "TutorialPanel", c.canvas);
    prompts.TutorialPanel = &panel;
    Transform& window = Window(c, panel, "TutorialWindow", kTutorialWindow);
    Image& page = ui::Picture(c.scene, "currentTutorialProgress", window, kTutorialPages[0].picture,
                              {0.0f, kTutorialPageY}, kTutorialPage);
    prompts.currentTutorialProgress = &page;
    prompts.tutorialCaption = &ui::Label(c.scene, "TutorialCaption", window, "", {0.0f, kTutorialCaptionY},
                                         kTutorialCaption, 26.0f, Color::White(), Text::Align::Center, false);
    prompts.tutorialPageNumber = &ui::Label(c.scene, "TutorialPageNumber", window, "", {0.0f, kPageButtonY},
                                            {100.0f, 40.0f}, 22.0f, kSoftText);
    for (const TutorialPage& p : kTutorialPages) {
        prompts.TutorialEnglish.emplace_back(p.picture);
        prompts.TutorialKorean.emplace_back(p.picture);
        prompts.TutorialCaptionEnglish.emplace_back(p.caption.english);
        prompts.TutorialCaptionKorean.emplace_back(p.caption.korean);
    }

    // The page and its caption follow the tutorial's language, which can differ from the interface's
    // until the player picks one, so the page controls carry arrows instead of words.
    DataManager& data = c.data;
    Button& back = ui::FaceButton(c.scene, "TutorialBeforeBtn", window, {-140.0f, kPageButtonY}, kPageButton,
                                  kSlate, kSlateRim);
    ui::Picture(c.scene, "Arrow", back.transform(), "IconPlay", {0.0f, 0.0f}, kArrow).transform().localScale =
        {-1.0f, 1.0f, 1.0f};
    back.onClick = [&data] { data.TutorialBefore(); };
    Button& next = ui::FaceButton(c.scene, "TutorialNextBtn", window, {140.0f, kPageButtonY}, kPageButton,
                                  kBlue, kBlueRim);
    ui::Picture(c.scene, "Arrow", next.transform(), "IconPlay", {0.0f, 0.0f}, kArrow);
    next.onClick = [&data] { data.TutorialNext(); };
    panel.SetActive(false);
}

void BuildReviewPanel(InterfaceContext& c, PromptPanels& prompts) {
    using namespace style;
    GameObject& panel = ui::Dim(c.scene, "ReviewPanel", c.canvas);
    prompts.ReviewPanel = &panel;
    Transform& window = Window(c, panel, "ReviewWindow", kReviewWindow);
    ui::Picture(c.scene, "Logo", window, "Logo", {0.0f, 130.0f}, {220.0f, 110.0f});
    struct Line {
        ShopType key;
        float y;
        float size;
        Color color;
    };
    const Line lines[] = {{ShopType::ReviewText1, 44.0f, 28.0f, kGoldText},
                          {ShopType::ReviewText2, 0.0f, 25.0f, Color::White()},
                          {ShopType::ReviewText3, -36.0f, 25.0f, Color::White()}};
    for (const Line& line : lines) {
        ui::Keyed(ui::Label(c.scene, "Text" + std::to_string(static_cast<int>(line.key)), window, "",
                            {0.0f, line.y}, {430.0f, 40.0f}, line.size, line.color),
                  line.key);
    }
    const Vector2 button{180.0f, 72.0f};
    Button& review =
        ui::FaceButton(c.scene, "ReviewBtn", window, {100.0f, -140.0f}, button, kGreen, kGreenRim);
    ui::Localized(
        ui::Label(c.scene, "Text", review.transform(), kReview.english, {0.0f, 2.0f}, button, 28.0f),
        kReview);
    review.onClick = [&panel, &managers = c.managers] {
        managers.OpenReviewPanel();
        panel.SetActive(false);
    };
    // Closing by this button leaves the request due at the next check.
    Button& close =
        ui::FaceButton(c.scene, "ReviewCloseBtn", window, {-100.0f, -140.0f}, button, kBlue, kBlueRim);
    ui::Keyed(ui::Label(c.scene, "Text", close.transform(), "", {0.0f, 2.0f}, button, 28.0f),
              ShopType::Close);
    close.onClick = [&panel] { panel.SetActive(false); };
    panel.SetActive(false);
}

// The thorns at the tower's foot, shown while the Thorn item is owned.
void BuildThornImage(InterfaceContext& c) {
    GameObject* body = c.scene.Find("Tower/Body");
    if (!body) return;
    GameObject& thorn = c.scene.CreateObject("ThornImage", &body->transform);
    thorn.transform.localPosition = kThornOffset;
    auto& picture = thorn.AddComponent<SpriteRenderer>();
    picture.sprite = "ItemThorn";
    picture.size = kThornSize;
    picture.sortingOrder = kThornOrder;
    thorn.SetActive(false);
    c.data.ThornImage = &thorn;
}

} // namespace

void BuildPromptPanels(InterfaceContext& c) {
    GameObject& object = c.scene.CreateObject("PromptPanels");
    PromptPanels& prompts = object.AddComponent<PromptPanels>();
    c.data.prompts = &prompts;
    BuildReviewPanel(c, prompts);
    BuildTutorialPanel(c, prompts);
    BuildThornImage(c);
}

} // namespace fm
