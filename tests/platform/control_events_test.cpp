// The events every control shares: hover, capture, keys, focus, clicks, and
// the check box's and radio button's Checked.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "platform/std_controls.h"

namespace {

// Sends or simulates Qt input and checks which handlers run, in what order and with what values.
// Handlers append to a local log or raise a local counter, so comparing with one expected string
// or number also catches events that are missing, repeated or out of order. Enter and leave events
// are sent straight to a panel that is not shown, while the tests that simulate the mouse or
// keyboard show the widget first. The CheckedControls tests compare setting Checked from code with
// clicking, and count the OnClick calls each causes.
TEST(ControlEvents, HoverEntersAndLeaves)
{
    TPanel panel(nullptr);
    std::string log;
    panel.OnMouseEnter = [&] { log += "enter "; };
    panel.OnMouseLeave = [&] { log += "leave "; };
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&panel, &enter);
    EXPECT_TRUE(panel.MouseInControl());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&panel, &leave);
    EXPECT_FALSE(panel.MouseInControl());
    EXPECT_EQ(log, "enter leave ");
}

// Presses inside the panel, then moves and releases far outside it. The panel must still get both
// events, in its own coordinates, and hold the capture until the release.
TEST(ControlEvents, CaptureKeepsMovesComingWhileTheButtonIsHeld)
{
    QWidget form;
    form.resize(300, 200);
    auto* panel = new TPanel(&form);
    panel->setGeometry(10, 10, 50, 50);
    form.show();
    std::string log;
    panel->OnMouseDown = [&](TMouseButton button, TShiftState shift, int x, int y) {
        log += "down " + std::to_string(button) + " " + std::to_string(shift) + " " +
               std::to_string(x) + "," + std::to_string(y) + "; ";
    };
    panel->OnMouseMove = [&](TShiftState, int x, int y) {
        log += "move " + std::to_string(x) + "," + std::to_string(y) +
               (panel->MouseCapture() ? " captured; " : "; ");
    };
    panel->OnMouseUp = [&](TMouseButton, TShiftState, int x, int y) {
        log += "up " + std::to_string(x) + "," + std::to_string(y) + "; ";
    };
    int clicks = 0;
    panel->OnClick = [&] { ++clicks; };

    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 6));
    // The panel is 50 by 50, so 150,120 lies well outside it.
    QTest::mouseMove(panel, QPoint(150, 120));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(150, 120));
    // The left button arrives as button 0 with shift value 8 at 5,6.
    EXPECT_EQ(log, "down 0 8 5,6; move 150,120 captured; up 150,120; ");
    EXPECT_FALSE(panel->MouseCapture());
    EXPECT_EQ(clicks, 0) << "a release outside the control is no click";

    // Press and release both fall inside this time, so the count goes from 0 to 1.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks, 1);
}

// Each case types "ab" into a new edit, so no handler or text carries over to the next. Handlers
// take the key by reference and change what the edit receives by writing to it.
TEST(ControlEvents, KeyHandlersSwallowOrChangeKeys)
{
    struct Case {
        const char* what;
        std::function<void(TEdit&)> attach;
        const char* expected;
    };
    const Case cases[] = {
        {"no handler", [](TEdit&) {}, "ab"},
        {"key down swallows A",
         [](TEdit& edit) {
             edit.OnKeyDown = [](int& key, TShiftState) {
                 // Key down sees a key code, not a character, so a typed lower-case "a" arrives as
                 // 'A'. Setting it to 0 also keeps the character out of the text.
                 if (key == 'A')
                     key = 0;
             };
         },
         "b"},
        {"key press turns a into x",
         [](TEdit& edit) {
             edit.OnKeyPress = [](char& key) {
                 // Key press sees the typed character itself, so the comparison here is with
                 // lower-case 'a'.
                 if (key == 'a')
                     key = 'x';
             };
         },
         "xb"},
        {"key press swallows b",
         [](TEdit& edit) {
             edit.OnKeyPress = [](char& key) {
                 if (key == 'b')
                     key = '\0';
             };
         },
         "a"},
    };
    for (const Case& c : cases) {
        TEdit edit(nullptr);
        c.attach(edit);
        edit.show();
        QTest::keyClicks(&edit, "ab");
        EXPECT_EQ(edit.Text(), c.expected) << c.what;
    }
    TEdit edit(nullptr);
    std::vector<int> keys;
    edit.OnKeyDown = [&](int& key, TShiftState) { keys.push_back(key); };
    edit.show();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Left, Qt::Key_F1, Qt::Key_7})
        QTest::keyClick(&edit, key);
    // The handler gets Windows virtual key codes, not Qt's key values: Return is 13, Escape 27,
    // Left 37 and F1 112, while a digit has the code of its character.
    EXPECT_EQ(keys, (std::vector<int>{13, 27, 37, 112, '7'}));
}

// The answer reflects the moment of the call: the same button gives false before OnClick is
// assigned and true after. A plain QWidget, which has no OnClick at all, gives false.
TEST(ControlEvents, ClickHandlersCanBeAskedFor)
{
    TButton button(nullptr);
    TLabel label(nullptr);
    QWidget plain;
    EXPECT_FALSE(HasClickHandler(button));
    button.OnClick = [] {};
    EXPECT_TRUE(HasClickHandler(button));
    EXPECT_FALSE(HasClickHandler(label));
    EXPECT_FALSE(HasClickHandler(plain));
}

TEST(CheckedControls, OnClickFollowsTheFrameworkWhenCodeSetsChecked)
{
    // Check boxes click on every change of Checked; radio buttons only
    // when they become checked.
    struct Step {
        bool set;
        // Running total of clicks, so a step that repeats the total of the one before must not
        // have clicked.
        int clicksAfter;
    };
    // Setting true twice clicks once, and setting false twice clicks once more, which gives 1, 1,
    // 2, 2.
    const Step checkBoxSteps[] = {{true, 1}, {true, 1}, {false, 2}, {false, 2}};
    TCheckBox box(nullptr);
    int clicks = 0;
    box.OnClick = [&] { ++clicks; };
    for (const Step& step : checkBoxSteps) {
        box.SetChecked(step.set);
        EXPECT_EQ(box.Checked(), step.set);
        EXPECT_EQ(clicks, step.clicksAfter) << "check box set to " << step.set;
    }

    // Unchecking leaves the total at 1, and only checking again raises it to 2.
    const Step radioSteps[] = {{true, 1}, {true, 1}, {false, 1}, {true, 2}};
    TRadioButton radio(nullptr);
    int radioClicks = 0;
    radio.OnClick = [&] { ++radioClicks; };
    for (const Step& step : radioSteps) {
        radio.SetChecked(step.set);
        EXPECT_EQ(radio.Checked(), step.set);
        EXPECT_EQ(radioClicks, step.clicksAfter) << "radio button set to " << step.set;
    }
}

TEST(CheckedControls, RadioButtonsOfOneParentExcludeEachOther)
{
    QWidget parent;
    auto* first = new TRadioButton(&parent);
    auto* second = new TRadioButton(&parent);
    QWidget otherParent;
    auto* elsewhere = new TRadioButton(&otherParent);
    first->SetChecked(true);
    // Checked before second is, so that an exclusion reaching across parents would clear it and
    // fail the check below.
    elsewhere->SetChecked(true);
    second->SetChecked(true);
    EXPECT_FALSE(first->Checked());
    EXPECT_TRUE(second->Checked());
    EXPECT_TRUE(elsewhere->Checked());
    parent.show();
    // Exclusion must also hold for a user's click: first takes the check back from second.
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(first->Checked());
    EXPECT_FALSE(second->Checked());
}

TEST(CheckedControls, UserClickOnACheckBoxTogglesAndClicks)
{
    TCheckBox box(nullptr);
    box.SetCaption("Sound");
    int clicks = 0;
    box.OnClick = [&] { ++clicks; };
    box.resize(100, 20);
    box.show();
    // The size set above is 100 by 20, so 8,10 falls near the left edge at half height.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(clicks, 1);
}

} // namespace
