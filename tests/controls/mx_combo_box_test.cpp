// The Mx combo box and its drop-down list: item index and face text, the
// list's size and bar, picking with the mouse (the opening release picks
// nothing), keys while closed and open, typed letters, the wheel, closing
// on an outside click, and pictures of the closed and open box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

#include "controls/widgets/mx_combo_box.h"
#include "controls/widgets/mx_popup_list.h"
#include "controls/widgets/mx_small_button.h"
#include "platform/form.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

// As with the list and face pixels below, system colours are passed through ColorToRGB before the
// comparison, and fixed ones such as clBlue are not.
TColor ComboPixelOf(const QImage& image, int x, int y)
{
    return ColorFromQRgb(image.pixel(x, y));
}

// A form with one combo box set up as the platform design screen sets its
// boxes up.
struct ComboForm {
    TForm form{"DesignForm", "Design"};
    TMxComboBox* box;
    int changes = 0;
    int selects = 0;

    // The items go in before the index, because the face text is taken from the chosen item. The
    // two handlers are attached after that, so setting the box up counts neither as a change nor
    // as a selection.
    explicit ComboForm(const std::vector<std::string>& items)
    {
        form.resize(260, 220);
        box = new TMxComboBox(&form);
        box->setObjectName("Quality");
        box->SetBounds(20, 20, 185, 21);
        box->SetStyle(dsDropDownList);
        box->SetDropDownColor(clWhite);
        box->SetHighlightTextColor(clBlue);
        box->SetPreviewBorder(false);
        box->SetFontColor(clBlue);
        box->SetItems(items);
        box->SetItemIndex(0);
        box->OnChange = [this] { ++changes; };
        box->OnSelect = [this] { ++selects; };
        form.show();
        QApplication::setActiveWindow(&form);
        // The keys in these tests are sent to the box, and some pixel checks expect the focused
        // look, so the box takes the focus once the window is active.
        box->setFocus();
    }
    TMxPopupList& List() { return box->List(); }
    // The middle of a row in list coordinates. With rows of 16 pixels and an unscrolled list, row
    // 2 runs from 34 to 50 and its middle is at 42.
    QPoint RowCentre(int row)
    {
        const TRect r = ItemRectOf(row);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // The rectangle of a row inside the list's 2 pixel frame, with the scroll position taken off.
    // At position 5, row 12 has its top at 7 * 16 + 2 = 114. Nothing is clamped: a row scrolled
    // out of view gives a rectangle outside the list, so callers must pass a visible row.
    TRect ItemRectOf(int row)
    {
        TMxPopupList& list = List();
        const int top = (row - list.VertScrollBar().Position()) * list.ItemHeight() + 2;
        return Rect(2, top, list.ContentWidth() + 2, top + list.ItemHeight());
    }
    // Keys go to the box even while the list is open, because the box keeps the focus and steers
    // the list.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(box, key, modifiers);
    }
};

// The pointer moving over the open list with no button held.
void Hover(QWidget& list, QPoint at)
{
    // The move is sent straight to the list, so the real pointer does not matter. The local and
    // the screen point are kept in step.
    QMouseEvent move(QEvent::MouseMove, at, list.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&list, &move);
}

// The number in each name equals its index, so a face text of "Level 5" shows that row 5 was
// picked.
std::vector<std::string> Levels(int count)
{
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.push_back("Level " + std::to_string(i));
    return items;
}

TEST(MxComboBox, ItemIndexSetsTheFaceText)
{
    ComboForm f({"None", "Low", "High"});
    EXPECT_EQ(f.box->Text(), "None");
    f.changes = 0;
    f.box->SetItemIndex(2);
    EXPECT_EQ(f.box->Text(), "High");
    EXPECT_EQ(f.changes, 1);
    // An index past the end is neither refused nor clamped: it reads back as 5 with three items,
    // and the face goes empty. Index -1 empties the face in the same way.
    f.box->SetItemIndex(5);
    EXPECT_EQ(f.box->ItemIndex(), 5);
    EXPECT_EQ(f.box->Text(), "");
    f.box->SetItemIndex(-1);
    EXPECT_EQ(f.box->Text(), "");
}

TEST(MxComboBox, LoadingShowsTheStoredIndexOnce)
{
    TMxComboBox box(nullptr);
    // Between BeginLoading and Loaded the index is stored but the face stays empty. Loaded then
    // sets the text in the chosen display mode, so "Low=1" appears as "Low".
    box.BeginLoading();
    box.SetItems({"None=0", "Low=1"});
    box.SetDisplayMode(dmNameList);
    box.SetItemIndex(1);
    EXPECT_EQ(box.Text(), "");
    box.Loaded();
    EXPECT_EQ(box.Text(), "Low");
}

TEST(MxComboBox, ListSizeAndBarFollowTheItemCount)
{
    struct Case {
        int count;
        int height;
        bool bar;
    };
    // The height is 16 pixels for each row shown plus 4 for the frame, with at most 8 rows. Five
    // items give 84, eight give 132, and nine stay at 132 and bring in the scroll bar, so 8 and 9
    // are the two sides of the limit.
    for (const Case& c : {Case{5, 5 * 16 + 4, false}, Case{8, 8 * 16 + 4, false},
                          Case{9, 8 * 16 + 4, true}, Case{20, 8 * 16 + 4, true}}) {
        ComboForm f(Levels(c.count));
        f.Key(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(f.box->DroppedDown());
        EXPECT_EQ(f.List().height(), c.height) << c.count;
        EXPECT_EQ(f.List().width(), 185);
        EXPECT_EQ(f.List().VertScrollBar().Visible(), c.bar) << c.count;
        EXPECT_EQ(f.box->ItemIndex(), 0) << "Alt+Down opens without moving the selection";
    }
}

TEST(MxComboBox, TheOpeningClickPicksNothingAndASecondClickPicks)
{
    ComboForm f({"None", "Low", "High"});
    // This click is a press and a release at the same point of the box. The press opens the list,
    // and the release is not over a row, so it must neither pick nor close.
    QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(40, 10));
    ASSERT_TRUE(f.box->DroppedDown());
    EXPECT_TRUE(f.List().isVisible());
    EXPECT_EQ(f.box->ItemIndex(), 0);
    // The list opens under the box, left edge one pixel left of its client.
    EXPECT_EQ(f.List().pos(), f.box->mapToGlobal(QPoint(1, f.box->height() - 2)));

    Hover(f.List(), f.RowCentre(2));
    EXPECT_EQ(f.List().HighlightedIndex(), 2);
    EXPECT_EQ(f.box->ItemIndex(), 0) << "hovering moves only the highlight";
    // The list is not scrolled, so the centre of row 2 found for the hover is also the right point
    // for the click.
    QTest::mouseClick(&f.List(), Qt::LeftButton, {}, f.RowCentre(2));
    EXPECT_FALSE(f.box->DroppedDown());
    EXPECT_FALSE(f.List().isVisible());
    EXPECT_EQ(f.box->ItemIndex(), 2);
    EXPECT_EQ(f.box->Text(), "High");
    // Neither the opening click nor the hover may raise OnSelect; the only call comes from the
    // click on the row.
    EXPECT_EQ(f.selects, 1);
}

TEST(MxComboBox, ReleaseOfTheOpeningPressOverTheListPicks)
{
    ComboForm f({"None", "Low", "High"});
    // Only the press is sent, so the button is still down when the list opens. This is the press,
    // drag and release way of picking.
    QTest::mousePress(f.box, Qt::LeftButton, {}, QPoint(40, 10));
    ASSERT_TRUE(f.box->DroppedDown());
    // The release goes to the box, which received the press, although the pointer is over the
    // list. The row's screen point is therefore mapped back to box coordinates and falls outside
    // the box itself.
    const QPoint overRow = f.List().mapToGlobal(f.RowCentre(1));
    QMouseEvent release(QEvent::MouseButtonRelease, f.box->mapFromGlobal(overRow), overRow,
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.box, &release);
    EXPECT_FALSE(f.box->DroppedDown());
    EXPECT_EQ(f.box->ItemIndex(), 1);
}

TEST(MxComboBox, ClickBelowTheLastItemKeepsTheListOpen)
{
    ComboForm f({"None", "Low"});
    f.box->SetDropDownCount(8);
    f.Key(Qt::Key_Down, Qt::AltModifier);
    // Make the list taller than its rows, as a wider ListWidth box might be.
    f.List().resize(f.List().width(), 100);
    // The two rows end at 2 + 2 * 16 = 34, so y 80 is inside the stretched list but on no row.
    QTest::mouseClick(&f.List(), Qt::LeftButton, {}, QPoint(40, 80));
    EXPECT_TRUE(f.box->DroppedDown());
    EXPECT_EQ(f.box->ItemIndex(), 0);
}

TEST(MxComboBox, AClickElsewhereClosesWithoutPicking)
{
    ComboForm f({"None", "Low", "High"});
    int closeUps = 0;
    f.box->OnCloseUp = [&] { ++closeUps; };
    f.Key(Qt::Key_Down, Qt::AltModifier);
    // The highlight is moved away from the selected row first, so that closing could be seen to
    // take it over by mistake.
    Hover(f.List(), f.RowCentre(2));
    // The box ends at y 41 and the three-row list at about 91, so this point of the form is clear
    // of both.
    QTest::mouseClick(&f.form, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_FALSE(f.box->DroppedDown());
    EXPECT_EQ(f.box->ItemIndex(), 0);
    EXPECT_EQ(closeUps, 1);
    // The drop-down button must come up again even though the list was closed from outside the
    // box.
    EXPECT_FALSE(f.box->Button().Pressed());
}

TEST(MxComboBox, AClickOnTheOpenBoxClosesItWithoutReopening)
{
    ComboForm f({"None", "Low", "High"});
    QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(40, 10));
    ASSERT_TRUE(f.box->DroppedDown());
    // The same press that closes the list also lands on the box. It must not count as a new
    // opening click, or the list would come straight back.
    QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_FALSE(f.box->DroppedDown());
}

TEST(MxComboBox, KeysWhileOpenMoveHighlightAndIndexTogether)
{
    ComboForm f(Levels(20));
    f.Key(Qt::Key_Down, Qt::AltModifier);
    // Each step starts from the index the step before it left, so the order of the table matters.
    struct Step {
        Qt::Key key;
        int index;
    };
    // A page moves by 7, one less than the 8 visible rows: 1 to 8 to 15, and 19 back to 12. Down
    // on the last item and Up on the first stay where they are and do not wrap.
    const Step steps[] = {{Qt::Key_Down, 1},     {Qt::Key_Down, 2},      {Qt::Key_Up, 1},
                          {Qt::Key_PageDown, 8}, {Qt::Key_PageDown, 15}, {Qt::Key_End, 19},
                          {Qt::Key_Down, 19},    {Qt::Key_PageUp, 12},   {Qt::Key_Home, 0},
                          {Qt::Key_Up, 0}};
    for (const Step& s : steps) {
        f.Key(s.key);
        EXPECT_EQ(f.box->ItemIndex(), s.index) << QTest::toString(s.key);
        EXPECT_EQ(f.List().HighlightedIndex(), s.index);
        // The selected row is always in view.
        const int position = f.List().VertScrollBar().Position();
        // The visible rows run from the bar's position up to, but not including, position plus
        // VisibleCount. With position 5 and 8 rows that is 5 to 12.
        EXPECT_GE(s.index, position);
        EXPECT_LT(s.index, position + f.List().VisibleCount());
        EXPECT_TRUE(f.box->DroppedDown());
    }
    f.Key(Qt::Key_Return);
    EXPECT_FALSE(f.box->DroppedDown());
    EXPECT_EQ(f.box->ItemIndex(), 0);
}

TEST(MxComboBox, EnterTakesTheHoveredRowAndEscapeDoesNot)
{
    ComboForm f({"None", "Low", "High"});
    f.Key(Qt::Key_Down, Qt::AltModifier);
    // Hovering puts the highlight on row 1 while the index is still 0, so Escape and Enter have
    // something different to choose between.
    Hover(f.List(), f.RowCentre(1));
    f.Key(Qt::Key_Escape);
    EXPECT_FALSE(f.box->DroppedDown());
    EXPECT_EQ(f.box->ItemIndex(), 0);

    f.Key(Qt::Key_Down, Qt::AltModifier);
    Hover(f.List(), f.RowCentre(2));
    f.Key(Qt::Key_Return);
    EXPECT_FALSE(f.box->DroppedDown());
    EXPECT_EQ(f.box->ItemIndex(), 2);
    // The count covers both rounds, so it also shows that the Escape raised no OnSelect.
    EXPECT_EQ(f.selects, 1);
}

TEST(MxComboBox, KeysWhileClosedAndAltTogglesTheList)
{
    ComboForm f({"None", "Low", "High"});
    // With the list closed the arrow keys change the selection directly and do not open the list.
    f.Key(Qt::Key_Down);
    EXPECT_EQ(f.box->ItemIndex(), 1);
    EXPECT_FALSE(f.box->DroppedDown());
    f.Key(Qt::Key_End);
    EXPECT_EQ(f.box->ItemIndex(), 2);
    f.Key(Qt::Key_Down);
    EXPECT_EQ(f.box->ItemIndex(), 2);
    // Alt with Up opens the closed list and closes the open one, and in neither case moves the
    // index.
    f.Key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_TRUE(f.box->DroppedDown());
    f.Key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_FALSE(f.box->DroppedDown());
    EXPECT_EQ(f.box->ItemIndex(), 2);
}

TEST(MxComboBox, TypedLettersSelectByFirstCharacter)
{
    ComboForm f({"Low A", "Low B", "High"});
    struct Step {
        const char* key;
        int index;
    };
    // The steps run in order from index 0. The first "l" moves on to "Low B" and a second one
    // stays there. After "h" has gone to "High", a capital "L" finds "Low A", so case does not
    // matter. A letter that starts no item leaves the index alone.
    for (const Step& s : {Step{"l", 1}, Step{"l", 1}, Step{"h", 2}, Step{"L", 0}, Step{"x", 0}}) {
        QTest::keyClicks(f.box, s.key);
        EXPECT_EQ(f.box->ItemIndex(), s.index) << s.key;
    }
    EXPECT_EQ(f.box->Text(), "Low A") << "a drop-down list is not typed into";
}

TEST(MxComboBox, WheelStepsTheIndexAndStopsAtTheEnds)
{
    ComboForm f({"None", "Low", "High"});
    // One wheel notch is 120; a positive value turns away from the user and moves towards the
    // first item. The event must be accepted even at an end of the list, so that it is not passed
    // on to the parent.
    auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(10, 10), f.box->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.box, &event);
        EXPECT_TRUE(event.isAccepted());
    };
    // The index is already 0, so this notch has nowhere to go and must not wrap to the last item.
    wheel(120);
    EXPECT_EQ(f.box->ItemIndex(), 0);
    wheel(-120);
    wheel(-120);
    EXPECT_EQ(f.box->ItemIndex(), 2);
    wheel(-120);
    EXPECT_EQ(f.box->ItemIndex(), 2);
}

TEST(MxComboBox, WheelOverTheOpenListScrollsIt)
{
    ComboForm f(Levels(20));
    f.Key(Qt::Key_Down, Qt::AltModifier);
    // The event goes to the box, not to the list. While the list is open one notch scrolls it by
    // one row; with the list closed it would have changed the index.
    QWheelEvent event(QPointF(10, 10), QPointF(), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.box, &event);
    EXPECT_EQ(f.List().VertScrollBar().Position(), 1);
    EXPECT_EQ(f.box->ItemIndex(), 0);
}

TEST(MxComboBox, EditedTextThatIsNoItemClearsTheIndex)
{
    ComboForm f({"None", "Low", "High"});
    // The form sets the box up as a pure drop-down list, which takes no typed text. This style
    // makes the face editable.
    f.box->SetStyle(dsDropDown);
    f.box->SetItemIndex(1);
    // With the whole text selected, the first letter replaces "Low" instead of being added to it.
    f.box->selectAll();
    // After four letters the text equals the item "High", and the next letter makes it different
    // again. The index must therefore follow the finished text and not an earlier match.
    QTest::keyClicks(f.box, "Higher");
    EXPECT_EQ(f.box->ItemIndex(), -1);
    EXPECT_EQ(f.box->Text(), "Higher");
    // Code setting the text changes nothing of the selection.
    f.box->SetItemIndex(2);
    f.box->SetText("Other");
    EXPECT_EQ(f.box->ItemIndex(), 2);
}

TEST(MxComboBox, ScrolledListShowsItsPositionFirstAndPicksThere)
{
    ComboForm f(Levels(20));
    f.box->SetItemIndex(12);
    f.Key(Qt::Key_Down, Qt::AltModifier);
    // The list scrolls just far enough to show the selected row as the last of its 8: 12 - 8 + 1 =
    // 5.
    EXPECT_EQ(f.List().VertScrollBar().Position(), 5);
    // At position 5 this is the top row of the list. A pick that ignored the scrolling would
    // choose item 0 here.
    QTest::mouseClick(&f.List(), Qt::LeftButton, {}, f.RowCentre(5));
    EXPECT_EQ(f.box->ItemIndex(), 5);
    EXPECT_EQ(f.box->Text(), "Level 5");
}

TEST(MxComboBox, LosingFocusOrHidingClosesTheList)
{
    ComboForm f({"None", "Low"});
    auto* other = new TMxComboBox(&f.form);
    other->SetBounds(20, 100, 100, 21);
    // A child added after its parent was shown stays hidden until it is shown itself, and a hidden
    // widget cannot take the focus.
    other->show();
    f.Key(Qt::Key_Down, Qt::AltModifier);
    other->setFocus();
    EXPECT_FALSE(f.box->DroppedDown());
    // The box needs the focus again before the list is opened a second time, so that hiding is the
    // only cause of the second closing.
    f.box->setFocus();
    f.Key(Qt::Key_Down, Qt::AltModifier);
    f.box->hide();
    EXPECT_FALSE(f.box->DroppedDown());
}

TEST(MxComboBox, ScreenDriverChoosesAsAPlayer)
{
    ComboForm f({"Basic (100)", "Good (250)", "Best (900)"});
    // The driver finds the box by its object name and the item by the text shown. One OnChange and
    // a closed list show that it went straight to the item.
    EXPECT_TRUE(vxtest::Choose(f.form, "Quality", "Best (900)"));
    EXPECT_EQ(f.box->ItemIndex(), 2);
    EXPECT_EQ(f.changes, 1);
    EXPECT_FALSE(f.box->DroppedDown());
}

TEST(MxComboBox, IndentedListDrawsEvenWithANameThatIsNoNumber)
{
    ComboForm f({"0=Top", "1=Child", "x=Stray", "2=Grandchild"});
    f.box->SetDisplayMode(dmIndentList);
    f.Key(Qt::Key_Down, Qt::AltModifier);
    QImage list;
    // The rows are painted inside grab, so an exception raised while drawing the row named "x"
    // would come out here.
    EXPECT_NO_THROW(list = f.List().grab().toImage());
    EXPECT_FALSE(list.isNull());
}

// The closed box, and the open box with its list drawn where it opens.
QImage OpenPicture(ComboForm& f)
{
    // The list is a window of its own and is missing from a grab of the form, so it is drawn on
    // top. Its position is in screen coordinates and has to be mapped to the form first. The list
    // must have been opened before, or it has no useful position.
    QImage picture = f.form.grab().toImage();
    QPainter painter(&picture);
    painter.drawImage(f.form.mapFromGlobal(f.List().pos()), f.List().grab().toImage());
    return picture;
}

TEST(MxComboBox, PixelsClosedFocusedAndOpen)
{
    ComboForm f({"Basic (100)", "Good (250)", "Best (900)", "Ultra (2000)"});
    QImage closed = f.box->grab().toImage();
    // Sunken edge, highlighted face while focused, drop-down button at the right.
    EXPECT_EQ(ComboPixelOf(closed, 0, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(ComboPixelOf(closed, 1, 1), ColorToRGB(cl3DDkShadow));
    // The last pixel of the 185 by 21 box, where the light side of the sunken edge ends.
    EXPECT_EQ(ComboPixelOf(closed, 184, 20), ColorToRGB(clBtnHighlight));
    // A point right of the text and low on the face, so the background is read and not a letter.
    EXPECT_EQ(ComboPixelOf(closed, 2 + 100, 2 + 15), ColorToRGB(clHighlight));
    // The button is 16 pixels wide and sits inside the right border, starting at 185 - 2 - 16 =
    // 167. Three pixels further in, the point is past the button's own edge.
    EXPECT_EQ(ComboPixelOf(closed, 185 - 2 - 16 + 3, 5), ColorToRGB(clBtnFace));
    vxtest::RenderToPng(f.form, "mx_combo_closed");

    f.box->clearFocus();
    // With the focus on the form the face must lose its highlight and return to the window colour.
    f.form.setFocus();
    closed = f.box->grab().toImage();
    EXPECT_EQ(ComboPixelOf(closed, 2 + 100, 2 + 15), ColorToRGB(clWindow));

    f.box->setFocus();
    f.Key(Qt::Key_Down, Qt::AltModifier);
    // The highlight moves to row 1, so row 0 can be read in the normal list colour and row 1 in
    // the highlight colour.
    f.Key(Qt::Key_Down);
    const QImage list = f.List().grab().toImage();
    EXPECT_EQ(ComboPixelOf(list, 0, 0), clBlack);
    EXPECT_EQ(ComboPixelOf(list, 1, 1), ColorToRGB(clBtnFace)) << "inner frame in the list's Color";
    // Row 1 starts at y 2 + 16 = 18. The point is one pixel below that, at x 150, right of the
    // text.
    EXPECT_EQ(ComboPixelOf(list, 150, 2 + 16 + 1), ColorToRGB(clHighlight)) << "row 1 highlighted";
    EXPECT_EQ(ComboPixelOf(list, 150, 2 + 1), clWhite) << "row 0 on the list colour";
    // Searches only the area of row 1, from y 18 to 33. One pixel of exactly clBlue is enough, as
    // blended letter edges do not match.
    bool blueText = false;
    for (int x = 2; x < 100; ++x)
        for (int y = 2 + 16; y < 2 + 32; ++y)
            blueText = blueText || ComboPixelOf(list, x, y) == clBlue;
    EXPECT_TRUE(blueText) << "the highlighted row's text is in HighlightTextColor";
    // The picture a person looks at shows the default: white on the highlight.
    f.List().SetHighlightTextColor(clHighlightText);
    f.List().repaint();
    const QImage open = OpenPicture(f);
    // The picture is for looking at and no check depends on it. The path is relative to the
    // working directory of the test run.
    open.save("screens/mx_combo_open.png");
}

TEST(MxComboBox, DisabledBoxGreysItsTextAndTakesNoClick)
{
    ComboForm f({"None", "Low"});
    f.box->SetEnabled(false);
    // The click would open the list of an enabled box, as the opening tests above show.
    QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_FALSE(f.box->DroppedDown());
    const QImage face = f.box->grab().toImage();
    // One pixel in the exact grey is enough. The area searched covers the start of the text and
    // stays well left of the button.
    bool grey = false;
    for (int x = 2; x < 60; ++x)
        for (int y = 2; y < 18; ++y)
            grey = grey || ComboPixelOf(face, x, y) == ColorToRGB(clGrayText);
    EXPECT_TRUE(grey);
}

} // namespace
