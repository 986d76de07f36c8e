// The dx container: lines, room left to children, glyph, caption, the
// enabled mode and its press without focus.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "dx_test_support.h"
#include "test_support.h"

namespace {

using dxtest::Grab;
using dxtest::PixelAt;

// A pixel of this value in a grab means that no line, glyph or caption covers that spot. The tests
// look for lines, glyphs and fills in other colours, so a match can't be mistaken for drawing.
constexpr TColor kContainerParent = 0x00F0F0F0;

// Two equal containers in one coloured window. The first takes rows 0 to 40 and the second starts
// at row 60, so they never overlap and their paint counts can be compared. Both pointers belong to
// the parent widget, which deletes them as its children.
struct ContainerOnParent {
    QWidget parent;
    dxtest::PaintCounter<TdxContainer>* box;
    dxtest::PaintCounter<TdxContainer>* sibling;
    ContainerOnParent()
    {
        QPalette colors = parent.palette();
        colors.setColor(QPalette::Window, ToQColor(kContainerParent));
        parent.setPalette(colors);
        parent.resize(300, 120);
        box = new dxtest::PaintCounter<TdxContainer>(&parent);
        box->SetBounds(0, 0, 185, 41);
        sibling = new dxtest::PaintCounter<TdxContainer>(&parent);
        sibling->SetBounds(0, 60, 185, 41);
    }
};

TEST(DxContainer, Defaults)
{
    TdxContainer box(nullptr);
    EXPECT_EQ(box.width(), 185);
    EXPECT_EQ(box.height(), 41);
    EXPECT_EQ(box.Alignment(), taCenter);
    EXPECT_EQ(box.BorderWidth(), 0);
    EXPECT_EQ(box.BoundColor(), clGray);
    EXPECT_EQ(box.BoundLines(), 0);
    EXPECT_EQ(box.EnabledMode(), emNormal);
    EXPECT_FALSE(box.Focusable());
    EXPECT_EQ(box.GlyphLayout(), glCenter);
    EXPECT_EQ(box.Layout(), dxTextCenter);
    EXPECT_TRUE(box.ShowBoundLines());
    EXPECT_FALSE(box.ShowCaption());
    EXPECT_EQ(box.Spacing(), 5);
    EXPECT_FALSE(box.WordWrap());
    EXPECT_EQ(std::string(ckdxContainer.className), "TdxContainer");
}

TEST(DxContainer, ChildrenFillTheRoomInsideLinesBorderAndGlyph)
{
    ContainerOnParent on;
    // With the layout's own margins at zero, the child's geometry is exactly the room the
    // container leaves, so the expected rectangles measure the container alone.
    auto* layout = new QVBoxLayout(on.box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* child = new QWidget(on.box);
    layout->addWidget(child);
    TBitmap glyph(12, 12, pf24bit);
    struct Step {
        const char* what;
        std::function<void()> apply;
        QRect expected;
    };
    // The steps build on each other and only work in this order. With all four lines and a border
    // of 2, each side loses 3 pixels: 185 - 6 = 179 wide and 41 - 6 = 35 high. Hiding the lines
    // gives one pixel back per side, and the 12 wide glyph then moves the left edge from 2 to 14
    // and cuts the width from 181 to 169.
    const Step steps[] = {
        {"no lines", [] {}, QRect(0, 0, 185, 41)},
        {"all four lines", [&] { on.box->SetBoundLines(blAll); }, QRect(1, 1, 183, 39)},
        {"border 2", [&] { on.box->SetBorderWidth(2); }, QRect(3, 3, 179, 35)},
        {"lines hidden", [&] { on.box->SetShowBoundLines(false); }, QRect(2, 2, 181, 37)},
        {"glyph", [&] { on.box->SetGlyph(glyph); }, QRect(14, 2, 169, 37)},
        {"bottom line only",
         [&] {
             // An empty bitmap takes the glyph away, and its 12 columns return to the children.
             on.box->SetGlyph(TBitmap());
             on.box->SetBorderWidth(0);
             on.box->SetShowBoundLines(true);
             on.box->SetBoundLines(blBottom);
         },
         QRect(0, 0, 185, 40)},
    };
    on.parent.show();
    for (const Step& step : steps) {
        step.apply();
        // Lays out at once. The posted layout request would otherwise wait for the event loop and
        // the geometry read below could still be that of the previous step.
        layout->activate();
        EXPECT_EQ(child->geometry(), step.expected) << step.what;
    }
}

TEST(DxContainer, LinesInTheBoundColour)
{
    ContainerOnParent on;
    on.box->SetBoundLines(blBottom);
    QImage image = Grab(*on.box);
    EXPECT_EQ(PixelAt(image, 90, 40), clGray);
    EXPECT_EQ(PixelAt(image, 90, 0), kContainerParent);
    EXPECT_EQ(PixelAt(image, 0, 20), kContainerParent);
    on.box->SetBoundLines(blAll);
    on.box->SetBoundColor(clBlack);
    image = Grab(*on.box);
    for (const auto& [x, y] : {std::pair{90, 0}, {0, 20}, {184, 20}, {90, 40}})
        EXPECT_EQ(PixelAt(image, x, y), clBlack) << x << "," << y;
    // The first pixel inside the corner still has the parent's colour, which pins the lines to a
    // thickness of one pixel.
    EXPECT_EQ(PixelAt(image, 1, 1), kContainerParent);
    on.box->SetShowBoundLines(false);
    EXPECT_EQ(PixelAt(Grab(*on.box), 90, 0), kContainerParent);
}

TEST(DxContainer, BoundColourRepaintsOnlyOnChangeAndOnlyItself)
{
    ContainerOnParent on;
    on.box->SetBoundLines(blAll);
    on.parent.show();
    // The first paints must be over before the counters are read, or a late one would be counted
    // as the effect of a colour change.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&on.parent, vxtest::GenerousWaitMs));
    dxtest::Settle();
    const int boxBefore = on.box->paints, siblingBefore = on.sibling->paints;
    // Gray is already the default bound colour, so this call changes nothing and must not cost a
    // repaint.
    on.box->SetBoundColor(clGray);
    dxtest::Settle();
    EXPECT_EQ(on.box->paints, boxBefore);
    on.box->SetBoundColor(clWhite);
    dxtest::Settle();
    EXPECT_EQ(on.box->paints, boxBefore + 1);
    EXPECT_EQ(on.sibling->paints, siblingBefore);
}

TEST(DxContainer, AffectChildsPassesEnabledOnAndEventFiresInBothModes)
{
    ContainerOnParent on;
    auto* first = new QLineEdit(on.box);
    auto* second = new TdxButton(on.box);
    second->SetEnabled(false);
    int changes = 0;
    on.box->OnEnabledChanged = [&] { ++changes; };
    on.box->setEnabled(false);
    EXPECT_EQ(changes, 1) << "emNormal fires too";
    on.box->setEnabled(true);
    EXPECT_EQ(changes, 2);
    // Qt remembers that the button was disabled by its own call, so enabling the parent again
    // doesn't bring it back.
    EXPECT_FALSE(second->isEnabled()) << "emNormal leaves the children's own state";

    on.box->SetEnabledMode(emAffectChilds);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(second->isEnabled()) << "switching the mode on enables every child";
    on.box->setEnabled(false);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(second->isEnabled());
    // isEnabledTo leaves the container's own state out of account. False here means the child
    // itself was disabled, not merely greyed by its parent.
    EXPECT_FALSE(first->isEnabledTo(on.box));
    on.box->setEnabled(true);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(second->isEnabled());
    // Two changes in emNormal, one from switching the mode, and two more from disabling and
    // enabling again make five.
    EXPECT_EQ(changes, 5);
}

TEST(DxContainer, PressWithoutFocusUnlessFocusable)
{
    ContainerOnParent on;
    // Only an active window can hold the focus. Without this, the missing focus after the press
    // would prove nothing.
    ASSERT_TRUE(dxtest::ShowActive(on.parent));
    QTest::mousePress(on.box, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(on.box->hasFocus());
    EXPECT_TRUE(on.box->DrawState() & dsPressed);
    QTest::mouseRelease(on.box, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(on.box->DrawState() & dsPressed);
    on.box->SetFocusable(true);
    QTest::mouseClick(on.box, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(on.box->hasFocus());
}

TEST(DxContainer, CaptionPlacement)
{
    ContainerOnParent on;
    on.box->SetShowCaption(true);
    // Grabs the container afresh on each call, so a result always reflects the setters called just
    // before it.
    auto ink = [&] {
        return dxtest::InkBox(Grab(*on.box), QRect(0, 0, 185, 41), kContainerParent);
    };
    on.box->SetCaption("Row");
    on.box->SetAlignment(taRightJustify);
    const QRect right = ink();
    ASSERT_FALSE(right.isEmpty());
    // The spacing of 5 ends the room at 185 - 5 = 180. The ink may stop up to 3 pixels short of
    // that, which leaves space for the blank edge of the last letter.
    EXPECT_GE(right.right(), 185 - 5 - 3);
    EXPECT_LE(right.right(), 185 - 5);
    on.box->SetAlignment(taLeftJustify);
    const QRect left = ink();
    EXPECT_GE(left.left(), 5);
    EXPECT_LE(left.left(), 6);
    // Rows run from 0 to 40, so top() counts the blank rows above the ink and 40 - bottom() those
    // below it.
    EXPECT_LE(std::abs(left.top() - (40 - left.bottom())), 3) << "centred vertically";
    on.box->SetLayout(dxTextTop);
    EXPECT_LE(ink().top(), 4);
    on.box->SetLayout(dxTextBottom);
    EXPECT_GE(ink().bottom(), 36);
    // Too wide for the room: drawn from the left edge and cut with "...".
    on.box->SetLayout(dxTextCenter);
    on.box->SetAlignment(taRightJustify);
    on.box->SetCaption("A caption much too long for one hundred and eighty pixels of room");
    const QRect wide = ink();
    EXPECT_GE(wide.left(), 5);
    EXPECT_LE(wide.left(), 6);
    EXPECT_LE(wide.right(), 185 - 5);
}

TEST(DxContainer, GlyphAndOnPaintDrawInsideTheLines)
{
    ContainerOnParent on;
    on.box->SetBoundLines(blAll);
    TBitmap glyph(10, 10, pf24bit);
    glyph.Canvas().Brush.Color = clRed;
    glyph.Canvas().FillRect(Rect(0, 0, 10, 10));
    glyph.SetPixelColor(0, 9, clLime); // transparent
    on.box->SetGlyph(glyph);
    TRect painted;
    // Runs during each grab, after which the captured rectangle can be checked. Right and bottom
    // are exclusive: with lines in columns 0 and 184, the rectangle goes from 1 to 184, and the
    // yellow square fills columns 180 to 183.
    on.box->OnPaint = [&](TdxCustomContainer&, TRect& rect, TCanvas& canvas, TFont&) {
        painted = rect;
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = clYellow;
        canvas.FillRect(Rect(rect.Right - 4, rect.Top, rect.Right, rect.Top + 4));
    };
    const QImage image = Grab(*on.box);
    EXPECT_EQ(painted, Rect(1, 1, 184, 40));
    EXPECT_EQ(PixelAt(image, 183, 1), clYellow);
    // Centred: (40 - 1 - 10) div 2 + 1 = 15.
    EXPECT_EQ(PixelAt(image, 1, 15), clRed);
    EXPECT_EQ(PixelAt(image, 1, 14), kContainerParent);
    // The glyph starts at row 15, so its row 9, where the lime pixel sits, lands on row 24.
    EXPECT_EQ(PixelAt(image, 1, 24), kContainerParent) << "bottom-left colour is transparent";
    on.box->SetGlyphLayout(glTop);
    EXPECT_EQ(PixelAt(Grab(*on.box), 1, 1), clRed);
}

} // namespace
