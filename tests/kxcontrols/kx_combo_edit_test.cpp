// The combo edit: its button and click key, read-only rules, the drop-down
// window's opening and closing by mouse and keys (with the calculator as
// the drop-down), its placement and the edit's size rules.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QScreen>

#include "kx_edits_test_support.h"
#include "kxcontrols/widgets/kx_edit_button.h"
#include "kxcontrols/widgets/kx_num_edit.h"
#include "kxcontrols/widgets/kx_popup_calculator.h"

namespace {

// A window with a numeric edit that has a calculator drop-down, a plain
// combo edit and another edit to move the focus to.
struct Form {
    // Declared first, so it is destroyed last. The three edits below are its children and Qt
    // deletes them with it, which is why the struct holds plain pointers and has no destructor.
    QWidget window;
    TCustomNumEdit* calc;
    TCustomComboEdit* combo;
    QLineEdit* other;
    int buttonClicks = 0;
    Form()
    {
        window.resize(300, 160);
        calc = new TCustomNumEdit(&window, "Calc");
        calc->SetBounds(20, 20, 121, 21);
        // Has to come before any call of Popup() or Open(), which rely on the drop-down being
        // there.
        calc->CreatePopupCalculator();
        combo = new TCustomComboEdit(&window, "Combo");
        combo->SetBounds(20, 60, 121, 21);
        // The handler keeps a pointer to this Form, so a Form has to stay where it was built.
        combo->OnButtonClick = [this] { ++buttonClicks; };
        other = new QLineEdit(&window);
        other->setGeometry(20, 100, 80, 20);
        // Key events and focus need an active window. EXPECT is used because the ASSERT macros
        // return from the function and do not compile in a constructor.
        EXPECT_TRUE(kxtest::ShowActive(window));
    }
    // The cast is unchecked. It holds because the constructor gave calc a calculator as its
    // drop-down.
    TPopupCalculator& Popup() { return *static_cast<TPopupCalculator*>(calc->Popup()); }
    // Opens the calculator on the value with the button.
    void Open(double value)
    {
        // The value goes in before the click, since the calculator starts from what the edit holds
        // when it opens. The final Settle lets queued events run before a test looks at the
        // window.
        calc->SetValue(value);
        calc->setFocus();
        QTest::mouseClick(&calc->EditButton(), Qt::LeftButton, {}, QPoint(5, 5));
        kxtest::Settle();
    }
};

TEST(KxComboEdit, ClickKeyClicksTheButtonOnlyWithAWidth)
{
    Form f;
    f.combo->setFocus();
    // Alt+Down is the click key until ClickKey is changed. F4 and a plain Down add nothing, so the
    // count stays at 1 until F4 is assigned further down.
    QTest::keyClick(f.combo, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(f.buttonClicks, 1);
    QTest::keyClick(f.combo, Qt::Key_F4);
    QTest::keyClick(f.combo, Qt::Key_Down);
    EXPECT_EQ(f.buttonClicks, 1) << "only the click key";
    f.combo->ClickKey = ShortCutOf(115, 0); // F4
    QTest::keyClick(f.combo, Qt::Key_F4);
    EXPECT_EQ(f.buttonClicks, 2);
    f.combo->SetButtonWidth(0);
    QTest::keyClick(f.combo, Qt::Key_F4);
    EXPECT_EQ(f.buttonClicks, 2) << "no button, no click";
    // The currency edit has no button: Alt+Down opens nothing.
    TCurrencyEdit currency(&f.window);
    // The calculator is created so that a missing drop-down cannot be the reason nothing opens.
    // The edit lives on the stack but is declared after the form, so it is destroyed first and
    // leaves its parent before the window deletes its children.
    currency.CreatePopupCalculator();
    // A child added to a window already on screen stays hidden until it is shown, and a hidden
    // widget cannot take the focus.
    currency.show();
    currency.setFocus();
    QTest::keyClick(&currency, Qt::Key_Down, Qt::AltModifier);
    EXPECT_FALSE(currency.IsPopupShown());
}

TEST(KxComboEdit, ReadOnlyIgnoresTheButtonPasteAndCut)
{
    struct Case {
        bool readOnly;
        bool alwaysEnable;
        int clicks;
        const char* textAfterPaste;
    };
    // The third row separates the two rules: AlwaysEnable brings the button back to life on a
    // read-only edit (1 click), yet the text is still protected from paste and cut.
    const Case cases[] = {{false, false, 1, "ab77"}, {true, false, 0, "ab"}, {true, true, 1, "ab"}};
    for (const Case& c : cases) {
        // A new form for each case starts the click count at 0 and the text at a known state.
        Form f;
        f.combo->SetText("ab");
        f.combo->SetReadOnly(c.readOnly);
        f.combo->AlwaysEnable = c.alwaysEnable;
        QTest::mouseClick(&f.combo->EditButton(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(f.buttonClicks, c.clicks) << c.readOnly << c.alwaysEnable;
        f.combo->setFocus();
        // Puts the caret behind the text with nothing selected, so that a paste appends and "ab"
        // becomes "ab77" instead of being replaced.
        f.combo->end(false);
        QGuiApplication::clipboard()->setText("77");
        QTest::keyClick(f.combo, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f.combo->Text(), c.textAfterPaste);
        f.combo->selectAll();
        QTest::keyClick(f.combo, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(f.combo->Text(), c.readOnly ? "ab" : "");
    }
}

TEST(KxComboEdit, ButtonOpensTheCalculatorBelowAndAcceptsAgain)
{
    Form f;
    f.Open(12);
    ASSERT_TRUE(f.calc->IsPopupShown());
    EXPECT_TRUE(f.calc->PopupVisible());
    EXPECT_TRUE(f.calc->hasFocus()) << "the edit keeps the focus";
    EXPECT_TRUE(f.calc->isReadOnly()) << "typing goes to the calculator";
    EXPECT_EQ(f.Popup().GetPopupText(), "12");
    const QPoint editCorner = f.calc->mapToGlobal(QPoint(0, 0));
    // Narrower than the edit's 121: right edges lined up, below the edit.
    EXPECT_EQ(f.Popup().pos(), QPoint(editCorner.x() + 121 - 104, editCorner.y() + 21));
    // The keys are sent to the edit, which passes them on to the calculator. The first digit
    // replaces the 12 taken over from the edit, so the display reads "7" and not "127".
    kxtest::Type(*f.calc, "7");
    EXPECT_EQ(f.Popup().GetPopupText(), "7");
    // The button again accepts and does not reopen.
    QTest::mouseClick(&f.calc->EditButton(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(f.calc->IsPopupShown());
    EXPECT_FALSE(f.calc->PopupVisible());
    EXPECT_EQ(f.calc->Text(), "7");
    EXPECT_FALSE(f.calc->isReadOnly());
    EXPECT_EQ(f.calc->Value(), 7);
}

TEST(KxComboEdit, KeysCloseThePopup)
{
    struct Case {
        const char* keys;
        const char* text; // the edit's text afterwards
        bool open;
    };
    // The calculator starts from 12 in each row: 12 + 3 = 15, and 12 * 2 / 100 = 0.24. Where the
    // window stays open, the edit's text is still 12 although the calculator has moved on.
    const Case cases[] = {
        {"+3=", "15", false},   // "=" gives the result and accepts it
        {"5\r", "5", false},    // Enter accepts
        {"*2%", "0.24", false}, // percent gives a result too
        {"5\x1b", "12", false}, // Escape cancels
        {"+3", "12", true},     // operators keep it open
        {"1/0=", "12", true},   // an error is not accepted
    };
    for (const Case& c : cases) {
        // Two of the cases leave the drop-down open, so the form is not reused.
        Form f;
        f.Open(12);
        kxtest::Type(*f.calc, c.keys);
        EXPECT_EQ(f.calc->IsPopupShown(), c.open) << c.keys;
        EXPECT_EQ(f.calc->Text(), c.text) << c.keys;
    }
}

TEST(KxComboEdit, AltDownOpensAndAccepts)
{
    Form f;
    f.calc->SetValue(4);
    f.calc->setFocus();
    QTest::keyClick(f.calc, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(f.calc->IsPopupShown());
    kxtest::Type(*f.calc, "9");
    // The same key now accepts, because the drop-down is already showing.
    QTest::keyClick(f.calc, Qt::Key_Down, Qt::AltModifier);
    EXPECT_FALSE(f.calc->IsPopupShown());
    EXPECT_EQ(f.calc->Text(), "9");
}

TEST(KxComboEdit, ReleaseInsideTheWindowAcceptsOutsideCancels)
{
    struct Case {
        QPoint release;
        const char* text;
    };
    // The pad is 104 wide, so x 200 lies beyond its right edge even though y 5 is within its
    // height. The point (-20, -20) is outside on both axes.
    const Case cases[] = {{QPoint(0, 0), "8"}, {QPoint(-20, -20), "12"}, {QPoint(200, 5), "12"}};
    for (const Case& c : cases) {
        Form f;
        f.Open(12);
        kxtest::Type(*f.calc, "8");
        // On the window's frame, outside the calculator pad.
        QTest::mousePress(&f.Popup(), Qt::LeftButton, {}, QPoint(0, 0));
        // The release goes to the same widget as the press, with a position that may lie outside
        // it, just as a real mouse grab would deliver it.
        QTest::mouseRelease(&f.Popup(), Qt::LeftButton, {}, c.release);
        EXPECT_FALSE(f.calc->IsPopupShown());
        EXPECT_EQ(f.calc->Text(), c.text) << c.release.x();
    }
}

TEST(KxComboEdit, ClickOnTheEditOrLosingTheFocusCancels)
{
    Form f;
    f.Open(12);
    kxtest::Type(*f.calc, "8");
    // The point is in the text part, well left of the button, so this click does not count as the
    // button's accepting click.
    QTest::mouseClick(f.calc, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(f.calc->IsPopupShown());
    EXPECT_EQ(f.calc->Text(), "12");
    f.Open(12);
    kxtest::Type(*f.calc, "8");
    f.other->setFocus();
    // Checked without Settle in between: the drop-down has to close during the focus change
    // itself.
    EXPECT_FALSE(f.calc->IsPopupShown());
    EXPECT_EQ(f.calc->Value(), 12);
}

TEST(KxComboEdit, CalculatorKeysOnThePadWorkWithTheMouse)
{
    Form f;
    f.Open(6);
    TLocCalculator& pad = *f.Popup().CalcPanel();
    // Kind 8 is the key for digit 7, so kinds and digits differ by one. The sequence makes 6 * 7 =
    // 42, and the equals key also accepts the result.
    for (int kind : {int(ckMultiply), 8, int(ckEquals)}) // * 7 =
        QTest::mouseClick(pad.ButtonOfKind(kind), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(f.calc->IsPopupShown());
    EXPECT_EQ(f.calc->Text(), "42");
}

TEST(KxComboEdit, PopupOpensAboveWhenNoRoomBelow)
{
    Form f;
    const QRect screen = f.window.screen()->geometry();
    // The edit's lower edge lies 20 + 21 = 41 below the window's top, so at most 39 pixels remain
    // beneath it, too few for the calculator.
    f.window.move(100, screen.height() - 80);
    kxtest::Settle();
    f.Open(1);
    const QPoint editCorner = f.calc->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(f.Popup().y(), editCorner.y() - f.Popup().height());
}

TEST(KxComboEdit, EditShowsTheCalculatorsDisplayWhileOpen)
{
    Form f;
    f.calc->SetValue(5);
    // With the focus elsewhere the edit paints its formatted display text, not the text being
    // edited.
    f.other->setFocus();
    kxtest::Settle();
    // Unfocused: the display text, right-aligned before the button.
    QImage closed = kxtest::Grab(*f.calc);
    // The area leaves out the 2 pixel border on both sides and the 20 pixel button, 121 - 4 - 20 =
    // 97 wide, so that neither counts as ink.
    const QRect textArea(2, 2, 121 - 4 - 20, 17);
    const QRect closedInk = kxtest::InkBox(closed, textArea, clWindow);
    ASSERT_FALSE(closedInk.isEmpty());
    EXPECT_GT(closedInk.left(), 60);
    f.Open(5);
    kxtest::Type(*f.calc, "123");
    kxtest::Settle();
    // Open: the calculator's display at the left margin.
    QImage open = kxtest::Grab(*f.calc);
    const QRect openInk = kxtest::InkBox(open, textArea, clWindow);
    ASSERT_FALSE(openInk.isEmpty());
    EXPECT_LT(openInk.left(), 8);
    EXPECT_GT(openInk.width(), closedInk.width()) << "123 is wider than 5";
}

TEST(KxComboEdit, HeightBelowTheMinimumIsRestored)
{
    Form f;
    f.combo->SetBounds(20, 60, 121, 5);
    EXPECT_EQ(f.combo->height(), f.combo->GetMinHeight());
    EXPECT_GT(f.combo->GetMinHeight(), 5);
    // A height above the minimum is taken as given; the rule works in one direction.
    f.combo->SetBounds(20, 60, 121, 30);
    EXPECT_EQ(f.combo->height(), 30);
}

TEST(KxComboEdit, ButtonSitsAtTheRightEdgeInItsGlyphKind)
{
    Form f;
    // The button starts 21 wide: its left is 121 - 21 - 2 = 98, and its height is the edit's 21
    // less the border above and below.
    EXPECT_EQ(f.combo->ButtonHost().geometry(), QRect(121 - 21 - 2, 2, 21, 17));
    f.combo->SetGlyphKind(bgDropDown);
    EXPECT_EQ(f.combo->ButtonWidth(), 16);
    EXPECT_EQ(f.combo->ButtonHost().geometry(), QRect(121 - 16 - 2, 2, 16, 17));
    EXPECT_FALSE(f.combo->Glyph().isNull());
    f.combo->SetGlyphKind(bgEllipsis);
    EXPECT_EQ(f.combo->Glyph().width(), 16 - 6);
    // Setting an image of one's own changes the kind as a side effect, so the kind need not be set
    // separately.
    f.combo->SetGlyph(QImage(8, 8, QImage::Format_ARGB32));
    EXPECT_EQ(f.combo->GlyphKind(), bgCustom);
    // The numeric edit's calculator glyph: two images, the button 20 wide.
    EXPECT_EQ(f.calc->GlyphKind(), bgDefault);
    EXPECT_EQ(f.calc->NumGlyphs(), 2);
    EXPECT_EQ(f.calc->Glyph().size(), QSize(28, 12));
    EXPECT_EQ(f.calc->ButtonWidth(), 20);
    f.combo->setEnabled(false);
    EXPECT_FALSE(f.combo->EditButton().isEnabled());
}

TEST(KxComboEdit, ButtonFaceAndGlyphPixels)
{
    Form f;
    QImage button = kxtest::Grab(f.calc->EditButton());
    EXPECT_EQ(kxtest::PixelAt(button, 0, 5), ColorToRGB(clBtnFace)) << "edge melts into the edit";
    EXPECT_EQ(kxtest::PixelAt(button, 1, 5), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(kxtest::PixelAt(button, 19, 10), ColorToRGB(cl3DDkShadow));
    // The calculator glyph's black body in the middle.
    const QRect ink = kxtest::InkBox(button, QRect(3, 3, 14, 11), clBtnFace);
    EXPECT_GE(ink.width(), 9);
    EXPECT_EQ(kxtest::PixelAt(button, ink.left(), ink.top()), clBlack);
    // The ink position found on the enabled button is used again, so the disabled image must have
    // its outline in the same place.
    f.calc->setEnabled(false);
    QImage disabled = kxtest::Grab(f.calc->EditButton());
    EXPECT_EQ(kxtest::PixelAt(disabled, ink.left(), ink.top()), clGray) << "the disabled image";
}

} // namespace
