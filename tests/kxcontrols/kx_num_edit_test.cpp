// The numeric and currency edits: value, range, editing and display texts,
// typed keys, leaving, pasting and what the unfocused field shows.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <stdexcept>

#include "kx_edits_test_support.h"
#include "kxcontrols/widgets/kx_num_edit.h"
#include "platform/application.h"
#include "platform/layout.h"

namespace {

// The bank's amount field: red, bold white text, read-only, 0..250000.
void MakeBankField(TCurrencyEdit& field)
{
    field.SetBounds(10, 10, 121, 20);
    field.SetColor(clRed);
    field.SetFontColor(clWhite);
    QFont bold = field.font();
    bold.setBold(true);
    field.setFont(bold);
    field.SetReadOnly(true);
    // The zeros force five integer digits and two decimals, so 0 shows as "00,000.00 $", while the
    // longer 250000 widens to "250,000.00 $".
    field.SetDisplayFormat("00,000.00 $");
    field.SetMaxValue(250000);
    field.SetValue(50000);
}

// A window with a currency edit and another edit to take the focus.
struct NumEditForm {
    // The window owns both edits as Qt children, so the raw pointers below stay valid as long as
    // the form does and must not be deleted.
    QWidget window;
    TCurrencyEdit* edit;
    QLineEdit* other;
    NumEditForm()
    {
        window.resize(240, 80);
        edit = new TCurrencyEdit(&window, "Amount");
        edit->SetBounds(10, 10, 121, 21);
        other = new QLineEdit(&window);
        other->setGeometry(10, 45, 80, 20);
        // A gtest ASSERT cannot be used in a constructor, so a window that fails to become active
        // is recorded and the test runs on. The focus tests depend on an active window.
        EXPECT_TRUE(kxtest::ShowActive(window));
    }
    // Focuses the edit with the text, all selected.
    void Focus(const std::string& text)
    {
        edit->setFocus();
        // The cast calls the combo edit's SetText on the numeric edit. Raw texts get in this way,
        // such as "300" with a maximum of 100, which LeavingCommitsOrRaisesTheRangeError needs to
        // find unclamped.
        static_cast<TCustomComboEdit*>(edit)->SetText(text);
        // The caret goes to the end without a selection, so typed keys append: "12" followed by
        // ".5" gives "12.5".
        edit->end(false);
    }
};

TEST(KxNumEdit, BankFieldClampsAndShowsItsFormat)
{
    TCurrencyEdit field(nullptr);
    MakeBankField(field);
    EXPECT_EQ(field.FormatText(), "50,000.00 $");
    EXPECT_EQ(field.Text(), "50000");
    field.SetValue(300000);
    EXPECT_EQ(field.Value(), 250000);
    EXPECT_EQ(field.FormatText(), "250,000.00 $");
    field.SetValue(0);
    EXPECT_EQ(field.Text(), "") << "zero shows an empty editing text";
    EXPECT_EQ(field.FormatText(), "00,000.00 $");
    // Lowering the maximum afterwards must affect the next write: 5000 would fit the old limit of
    // 250000 but now becomes 1000.
    field.SetMaxValue(1000);
    field.SetValue(5000);
    EXPECT_EQ(field.Value(), 1000) << "the refreshed maximum holds";
}

TEST(KxNumEdit, ValueKeepsDecimalPlaces)
{
    struct Case {
        unsigned decimals;
        double written;
        const char* text;
        double read;
    };
    // The value reads back as rounded for the text, not as written: 1234.567 at two places becomes
    // 1234.57. Decimals are a limit and not a fixed width, so 2 stays "2" and -0.5 at three places
    // stays "-0.5".
    const Case cases[] = {{2, 1234.567, "1234.57", 1234.57},
                          {0, 1234.6, "1235", 1235},
                          {3, -0.5, "-0.5", -0.5},
                          {2, 2, "2", 2}};
    for (const Case& c : cases) {
        TCustomNumEdit edit(nullptr);
        edit.SetDecimalPlaces(c.decimals);
        edit.SetValue(c.written);
        EXPECT_EQ(edit.Text(), c.text);
        EXPECT_DOUBLE_EQ(edit.Value(), c.read);
    }
}

TEST(KxNumEdit, RangeBoundsClampOnWriteAndOnRead)
{
    struct Case {
        double minValue, maxValue, written, read;
    };
    // A bound of 0 can mean "no bound". With 5 and 0 only the minimum works, so 3 becomes 5 and
    // 1000 stays; with 0 and 0 nothing is clamped and -7 stays. With 0 and 100 the zero is a real
    // minimum, so -1 becomes 0.
    const Case cases[] = {{5, 0, 3, 5},    {5, 0, 1000, 1000}, {0, 100, 300, 100},
                          {0, 100, -1, 0}, {0, 0, -7, -7},     {10, 20, 15, 15}};
    for (const Case& c : cases) {
        TCustomNumEdit edit(nullptr);
        edit.SetMinValue(c.minValue);
        edit.SetMaxValue(c.maxValue);
        edit.SetValue(c.written);
        EXPECT_EQ(edit.Value(), c.read) << c.written << " in " << c.minValue << ".." << c.maxValue;
    }
    // An unparsable editing text reads as the minimum.
    TCustomNumEdit edit(nullptr);
    edit.SetMinValue(3);
    // This is QLineEdit's own setText, which stores the text without parsing it; the edit's
    // SetText would throw on "abc".
    edit.setText("abc");
    EXPECT_EQ(edit.Value(), 3);
}

TEST(KxNumEdit, TextWriteParsesOrRaises)
{
    TCustomNumEdit edit(nullptr);
    // Separators are accepted on input but not kept: the number is parsed and the editing text is
    // rebuilt as "1234.5".
    edit.SetText("1,234.5");
    EXPECT_EQ(edit.Value(), 1234.5);
    EXPECT_EQ(edit.Text(), "1234.5");
    EXPECT_THROW(edit.SetText("abc"), std::invalid_argument);
    // The failed write must leave the former value in place.
    EXPECT_EQ(edit.Value(), 1234.5);
}

TEST(KxNumEdit, TypedKeysAreCheckedAndRefusedWithABeep)
{
    struct Case {
        const char* start;
        double minValue, maxValue;
        const char* keys;
        const char* text;
        int beeps;
    };
    // A key is judged by the text it would produce, and a refused key leaves the text alone and
    // beeps once. In 0..100 the "-" passes because it reads as 0, then "5" would make -5 and is
    // refused, leaving "-" and one beep.
    const Case cases[] = {
        {"12.34", 0, 0, "5", "12.34", 1}, // a third decimal
        {"", 0, 100, "-", "-", 0},        // a lone minus reads as 0
        {"", 0, 100, "-5", "-", 1},       // a negative number is not
        {"", -10, 100, "-5", "-5", 0},
        {"12", 0, 0, ",", "12,", 0}, // "," is the thousands separator
        {"12", 0, 0, ".5", "12.5", 0},
        {"1.5", 0, 0, ".", "1.5", 1}, // a second decimal point
        {"7", 0, 0, "ab", "7", 2},
        {"7", 0, 0, "\b", "", 0}, // control keys pass
        {"5", 0, 0, "e3", "5e3", 0},
    };
    for (const Case& c : cases) {
        NumEditForm f;
        kxtest::BeepCounter beeps;
        // The range must be set before typing, because the key check uses it.
        f.edit->SetMinValue(c.minValue);
        f.edit->SetMaxValue(c.maxValue);
        f.Focus(c.start);
        kxtest::Type(*f.edit, c.keys);
        EXPECT_EQ(f.edit->Text(), c.text) << c.start << " + " << c.keys;
        EXPECT_EQ(beeps.beeps, c.beeps) << c.start << " + " << c.keys;
    }
    NumEditForm quiet;
    kxtest::BeepCounter beeps;
    quiet.edit->SetBeepOnError(false);
    quiet.Focus("1.23");
    // Both keys are refused, "4" as a third decimal and "x" as no part of a number, yet neither
    // may beep.
    kxtest::Type(*quiet.edit, "4x");
    EXPECT_EQ(beeps.beeps, 0);
}

TEST(KxNumEdit, EscapePutsTheValueBack)
{
    NumEditForm f;
    f.edit->SetValue(5);
    f.edit->setFocus();
    // The backspace removes the "5", so "12" is typed into an empty field and stays uncommitted.
    kxtest::Type(*f.edit, "\b12");
    EXPECT_EQ(f.edit->Text(), "12");
    // Escape drops the uncommitted "12", shows the value 5 again and selects it, so that the next
    // key would replace it.
    kxtest::Type(*f.edit, "\x1b");
    EXPECT_EQ(f.edit->Text(), "5");
    EXPECT_EQ(f.edit->selectedText(), "5");
}

TEST(KxNumEdit, LeavingCommitsOrRaisesTheRangeError)
{
    NumEditForm f;
    std::string reported;
    // The handler holds a reference to a local string, so it must be removed before the test ends;
    // otherwise a later error would write to a dead object.
    Application()->SetExceptionHandler([&](const std::string& message) { reported = message; });
    f.edit->SetMaxValue(100);
    f.edit->CheckOnExit = true;
    f.Focus("300");
    // Moving the focus triggers the range check: 300 is above 100, so the error is reported and
    // the text stays for correction.
    f.other->setFocus();
    EXPECT_EQ(reported, "Value must be between 0.00 and 100.00");
    EXPECT_TRUE(f.edit->hasFocus()) << "the edit takes the focus back";
    EXPECT_EQ(f.edit->selectedText(), "300");
    // Without the check the value is clamped and written back on leaving.
    reported.clear();
    f.edit->CheckOnExit = false;
    // The counter is attached after the refused attempt, so the expected 1 covers just the
    // successful leaving.
    int exits = 0;
    f.edit->OnExit = [&] { ++exits; };
    f.other->setFocus();
    EXPECT_EQ(reported, "");
    EXPECT_FALSE(f.edit->EditFocused());
    EXPECT_EQ(f.edit->Text(), "100");
    EXPECT_EQ(exits, 1);
    Application()->SetExceptionHandler({});
}

TEST(KxNumEdit, PasteOfANonNumberRestoresTheText)
{
    struct Case {
        const char* clipboard;
        const char* text;
        int beeps;
    };
    // The clipboard text lands at the caret behind "42": "42abc" is no number, so the old text
    // returns with one beep, while "427" is accepted.
    const Case cases[] = {{"abc", "42", 1}, {"7", "427", 0}};
    for (const Case& c : cases) {
        NumEditForm f;
        kxtest::BeepCounter beeps;
        f.Focus("42");
        QGuiApplication::clipboard()->setText(c.clipboard);
        QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f.edit->Text(), c.text) << c.clipboard;
        EXPECT_EQ(beeps.beeps, c.beeps) << c.clipboard;
    }
}

TEST(KxNumEdit, FormatOnEditingInsertsThousandsWhileTyping)
{
    NumEditForm f;
    f.edit->SetFormatOnEditing(true);
    f.Focus("");
    kxtest::Type(*f.edit, "1234567");
    EXPECT_EQ(f.edit->Text(), "1,234,567");
    // Seven digits and two inserted separators make nine characters, so the caret has to move
    // along with the separators.
    EXPECT_EQ(f.edit->cursorPosition(), 9) << "the caret stays at the end";
    EXPECT_EQ(f.edit->Value(), 1234567);
    // Without a "," in the display format no separators go in.
    f.edit->SetDisplayFormat("0.00");
    f.Focus("");
    kxtest::Type(*f.edit, "12345");
    EXPECT_EQ(f.edit->Text(), "12345");
}

TEST(KxNumEdit, DefaultDisplayFormats)
{
    TCurrencyEdit currency(nullptr);
    EXPECT_EQ(currency.DisplayFormat(), "$,0.00;-$,0.00");
    EXPECT_FALSE(currency.DisplayFormatStored());
    // A negative value uses the format's second section, which places the minus before the "$".
    currency.SetValue(-1234.5);
    EXPECT_EQ(currency.FormatText(), "-$1,234.50");
    currency.SetDisplayFormat("00,000.00 $");
    EXPECT_TRUE(currency.DisplayFormatStored());
    TCustomNumEdit number(nullptr);
    EXPECT_EQ(number.DisplayFormat(), ",0.##");
    number.SetValue(1234.5);
    EXPECT_EQ(number.FormatText(), "1,234.5");
    // The currency edit's button is hidden.
    EXPECT_EQ(currency.ButtonWidth(), 0);
    // The edit is never shown, so isVisible would be false in any case; isVisibleTo tells whether
    // the button itself was hidden.
    EXPECT_FALSE(currency.ButtonHost().isVisibleTo(&currency));
    EXPECT_EQ(number.ButtonWidth(), 20);
}

TEST(KxNumEdit, LayoutKindBuildsACurrencyEdit)
{
    QWidget form;
    const TControlSpec table[] = {{ckCurrencyEdit, "Edit1", "", 8, 8, 121, 20, nullptr, {}}};
    BuildControls(form, table);
    auto* edit = form.findChild<TCurrencyEdit*>("Edit1");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), QRect(8, 8, 121, 20));
}

TEST(KxNumEdit, UnfocusedFieldPixels)
{
    QWidget window;
    window.resize(160, 80);
    auto* field = new TCurrencyEdit(&window);
    MakeBankField(*field);
    auto* other = new QLineEdit(&window);
    other->setGeometry(10, 45, 80, 20);
    ASSERT_TRUE(kxtest::ShowActive(window));
    // The formatted text appears just while the focus is elsewhere, so the focus moves to the
    // other edit before the grab.
    other->setFocus();
    kxtest::Settle();
    const QImage unfocused = kxtest::Grab(*field);
    // Sunken 3-D border, red inside, white text right-aligned.
    EXPECT_EQ(kxtest::PixelAt(unfocused, 0, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(kxtest::PixelAt(unfocused, 120, 19), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(kxtest::PixelAt(unfocused, 4, 10), clRed);
    // The border takes two pixels on each side: 121 - 4 = 117 wide and 20 - 4 = 16 high.
    const QRect client(2, 2, 117, 16);
    const QRect ink = kxtest::InkBox(unfocused, client, clRed);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.right(), 112);
    EXPECT_LE(ink.right(), 117);
    EXPECT_GT(ink.left(), 30);
    // Smoothed glyph edges blend white with red, so a single pure white pixel is enough.
    bool white = false;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            white |= kxtest::PixelAt(unfocused, x, y) == clWhite;
    EXPECT_TRUE(white);
    // Focused: the editing text "50000" at the left.
    field->setFocus();
    kxtest::Settle();
    const QImage focused = kxtest::Grab(*field);
    const QRect focusedInk = kxtest::InkBox(focused, client, clRed);
    ASSERT_FALSE(focusedInk.isEmpty());
    // Text starting left of x = 8 shows the change from right to left alignment; "50000" is also
    // narrower than "50,000.00 $".
    EXPECT_LT(focusedInk.left(), 8);
    EXPECT_LT(focusedInk.width(), ink.width());
    // Disabled: gray text.
    other->setFocus();
    field->setEnabled(false);
    kxtest::Settle();
    const QImage disabled = kxtest::Grab(*field);
    // The ink box of the first grab is reused, because the field shows its formatted text again
    // once the focus has left.
    bool gray = false;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            gray |= kxtest::PixelAt(disabled, x, y) == ColorToRGB(clGrayText);
    EXPECT_TRUE(gray);
}

} // namespace
