#include <iterator>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/data/EnumNames.h"
#include "game/data/TableData.h"
#include "game/flow/Managers.h"
#include "game/services/AdsManager.h"
#include "game/services/RewardedBreak.h"
#include "game/ui/InGameShopPanel.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PopupScript.h"
#include "game/ui/ShopBuyScript.h"
#include "game/ui/SilverBtnScript.h"
#include "game/ui/SpeedBtnScript.h"
#include "game/ui/TextboxBigAni.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/ShopTexts.h"
#include "content/UiKit.h"

namespace fm {

namespace {

// --- layout (canvas units) ---
constexpr Vector2 kShopArea{480.0f, 644.0f};     // the cards' area
constexpr float kShopListDrop = -30.0f;          // the cards below the list's middle, under a title
constexpr Vector2 kCardSize{152.0f, 204.0f};     // three cards across the list, three down
constexpr Vector2 kCardPitch{162.0f, 216.0f};    // 10 and 12 units between cards
constexpr Vector2 kCardButton{136.0f, 50.0f};    // a thumb-sized buy button along the card's foot
constexpr Vector2 kOfferSize{468.0f, 360.0f};    // the in-run speed and silver offers
constexpr Vector2 kOfferRow{436.0f, 100.0f};     // one entry of an offer
constexpr Vector2 kOfferButton{150.0f, 58.0f};   // the offer's buy button, right of its text
constexpr Vector2 kRunButton{64.0f, 64.0f};      // the speed and silver buttons, under the settings button
constexpr Vector2 kSpeedButton{226.0f, 358.0f};  // right edge, clear of the stage caption
constexpr Vector2 kSilverButton{226.0f, 284.0f}; // under the speed button
// The settings panel's offers, in its window where the language button stands between runs (it is
// hidden in a run), so they cover neither the counters nor each other and leave with the window when
// the give-up question takes its place.
constexpr Vector2 kInGameShop{0.0f, 176.0f};
constexpr Vector2 kInGameOffer{192.0f, 64.0f};
constexpr Vector2 kPopup{0.0f, 150.0f};           // messages: above the panels' middle, below the counters
constexpr Vector2 kPopupSize{456.0f, 122.0f};     // the frame at 1.27 times its design size
constexpr Vector2 kBreakCard{384.0f, 480.0f};     // the break's frame at 1.2 times its design size
constexpr Color kCoolFill = Color::Hex(0x3b3350); // a count-down: waiting, not for pressing

// The shop's entries in reading order, with the picture each shows.
struct Entry {
    ShopType type;
    const char* icon;
};
constexpr Entry kShopEntries[] = {
    {ShopType::SoldierBuy, "ShopRandomCard"},     // gold: the big spend between runs comes first
    {ShopType::ItemBuy, "ShopRandomItem"},        // diamonds
    {ShopType::GoldDia, "ShopGoldLarge"},         // diamonds for a chest of gold
    {ShopType::GoldVideo, "ShopGoldMedium"},      // the free offers follow the paid ones
    {ShopType::DiamondVideo, "ShopDiamondSmall"}, //
    {ShopType::Silver15, "ShopSilverBonus"},      // each bonus beside its stronger partner
    {ShopType::Silver20, "ShopSilverBonus"},      //
    {ShopType::GameSpeed15, "ShopGameSpeed"},     //
    {ShopType::GameSpeed20, "ShopGameSpeed"},     //
};

const Protocol::TableShop* Row(ShopType type) {
    auto row = TableData::shopData.find(static_cast<int>(type));
    return row == TableData::shopData.end() ? nullptr : &row->second;
}

// The face of a buy button: the video badge for an advert, else the currency and the price, which is
// registered so that it turns red while the player cannot pay it.
void PriceFace(InterfaceContext& c, Transform& button, ShopType type, float width) {
    const Protocol::TableShop* row = Row(type);
    if (!row) return;
    if (row->priceType == ShopPriceType::Video) {
        ui::Picture(c.scene, "AdIcon", button, "AdBadge", {-width / 2 + 24.0f, 0.0f}, {34.0f, 34.0f});
        ui::Keyed(ui::Label(c.scene, "Text", button, "", {18.0f, 1.0f}, {width - 54.0f, 40.0f}, 20.0f),
                  ShopType::AdView)
            .shrinkToFit = true;
        return;
    }
    const char* currency = row->priceType == ShopPriceType::Gold ? "IconGold" : "IconDiamond";
    ui::Picture(c.scene, "PriceIcon", button, currency, {-width / 2 + 26.0f, 0.0f}, {32.0f, 32.0f});
    Text& price = ui::Label(c.scene, "priceText", button, std::to_string(row->price), {16.0f, 1.0f},
                            {width - 60.0f, 40.0f}, 25.0f);
    price.shrinkToFit = true;
    c.ui.shopPriceTexts.emplace_back(type, &price);
}

// An entry's buy button "Button" and, in its place while the entry's timer runs, the count-down button
// (named coolName) with its text "BtnText".
void BuyAndCountdown(InterfaceContext& c, Transform& entry, ShopType type, bool inRun, Vector2 at,
                     Vector2 size, const std::string& coolName) {
    using namespace style;
    const bool video = Row(type) && Row(type)->priceType == ShopPriceType::Video;
    Button& buy = ui::FaceButton(c.scene, "Button", entry, at, size, video ? kBlue : kGreen,
                                 video ? kBlueRim : kGreenRim);
    ShopBuyScript& script = buy.gameObject().AddComponent<ShopBuyScript>();
    script.shopType = type;
    script.gameSpeedBtn = inRun;
    buy.onClick = [&script] { script.ButtonPress(); };
    PriceFace(c, buy.transform(), type, size.x);

    Button& cool = ui::FaceButton(c.scene, coolName, entry, at, size, kCoolFill, kSlateRim);
    cool.interactable = false;
    ui::Picture(c.scene, "Icon", cool.transform(), "IconStage", {-size.x / 2 + 24.0f, 0.0f}, {28.0f, 28.0f});
    ui::Label(c.scene, "BtnText", cool.transform(), "", {14.0f, 1.0f}, {size.x - 56.0f, 40.0f}, 25.0f,
              kSoftText);
    cool.gameObject().SetActive(false);
}

// The entry's text: the gold entries show their amount (filled when the shop opens), the others their
// shop text.
Text& Description(InterfaceContext& c, Transform& entry, ShopType type, Vector2 at, Vector2 size, float font,
                  Text::Align align) {
    Text& text = ui::Label(c.scene, "Description", entry, "", at, size, font, Color::White(), align);
    if (type == ShopType::GoldVideo)
        c.ui.GoldVideoText = &text;
    else if (type == ShopType::GoldDia)
        c.ui.GoldDiaText = &text;
    else
        ui::Keyed(text, type);
    return text;
}

void ShopCard(InterfaceContext& c, Transform& list, const Entry& entry, int index) {
    using namespace style;
    const Vector2 at{(index % 3 - 1) * kCardPitch.x, (1 - index / 3) * kCardPitch.y};
    Transform& card = ui::Panel(c.scene, "Shop" + ToString(entry.type), list, at, kCardSize,
                                Color::Hex(0xffffff, 0.07f), 18.0f, kPillBorder, 2.0f)
                          .transform();
    ui::Panel(c.scene, "IconBack", card, {0.0f, 52.0f}, {92.0f, 92.0f}, kPillFill, 46.0f);
    ui::Picture(c.scene, "Icon", card, entry.icon, {0.0f, 52.0f}, {80.0f, 80.0f});
    Description(c, card, entry.type, {0.0f, -24.0f}, {144.0f, 54.0f}, 18.0f, Text::Align::Center);
    BuyAndCountdown(c, card, entry.type, false, {0.0f, -72.0f}, kCardButton, "CoolBtn");
}

// The shop's list, which the shop panel and the settings panel take in turn: its own backing, so it reads
// over either, and the cards set a little low, clear of the shop panel's title.
Transform& ShopList(InterfaceContext& c) {
    using namespace style;
    Transform* parent = c.ui.ShopPanel ? &c.ui.ShopPanel->transform : &c.canvas;
    GameObject& list = ui::Node(c.scene, "ShopScrollRect", *parent, {0.0f, 0.0f}, kShopArea);
    ui::Panel(c.scene, "Back", list.transform, {0.0f, kShopListDrop}, {kShopArea.x + 16.0f, kShopArea.y},
              kPanelFill, kPanelRadius, kPillBorder, 2.0f)
        .raycastTarget = true;
    c.ui.ShopScrollRect = &list;
    return ui::Node(c.scene, "Content", list.transform, {0.0f, kShopListDrop}, kShopArea).transform;
}

// One entry of an in-run offer: picture, text, and its buy button with its count-down.
void OfferRow(InterfaceContext& c, Transform& offer, ShopType type, const char* icon, float y,
              const std::string& coolName) {
    using namespace style;
    Transform& row = ui::Panel(c.scene, "Offer" + ToString(type), offer, {0.0f, y}, kOfferRow,
                               Color::Hex(0xffffff, 0.07f), 16.0f)
                         .transform();
    ui::Picture(c.scene, "Icon", row, icon, {-178.0f, 0.0f}, {64.0f, 64.0f});
    Description(c, row, type, {-42.0f, 0.0f}, {190.0f, 84.0f}, 21.0f, Text::Align::Left);
    BuyAndCountdown(c, row, type, true, {132.0f, 0.0f}, kOfferButton, coolName);
}

// The offer a run button opens while nothing is bought: the 1.5x video entry and the 2x diamond entry.
GameObject& Offer(InterfaceContext& c, const char* name, const words::Words& title, ShopType first,
                  ShopType second, const char* icon, const std::string& firstCoolName) {
    using namespace style;
    GameObject& dim = ui::Dim(c.scene, name, c.canvas);
    Transform& card = ui::Panel(c.scene, "Window", dim.transform, {0.0f, 40.0f}, kOfferSize, kPanelFill,
                                kPanelRadius, kPanelBorder, kPanelBorderWidth)
                          .transform();
    ui::Localized(
        ui::Label(c.scene, "Title", card, title.english, {0.0f, 142.0f}, {420.0f, 50.0f}, 34.0f, kGoldText),
        title);
    OfferRow(c, card, first, icon, 58.0f, firstCoolName);
    OfferRow(c, card, second, icon, -52.0f, "CoolBtn");
    Button& close =
        ui::FaceButton(c.scene, "CloseBtn", card, {0.0f, -136.0f}, {220.0f, 60.0f}, kSlate, kSlateRim);
    ui::Keyed(ui::Label(c.scene, "Text", close.transform(), "", {0.0f, 1.0f}, {210.0f, 56.0f}, 26.0f),
              ShopType::Close);
    close.onClick = [&dim] { dim.SetActive(false); };
    dim.SetActive(false);
    return dim;
}

// The in-run speed and silver buttons: a round face showing the speed or bonus in use.
template <class Script>
Script& RunButton(InterfaceContext& c, const char* name, Vector2 at, GameObject*& field) {
    using namespace style;
    Button& button = ui::FaceButton(c.scene, name, c.canvas, at, kRunButton, kSlate, kSlateRim);
    Image& face = *button.gameObject().GetComponent<Image>();
    face.color = Color::White();
    face.borderWidth = 0.0f;
    face.preserveAspect = true;
    Script& script = button.gameObject().AddComponent<Script>();
    button.onClick = [&script] { script.PreessBtn(); };
    field = &button.gameObject();
    button.gameObject().SetActive(false);
    return script;
}

void BuildRunButtons(InterfaceContext& c) {
    SpeedBtnScript& speed = RunButton<SpeedBtnScript>(c, "GameSpeedBtn", kSpeedButton, c.ui.GameSpeedBtn);
    speed.Speed1Sprite = "Speed1Sprite";
    speed.Speed15Sprite = "Speed15Sprite";
    speed.Speed20Sprite = "Speed20Sprite";
    speed.gameObject().GetComponent<Image>()->sprite = speed.Speed1Sprite;
    SilverBtnScript& silver =
        RunButton<SilverBtnScript>(c, "GameSilverBtn", kSilverButton, c.ui.GameSilverBtn);
    silver.Silver1Sprite = "Silver1Sprite";
    silver.Silver15Sprite = "Silver15Sprite";
    silver.Silver20Sprite = "Silver20Sprite";
    silver.gameObject().GetComponent<Image>()->sprite = silver.Silver1Sprite;

    speed.GameSpeedPanel = &Offer(c, "GameSpeedPanel", words::kGameSpeedOffer, ShopType::GameSpeed15,
                                  ShopType::GameSpeed20, "ShopGameSpeed", "GameSpeedCoolBtn");
    c.ui.GameSpeedCoolBtn =
        &speed.GameSpeedPanel->transform.Find("Window/OfferGameSpeed15/GameSpeedCoolBtn")->gameObject();
    silver.GameSilverPanel = &Offer(c, "GameSilverPanel", words::kSilverOffer, ShopType::Silver15,
                                    ShopType::Silver20, "ShopSilverBonus", "GameSilverCoolBtn");
    c.ui.GameSilverCoolBtn =
        &silver.GameSilverPanel->transform.Find("Window/OfferSilver15/GameSilverCoolBtn")->gameObject();
}

} // namespace

// On the settings panel during a run: the two video offers, back at every new run.
void BuildInGameShopPanel(InterfaceContext& c) {
    using namespace style;
    Transform* window = c.ui.SettingPanel ? c.ui.SettingPanel->transform.Find("SettingWindow") : nullptr;
    if (!window) return;
    Transform& strip = ui::Node(c.scene, "InGameShopPanel", *window, kInGameShop, {500.0f, 80.0f}).transform;
    InGameShopPanel& panel = strip.gameObject().AddComponent<InGameShopPanel>();
    auto offer = [&](const char* name, float x, ShopType type, ShopType caption) -> GameObject& {
        Button& button = ui::FaceButton(c.scene, name, strip, {x, 0.0f}, kInGameOffer, kBlue, kBlueRim);
        ShopBuyScript& script = button.gameObject().AddComponent<ShopBuyScript>();
        script.shopType = type;
        script.gameSpeedBtn = true;
        button.onClick = [&script, &panel] {
            panel.SettingShopBtnPress();
            script.ButtonPress();
        };
        ui::Picture(c.scene, "AdIcon", button.transform(), "AdBadge", {-74.0f, 0.0f}, {34.0f, 34.0f});
        ui::Keyed(ui::Label(c.scene, "Text", button.transform(), "", {18.0f, 1.0f}, {146.0f, 60.0f}, 17.0f),
                  caption);
        return button.gameObject();
    };
    panel.Btn1 = &offer("Btn1", -99.0f, ShopType::GameSpeed15, ShopType::AdGameSpeed15);
    panel.Btn2 = &offer("Btn2", 99.0f, ShopType::Silver15, ShopType::AdGameSilver15);
    c.ui.InGameShop = &panel;
    strip.gameObject().SetActive(false);
}

void BuildShop(InterfaceContext& c) {
    Transform& list = ShopList(c);
    for (int i = 0; i < static_cast<int>(std::size(kShopEntries)); ++i)
        ShopCard(c, list, kShopEntries[i], i);
    BuildRunButtons(c);
}

void BuildMessageOverlays(InterfaceContext& c) {
    using namespace style;
    // The message popup.
    Image& popup = ui::Picture(c.scene, "Popup", c.canvas, "PopupFrame", kPopup, kPopupSize);
    Text& message = ui::Label(c.scene, "Text", popup.transform(), "", {0.0f, 4.0f}, {400.0f, 80.0f}, 27.0f);
    message.gameObject().AddComponent<TextboxBigAni>();
    popup.gameObject().AddComponent<PopupScript>().textColor = &message;
    c.managers.PopupObj = &popup.gameObject();
    popup.gameObject().SetActive(false);

    // The rewarded break: it covers everything and takes every press until it ends.
    GameObject& overlay = ui::Dim(c.scene, "RewardedBreak", c.canvas);
    overlay.GetComponent<Image>()->color = Color::Hex(0x000000, 0.72f);
    Transform& card =
        ui::Picture(c.scene, "Card", overlay.transform, "RewardBreakFrame", {0.0f, 20.0f}, kBreakCard)
            .transform();
    ui::Localized(ui::Label(c.scene, "Title", card, words::kBreakTitle.english, {0.0f, 192.0f},
                            {250.0f, 48.0f}, 27.0f, Color::White()),
                  words::kBreakTitle)
        .shrinkToFit = true;
    ui::Panel(c.scene, "CountdownRing", card, {0.0f, 86.0f}, {112.0f, 112.0f}, kPillFill, 56.0f, kPanelBorder,
              4.0f);
    Text& countdown =
        ui::Label(c.scene, "Countdown", card, "5", {0.0f, 88.0f}, {112.0f, 96.0f}, 64.0f, kGoldText);
    Text& tip = ui::Label(c.scene, "Tip", card, "", {0.0f, -28.0f}, {320.0f, 110.0f}, 23.0f);
    ui::Localized(ui::Label(c.scene, "Note", card, words::kBreakNote.english, {0.0f, -110.0f},
                            {320.0f, 50.0f}, 17.0f, kSoftText, Text::Align::Center, false),
                  words::kBreakNote);

    GameObject& adsObject = c.scene.CreateObject("AdsManager");
    AdsManager& ads = adsObject.AddComponent<AdsManager>();
    RewardedBreak& rewardedBreak = adsObject.AddComponent<RewardedBreak>();
    rewardedBreak.overlay = &overlay;
    rewardedBreak.tipText = &tip;
    rewardedBreak.countdownText = &countdown;
    const bool korean = LocalizedText::KoreanTexts();
    for (const words::Words& line : words::kTips)
        rewardedBreak.tips.emplace_back(korean ? line.korean : line.english);
    ads.service = &rewardedBreak;
    c.managers.AdsManager = &adsObject;

    Button& skip = ui::FaceButton(c.scene, "RewardedBreakSkip", card, {0.0f, -176.0f}, {220.0f, 64.0f},
                                  kSlate, kSlateRim);
    ui::Localized(ui::Label(c.scene, "Text", skip.transform(), words::kSkip.english, {0.0f, 1.0f},
                            {210.0f, 60.0f}, 28.0f),
                  words::kSkip);
    skip.onClick = [&rewardedBreak] { rewardedBreak.Skip(); };
    overlay.SetActive(false);
}

} // namespace fm
