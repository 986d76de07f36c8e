// The spin edit: value checks, steps, keys, focus, sizes and its buttons.
#include <gtest/gtest.h>

#include <QTest>

#include "kxcontrols/widgets/kx_spin_button.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "kxcontrols/widgets/kx_up_down.h"
#include "platform/form.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

// Counts beeps instead of sounding them.
class QuietSpinEdit : public TKxSpinEdit {
public:
    using TKxSpinEdit::TKxSpinEdit;
    int beeps = 0;

protected:
    // Replaces the sound completely, so each refused key or step can be checked as a number.
    void Beep() override { ++beeps; }
};

// A form that records the keys that reach it.
class KeyForm : public TForm {
public:
    KeyForm() : TForm("Form_test", "Test") {}
    std::vector<int> keys;

protected:
    // The base class is not called, so a key ends here. Qt hands a key that a child ignores on to
    // its parent, so this list shows which keys the edit let through.
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

struct Counted {
    int changes = 0, tops = 0, bottoms = 0;
    // The handlers write through this object's address, so it has to stay in place while the edit
    // can still call them. Assigning fresh counters to it keeps that address.
    void Attach(TKxSpinEdit& edit)
    {
        edit.OnChange = [this] { ++changes; };
        edit.OnTopClick = [this] { ++tops; };
        edit.OnBottomClick = [this] { ++bottoms; };
    }
};

TEST(KxSpinEdit, DefaultsAndValueWrites)
{
    TKxSpinEdit edit(nullptr);
    EXPECT_EQ(edit.Text(), "0");
    EXPECT_EQ(edit.Increment(), 1);
    EXPECT_EQ(edit.Decimal(), 2);
    EXPECT_EQ(edit.ButtonKind(), bkDiagonal);
    ASSERT_NE(edit.SpinButton(), nullptr);
    struct Case {
        TValueType type;
        int decimals;
        long double value;
        const char* text;
    };
    // The two number types round halves differently: vtInteger goes to the even neighbour (2.5 to
    // 2, 3.5 to 4), while vtFloat with no decimals goes away from zero (12.5 to 13). Type and
    // decimals are set first because the value is formatted with them.
    for (const Case& c : {Case{vtInteger, 2, 2.5L, "2"}, Case{vtInteger, 2, 3.5L, "4"},
                          Case{vtFloat, 2, 12.5L, "12.50"}, Case{vtFloat, 0, 12.5L, "13"},
                          Case{vtHex, 2, 255, "FF"}}) {
        TKxSpinEdit typed(nullptr);
        typed.SetValueType(c.type);
        typed.SetDecimal(c.decimals);
        typed.SetValue(c.value);
        EXPECT_EQ(typed.Text(), c.text);
    }
}

TEST(KxSpinEdit, StepsClampToTheBoundsOrRunFree)
{
    TKxSpinEdit edit(nullptr);
    Counted counted;
    counted.Attach(edit);
    edit.StepDown();
    EXPECT_EQ(edit.Text(), "-1"); // equal bounds: no bounds
    EXPECT_EQ(counted.changes, 1);
    EXPECT_EQ(counted.bottoms, 1);
    EXPECT_TRUE(edit.isModified());

    edit.SetMinValue(1978);
    edit.SetMaxValue(2050);
    edit.SetValue(2050);
    counted = {};
    counted.Attach(edit);
    // 2051 is clamped back to 2050, so the text does not change and OnChange stays silent.
    // OnTopClick still reports the click.
    edit.StepUp();
    EXPECT_EQ(edit.Text(), "2050");
    EXPECT_EQ(counted.changes, 0);
    EXPECT_EQ(counted.tops, 1);
    edit.StepDown();
    EXPECT_EQ(edit.Value(), 2049);
    EXPECT_EQ(counted.changes, 1);
}

TEST(KxSpinEdit, MoneyStepsAndFloatSteps)
{
    TKxSpinEdit money(nullptr);
    money.SetMaxValue(10000000);
    money.SetIncrement(50000);
    money.SetValue(9980000);
    // 9980000 + 50000 = 10030000 passes the upper bound and is cut to 10000000. The step down then
    // starts from the clamped value and gives 9950000, not 9930000.
    money.StepUp();
    EXPECT_EQ(money.Text(), "10000000");
    money.StepDown();
    EXPECT_EQ(money.Text(), "9950000");

    TKxSpinEdit rating(nullptr);
    rating.SetValueType(vtFloat);
    rating.SetMaxValue(10);
    rating.SetIncrement(0.5L);
    rating.SetValue(9.75L);
    // 9.75 + 0.5 = 10.25 is clamped to 10 and shown with the default two decimals.
    rating.StepUp();
    EXPECT_EQ(rating.Text(), "10.00");
}

TEST(KxSpinEdit, UpperBoundSetByCodeDoesNotClampTheText)
{
    // The statistics window's year edit: the upper bound is written
    // directly, and the value it shows stays until written or stepped.
    TKxSpinEdit year(nullptr);
    year.SetMinValue(1978);
    year.SetMaxValue(2050);
    year.SetValue(2010);
    year.SetMaxValue(2000);
    EXPECT_EQ(year.Text(), "2010");
    EXPECT_EQ(year.Value(), 2010);
    // The step works from the shown 2010: 2009 is still above the new bound, so the result is
    // 2000.
    year.StepDown();
    EXPECT_EQ(year.Text(), "2000");
}

TEST(KxSpinEdit, InvalidTextReadsAsMinValue)
{
    TKxSpinEdit edit(nullptr);
    // The bound keeps its fraction. An integer edit cuts it to 1 when falling back on it, while
    // the same bound reads as 1.9 once the type is vtFloat.
    edit.SetMinValue(1.9L);
    edit.SetText("");
    EXPECT_EQ(edit.Value(), 1);
    // Reading the value does not write the fallback into the text, so the empty field stays empty.
    EXPECT_EQ(edit.Text(), "");
    edit.SetValueType(vtFloat);
    edit.SetText("abc");
    EXPECT_EQ(edit.Value(), 1.9L);
}

TEST(KxSpinEdit, TypedValueIsClampedWhenTheFocusLeaves)
{
    KeyForm form;
    auto* edit = new TKxSpinEdit(&form, "KxSpinEdit1");
    auto* other = new TKxSpinEdit(&form, "KxSpinEdit2");
    edit->setGeometry(0, 0, 80, 21);
    other->setGeometry(0, 30, 80, 21);
    edit->SetMinValue(1);
    edit->SetMaxValue(10);
    form.show();
    form.activateWindow();
    // A widget has keyboard focus only in an active window, so without this wait the focus checks
    // below could fail for reasons outside the edit.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, vxtest::GenerousWaitMs));
    ASSERT_TRUE(vxtest::Type(form, "KxSpinEdit1", "99"));
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return edit->hasFocus(); }));
    // 99 is above the maximum of 10 but stays while the user is still typing. The bounds are
    // applied when the focus moves on.
    EXPECT_EQ(edit->Text(), "99");
    other->setFocus();
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return other->hasFocus(); }));
    EXPECT_EQ(edit->Text(), "10");
}

TEST(KxSpinEdit, KeysAreFilteredByTheValueType)
{
    struct Case {
        TValueType type;
        const char* start;
        const char* keys;
        const char* text;
        int beeps;
    };
    // A refused key beeps once and is skipped, and the keys after it still go in: "1.5.2" loses
    // its second point and becomes "1.52". A minus is taken even after digits, as in "12-". An
    // exponent mark is refused if either case of it is already there.
    for (const Case& c :
         {Case{vtInteger, "", "12a-", "12-", 1}, Case{vtFloat, "", "1.5.2", "1.52", 1},
          Case{vtFloat, "", "1E5e", "1E5", 1}, Case{vtFloat, "", "1e5E", "1e5", 1},
          Case{vtHex, "", "fFg0", "fF0", 1}, Case{vtInteger, "", "+7", "+7", 0}}) {
        QuietSpinEdit edit(nullptr);
        edit.SetValueType(c.type);
        // A new edit holds "0", which would otherwise end up in the expected text.
        edit.SetText(c.start);
        QTest::keyClicks(&edit, c.keys);
        EXPECT_EQ(edit.Text(), c.text) << c.keys;
        EXPECT_EQ(edit.beeps, c.beeps) << c.keys;
    }
}

TEST(KxSpinEdit, DisabledEditorStillStepsAndPassesEnter)
{
    KeyForm form;
    auto* edit = new QuietSpinEdit(&form, "KxSpinEdit1");
    edit->setGeometry(0, 0, 80, 21);
    edit->SetEditorEnabled(false);
    edit->SetMinValue(1980);
    edit->SetMaxValue(1995);
    edit->SetIncrement(5);
    edit->SetValue(1980);
    form.show();
    QTest::keyClicks(edit, "7-");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "1980");
    // One beep each for the digit, the minus and Backspace: with the editor disabled, deleting is
    // refused like typing.
    EXPECT_EQ(edit->beeps, 3);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->Text(), "1985");
    QTest::keyClick(edit, Qt::Key_Down);
    // The first Down returns to 1980. This one would give 1975 and is clamped to the minimum.
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->Text(), "1980");
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    // Enter and Escape are not editing keys, so they must still reach the form, for instance for
    // its default and cancel buttons.
    EXPECT_EQ(form.keys, (std::vector<int>{Qt::Key_Return, Qt::Key_Escape}));
    // The spin button steps too.
    QTest::mouseClick(edit->SpinButton(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // (3, 3) lies above the diagonal, so the click is a step up by 5.
    EXPECT_EQ(edit->Text(), "1985");
    // Cutting is refused.
    edit->selectAll();
    // Everything is selected first, since a cut without a selection would leave the text alone
    // anyway.
    QTest::keySequence(edit, QKeySequence::Cut);
    EXPECT_EQ(edit->Text(), "1985");
}

TEST(KxSpinEdit, ArrowKeysOffAndReadOnly)
{
    QuietSpinEdit edit(nullptr);
    edit.SetArrowKeys(false);
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.Text(), "0");
    edit.SetArrowKeys(true);
    // The arrow keys are switched on again first, so that read-only is what stops the next Up.
    edit.SetReadOnly(true);
    Counted counted;
    counted.Attach(edit);
    QTest::keyClick(&edit, Qt::Key_Up);
    edit.StepDown();
    EXPECT_EQ(edit.Text(), "0");
    EXPECT_EQ(edit.beeps, 2);
    // A step refused by read-only, whether by key or by call, raises none of the three events.
    EXPECT_EQ(counted.tops + counted.bottoms + counted.changes, 0);
}

TEST(KxSpinEdit, SwitchingValueTypeRereadsTheText)
{
    TKxSpinEdit edit(nullptr);
    edit.SetValueType(vtFloat);
    edit.SetText("2.75");
    edit.SetIncrement(0.4L);
    // "2.75" is not a valid integer text, so it falls back to the minimum of 0 instead of being
    // rounded. The increment of 0.4 has no whole part and becomes 1, since a step of 0 would do
    // nothing. Further down, 2.5 becomes 2.
    edit.SetValueType(vtInteger);
    EXPECT_EQ(edit.Text(), "0");
    EXPECT_EQ(edit.Increment(), 1);
    edit.SetIncrement(2.5L);
    edit.SetValueType(vtHex);
    EXPECT_EQ(edit.Increment(), 2);
}

TEST(KxSpinEdit, OnChangeFiresForTypingAndWritesButNotInsideSteps)
{
    TKxSpinEdit edit(nullptr);
    Counted counted;
    counted.Attach(edit);
    edit.SetValue(5);
    EXPECT_EQ(counted.changes, 1);
    // One key means one change; the counts in this test add up from call to call.
    QTest::keyClicks(&edit, "1");
    EXPECT_EQ(counted.changes, 2);
    edit.StepUp();
    EXPECT_EQ(counted.changes, 3); // one, after the step, not two
}

TEST(KxSpinEdit, HeightGrowsToTheFontAndButtonSitsAtTheRight)
{
    TKxSpinEdit edit(nullptr);
    // A height of 5 is too small for the font. The correction may arrive through the event loop,
    // so the test polls for it.
    edit.setGeometry(0, 0, 121, 5);
    edit.show();
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return edit.height() == edit.GetMinHeight(); }))
        << edit.height();
    edit.resize(121, 21);
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return edit.SpinButton()->width() == 18; }))
        << edit.SpinButton()->width();
    const QWidget* window = edit.SpinButton()->parentWidget();
    // With a border the button is 21 - 3 = 18 pixels square, 1 pixel from the top and 2 from the
    // right edge: 101 + 18 = 119 of 121. The text margin of 20 is the rest of the width from x =
    // 101, which keeps the text from running under the button.
    EXPECT_EQ(window->geometry(), QRect(101, 1, 18, 18));
    EXPECT_EQ(edit.textMargins().right(), 20);
    edit.SetBorderStyle(TBorderStyle::bsNone);
    // Without a border the button takes the full height, at 121 - 21 = 100. No events are
    // processed in between, so the change of style must lay it out at once.
    EXPECT_EQ(window->geometry(), QRect(100, 0, 21, 21));
}

TEST(KxSpinEdit, StandardButtonStepsByItsArrows)
{
    KeyForm form;
    auto* edit = new TKxSpinEdit(&form, "KxSpinEdit1");
    edit->setGeometry(0, 0, 80, 21);
    edit->SetButtonKind(bkStandard);
    EXPECT_EQ(edit->SpinButton(), nullptr);
    ASSERT_NE(edit->UpDown(), nullptr);
    // The minimum is still 0, so the range becomes 0 to 3: the third step reaches 3 and the last
    // two are clamped.
    edit->SetMaxValue(3);
    form.show();
    for (int i = 0; i < 5; ++i)
        edit->UpDown()->StepBy(btNext);
    EXPECT_EQ(edit->Text(), "3");
    EXPECT_EQ(edit->UpDown()->Position(), 0); // never sticks at a limit
    edit->UpDown()->StepBy(btPrev);
    EXPECT_EQ(edit->Text(), "2");
    EXPECT_EQ(edit->UpDown()->width(), DefaultButtonWidth());
    edit->SetButtonKind(bkDiagonal);
    // The edit has only one kind of button at a time. The pointers are asked for again after each
    // switch, because the previous button is no longer offered.
    EXPECT_EQ(edit->UpDown(), nullptr);
    EXPECT_NE(edit->SpinButton(), nullptr);
}

TEST(KxSpinEdit, DisabledEditIgnoresTheButtonAndKeys)
{
    KeyForm form;
    auto* edit = new TKxSpinEdit(&form, "KxSpinEdit1");
    edit->setGeometry(0, 0, 80, 21);
    form.show();
    // In Qt, disabling a widget disables its children too, so this covers the spin button. The
    // default bounds are equal and limit nothing, so a step that got through would change the "0".
    edit->setEnabled(false);
    QTest::mouseClick(edit->SpinButton(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->Text(), "0");
}

} // namespace
