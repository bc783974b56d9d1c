#pragma once

#include "engine/core/Math.h"

// The look and layout of the interface, one value a line with the reason for it. Canvas units: 540 × 960,
// origin at the centre, y up.
namespace fm::style {

// --- palette ---
constexpr Color kPanelFill = Color::Hex(0x24192e, 0.97f); // deep plum: reads over grass and sky alike
constexpr Color kPanelBorder = Color::Hex(0xe9b949);      // warm gold rim, the game's accent colour
constexpr Color kPillFill = Color::Hex(0x140d1c, 0.62f);  // counters: dark glass, the field shows through
constexpr Color kPillBorder = Color::Hex(0xffffff, 0.18f);
constexpr Color kDim = Color::Hex(0x000000, 0.55f); // behind modal panels: the frozen field recedes
constexpr Color kGreen = Color::Hex(0x4cb847);      // go: start and collect
constexpr Color kGreenRim = Color::Hex(0x1f5c1c);
constexpr Color kBlue = Color::Hex(0x3a78c9); // neutral actions
constexpr Color kBlueRim = Color::Hex(0x1b3b66);
constexpr Color kRed = Color::Hex(0xd8443a); // giving up the run
constexpr Color kRedRim = Color::Hex(0x6b1a14);
constexpr Color kAmber = Color::Hex(0xe58f2a); // upgrades: gold is spent here
constexpr Color kAmberRim = Color::Hex(0x73400c);
constexpr Color kSlate = Color::Hex(0x3b3350, 0.95f); // in-run action buttons, quiet until pressed
constexpr Color kSlateRim = Color::Hex(0x9c8fc0);
constexpr Color kGrey = Color::Hex(0x6d6a73); // an offer that cannot be taken now
constexpr Color kGreyRim = Color::Hex(0x37353b);
constexpr Color kGoldText = Color::Hex(0xffd766);           // gold amounts
constexpr Color kSoftText = Color::Hex(0xd9d1ea);           // captions under numbers
constexpr Color kTextOutline = Color::Hex(0x140b10, 0.85f); // every text: readable on any background
constexpr float kTextOutlineWidth = 2.0f;

// --- shapes ---
constexpr float kPanelRadius = 22.0f;
constexpr float kPanelBorderWidth = 3.0f;
constexpr float kButtonRadius = 18.0f;
constexpr float kButtonBorder = 3.0f;
constexpr float kPillHeight = 48.0f; // counters: an icon of 40 with a little air
constexpr float kIcon = 40.0f;

// --- main screen ---
constexpr Vector2 kLeftCounter{-160.0f, 436.0f}; // gold (main) and silver (run) share the top-left slot
constexpr Vector2 kRightCounter{44.0f, 436.0f};  // diamonds: shown in both screens, the teleport costs them
constexpr Vector2 kCounterSize{190.0f, kPillHeight};
constexpr Vector2 kCornerButton{212.0f, 436.0f}; // language (main) and settings (run): top-right thumb reach
constexpr Vector2 kStageCaption{0.0f, 372.0f};   // under the counters, read at a glance in both screens
constexpr Vector2 kLogo{0.0f, 266.0f};           // between the caption and the tower's bars over its roof
constexpr Vector2 kLogoSize{300.0f, 150.0f};
constexpr Vector2 kStartButton{0.0f, -250.0f}; // the one big action, where the thumb rests
constexpr Vector2 kStartButtonSize{320.0f, 104.0f};
constexpr Vector2 kMenuBar{0.0f, -408.0f};
constexpr Vector2 kMenuBarSize{520.0f, 112.0f};
constexpr Vector2 kMenuTabSize{122.0f, 96.0f}; // four tabs across the bar, 6 units apart
constexpr float kMenuTabSpacing = 128.0f;
constexpr Color kPurple = Color::Hex(0x8a55c9); // the status tab: the items the player owns
constexpr Color kPurpleRim = Color::Hex(0x43246b);
// The menu panels fill the screen between the counters and the menu bar.
constexpr Vector2 kMenuPanel{0.0f, 29.0f};
constexpr Vector2 kMenuPanelSize{520.0f, 746.0f};
constexpr Color kRowFill = Color::Hex(0xffffff, 0.07f); // a row of a list, just lighter than its panel
constexpr Color kNextValue = Color::Hex(0x7ee06a);      // what one more level gives

// --- in-run screen ---
constexpr float kActionRowY = -414.0f; // bottom row of actions, clear of the stick's rest place
constexpr Vector2 kActionButtonSize{124.0f, 112.0f};
constexpr float kActionSpacing = 132.0f;    // four buttons across 540 with 8 units between them
constexpr Vector2 kStickArea{0.0f, -20.0f}; // the whole middle of the screen steers
constexpr Vector2 kStickAreaSize{540.0f, 640.0f};
constexpr Vector2 kStickRest{-150.0f, -230.0f}; // relative to the stick area: lower left, left thumb
constexpr float kStickBase = 168.0f;            // the knob travels half of it
constexpr float kStickKnob = 76.0f;
constexpr Vector2 kCenterViewButton{226.0f, -300.0f};
constexpr Vector2 kRoundButton{72.0f, 72.0f};
constexpr Vector2 kChampionBanner{0.0f, 250.0f};

// --- world overlays (world units) ---
constexpr float kWorldUnitsPerCanvasUnit = 1.0f / 60.0f; // the camera shows 16 units over 960
constexpr float kDamageFont = 30.0f;                     // half a unit tall: readable over a monster
constexpr Vector2 kHpBarSize{64.0f, 10.0f};              // a monster's width, thin enough not to hide it

} // namespace fm::style
