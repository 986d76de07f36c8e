// Transparent radio buttons, group boxes and radio groups, and a gallery
// of every transparent control over a dark texture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include "controls/radio_group_layout.h"
#include "controls/widgets/classic_faces.h"
#include "controls/widgets/tr_check_box.h"
#include "controls/widgets/tr_group_box.h"
#include "controls/widgets/tr_radio_button.h"
#include "controls/widgets/tr_radio_group.h"
#include "test_support.h"
#include "dx_test_support.h"

namespace {

// A parent of one colour per pixel column, so any pixel that shows
// through tells where it came from.
class StripedParent : public QWidget {
public:
    // Large enough for the 200 by 100 groups placed at (10, 10). Red wraps at column 220, so
    // columns 220 to 259 repeat the red of columns 0 to 39.
    StripedParent() { resize(260, 160); }
    // Red tells the column and blue the row, while green stays at 140, which rules out pure black
    // and pure white. Pixel (20, 89), for example, is (50, 140, 149).
    static QColor At(int x, int y) { return QColor(30 + x % 220, 140, 60 + y % 190); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                painter.fillRect(x, y, 1, 1, At(x, y));
    }
};

using dxtest::Grab;

TEST(TransparentGroupBox, EtchedFrameOverTheParent)
{
    StripedParent parent;
    auto* group = new TTrGroupBox(&parent, "GroupBox1");
    group->SetBounds(20, 10, 150, 80);
    group->SetCaption("Buildings");
    // The frame's top line runs through the middle of the caption, so its row depends on the font
    // the group really draws with. A font height of 14 gives 14 / 2 - 1 = 6.
    const int top = QFontMetrics(CrispFont(group->font())).height() / 2 - 1;
    const QImage image = Grab(parent);
    const QPoint at = group->pos();
    struct Case {
        QPoint pixel;
        QColor color; // invalid: the parent's
        const char* what;
    };
    // The etched look is two frames, the highlight one pixel right of and below the shadow. In the
    // 150 by 80 group the shadow ends at (148, 78) and the highlight at (149, 79), so the corner
    // (0, 79) belongs to neither and shows the parent.
    const Case cases[] = {
        {{0, top}, ToQColor(clBtnShadow), "top-left of the shadow frame"},
        {{1, top + 1}, ToQColor(clBtnHighlight), "highlight frame inside it"},
        {{148, 78}, ToQColor(clBtnShadow), "bottom-right of the shadow frame"},
        {{149, 79}, ToQColor(clBtnHighlight), "bottom-right of the highlight frame"},
        {{0, 79}, {}, "bottom-left corner"},
        {{75, 40}, {}, "inside"},
        {{3, 0}, {}, "above the frame, left of the caption"},
    };
    for (const Case& c : cases) {
        const QPoint p = at + c.pixel;
        EXPECT_EQ(image.pixelColor(p),
                  c.color.isValid() ? c.color : StripedParent::At(p.x(), p.y()))
            << c.what;
    }
    // Searches columns 8 to 39 from the top down to about the caption's height; with a font height
    // of 14 that is rows 0 to 11. Only exact black counts, a colour the striped parent never has.
    int captionPixels = 0;
    for (int x = 8; x < 40; ++x)
        for (int y = 0; y < top * 2; ++y)
            captionPixels += image.pixelColor(at + QPoint(x, y)) == QColor(0, 0, 0);
    EXPECT_GT(captionPixels, 10) << "black caption over the parent";
}

TEST(TransparentRadioButton, DotShowsAndSiblingsExclude)
{
    StripedParent parent;
    auto* first = new TTrRadioButton(&parent, "RadioButton1");
    first->SetBounds(10, 10, 100, 17);
    first->SetCaption("First");
    auto* second = new TTrRadioButton(&parent, "RadioButton2");
    second->SetBounds(10, 30, 100, 17);
    second->SetCaption("Second");
    int clicks = 0;
    first->OnClick = [&] { ++clicks; };
    second->SetChecked(true);
    EXPECT_EQ(clicks, 0);
    // Pixel (5, 5) of the glyph lies on the dot: it has the window text colour while the button is
    // checked and the window colour once it is cleared.
    const QPoint dot =
        second->pos() + ButtonGlyphRect(second->size(), {.radio = true}).topLeft() + QPoint(5, 5);
    EXPECT_EQ(Grab(parent).pixelColor(dot), ToQColor(clWindowText));
    const QPoint corner = second->pos() + QPoint(0, 16);
    EXPECT_EQ(Grab(parent).pixelColor(corner), StripedParent::At(corner.x(), corner.y()));

    // Only the first button is clicked; the second has to clear itself because both have the same
    // parent. The counter belongs to the first button alone.
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(60, 8));
    EXPECT_TRUE(first->Checked());
    EXPECT_FALSE(second->Checked());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Grab(parent).pixelColor(dot), ToQColor(clWindow));
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(60, 8));
    EXPECT_TRUE(first->Checked()) << "a click never clears a radio button";
}

// A group of three items, so valid indexes run from 0 to 2, and -1 means that none is selected.
// The group is a child of the parent and is deleted with it. Its size of 200 by 100 is repeated in
// the layout test and has to match there.
struct GroupFixture {
    StripedParent parent;
    TTrRadioGroup* group;
    GroupFixture()
    {
        group = new TTrRadioGroup(&parent, "RadioGroup1");
        group->SetBounds(10, 10, 200, 100);
        group->SetCaption("Start");
        group->SetItems({"Small", "Medium", "Large"});
    }
};

TEST(TransparentRadioGroup, ClampsColumnsAndItemIndex)
{
    GroupFixture f;
    struct Case {
        int set;
        int expected;
    };
    // Columns are kept between 1 and 16: 0 becomes 1, 20 becomes 16, and 3 is taken as it is.
    for (const Case& c : {Case{0, 1}, Case{20, 16}, Case{3, 3}}) {
        f.group->SetColumns(c.set);
        EXPECT_EQ(f.group->Columns(), c.expected) << c.set;
    }
    // An index past the end becomes the last item, so 7 gives 2, and one below -1 gives -1. The
    // cases run on the same group, so -5 also has to clear the button that 7 selected.
    for (const Case& c : {Case{7, 2}, Case{-5, -1}, Case{1, 1}}) {
        f.group->SetItemIndex(c.set);
        EXPECT_EQ(f.group->ItemIndex(), c.expected) << c.set;
        // Index and buttons must agree. For -1 the comparison is false for each button, so none
        // may be checked.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(f.group->Button(i)->Checked(), i == c.expected) << c.set << " button " << i;
    }
}

TEST(TransparentRadioGroup, ButtonsFollowItemsAndTheLayout)
{
    GroupFixture f;
    f.group->SetColumns(2);
    // The expected places come from the layout function itself, given the group's size, its font
    // height, three items and two columns. The test thus checks that the group applies the layout,
    // not the numbers in it.
    const std::vector<TButtonPlace> places =
        ArrangeRadioButtons(200, 100, QFontMetrics(f.group->font()).height(), 3, 2);
    // Stops here on a wrong count, because the loop below asks for buttons 0 to 2.
    ASSERT_EQ(f.group->ButtonCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const QRect seen = f.group->Button(i)->geometry();
        EXPECT_EQ((TButtonPlace{seen.x(), seen.y(), seen.width(), seen.height()}),
                  places[static_cast<size_t>(i)]);
        EXPECT_EQ(f.group->Button(i)->Caption(), f.group->Items()[i]);
        // The parent is not shown in this test, so isVisible() would be false; isVisibleTo() asks
        // whether the button would appear along with the group.
        EXPECT_TRUE(f.group->Button(i)->isVisibleTo(f.group));
    }
    f.group->SetItemIndex(2);
    // Editing the list through Items() has to update the buttons without another call of
    // SetItems(). The selected item 2 is the one removed, so the index drops to 1, the new last
    // item.
    f.group->Items().Delete(2);
    EXPECT_EQ(f.group->ButtonCount(), 2);
    EXPECT_EQ(f.group->ItemIndex(), 1) << "the index stays within the items";
    // With no items left there is no last one to fall back on, and the index becomes -1.
    f.group->Items().Clear();
    EXPECT_EQ(f.group->ButtonCount(), 0);
    EXPECT_EQ(f.group->ItemIndex(), -1);
}

TEST(TransparentRadioGroup, PlayerClicksSelectAndClickOnce)
{
    GroupFixture f;
    int clicks = 0;
    f.group->OnClick = [&] { ++clicks; };
    f.group->SetItemIndex(0);
    EXPECT_EQ(clicks, 0) << "a change by code does not click";
    // Two buttons change here, 0 goes off and 2 goes on, yet the group reports a single click.
    QTest::mouseClick(f.group->Button(2), Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(f.group->ItemIndex(), 2);
    EXPECT_FALSE(f.group->Button(0)->Checked());
    EXPECT_EQ(clicks, 1);
    // The key goes to a button that is not selected, so the space bar has to select it as a mouse
    // click would.
    QTest::keyClick(f.group->Button(1), Qt::Key_Space);
    EXPECT_EQ(f.group->ItemIndex(), 1);
    EXPECT_EQ(clicks, 2);

    // Disabling a Qt widget disables its children too, so the buttons refuse input without being
    // disabled one by one.
    f.group->setEnabled(false);
    EXPECT_FALSE(f.group->Button(0)->isEnabled());
    QTest::mouseClick(f.group->Button(0), Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(f.group->ItemIndex(), 1);
    EXPECT_EQ(clicks, 2);
}

class LockedRadioGroup : public TCustomTrRadioGroup {
public:
    using TCustomTrRadioGroup::TCustomTrRadioGroup;
    // Refuses changes by the player. The test below shows that SetItemIndex() is not bound by it.
    bool CanModify() const override { return false; }
};

TEST(TransparentRadioGroup, CanModifyFalseRefusesClicksAndSpaceButNotCode)
{
    StripedParent parent;
    auto* group = new LockedRadioGroup(&parent, "Locked");
    group->SetBounds(10, 10, 200, 100);
    group->SetItems({"A", "B"});
    int clicks = 0;
    // Collects the characters the group's key handler receives, to tell a refused key from one
    // that never arrived.
    std::string typed;
    group->OnClick = [&] { ++clicks; };
    group->OnKeyPress = [&](char& key) { typed += key; };
    // Three attempts by the player: a click, the space bar and an ordinary letter. Only the two
    // keys reach the key handler, and Key_X without Shift arrives as a small x, which makes the
    // text " x".
    QTest::mouseClick(group->Button(1), Qt::LeftButton, {}, QPoint(20, 5));
    QTest::keyClick(group->Button(0), Qt::Key_Space);
    QTest::keyClick(group->Button(0), Qt::Key_X);
    EXPECT_EQ(group->ItemIndex(), -1);
    // The index alone is not enough: a button that was clicked must not be left looking checked
    // either.
    EXPECT_FALSE(group->Button(0)->Checked());
    EXPECT_FALSE(group->Button(1)->Checked());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(typed, " x") << "the group still sees the keys";
    group->SetItemIndex(1);
    EXPECT_TRUE(group->Button(1)->Checked());
}

TEST(TransparentRadioGroup, LayoutRowGivesCaptionAndItems)
{
    QWidget form;
    // For a radio group the text of the row holds several lines: the first is the caption and the
    // rest are the items, so "Size\nSmall\nLarge" gives the caption Size and two items. The third
    // field names the parent control, which puts Alone inside Frame.
    const TControlSpec rows[] = {
        {ckTrRadioGroup, "SizeGroup", "", 10, 10, 200, 100, "Size\nSmall\nLarge", {}},
        {ckTrGroupBox, "Frame", "", 10, 120, 200, 40, "Frame", {}},
        {ckTrRadioButton, "Alone", "Frame", 10, 15, 100, 17, "Alone", {}},
    };
    BuildControls(form, rows);
    TTrRadioGroup* group = nullptr;
    Bind(group, form, "SizeGroup");
    EXPECT_EQ(group->Caption(), "Size");
    EXPECT_EQ(group->Items().ToVector(), (std::vector<std::string>{"Small", "Large"}));
    TTrRadioButton* alone = nullptr;
    Bind(alone, form, "Alone");
    EXPECT_EQ(alone->parentWidget()->objectName(), "Frame");
}

// A dark, grainy texture of the desktop's kind.
class DarkTexture : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) {
                // The remainder keeps the grain between 0 and 22. It depends on the position
                // alone, so each repaint gives the same picture.
                const int grain = ((x * 7 + y * 13) ^ (x * y)) % 23;
                // A checkerboard of 6-pixel squares: (6, 0) gives 1 % 2 and adds 8, while (6, 6)
                // gives 2 % 2 and adds nothing.
                const int wave = (x / 6 + y / 6) % 2 ? 8 : 0;
                painter.fillRect(x, y, 1, 1,
                                 QColor(20 + grain + wave, 28 + grain, 44 + grain + wave));
            }
    }
};

TEST(TransparentGallery, EveryClassInItsStates)
{
    DarkTexture sheet;
    sheet.resize(520, 330);
    const TControlStyle white{"Arial", 8, fsNone, clWhite, clBlack};
    const TControlStyle whiteBold{"Arial", 8, fsBold, clWhite, clBlack};
    const TControlSpec rows[] = {
        {ckTrCheckBox, "Unchecked", "", 10, 10, 160, 17, "Unchecked", white},
        {ckTrCheckBox, "Checked", "", 10, 30, 160, 17, "Checked (bold)", whiteBold},
        {ckTrCheckBox, "Grayed", "", 10, 50, 160, 17, "Grayed", white},
        {ckTrCheckBox,
         "Disabled",
         "",
         10,
         70,
         160,
         17,
         "Disabled, checked",
         {.fontColor = clWhite, .color = clBlack, .disabled = true}},
        {ckTrCheckBox, "Focused", "", 10, 90, 160, 17, "Focused", white},
        {ckTrCheckBox, "Pressed", "", 10, 110, 160, 17, "Pressed", white},
        {ckTrCheckBox, "FaceColour", "", 10, 130, 160, 17, "Face colour, black text", {}},
        {ckTrCheckBox, "LeftText", "", 10, 150, 160, 17, "Caption on the left", white},
        {ckTrCheckBox, "Opaque", "", 10, 170, 160, 17, "Transparent off", white},
        {ckTrRadioButton, "RadioOff", "", 10, 200, 160, 17, "Radio button", white},
        {ckTrRadioButton, "RadioOn", "", 10, 220, 160, 17, "Radio button, checked", white},
        {ckTrGroupBox, "Group", "", 200, 10, 300, 120, "Group box", white},
        {ckTrCheckBox, "InGroup", "Group", 12, 30, 200, 17, "Check box in a group box", white},
        {ckTrRadioButton, "InGroupRadio", "Group", 12, 55, 200, 17, "Radio button in it", white},
        {ckTrRadioGroup, "RadioGroup", "", 200, 150, 300, 110,
         "Radio group\nSmall\nMedium\nLarge\nHuge\nNone", white},
        {ckTrRadioGroup,
         "RadioGroupOff",
         "",
         200,
         270,
         300,
         50,
         "Disabled radio group\nOne\nTwo",
         {.fontColor = clWhite, .color = clBlack, .disabled = true}},
    };
    BuildControls(sheet, rows);
    // Finds a box by its object name. findChild() searches nested children too, so it also reaches
    // the box inside the group.
    auto box = [&](const char* name) { return sheet.findChild<TTrCheckBox*>(name); };
    box("Checked")->SetChecked(true);
    box("Grayed")->SetState(cbGrayed);
    // The row has already disabled this box; code can still check it, since only input from the
    // player is refused.
    box("Disabled")->SetChecked(true);
    // Gives the pressed look without a mouse press, so the button stays down for the picture.
    box("Pressed")->setDown(true);
    box("FaceColour")->SetChecked(true);
    box("LeftText")->SetAlignment(taLeftJustify);
    box("LeftText")->SetChecked(true);
    box("Opaque")->SetTransparent(false);
    box("InGroup")->SetChecked(true);
    sheet.findChild<TTrRadioButton*>("RadioOn")->SetChecked(true);
    auto* group = sheet.findChild<TTrRadioGroup*>("RadioGroup");
    group->SetColumns(2);
    group->SetItemIndex(1);
    sheet.findChild<TTrRadioGroup*>("RadioGroupOff")->SetItemIndex(0);
    sheet.show();
    // The focus rectangle needs the keyboard focus, which Qt gives only in an active window, so
    // the sheet is shown and activated first.
    QApplication::setActiveWindow(&sheet);
    box("Focused")->setFocus();

    const QImage image = Grab(sheet);
    // The texture shows between the glyph and the caption of a box.
    const QPoint gap = box("Unchecked")->pos() + QPoint(14, 8);
    // The texture's red is at most 20 + 22 + 8 = 50, so 80 leaves some room, while a pixel of the
    // white glyph or caption would be far above it.
    EXPECT_LT(image.pixelColor(gap).red(), 80) << "dark texture, not a filled background";
    // With transparency off the same gap is filled with the box's own colour, black, and no grain
    // is left in it.
    EXPECT_EQ(image.pixelColor(box("Opaque")->pos() + QPoint(14, 8)), QColor(0, 0, 0));
    const std::string path = vxtest::RenderToPng(sheet, "transparent_controls_gallery");
    // Reading the picture back proves that a file was written and can be decoded; QImage is null
    // if either fails.
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull()) << path;
}

} // namespace
