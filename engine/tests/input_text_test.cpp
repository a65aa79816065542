// Typed text and the keyboard held by a text field: what reaches the game, what reaches the field.
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/TextField.h"

using namespace engine;

namespace {

// Each test gets a fresh Input of its own, and TearDown also resets the shared one that input()
// returns.
struct TextInputTest : ::testing::Test {
    Input in;
    void TearDown() override { input().reset(); }
};

TEST_F(TextInputTest, TypedTextIsTheTextOfOneUpdate) {
    in.textEvent("ab");
    in.textEvent("c");
    // Text waits until the next sample, which joins the waiting events in order; a sample with
    // none waiting leaves the text empty.
    EXPECT_EQ(in.text(), "");
    in.sample();
    EXPECT_EQ(in.text(), "abc");
    in.sample();
    EXPECT_EQ(in.text(), "");
}

// The Escape that closes a field must not also trigger the game's "back" action. A press made
// under capture is hidden from the key queries and from the bound actions, and shows through
// fieldKeyPressed instead.
TEST_F(TextInputTest, ACapturedKeyboardShowsNoKeysToTheGameUntilTheyAreLetGo) {
    Actions actions(in);
    actions.bindKey("back", Key::Escape);

    in.captureKeyboard(true);
    in.keyEvent(Key::Escape, true);
    in.sample();
    EXPECT_FALSE(in.keyDown(Key::Escape));
    EXPECT_FALSE(in.keyPressed(Key::Escape));
    EXPECT_FALSE(in.anyKeyDown());
    EXPECT_FALSE(actions.isActive("back"));
    EXPECT_TRUE(in.fieldKeyPressed(Key::Escape)); // the field sees it

    // The field lets go on Escape; the key is still held, and stays the field's until released.
    in.captureKeyboard(false);
    in.sample();
    EXPECT_FALSE(in.keyDown(Key::Escape));
    EXPECT_FALSE(actions.isActive("back"));
    in.keyEvent(Key::Escape, false);
    in.sample();
    EXPECT_FALSE(in.keyReleased(Key::Escape)); // it never went down for the game

    // A new press is the game's again.
    in.keyEvent(Key::Escape, true);
    in.sample();
    EXPECT_TRUE(in.keyPressed(Key::Escape));
    EXPECT_TRUE(actions.isActive("back"));
}

TEST(InputScriptText, TheTextEventTypesItsDecodedTextOnItsFrame) {
    InputScript s;
    std::vector<ScriptError> errors;
    // Escapes are decoded once: %25w becomes %w and is not read as a new escape. Two text tokens
    // on one line stay two events, in their written order.
    ASSERT_TRUE(s.parse("3 text:a%26b%3Dc\n4 text:p%2B%25w%20d text:!", errors));
    const auto three = s.events(3), four = s.events(4);
    ASSERT_EQ(three.size(), 1u);
    EXPECT_EQ(three[0].kind, ScriptEvent::Kind::Text);
    EXPECT_EQ(three[0].name, "a&b=c");
    ASSERT_EQ(four.size(), 2u);
    EXPECT_EQ(four[0].name, "p+%w d");
    EXPECT_EQ(four[1].name, "!");
}

// --- The text field, on the one Input the widgets read.

struct TextFieldTest : ::testing::Test {
    // The Input is shared by the whole process, so a capture or held key left by an earlier test
    // would otherwise leak into this one.
    void SetUp() override { input().reset(); }
    void TearDown() override { input().reset(); }

    // Sampling comes first so that update sees the events sent since the last step.
    static void step(TextField& f) {
        input().sample();
        f.update();
    }
    static void type(TextField& f, const std::string& text) {
        input().textEvent(text);
        step(f);
    }
    // The release gets a step of its own, so pressing the same key again counts as a new press, as
    // two Backspaces in a row need.
    static void press(TextField& f, Key k) {
        input().keyEvent(k, true);
        step(f);
        input().keyEvent(k, false);
        step(f);
    }
    // The pointer moves before the button goes down, so the press lands at (x, y).
    static void click(TextField& f, double x, double y) {
        input().mouseMoved(x, y, static_cast<int>(x), static_cast<int>(y));
        input().mouseButtonEvent(MouseButton::Left, true);
        step(f);
        input().mouseButtonEvent(MouseButton::Left, false);
        step(f);
    }
    // The canvas leaves a margin around a field at (10, 10), in a colour other than the box's, so
    // that drawing outside the box would show.
    static Canvas drawn(TextField& f) {
        Canvas c(140, 40, 0xFF102030u);
        f.render(c);
        return c;
    }
};

TEST_F(TextFieldTest, AClickFocusesItAndTypingFillsItWhileFocused) {
    TextField f(10, 10);
    type(f, "lost"); // not focused: nothing
    EXPECT_EQ(f.text(), "");

    click(f, 15, 15);
    ASSERT_TRUE(f.focused());
    EXPECT_TRUE(input().keyboardCaptured());
    type(f, "a&b");
    type(f, "=c");
    EXPECT_EQ(f.text(), "a&b=c");
    press(f, Key::Backspace);
    EXPECT_EQ(f.text(), "a&b=");
    // Only the tab and the newline are dropped; the letters of the same event are kept.
    type(f, "tab\there\n"); // control characters never enter
    EXPECT_EQ(f.text(), "a&b=tabhere");

    click(f, 130, 35); // outside
    EXPECT_FALSE(f.focused());
    EXPECT_FALSE(input().keyboardCaptured());
}

TEST_F(TextFieldTest, EscapeLeavesTheFieldAndOneFieldHoldsTheFocusAtATime) {
    TextField a(0, 0), b(0, 30);
    // Focus moves at the call itself, without a step in between: b.focus() takes it from a.
    a.focus();
    b.focus();
    EXPECT_FALSE(a.focused());
    EXPECT_TRUE(b.focused());
    EXPECT_EQ(TextField::focusedField(), &b);

    press(b, Key::Escape);
    EXPECT_FALSE(b.focused());
    EXPECT_EQ(TextField::focusedField(), nullptr);
    EXPECT_FALSE(input().keyboardCaptured());
}

TEST_F(TextFieldTest, BackspaceTakesWholeCharactersAndTheFieldStopsAtItsSize) {
    TextField f(0, 0);
    f.focus();
    // The accented letter is two bytes in UTF-8. One Backspace must remove both, or half a
    // character would stay behind.
    type(f, "x\xC3\xA9"); // x, e acute
    press(f, Key::Backspace);
    EXPECT_EQ(f.text(), "x");
    press(f, Key::Backspace);
    press(f, Key::Backspace); // on an empty field: nothing
    EXPECT_EQ(f.text(), "");

    // The limit counts bytes: one is left and the character needs two, so it is refused whole
    // rather than cut.
    type(f, std::string(TextField::maxBytes - 1, 'k') + "\xC3\xA9"); // the last character does not fit
    EXPECT_EQ(f.text(), std::string(TextField::maxBytes - 1, 'k'));
}

TEST_F(TextFieldTest, APasswordShowsAStarForEachCharacterAndTheBoxIsWhite) {
    TextField secret(10, 10, true), plain(10, 10);
    // Four characters in five bytes, so a count of bytes would show one star too many.
    secret.setText("p+%\xC3\xA9");
    plain.setText("****");
    EXPECT_EQ(secret.shown(), "****");
    EXPECT_EQ(secret.text(), "p+%\xC3\xA9");

    const Canvas s = drawn(secret), p = drawn(plain);
    EXPECT_EQ(s.pixels(), p.pixels()); // the same picture as four typed stars

    // White over the 100 x 20 box, untouched outside, and ink inside.
    EXPECT_EQ(s.pixel(10, 10), TextField::background);
    // The box's last pixel is 10 + 100 - 1 = 109 across and 10 + 20 - 1 = 29 down, so 110 is the
    // first column outside.
    EXPECT_EQ(s.pixel(109, 29), TextField::background);
    EXPECT_EQ(s.pixel(9, 10), 0xFF102030u);
    EXPECT_EQ(s.pixel(110, 29), 0xFF102030u);
    // Two blank boxes would also pass the comparison of pictures above, so this makes sure that
    // something was drawn.
    int ink = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 110; ++x) ink += s.pixel(x, y) != TextField::background;
    EXPECT_GT(ink, 0);

    // An empty field must look different, which ties the ink to the text and not just to the box.
    TextField empty(10, 10);
    const Canvas e = drawn(empty);
    EXPECT_NE(e.pixels(), s.pixels());
}

// Covers both ways a field can go: removed() while the object lives on, and its destruction while
// focused.
TEST_F(TextFieldTest, ARemovedFieldGivesTheKeyboardBack) {
    auto f = std::make_unique<TextField>(0, 0);
    f->focus();
    f->removed();
    EXPECT_FALSE(input().keyboardCaptured());
    f->focus();
    f.reset();
    EXPECT_FALSE(input().keyboardCaptured());
    // The destroyed field must not remain as the focused one, or the pointer would dangle.
    EXPECT_EQ(TextField::focusedField(), nullptr);
}

} // namespace
