// The Mx check box: box placement, pixels of each state, toggling by mouse
// and space bar, OnChange and OnClick, and a picture of its states.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

#include "controls/widgets/mx_check_box.h"
#include "platform/form.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

// Returns the pixel as a TColor so that it can be compared with the cl constants. System colours
// such as clBtnShadow must first go through ColorToRGB, while a fixed colour such as clTeal is
// compared as it is.
TColor PixelOf(const QImage& image, int x, int y)
{
    return ColorFromQRgb(image.pixel(x, y));
}

// A shown form with one box and counters for its two events. The handlers capture this, so a
// BoxForm must stay where it was built and must not be copied or moved.
struct BoxForm {
    TForm form{"DesignForm", "Design"};
    // The form is the box's Qt parent and deletes it, so this pointer is valid as long as the form
    // is.
    TMxCheckBox* box;
    int changes = 0;
    int clicks = 0;
    BoxForm()
    {
        form.resize(220, 60);
        box = new TMxCheckBox(&form);
        box->setObjectName("Bundle");
        box->SetBounds(10, 10, 177, 21);
        box->SetCaption("Bundle own controller");
        box->SetFontColor(clTeal);
        QFont bold = box->font();
        bold.setBold(true);
        box->setFont(bold);
        box->OnChange = [this] { ++changes; };
        box->OnClick = [this] { ++clicks; };
        // Focus needs a shown and active window; without these two calls the hasFocus checks could
        // fail.
        form.show();
        QApplication::setActiveWindow(&form);
    }
    // A widget point of a client point.
    QPoint At(int x, int y) { return QPoint(x + 2, y + 2); }
    // The box starts at client (2, 3) and is 11 pixels wide, so its centre is client (7, 8), which
    // At turns into widget (9, 10).
    QPoint BoxCentre() { return At(2 + 5, 8); }
};

TEST(MxCheckBox, DefaultsAndBoxPlacement)
{
    TMxCheckBox box(nullptr);
    EXPECT_EQ(box.width(), 75);
    EXPECT_EQ(box.height(), 21);
    EXPECT_EQ(box.Indent(), 4);
    EXPECT_EQ(TMxCheckBox::BoxSize(), 11);
    // The border takes 2 pixels on each side, which leaves 173 by 17. Centring the 11 pixel box
    // gives a top of (17 - 11) / 2 = 3 and a bottom of 14.
    box.resize(177, 21);
    // Client 173 x 17: the box at margin 2, centred; the active area one
    // pixel further left with left alignment.
    EXPECT_EQ(box.BoxRect(), Rect(2, 3, 13, 14));
    EXPECT_EQ(box.ActiveRect(), Rect(1, 3, 12, 14));
    box.SetAlignment(taRightJustify);
    // With the box on the right its left edge is 173 - 2 - 11 = 160. The active area now shifts
    // one pixel to the right, the mirror image of the left case.
    EXPECT_EQ(box.BoxRect(), Rect(160, 3, 171, 14));
    EXPECT_EQ(box.ActiveRect(), Rect(161, 3, 172, 14));
}

TEST(MxCheckBox, CheckedFromCodeRaisesOnChangeOnce)
{
    BoxForm f;
    // The box starts unchecked, so this writes the value it already has and must raise nothing.
    // The second SetChecked(true) below checks the same for the other state.
    f.box->SetChecked(false);
    EXPECT_EQ(f.changes, 0);
    f.box->SetChecked(true);
    f.box->SetChecked(true);
    EXPECT_EQ(f.changes, 1);
    EXPECT_EQ(f.clicks, 0);
}

TEST(MxCheckBox, ClicksOnBoxAndCaption)
{
    // One click: whether the active area is expanded, whether the click lands on the box or on the
    // caption, and whether the state should change.
    struct Case {
        bool expand;
        bool onBox;
        bool toggles;
    };
    for (const Case& c :
         {Case{false, true, true}, Case{false, false, false}, Case{true, false, true}}) {
        // Each case gets a new form, so the box starts unchecked and both counters start at 0.
        BoxForm f;
        f.box->SetOptions(c.expand ? TCheckBoxOptions{coExpandActiveRect} : 0u);
        // Client x 100 is far right of the normal active area, which ends at 12, so only the
        // expanded area can contain it.
        const QPoint at = c.onBox ? f.BoxCentre() : f.At(100, 8);
        QTest::mouseClick(f.box, Qt::LeftButton, {}, at);
        EXPECT_EQ(f.box->Checked(), c.toggles) << c.expand << c.onBox;
        EXPECT_EQ(f.changes, c.toggles ? 1 : 0);
        EXPECT_EQ(f.clicks, 1) << "OnClick runs on any left click";
        EXPECT_TRUE(f.box->hasFocus());
    }
}

TEST(MxCheckBox, PressOnBoxReleasedElsewhereTogglesNothing)
{
    BoxForm f;
    // The press alone changes only the pressed look. The toggle is decided at the release, and
    // client x 120 is outside the active area, so the release clears Pressed and leaves the state
    // alone.
    QTest::mousePress(f.box, Qt::LeftButton, {}, f.BoxCentre());
    EXPECT_TRUE(f.box->Pressed());
    QTest::mouseRelease(f.box, Qt::LeftButton, {}, f.At(120, 8));
    EXPECT_FALSE(f.box->Checked());
    EXPECT_FALSE(f.box->Pressed());
}

TEST(MxCheckBox, RightClickOnlyFocuses)
{
    BoxForm f;
    QTest::mouseClick(f.box, Qt::RightButton, {}, f.BoxCentre());
    EXPECT_TRUE(f.box->hasFocus());
    EXPECT_FALSE(f.box->Checked());
    EXPECT_EQ(f.clicks, 0);
}

TEST(MxCheckBox, SpaceShowsPressedAndTogglesOnRelease)
{
    BoxForm f;
    f.box->setFocus();
    QTest::keyPress(f.box, Qt::Key_Space);
    EXPECT_TRUE(f.box->Pressed());
    EXPECT_FALSE(f.box->Checked());
    // Widget (9, 7) is inside the box, 5 pixels right of and 2 below its corner. While pressed the
    // inside is filled with clBtnFace instead of clWindow.
    EXPECT_EQ(PixelOf(f.box->grab().toImage(), 2 + 2 + 5, 2 + 3 + 2), ColorToRGB(clBtnFace));
    QTest::keyRelease(f.box, Qt::Key_Space);
    EXPECT_FALSE(f.box->Pressed());
    EXPECT_TRUE(f.box->Checked());
    EXPECT_EQ(f.changes, 1);
}

TEST(MxCheckBox, HotFollowsTheActiveArea)
{
    BoxForm f;
    // Sends a move with no button held, giving matching local and global points, so that Hot
    // depends on this event and not on the real pointer.
    auto move = [&](QPoint at) {
        QMouseEvent event(QEvent::MouseMove, at, f.box->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(f.box, &event);
    };
    move(f.BoxCentre());
    EXPECT_TRUE(f.box->Hot());
    // Client (100, 8) is still over the box widget but outside its active area, so Hot must go off
    // without the pointer leaving the widget.
    move(f.At(100, 8));
    EXPECT_FALSE(f.box->Hot());
}

TEST(MxCheckBox, PixelsOfTheBoxAndMark)
{
    BoxForm f;
    // Box at client (2, 3): outline in clBtnShadow, inside clWindow.
    const int bx = 2 + 2, by = 2 + 3;
    QImage image = f.box->grab().toImage();
    EXPECT_EQ(PixelOf(image, bx, by), ColorToRGB(clBtnShadow));
    // The box is 11 pixels wide and high, so its last outline pixel lies at offset 10.
    EXPECT_EQ(PixelOf(image, bx + 10, by + 10), ColorToRGB(clBtnShadow));
    // Offset (4, 6) is the corner of the tick. It is read here while empty and again below with
    // the disabled mark drawn on it.
    EXPECT_EQ(PixelOf(image, bx + 4, by + 6), ColorToRGB(clWindow));
    EXPECT_EQ(PixelOf(image, 0, 0), ColorToRGB(clBtnShadow)) << "sunken border";
    f.box->SetChecked(true);
    image = f.box->grab().toImage();
    // The three-line tick: (2,4)-(4,6)-(9,1), twice more a row lower.
    for (const QPoint p : {QPoint(2, 4), QPoint(4, 6), QPoint(4, 8), QPoint(7, 3), QPoint(8, 4)})
        EXPECT_EQ(PixelOf(image, bx + p.x(), by + p.y()), ColorToRGB(clWindowText)) << p.x();
    // At offset x 8 the tick covers rows 2 to 4, so row 8 is still background even when the box is
    // checked.
    EXPECT_EQ(PixelOf(image, bx + 8, by + 8), ColorToRGB(clWindow));
    // The scan starts at x 20, right of the box, which ends before widget x 15. One pixel of pure
    // teal is enough, since blended letter edges do not match exactly.
    bool teal = false;
    for (int x = 20; x < 120; ++x)
        for (int y = 4; y < 17; ++y)
            teal = teal || PixelOf(image, x, y) == clTeal;
    EXPECT_TRUE(teal) << "the caption in the font colour";
    // Disabling keeps the check, so the mark is still drawn, only in grey and on a clBtnFace
    // ground.
    f.box->SetEnabled(false);
    image = f.box->grab().toImage();
    EXPECT_EQ(PixelOf(image, bx + 4, by + 6), ColorToRGB(clGrayText)) << "disabled mark";
    EXPECT_EQ(PixelOf(image, bx + 8, by + 8), ColorToRGB(clBtnFace));
}

TEST(MxCheckBox, RightAlignedCaptionEndsIndentLeftOfTheBox)
{
    BoxForm f;
    f.box->SetAlignment(taRightJustify);
    f.box->SetCaption("Low");
    const QImage image = f.box->grab().toImage();
    // The border of 2 plus the client left edge of 160 that a right-aligned box has at this width.
    const int boxLeft = 2 + 160;
    // Stays at -1 if no text is found, and the lower limit below then fails.
    int rightmostText = -1;
    for (int x = 2; x < boxLeft; ++x)
        for (int y = 4; y < 17; ++y)
            if (PixelOf(image, x, y) != ColorToRGB(clWindow))
                rightmostText = x;
    // The box starts at 162 and the indent is 4, so the text should end near 158. Columns 155 to
    // 158 are accepted because the last letter may leave a little empty space on its right.
    EXPECT_GE(rightmostText, boxLeft - 4 - 3);
    EXPECT_LT(rightmostText, boxLeft - 4 + 1);
}

TEST(MxCheckBox, ScreenDriverTicksAndClears)
{
    BoxForm f;
    EXPECT_TRUE(vxtest::Check(f.form, "Bundle", true));
    EXPECT_TRUE(f.box->Checked());
    EXPECT_EQ(f.clicks, 1);
    // The box is already ticked, so the driver reports success without clicking again and the
    // click count stays at 1.
    EXPECT_TRUE(vxtest::Check(f.form, "Bundle", true));
    EXPECT_EQ(f.clicks, 1);
    EXPECT_TRUE(vxtest::Check(f.form, "Bundle", false));
    EXPECT_FALSE(f.box->Checked());
}

TEST(MxCheckBox, GalleryOfStates)
{
    TForm form("Gallery", "Gallery");
    // Six rows of 25 pixels plus a margin of 5 give 155. The boxes are 21 high, which leaves 4
    // pixels between them.
    form.resize(200, 6 * 25 + 5);
    const char* names[] = {"Unchecked", "Checked", "Grayed", "Disabled", "Focused", "Hot"};
    // The pointers only give access to the boxes by index; the form owns them as their parent.
    std::vector<TMxCheckBox*> boxes;
    for (int i = 0; i < 6; ++i) {
        auto* box = new TMxCheckBox(&form);
        box->SetBounds(10, 5 + 25 * i, 177, 21);
        box->SetCaption(names[i]);
        box->SetFontColor(clTeal);
        boxes.push_back(box);
    }
    boxes[1]->SetChecked(true);
    boxes[2]->SetGrayed(true);
    boxes[3]->SetChecked(true);
    boxes[3]->SetEnabled(false);
    form.show();
    QApplication::setActiveWindow(&form);
    boxes[4]->setFocus();
    // Widget (9, 10), the centre of the box, so the move lands in the active area of the last
    // check box.
    const QPoint overBox(2 + 7, 2 + 8);
    QMouseEvent move(QEvent::MouseMove, overBox, boxes[5]->mapToGlobal(overBox), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(boxes[5], &move);
    // The picture is of no use if the hot or the focused state was not reached, so the test stops
    // here instead of going on.
    ASSERT_TRUE(boxes[5]->Hot());
    ASSERT_TRUE(boxes[4]->hasFocus());
    // The file is read back only to check that it holds a picture; how the states look is not
    // compared.
    const std::string path = vxtest::RenderToPng(form, "mx_check_box_states");
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
}

} // namespace
