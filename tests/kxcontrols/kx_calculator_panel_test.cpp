// The calculator's keys and panel: layouts, clicks, keyboard, memory mark.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "kx_edits_test_support.h"
#include "kxcontrols/kx_calculator_keys.h"
#include "kxcontrols/widgets/kx_calculator_panel.h"

namespace {

TEST(KxCalculatorKeys, TypedCharactersFindTheirKeys)
{
    struct Case {
        char key;
        int kind;
    };
    // A digit's kind is its value plus one, because 0 is kept for characters that have no key.
    // Some characters share a key: comma with point, Enter with =, and Escape with c.
    const Case cases[] = {{'0', 1},   {'9', 10}, {'_', 11},    {',', 12}, {'.', 12},
                          {'/', 13},  {'*', 14}, {'-', 15},    {'+', 16}, {'q', 17},
                          {'Q', 17},  {'%', 18}, {'r', 19},    {'=', 20}, {'\r', 20},
                          {'\b', 21}, {'c', 22}, {'\x1b', 22}, {'x', 0},  {'\0', 0}};
    // The key is printed as a number, since several cases are control characters that would not be
    // readable in a failure message.
    for (const Case& c : cases)
        EXPECT_EQ(FindCalcKind(c.key), c.kind) << int(c.key);
}

TEST(KxCalculatorKeys, CaptionColoursByKind)
{
    struct Case {
        int kind;
        TColor colour;
    };
    const Case cases[] = {{1, clBtnText}, {11, clBtnText}, {13, clPurple}, {16, clPurple},
                          {20, clPurple}, {21, clMaroon},  {22, clMaroon}, {17, clNavy},
                          {19, clNavy},   {23, clNavy},    {26, clNavy},   {27, clBtnText}};
    for (const Case& c : cases)
        EXPECT_EQ(CalcKeyColor(c.kind), c.colour) << c.kind;
}

TEST(KxCalculatorPanel, LayoutsPlaceTheirKeys)
{
    struct Case {
        TCalcPanelLayout layout;
        int kind;
        QRect geometry; // empty: not in the layout
    };
    // The full layout steps 38 pixels across and 24 down: kind 10, the digit 9, is two columns
    // right of x = 47, at 123. The pop-up steps 23 both ways, and its = key spans two columns: 21
    // + 2 + 21 = 44 wide. An empty rectangle stands for a key that the layout must not have.
    const Case cases[] = {
        {plNormal, 1, {47, 104, 36, 22}},
        {plNormal, 10, {123, 32, 36, 22}},
        {plNormal, 11, {85, 104, 36, 22}},
        {plNormal, 20, {199, 104, 36, 22}},
        {plNormal, 21, {145, 6, 44, 22}},
        {plNormal, 22, {191, 6, 44, 22}},
        {plNormal, 23, {5, 104, 36, 22}},
        {plNormal, 27, {47, 6, 36, 22}},
        {plPopup, 1, {6, 75, 21, 21}},
        {plPopup, 9, {29, 6, 21, 21}},
        {plPopup, 20, {52, 98, 44, 21}},
        {plPopup, 22, {6, 98, 21, 21}},
        {plPopup, 16, {75, 75, 21, 21}},
        {plPopup, 17, {}},
        {plPopup, 23, {}},
        {plPopup, 28, {}},
    };
    TCalculatorPanel normal(nullptr, plNormal);
    TCalculatorPanel popup(nullptr, plPopup);
    EXPECT_EQ(normal.size(), QSize(240, 129));
    EXPECT_EQ(popup.size(), QSize(98, 124));
    EXPECT_NE(normal.MemoryPanel(), nullptr);
    EXPECT_EQ(popup.MemoryPanel(), nullptr);
    for (const Case& c : cases) {
        // Both branches of the conditional are objects of the same type, so it yields a reference
        // and no panel is copied.
        TCalcButton* button = (c.layout == plNormal ? normal : popup).ButtonOfKind(c.kind);
        if (c.geometry.isEmpty()) {
            EXPECT_EQ(button, nullptr) << c.kind;
            continue;
        }
        // Ends the test on a missing key, as the next lines go through the pointer.
        ASSERT_NE(button, nullptr) << c.kind;
        EXPECT_EQ(button->geometry(), c.geometry) << "layout " << c.layout << " kind " << c.kind;
        // Kinds 1 to 22 carry a tag one lower, so that a digit key's tag is the digit itself: kind
        // 8 has tag 7. The kinds above them share the tag -1.
        EXPECT_EQ(button->Tag(), c.kind <= 22 ? c.kind - 1 : -1);
    }
    // In the full layout the keys with a glyph show no caption.
    EXPECT_EQ(normal.ButtonOfKind(14)->Caption(), "");
    EXPECT_FALSE(normal.ButtonOfKind(14)->Glyph().isNull());
    EXPECT_EQ(popup.ButtonOfKind(14)->Caption(), "*");
    EXPECT_TRUE(popup.ButtonOfKind(14)->Glyph().isNull());
    EXPECT_EQ(normal.ButtonOfKind(12)->Caption(), ".");
}

TEST(KxCalculatorPanel, MouseClicksOnKeysCalculate)
{
    TCalculatorPanel panel(nullptr, plNormal);
    QLineEdit display;
    panel.SetLinkedControl(&display);
    int results = 0;
    panel.OnResult = [&] { ++results; };
    // The first two clicks build the number 12, so the sum is 12 + 4 = 16.
    for (int kind : {2, 3, 16, 5, 20}) // 1 2 + 4 =
        QTest::mouseClick(panel.ButtonOfKind(kind), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(panel.DisplayString(), "16");
    EXPECT_EQ(display.text(), "16") << "the linked control mirrors the display";
    EXPECT_EQ(results, 1);
    // A press released off the key is no click.
    TCalcButton* seven = panel.ButtonOfKind(8);
    QTest::mousePress(seven, Qt::LeftButton, {}, QPoint(5, 5));
    // The point (60, 60) is measured from the key's own corner and lies well outside its 36 by 22
    // pixels. A click would have replaced the 16 with a 7.
    QTest::mouseRelease(seven, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(panel.DisplayString(), "16");
}

TEST(KxCalculatorPanel, MemoryKeysShowTheMark)
{
    TCalculatorPanel panel(nullptr, plNormal);
    auto click = [&](int kind) { panel.ButtonOfKind(kind)->PressAndClick(); };
    click(6); // 5
    click(ckMemoryStore);
    EXPECT_EQ(panel.MemoryLabel()->Caption(), "M");
    // Adds the 5 still on the display to the 5 just stored, which makes the 10 checked below.
    click(ckMemoryAdd);
    EXPECT_EQ(panel.Engine().Memory(), 10);
    // Clearing the display leaves the memory alone, and it makes sure that the 10 seen after the
    // recall comes from there.
    click(ckClear);
    click(ckMemoryRecall);
    EXPECT_EQ(panel.DisplayString(), "10");
    click(ckMemoryClear);
    EXPECT_EQ(panel.MemoryLabel()->Caption(), "");
}

TEST(KxCalculatorPanel, OkAndCancelKeys)
{
    kxtest::BeepCounter beeps;
    TCalculatorPanel panel(nullptr, plNormal);
    int oks = 0;
    int cancels = 0;
    panel.OnOk = [&] { ++oks; };
    panel.OnCancel = [&] { ++cancels; };
    panel.ButtonOfKind(ckOk)->PressAndClick();
    EXPECT_EQ(oks, 1);
    panel.ButtonOfKind(ckCancel)->PressAndClick();
    EXPECT_EQ(cancels, 1);
    // The temporary string lives until the loop ends, because the loop binds it to a reference.
    for (char key : std::string("1/0="))
        panel.CalcKey(key);
    // The division by zero has beeped once. The OK that follows beeps again and leaves the count
    // of confirmations at one.
    EXPECT_EQ(beeps.beeps, 1);
    panel.ButtonOfKind(ckOk)->PressAndClick();
    EXPECT_EQ(oks, 1) << "OK does not confirm an error";
    EXPECT_EQ(beeps.beeps, 2);
}

TEST(KxCalculatorPanel, KeyboardReachesKeysAndEscapeClearsAnError)
{
    TCalculatorPanel popup(nullptr, plPopup);
    int pressedKind = 0;
    for (TCalcButton* button : popup.findChildren<TCalcButton*>()) {
        // This handler records which key was clicked and then passes the kind on to the panel
        // itself, so that typed keys still calculate while the test watches them. The button is
        // captured by value because the loop variable changes with each round.
        button->OnClick = [&, button] {
            pressedKind = button->Kind();
            popup.CalcButtonClick(button->Kind());
        };
    }
    for (char key : std::string("1/0\r")) {
        char typed = key;
        popup.CalcKeyPress(typed);
    }
    EXPECT_EQ(pressedKind, ckEquals) << "Enter clicks the = key";
    EXPECT_EQ(popup.DisplayString(), "Error");
    // Character 27 is Escape. It maps to the same kind as c, so it clicks the clear key, which is
    // what leads out of the error state.
    char escape = 27;
    popup.CalcKeyPress(escape);
    EXPECT_EQ(pressedKind, ckClear);
    EXPECT_EQ(popup.DisplayString(), "0");
    // The pop-up pad has no square root key: the key still calculates.
    for (char key : std::string("9q")) {
        char typed = key;
        popup.CalcKeyPress(typed);
    }
    // The typed 9 also replaces the 0 left by the clear, so the root is taken of 9 alone.
    EXPECT_EQ(popup.DisplayString(), "3");
}

TEST(KxCalculatorPanel, KeysDrawRaisedAndSunken)
{
    TCalculatorPanel panel(nullptr, plPopup);
    // The pixel checks below mean nothing unless the panel is really on screen, so the test stops
    // here if showing it fails.
    ASSERT_TRUE(kxtest::ShowActive(panel));
    TCalcButton* plus = panel.ButtonOfKind(ckAdd);
    // The pop-up's keys are 21 pixels square, so (0, 0) and (20, 20) are opposite corners of the
    // bevel, and (3, 3) lies on the face inside it.
    QImage up = kxtest::Grab(*plus);
    EXPECT_EQ(kxtest::PixelAt(up, 0, 0), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(kxtest::PixelAt(up, 20, 20), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(kxtest::PixelAt(up, 3, 3), ColorToRGB(clBtnFace));
    // The caption is purple.
    const QRect ink = kxtest::InkBox(up, QRect(2, 2, 17, 17), clBtnFace);
    ASSERT_FALSE(ink.isEmpty());
    // One pixel of the exact colour is enough, so blended pixels at the edges of the character do
    // no harm.
    bool purple = false;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            purple |= kxtest::PixelAt(up, x, y) == clPurple;
    EXPECT_TRUE(purple);
    // While the key is held down, the light and dark corners change places.
    QTest::mousePress(plus, Qt::LeftButton, {}, QPoint(5, 5));
    QImage down = kxtest::Grab(*plus);
    EXPECT_EQ(kxtest::PixelAt(down, 0, 0), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(kxtest::PixelAt(down, 20, 20), ColorToRGB(clBtnHighlight));
    // Lets go of the key again, so that no mouse button is left down when the panel is destroyed.
    QTest::mouseRelease(plus, Qt::LeftButton, {}, QPoint(5, 5));
}

} // namespace
