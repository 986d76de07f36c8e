// Items and ItemIndex of the list controls: the selection after code sets
// an index out of range and after the lines change, and which changes raise
// events.
#include <gtest/gtest.h>

#include <QImage>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

#include "platform/std_controls.h"
#include "test_support.h"

namespace {

// One list control seen through its Items, ItemIndex and event count.
struct ListUnderTest {
    // Made without a parent, so this pointer is the control's only owner. items and the two
    // functions refer into the control and are valid only as long as it lives.
    std::unique_ptr<QWidget> control;
    TStrings* items;
    std::function<int()> itemIndex;
    std::function<void(int)> setItemIndex;
    // Counted by handlers that hold this object's address, so the object must not be moved or
    // copied while the control can raise events.
    int events = 0;
};

enum class ListKind { ListBox, ComboBox, RadioGroup };

std::unique_ptr<ListUnderTest> MakeList(ListKind kind, int lines)
{
    auto list = std::make_unique<ListUnderTest>();
    // Captures the raw address, which stays the same when the unique_ptr is returned to the
    // caller.
    auto count = [raw = list.get()] { ++raw->events; };
    if (kind == ListKind::ListBox) {
        auto* box = new TListBox(nullptr);
        box->OnClick = count;
        list->control.reset(box);
        list->items = &box->Items();
        list->itemIndex = [box] { return box->ItemIndex(); };
        list->setItemIndex = [box](int i) { box->SetItemIndex(i); };
    } else if (kind == ListKind::ComboBox) {
        auto* box = new TComboBox(nullptr);
        box->SetStyle(csDropDownList);
        // Both events feed one counter, so a change that raises either of them is noticed.
        box->OnClick = count;
        box->OnChange = count;
        list->control.reset(box);
        list->items = &box->Items();
        list->itemIndex = [box] { return box->ItemIndex(); };
        list->setItemIndex = [box](int i) { box->SetItemIndex(i); };
    } else {
        auto* group = new TRadioGroup(nullptr);
        group->resize(200, 150);
        list->control.reset(group);
        list->items = &group->Items();
        list->itemIndex = [group] { return group->ItemIndex(); };
        list->setItemIndex = [group](int i) { group->SetItemIndex(i); };
    }
    for (int i = 0; i < lines; ++i)
        list->items->Add("line " + std::to_string(i));
    return list;
}

const char* NameOf(ListKind kind)
{
    return kind == ListKind::ListBox    ? "list box"
           : kind == ListKind::ComboBox ? "combo box"
                                        : "radio group";
}

TEST(ListControls, ItemIndexOutOfRange)
{
    // List and combo boxes select nothing for a line that does not exist;
    // a radio group keeps the index within its lines.
    struct Case {
        ListKind kind;
        int set;
        int expected;
    };
    // Each control has three lines, so 0 to 2 are valid. Setting 3 gives -1 in a list or combo box
    // but 2, the last line, in a radio group. Negative values mean no selection in all three.
    const Case cases[] = {
        {ListKind::ListBox, 1, 1},     {ListKind::ListBox, 3, -1},     {ListKind::ListBox, -5, -1},
        {ListKind::ListBox, -1, -1},   {ListKind::ComboBox, 2, 2},     {ListKind::ComboBox, 3, -1},
        {ListKind::ComboBox, -5, -1},  {ListKind::RadioGroup, 1, 1},   {ListKind::RadioGroup, 3, 2},
        {ListKind::RadioGroup, 99, 2}, {ListKind::RadioGroup, -5, -1},
    };
    for (const Case& c : cases) {
        auto list = MakeList(c.kind, 3);
        // Starts from a real selection, so that an expected -1 must come from the next call and
        // not from the initial state.
        list->setItemIndex(1);
        list->setItemIndex(c.set);
        EXPECT_EQ(list->itemIndex(), c.expected) << NameOf(c.kind) << " set to " << c.set;
    }
}

TEST(ListControls, ItemsChangesKeepOrDropTheSelection)
{
    // Four lines with the third (index 2) selected, then one change.
    struct Case {
        ListKind kind;
        const char* change;
        std::function<void(TStrings&)> apply;
        int expected;
    };
    auto insertFirst = [](TStrings& items) { items.Insert(0, "new"); };
    // Index 3 is the place right behind the selected line, the nearest insertion that must not
    // move it.
    auto insertAfter = [](TStrings& items) { items.Insert(3, "new"); };
    auto add = [](TStrings& items) { items.Add("new"); };
    auto deleteSelected = [](TStrings& items) { items.Delete(2); };
    auto deleteFirst = [](TStrings& items) { items.Delete(0); };
    auto deleteLast = [](TStrings& items) { items.Delete(3); };
    auto rename = [](TStrings& items) { items.SetStrings(2, "renamed"); };
    auto clear = [](TStrings& items) { items.Clear(); };
    auto assignTwo = [](TStrings& items) { items.Assign({"a", "b"}); };
    auto assignFour = [](TStrings& items) { items.Assign({"a", "b", "c", "d"}); };
    std::vector<Case> cases;
    // List and combo boxes share one set of expectations because in both the selection belongs to
    // the line and moves with it: an insertion at 0 takes it from 2 to 3, a deletion at 0 takes it
    // to 1.
    for (ListKind kind : {ListKind::ListBox, ListKind::ComboBox}) {
        cases.push_back({kind, "insert before", insertFirst, 3});
        cases.push_back({kind, "insert after", insertAfter, 2});
        cases.push_back({kind, "add", add, 2});
        cases.push_back({kind, "delete selected", deleteSelected, -1});
        cases.push_back({kind, "delete before", deleteFirst, 1});
        cases.push_back({kind, "delete after", deleteLast, 2});
        cases.push_back({kind, "rename selected", rename, 2});
        cases.push_back({kind, "clear", clear, -1});
        // Assign replaces the lines, so the selection is dropped even though an index 2 exists
        // again afterwards.
        cases.push_back({kind, "assign", assignFour, -1});
    }
    // A radio group keeps the index itself, not the line, cut to the lines.
    cases.push_back({ListKind::RadioGroup, "insert before", insertFirst, 2});
    cases.push_back({ListKind::RadioGroup, "delete before", deleteFirst, 2});
    // Three lines remain, so index 2 is still valid and now means the line that was last.
    cases.push_back({ListKind::RadioGroup, "delete selected", deleteSelected, 2});
    cases.push_back({ListKind::RadioGroup, "assign four", assignFour, 2});
    cases.push_back({ListKind::RadioGroup, "assign two", assignTwo, 1});
    cases.push_back({ListKind::RadioGroup, "clear", clear, -1});

    for (const Case& c : cases) {
        auto list = MakeList(c.kind, 4);
        list->setItemIndex(2);
        // Forgets whatever the setup raised, so that only the change itself is judged.
        list->events = 0;
        c.apply(*list->items);
        EXPECT_EQ(list->itemIndex(), c.expected) << NameOf(c.kind) << ": " << c.change;
        EXPECT_EQ(list->events, 0) << NameOf(c.kind) << ": " << c.change << " raised an event";
    }
}

// Qt's own QComboBox makes the first line added to an empty list current and shows it in the edit
// field. Here both lines must arrive without a selection and without touching the typed text.
TEST(ListControls, AddingToAnEmptyComboSelectsNothingAndKeepsTheEditText)
{
    TComboBox box(nullptr);
    box.SetText("typed");
    box.Items().Add("first");
    box.Items().Add("second");
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(box.Text(), "typed");

    box.SetStyle(csDropDownList);
    // Without an edit field, setting the text selects the line that matches, ignoring case:
    // "SECOND" finds "second" at 1. A text that matches no line clears the selection.
    box.SetText("SECOND");
    EXPECT_EQ(box.ItemIndex(), 1);
    box.SetText("missing");
    EXPECT_EQ(box.ItemIndex(), -1);
}

// A combo box made in its style is the box one made in the other style and
// switched to it: the same edit field or none, the same face, the same keys
// and events, and it can still switch.
TEST(ListControls, ComboBoxMadeInItsStyleMatchesOneSwitchedToIt)
{
    // Takes a box through one fixed script and returns all that can be observed as a tuple, so
    // that two boxes can be compared with a single ==.
    auto describe = [](TComboBox& box) {
        box.resize(120, 21);
        box.Items().SetText("alpha\nbeta\ngamma");
        box.SetItemIndex(0);
        int changes = 0;
        // Attached after the first selection, so the count holds only what the keys below cause.
        box.OnChange = [&] { ++changes; };
        box.show();
        // Taken before any key is sent, while the first line is still selected.
        const QImage face = box.grab().toImage();
        QTest::keyClick(&box, Qt::Key_Down);
        const int afterKey = box.ItemIndex();
        // Only the drop-down style has an edit field to type into. The other style skips this step
        // and its text stays as the Down key left it.
        if (box.lineEdit())
            QTest::keyClicks(box.lineEdit(), "x");
        return std::tuple{
            box.lineEdit() != nullptr, box.Style(), face, afterKey, box.Text(), changes,
            box.focusPolicy()};
    };
    for (const TComboBoxStyle style : {csDropDownList, csDropDown}) {
        SCOPED_TRACE(style == csDropDownList ? "drop-down list" : "drop-down");
        TComboBox made(nullptr, "made", style);
        // Made in the opposite style, so that SetStyle has a real switch to perform.
        TComboBox switched(nullptr, "switched",
                           style == csDropDownList ? csDropDown : csDropDownList);
        switched.SetStyle(style);
        const auto madeSeen = describe(made);
        EXPECT_EQ(std::get<0>(madeSeen), style == csDropDown);
        EXPECT_EQ(std::get<1>(madeSeen), style);
        EXPECT_EQ(std::get<3>(madeSeen), 1);
        // Down moves from "alpha" to "beta", one change. In the drop-down style the typed x then
        // makes "betax", the second change.
        EXPECT_EQ(std::get<4>(madeSeen), style == csDropDown ? "betax" : "beta");
        EXPECT_EQ(std::get<5>(madeSeen), style == csDropDown ? 2 : 1);
        // Compares the picture and the focus policy as well, which have no check of their own
        // above.
        EXPECT_EQ(madeSeen, describe(switched));

        // Switching back must add the edit field to a former list and remove it from a former
        // drop-down.
        made.SetStyle(style == csDropDownList ? csDropDown : csDropDownList);
        EXPECT_EQ(made.lineEdit() != nullptr, style == csDropDownList);
    }

    // A layout row makes a drop-down list of its caption's lines.
    QWidget form;
    // The caption's line break separates two items, and filling the list must select neither.
    const TControlSpec row{ckComboBox, "Choice", "", 0, 0, 120, 21, "one\ntwo", kPlainStyle};
    auto* listed = static_cast<TComboBox*>(MakeComboBox(&form, row));
    EXPECT_EQ(listed->Style(), csDropDownList);
    EXPECT_EQ(listed->lineEdit(), nullptr);
    EXPECT_EQ(listed->Items().Count(), 2);
    EXPECT_EQ(listed->ItemIndex(), -1);
}

// Unlike setting ItemIndex, access to a line that does not exist is an error. With one line, 1 is
// already past the last index and 2 lies beyond the end even for an insertion. The final count
// shows that the refused calls changed nothing.
TEST(ListControls, IndexOutsideTheListThrows)
{
    TListBox box(nullptr);
    box.Items().Add("only");
    EXPECT_THROW(box.Items().Strings(1), std::out_of_range);
    EXPECT_THROW(box.Items().Delete(-1), std::out_of_range);
    EXPECT_THROW(box.Items().Insert(2, "x"), std::out_of_range);
    EXPECT_EQ(box.Items().Count(), 1);
}

// The same move is made once by code and once by a key press, which goes through the control's own
// input handling as a user's would. Only the second may raise the event. A radio group differs:
// there a change by code does raise OnClick.
TEST(ListControls, CodeSelectsSilentlyTheUserWithEvents)
{
    TListBox list(nullptr);
    list.Items().SetText("a\nb\nc\n");
    int clicks = 0;
    list.OnClick = [&] { ++clicks; };
    list.SetItemIndex(0);
    EXPECT_EQ(clicks, 0);
    list.show();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);

    TComboBox combo(nullptr);
    combo.SetStyle(csDropDownList);
    combo.Items().SetText("a\nb\nc");
    int changes = 0;
    combo.OnChange = [&] { ++changes; };
    combo.SetItemIndex(0);
    EXPECT_EQ(changes, 0);
    combo.show();
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(changes, 1);
}

// A window activated puts the focus on its first list; Qt then makes the
// list's first line current. The desktop's genre list opened the genre
// window every time the desktop came back to the front.
TEST(ListControls, FocusChoosesNoLine)
{
    QWidget window;
    auto* list = new TListBox(&window);
    list->Items().SetText("a\nb\nc\n");
    int clicks = 0;
    list->OnClick = [&] { ++clicks; };
    window.show();
    window.activateWindow();
    // Without the focus really arriving, the checks below would pass and prove nothing, so the
    // test stops here if the window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, vxtest::GenerousWaitMs));
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list->ItemIndex(), -1);

    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST(ListControls, MultiSelectAndCheckedLines)
{
    TListBox list(nullptr);
    list.SetMultiSelect(true);
    list.Items().SetText("a\nb\nc");
    list.SetSelected(0, true);
    list.SetSelected(2, true);
    list.SetSelected(7, true);
    EXPECT_EQ(list.SelCount(), 2);
    EXPECT_TRUE(list.Selected(2));
    EXPECT_FALSE(list.Selected(1));

    TCheckListBox checks(nullptr);
    checks.Items().SetText("x\ny");
    int clickChecks = 0;
    checks.OnClickCheck = [&] { ++clickChecks; };
    checks.SetChecked(1, true);
    EXPECT_TRUE(checks.Checked(1));
    EXPECT_FALSE(checks.Checked(0));
    EXPECT_EQ(clickChecks, 0);
    // Changes the item directly instead of through SetChecked, which is the silent way for code.
    checks.item(0)->setCheckState(Qt::Checked); // as the user's tick does
    EXPECT_EQ(clickChecks, 1);
}

// A line's data stays with that line while lines are inserted, deleted and
// renamed around it; the text never holds it.
template <typename Box> void CheckItemDataFollowsItsLine(const char* kind)
{
    SCOPED_TRACE(kind);
    Box box(nullptr);
    int events = 0;
    box.OnClick = [&] { ++events; };
    // Two to the power of 40 does not fit in 32 bits, so data narrowed to an int anywhere on its
    // way would come back changed.
    const int64_t wide = int64_t{1} << 40;
    // The text itself contains a separator and a number, and must come back whole and unmixed with
    // the data 42.
    box.AddItem("Ann;9", 42);
    box.AddItem("Bo", wide);
    box.Items().Add("plain");
    EXPECT_EQ(events, 0) << "adding by code raises no event";
    ASSERT_EQ(box.Items().Count(), 3);
    EXPECT_EQ(box.Items().Strings(0), "Ann;9");
    EXPECT_EQ(box.ItemData(0), 42);
    EXPECT_EQ(box.ItemData(1), wide);
    EXPECT_EQ(box.ItemData(2), 0) << "a line without data";
    // Asking for data outside the lines gives 0, the same as a line without data, and does not
    // throw as Strings does.
    for (int outside : {-1, 3, 99})
        EXPECT_EQ(box.ItemData(outside), 0) << outside;

    // The lines are now top, Ann;9, Bo and plain, so each value is found one index further down.
    box.Items().Insert(0, "top");
    EXPECT_EQ(box.ItemData(0), 0);
    EXPECT_EQ(box.ItemData(1), 42);
    EXPECT_EQ(box.ItemData(2), wide);
    // Removes "Ann;9" together with its 42, and "Bo" moves from 2 back to 1 with its wide value.
    box.Items().Delete(1);
    EXPECT_EQ(box.ItemData(1), wide);
    box.Items().SetStrings(1, "Bob");
    EXPECT_EQ(box.ItemData(1), wide) << "renaming keeps the data";
    // After clearing, a new line at index 0 must bring its own data and find nothing left from the
    // old lines.
    box.Items().Clear();
    box.AddItem("again", 5);
    EXPECT_EQ(box.ItemData(0), 5);
}

TEST(ListControls, ItemDataFollowsItsLine)
{
    CheckItemDataFollowsItsLine<TListBox>("list box");
    CheckItemDataFollowsItsLine<TCheckListBox>("check list box");
    CheckItemDataFollowsItsLine<TComboBox>("combo box");
}

// A line added with data must get a working check box just like a plain one, and ticking it must
// not disturb the data.
TEST(ListControls, CheckListLinesWithDataStayCheckable)
{
    TCheckListBox checks(nullptr);
    checks.AddItem("x", 3);
    checks.SetChecked(0, true);
    EXPECT_TRUE(checks.Checked(0));
    EXPECT_EQ(checks.ItemData(0), 3);
}

TEST(RadioGroup, ExactlyTheSelectedButtonIsCheckedAndClicksReport)
{
    TRadioGroup group(nullptr);
    group.resize(240, 120);
    group.SetColumns(2);
    group.Items().SetText("one\ntwo\nthree\nfour");
    int clicks = 0;
    group.OnClick = [&] { ++clicks; };
    // Asks the buttons themselves and not ItemIndex, so that a mark out of step with the index is
    // found.
    auto checkedButtons = [&] {
        std::vector<int> checked;
        for (int i = 0; i < group.Items().Count(); ++i)
            if (group.Button(i)->isChecked())
                checked.push_back(i);
        return checked;
    };

    group.SetItemIndex(1);
    EXPECT_EQ(checkedButtons(), std::vector<int>{1});
    group.SetItemIndex(3);
    EXPECT_EQ(checkedButtons(), std::vector<int>{3});
    // Sets the value it already has, so the count stays at the two clicks from the changes to 1
    // and 3.
    group.SetItemIndex(3);
    EXPECT_EQ(clicks, 2) << "code that changes ItemIndex clicks, the same value does not";

    group.show();
    // Aims at the round mark near the left edge, half way down. A QRadioButton takes presses only
    // over its mark and caption, so the middle of a wide button could miss.
    QTest::mouseClick(group.Button(0), Qt::LeftButton, {},
                      QPoint(8, group.Button(0)->height() / 2));
    EXPECT_EQ(group.ItemIndex(), 0);
    EXPECT_EQ(checkedButtons(), std::vector<int>{0});
    EXPECT_EQ(clicks, 3);

    // No selection must leave every button unchecked, which a user cannot reach by clicking.
    group.SetItemIndex(-1);
    EXPECT_TRUE(checkedButtons().empty());
    // Two columns: lines three and four sit right of one and two.
    EXPECT_EQ(group.Button(2)->y(), group.Button(0)->y());
    // Lines fill a column downwards before the next one starts, so the third line heads the right
    // column.
    EXPECT_GT(group.Button(2)->x(), group.Button(0)->x());
}

TEST(ListControls, RadioMarksStayWhiteOnAColouredGroup)
{
    // A navy group: its captions take the group's colours, each round mark
    // keeps a white face, so the whole ring shows.
    TRadioGroup group(nullptr);
    group.Items().SetText("Computer\nConsole");
    QPalette navy = group.palette();
    navy.setColor(QPalette::Window, QColor(0x1C, 0x2C, 0x4C));
    // Base is made navy as well, so a button that simply took over the group's palette would fail
    // the check for a white face.
    navy.setColor(QPalette::Base, QColor(0x1C, 0x2C, 0x4C));
    navy.setColor(QPalette::WindowText, Qt::white);
    // Set after the lines were added, so the colours must still reach captions that belong to
    // existing lines.
    group.setPalette(navy);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(group.Button(i)->palette().color(QPalette::Base), QColor(Qt::white)) << i;
        EXPECT_EQ(group.Button(i)->palette().color(QPalette::WindowText), QColor(Qt::white)) << i;
    }
}

namespace {

// Weighted brightness from 0 for black to 255 for white, as the weights add up to 1000. The fill
// 0x20, 0x34, 0x50 is 32, 52, 80 and gives 49212 / 1000, cut to 49.
int Luma(QRgb colour)
{
    return (299 * qRed(colour) + 587 * qGreen(colour) + 114 * qBlue(colour)) / 1000;
}

// The strongest contrast with the fill among the pixels of the mark's rim
// (outside its face) in one quarter of the ring: upper left or lower right.
int RimContrast(const QImage& picture, const QRect& mark, QRgb fill, bool upperLeft)
{
    // Computed as QRectF because QRect::center rounds to whole pixels. A mark 13 wide starting at
    // 0 has its centre at 6.5.
    const QPointF centre = QRectF(mark).center();
    const double radius = mark.width() / 2.0;
    // Stays 0 when no pixel lies in the rim, which then fails the caller's minimum.
    int strongest = 0;
    for (int y = mark.top(); y <= mark.bottom(); ++y)
        for (int x = mark.left(); x <= mark.right(); ++x) {
            // Measures from the middle of the pixel: with a centre at 6.5, pixel 6 lies at
            // distance 0 in x.
            const double dx = x + 0.5 - centre.x();
            const double dy = y + 0.5 - centre.y();
            const double distance = std::hypot(dx, dy);
            // y grows downwards, so negative offsets mean upper left. Pixels exactly on an axis
            // belong to neither quarter.
            const bool inQuarter = upperLeft ? (dx < 0 && dy < 0) : (dx > 0 && dy > 0);
            // Keeps the outer fifth of the radius. For a mark 13 wide that is a distance from 5.2
            // to 6.5, which leaves out the face and the dot in it.
            if (!inQuarter || distance < 0.8 * radius || distance > radius)
                continue;
            strongest = std::max(strongest, std::abs(Luma(picture.pixel(x, y)) - Luma(fill)));
        }
    return strongest;
}

} // namespace

// On a dark group both halves of each mark's ring stand out from the fill,
// not only the lower right one.
TEST(ListControls, RadioMarksShowTheirWholeRingOnADarkGroup)
{
    const QColor fills[] = {QColor(0x20, 0x34, 0x50), Qt::black, QColor(0x50, 0x10, 0x10)};
    for (const QColor& fill : fills) {
        SCOPED_TRACE(fill.name().toStdString());
        TRadioGroup group(nullptr);
        group.resize(324, 50);
        group.Items().SetText("Computer\nConsole");
        group.SetColumns(2);
        // One mark is selected and the other is not, so both ways of drawing the ring are
        // measured.
        group.SetItemIndex(0);
        QPalette colours = group.palette();
        colours.setColor(QPalette::Window, fill);
        colours.setColor(QPalette::Button, fill);
        colours.setColor(QPalette::WindowText, Qt::white);
        group.setPalette(colours);
        // Lets the group paint its Window colour behind the buttons, the fill that the contrast is
        // measured against.
        group.setAutoFillBackground(true);
        for (int i = 0; i < 2; ++i) {
            QRadioButton& button = *group.Button(i);
            QStyleOptionButton option;
            option.initFrom(&button);
            const QRect mark =
                button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
            const QImage picture = group.grab().toImage();
            // The style gives the mark in the button's own coordinates, but the picture is of the
            // whole group, so the button's position is added.
            const QRect onGroup = mark.translated(button.pos());
            // These fills are so dark that only a lighter ring can pass. The first has a
            // brightness of 49, so some rim pixel needs at least 129, and on black at least 80.
            const int minimum = 80;
            // Each quarter is measured on its own, since a bright lower right half would otherwise
            // make up for an upper left half lost in the fill.
            EXPECT_GE(RimContrast(picture, onGroup, fill.rgb(), true), minimum) << i;
            EXPECT_GE(RimContrast(picture, onGroup, fill.rgb(), false), minimum) << i;
        }
    }
}

} // namespace
