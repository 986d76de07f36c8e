// Track bar, up-down and progress bar: positions kept within their limits,
// the up-down's associate edit, and which changes raise events.
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "platform/controls/progress_bar.h"
#include "platform/controls/track_bar.h"
#include "platform/controls/up_down.h"

namespace {

// Drives a track bar, a progress bar and an up-down through their setters and reads back what they
// hold. Positions outside the limits stop at the nearer limit. The up-down tests share a fixture
// that puts an up-down beside an edit, links the two with SetAssociate and logs the clicks as plus
// and minus signs. The edit's text works both ways: SetPosition writes it, and StepBy reads what
// was typed before it steps.
TEST(TrackBar, PositionStaysWithinMinAndMax)
{
    struct Case {
        int min;
        int max;
        int set;
        int expected;
    };
    const Case cases[] = {
        {0, 10, 5, 5}, {0, 10, -3, 0}, {0, 10, 11, 10}, {5, 20, 0, 5}, {-10, -2, 0, -2},
    };
    for (const Case& c : cases) {
        TTrackBar bar(nullptr);
        bar.SetMin(c.min);
        bar.SetMax(c.max);
        bar.SetPosition(c.set);
        EXPECT_EQ(bar.Position(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST(TrackBar, MovingALimitMovesThePositionAndRaisesOnChange)
{
    TTrackBar bar(nullptr);
    bar.SetMax(20);
    bar.SetPosition(15);
    int changes = 0;
    // The handler comes after the first limit and position are set, so only the later changes are
    // counted.
    bar.OnChange = [&] { ++changes; };
    bar.SetMax(12);
    EXPECT_EQ(bar.Position(), 12);
    // The new minimum lies above the maximum of 12, and the position still follows it up to 13.
    bar.SetMin(13);
    EXPECT_EQ(bar.Position(), 13);
    // The position is already 13, so this raises nothing. The two changes counted are 15 to 12 and
    // 12 to 13.
    bar.SetPosition(13);
    EXPECT_EQ(changes, 2);
    bar.SetFrequency(5);
    EXPECT_EQ(bar.Frequency(), 5);
}

TEST(ProgressBar, PositionStopsAtTheEnds)
{
    TProgressBar bar(nullptr);
    bar.SetMin(10);
    bar.SetMax(50);
    struct Case {
        int set;
        int expected;
    };
    for (const Case& c : {Case{30, 30}, Case{60, 50}, Case{5, 10}}) {
        bar.SetPosition(c.set);
        EXPECT_EQ(bar.Position(), c.expected) << c.set;
    }
    bar.SetStep(15);
    bar.SetPosition(30);
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 45);
    // 45 plus the step of 15 would be 60; the bar stops at 50 and does not start again from 10.
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 50);
}

class UpDownWithEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(200, 100);
        edit = new TEdit(&form);
        edit->setGeometry(10, 10, 80, 21);
        upDown = new TUpDown(&form);
        upDown->setGeometry(90, 10, 16, 21);
        upDown->SetMax(5000);
        // Associating comes after both controls have their places, so the tests can tell whether
        // it moves either of them.
        upDown->SetAssociate(edit);
        upDown->OnClick = [this](TUDBtnType button) { clicks += button == btNext ? "+" : "-"; };
    }
    QWidget form;
    TEdit* edit = nullptr;
    TUpDown* upDown = nullptr;
    std::string clicks;
};

TEST_F(UpDownWithEdit, KeepsThePlacesTheFormGaveAndShowsThePosition)
{
    EXPECT_EQ(edit->geometry(), QRect(10, 10, 80, 21));
    EXPECT_EQ(upDown->geometry(), QRect(90, 10, 16, 21));
    EXPECT_EQ(edit->Text(), "0");
    upDown->SetPosition(1234);
    EXPECT_EQ(edit->Text(), "1,234");
    // The text changes at once, with no new SetPosition.
    upDown->SetThousands(false);
    EXPECT_EQ(edit->Text(), "1234");
    EXPECT_EQ(clicks, "") << "code setting Position is no click";
}

TEST_F(UpDownWithEdit, AssociatingAgainOrAnotherEditMovesNothing)
{
    // A form that associates its edit each time it opens must not see the
    // edit narrow a little more every time.
    auto* other = new TEdit(&form);
    other->setGeometry(10, 40, 50, 21);
    for (TEdit* target : {edit, edit, other, edit}) {
        upDown->SetAssociate(target);
        EXPECT_EQ(edit->geometry(), QRect(10, 10, 80, 21));
        EXPECT_EQ(other->geometry(), QRect(10, 40, 50, 21));
        EXPECT_EQ(upDown->geometry(), QRect(90, 10, 16, 21));
    }
    // Only the edit associated last gets the 7; the other keeps the 0 written while it was the
    // associate.
    upDown->SetPosition(7);
    EXPECT_EQ(edit->Text(), "7");
    EXPECT_EQ(other->Text(), "0") << "the edit no longer associated keeps its text";
}

TEST_F(UpDownWithEdit, StepsStartFromWhatWasTypedAndStayInRange)
{
    struct Case {
        const char* typed;
        TUDBtnType button;
        const char* shown;
    };
    const Case cases[] = {
        {"41", btNext, "42"},      {"1,999", btNext, "2,000"},    {"0", btPrev, "0"},
        {"5000", btNext, "5,000"}, {"nonsense", btPrev, "4,999"}, {"9999", btPrev, "4,999"},
    };
    // The cases run on one up-down, so their order matters: "nonsense" cannot be read as a number
    // and the step starts from the 5000 left by the case before, while 9999 is first brought down
    // to 5000.
    upDown->SetPosition(5000);
    for (const Case& c : cases) {
        edit->SetText(c.typed);
        upDown->StepBy(c.button);
        EXPECT_EQ(edit->Text(), c.shown) << "typed " << c.typed;
    }
    // One sign for each case, including the two steps that a limit kept from changing the number.
    EXPECT_EQ(clicks, "++-+--");
}

TEST_F(UpDownWithEdit, ArrowButtonsStepAndWrapWhenAsked)
{
    form.show();
    upDown->SetIncrement(100);
    upDown->SetWrap(true);
    upDown->SetPosition(4950);
    auto buttons = upDown->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // The up button is told by its arrow, so the order in which the children are found does not
    // matter.
    QToolButton* up = buttons[0]->arrowType() == Qt::UpArrow ? buttons[0] : buttons[1];
    QTest::mouseClick(up, Qt::LeftButton);
    // 4950 plus 100 passes the maximum of 5000, and wrapping goes to the minimum, 0, rather than
    // carrying the 50 left over.
    EXPECT_EQ(upDown->Position(), 0);
    EXPECT_EQ(clicks, "+");
}

} // namespace
