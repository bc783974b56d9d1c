/*
 * Exercises an InputField in a live scene, both by setting its text directly and by typing through
 * the scene's input. SetUp wires the field to a Text and a placeholder object and records what
 * onValueChanged reports. Typed keys reach the field during a tick, so those tests run Frame after
 * each input and then read the text.
 */
#include "engine/scene/InputField.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

#include "support/TestServices.h"

namespace fm::test {
namespace {

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([&] {
            GameObject& object = scene.CreateObject("CouponText");
            field = &object.AddComponent<InputField>();
            field->textComponent = &scene.CreateObject("Text", &object.transform).AddComponent<Text>();
            field->placeholder = &scene.CreateObject("Placeholder", &object.transform);
        });
        // Connected before the first tick, so a change reported while the field starts up would
        // show in the list too.
        field->onValueChanged = [this](const std::string& text) { changes.push_back(text); };
        scene.Tick(0.0f);
    }

    void Frame() { scene.Tick(1.0f / 60.0f); }

    TestServices world;
    Scene scene{world.services()};
    InputField* field = nullptr;
    std::vector<std::string> changes;
};

TEST_F(InputFieldTest, TypingReplacesTheTextAndHidesThePlaceholder) {
    EXPECT_TRUE(field->placeholder->activeSelf());
    field->SetTextAsTyped("Brightelm");
    EXPECT_EQ(field->text(), "Brightelm");
    EXPECT_EQ(field->textComponent->text, "Brightelm");
    EXPECT_FALSE(field->placeholder->activeSelf());
    // Emptying the field is a change like any other: it is reported, and it brings the placeholder
    // back.
    field->SetTextAsTyped("");
    EXPECT_TRUE(field->placeholder->activeSelf());
    EXPECT_EQ(changes, (std::vector<std::string>{"Brightelm", ""}));
}

TEST_F(InputFieldTest, TheLimitCountsCharactersNotBytes) {
    field->characterLimit = 3;
    // Four characters of three bytes each in UTF-8: a limit of 3 keeps nine bytes, where counting
    // bytes would keep a single character.
    field->SetTextAsTyped("쿠폰코드");
    EXPECT_EQ(field->text(), "쿠폰코");
    field->SetTextAsTyped("abcdef");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, OnlyAFocusedFieldTakesTheKeyboard) {
    scene.input().TypeText("ab");
    Frame();
    EXPECT_EQ(field->text(), ""); // not pressed yet

    // The "ab" typed earlier was dropped, not saved up: the field holds just the new characters
    // from here on.
    field->Focus(true);
    scene.input().TypeText("쿠폰");
    Frame();
    scene.input().PressKey("Backspace");
    Frame();
    EXPECT_EQ(field->text(), "쿠"); // one whole character off
    // Return ends the focus but leaves the text as it is, so the "x" that follows goes nowhere.
    scene.input().PressKey("Return");
    Frame();
    EXPECT_FALSE(field->isFocused());
    scene.input().TypeText("x");
    Frame();
    EXPECT_EQ(field->text(), "쿠");
}

} // namespace
} // namespace fm::test
