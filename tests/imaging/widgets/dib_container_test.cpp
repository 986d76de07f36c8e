// The DIB container: composition of DIB controls into the back buffer at
// their opacities, the repainted rectangle, an idle container that stays
// idle, background pictures and the keyboard order of DIB controls.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "dib_control_fixtures.h"
#include "imaging/dib/dib_image_list.h"
#include "imaging/widgets/dib_container.h"
#include "imaging/widgets/dib_feature.h"
#include "imaging/widgets/dib_feature_highlight.h"
#include "imaging/widgets/dib_feature_shapeable.h"
#include "imaging/widgets/dib_image_container.h"

using namespace dibtest;

namespace {

// Adds a control filled with one colour. Controls are composed in the order they are added, so a
// later block lies over an earlier one.
TBlockDIBControl* AddBlock(QWidget* container, int left, int top, int width, int height,
                           TColor color, uint8_t opacity = 255)
{
    auto* control = new TBlockDIBControl(container);
    control->SetBounds(left, top, width, height);
    control->Solid(color);
    control->SetOpacity(opacity);
    return control;
}

// --- composition

struct OpacityCase {
    uint8_t opacity;
    TColor background;
    int red, green, blue; // expected channels of red blended at this opacity
    // 0 where the result must be exact, 1 where a blend may round either way.
    int tolerance;
};

class ContainerOpacityTest : public ::testing::TestWithParam<OpacityCase> {};

// The block covers 10 to 29 in both directions. One sample lies inside it, one well outside, and
// one at x 30, the first column past its right edge.
TEST_P(ContainerOpacityTest, RedControlBlendsOverTheBackgroundAtItsOpacity)
{
    const OpacityCase& c = GetParam();
    TDIBContainer container(nullptr);
    container.SetBounds(0, 0, 60, 40);
    container.SetColor(c.background);
    AddBlock(&container, 10, 10, 20, 20, clRed, c.opacity);

    const uint32_t screen = ScreenPixel(container, 15, 15);
    const uint32_t buffer = BufferPixel(container.BackBuffer(), 15, 15);
    EXPECT_EQ(screen, buffer) << "the screen shows exactly the buffer";
    EXPECT_NEAR(Red(buffer), c.red, c.tolerance);
    EXPECT_NEAR(Green(buffer), c.green, c.tolerance);
    EXPECT_NEAR(Blue(buffer), c.blue, c.tolerance);
    // Outside the control only the background.
    EXPECT_EQ(BufferPixel(container.BackBuffer(), 5, 5), Rgb(c.background));
    EXPECT_EQ(BufferPixel(container.BackBuffer(), 30, 15), Rgb(c.background));
}

// At opacity 128 red over black gives 255 * 128 / 255 = 128. Over white, green and blue keep 255 *
// 127 / 255 = 127 of the background. The ends 0 and 255 allow no deviation, since they are a plain
// skip and a plain copy in effect.
INSTANTIATE_TEST_SUITE_P(Opacities, ContainerOpacityTest,
                         ::testing::Values(OpacityCase{255, clBlack, 255, 0, 0, 0},
                                           OpacityCase{255, clWhite, 255, 0, 0, 0},
                                           // Opacity 0 leaves the buffer exactly alone.
                                           OpacityCase{0, clBlack, 0, 0, 0, 0},
                                           OpacityCase{0, clWhite, 255, 255, 255, 0},
                                           OpacityCase{128, clBlack, 128, 0, 0, 1},
                                           OpacityCase{128, clWhite, 255, 127, 127, 1},
                                           OpacityCase{64, clBlack, 64, 0, 0, 1}));

// The blocks share columns 20 to 29. There the second one at 128 leaves about 127 of the red and
// adds 128 of green, which would come out as pure red if the order were reversed and the first
// block covered it.
TEST(DIBContainer, LaterControlsBlendOverEarlierOnes)
{
    TDIBContainer container(nullptr);
    container.SetBounds(0, 0, 60, 40);
    container.SetColor(clBlack);
    AddBlock(&container, 0, 0, 30, 30, clRed);
    AddBlock(&container, 20, 0, 30, 30, clLime, 128);
    // This container is never shown, so grabbing it is what makes it paint into its buffer.
    container.grab();
    const TWinDIB& buffer = container.BackBuffer();
    EXPECT_EQ(BufferPixel(buffer, 10, 10), 0xFF0000u);
    // Overlap: half green over full red.
    const uint32_t overlap = BufferPixel(buffer, 25, 10);
    EXPECT_NEAR(Red(overlap), 128, 1);
    EXPECT_NEAR(Green(overlap), 128, 1);
    // Green alone over black.
    const uint32_t alone = BufferPixel(buffer, 40, 10);
    EXPECT_NEAR(Red(alone), 0, 1);
    EXPECT_NEAR(Green(alone), 128, 1);
}

// Two things are checked: the buffer keeps the background where the control would be, and the
// control's own painting is not even called.
TEST(DIBContainer, HiddenControlsAreNotComposed)
{
    TDIBContainer container(nullptr);
    container.SetBounds(0, 0, 40, 40);
    container.SetColor(clBlack);
    TBlockDIBControl* control = AddBlock(&container, 0, 0, 20, 20, clRed);
    control->hide();
    container.grab();
    EXPECT_EQ(BufferPixel(container.BackBuffer(), 5, 5), 0u);
    EXPECT_EQ(control->Paints, 0);
}

// A container whose background is a ramp: column x has blue x + 1, so a
// background copied from the wrong place shows at once.
class TRampContainer : public TDIBContainer {
public:
    using TDIBContainer::TDIBContainer;

protected:
    // Draws the background that the controls are then blended over.
    void Paint() override
    {
        // The blue byte is the third one of a colour, hence the shift by 16. Counting from 1 keeps
        // column 0 apart from black. The value must fit a byte, so the container may be at most
        // 255 wide.
        for (int x = 0; x < Width(); ++x)
            BackBuffer().FillRect(static_cast<TColor>((x + 1) << 16), x, 0, 1, height());
    }
    int Width() const { return width(); }
};

// The control starts at -10, so its column 10 lies on the container's column 0. If the background
// were fetched without that shift, the control would put neighbouring ramp values into columns 0
// to 19. Columns 19 and 20 check both sides of its right edge.
TEST(DIBContainer, ControlOffTheLeftEdgeTakesTheBackgroundFromTheContainersEdge)
{
    TRampContainer container(nullptr);
    container.SetBounds(0, 0, 60, 20);
    // Paints nothing at half opacity: the background must come back exactly.
    auto* control = new TBlockDIBControl(&container);
    control->SetBounds(-10, 0, 30, 20);
    // A background blended with itself at any opacity gives the same value, so a copy from the
    // right place leaves the ramp exactly as it was.
    control->SetOpacity(128);
    container.grab();
    for (int x : {0, 5, 19, 20, 40})
        EXPECT_EQ(Blue(BufferPixel(container.BackBuffer(), x, 5)), x + 1) << "x " << x;
}

// The 30 wide control at -10 covers container columns 0 to 19. They must show its columns 10 to
// 29, all red. Blue at column 0 would mean that the hidden part had been drawn at the edge, and
// column 20 is background again.
TEST(DIBContainer, ControlOffTheLeftEdgeShowsOnlyItsVisiblePart)
{
    TDIBContainer container(nullptr);
    container.SetBounds(0, 0, 60, 20);
    container.SetColor(clBlack);
    auto* control = new TBlockDIBControl(&container);
    control->SetBounds(-10, 0, 30, 20);
    // Control x 0..9 (off the edge) blue, 10..29 red.
    control->Blocks = {{Rect(0, 0, 10, 20), clBlue}, {Rect(10, 0, 30, 20), clRed}};
    container.grab();
    EXPECT_EQ(BufferPixel(container.BackBuffer(), 0, 5), 0xFF0000u);
    EXPECT_EQ(BufferPixel(container.BackBuffer(), 19, 5), 0xFF0000u);
    EXPECT_EQ(BufferPixel(container.BackBuffer(), 20, 5), 0u);
}

// --- what gets repainted

TEST(DIBContainer, IdleContainerStopsPainting)
{
    TShownContainer shown;
    TBlockDIBControl* plain = AddBlock(shown.container, 10, 10, 30, 30, clRed, 200);
    TBlockDIBControl* shaped = AddBlock(shown.container, 60, 10, 30, 30, clLime);
    // The features are attached so that the idle check also covers a control that carries some.
    shaped->DIBFeatures().Add("TShapeableDIB");
    shaped->DIBFeatures().Add("THighlightDIB");
    int paints = 0;
    shown.container->AfterPaint = [&paints](QObject*, TAbstractSuperDIB&) { ++paints; };
    shown.Show();
    // Without a first paint the zero counts below would prove nothing.
    ASSERT_GT(paints, 0);

    paints = 0;
    plain->Paints = shaped->Paints = 0;
    TPaintEventCounter paintEvents(shown.container);
    // The wait keeps the event loop running, so a timer or a repaint that triggers itself would
    // show up in the counts.
    QTest::qWait(300);
    shown.Settle();
    EXPECT_EQ(paintEvents.Count, 0);
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(plain->Paints, 0);
    EXPECT_EQ(shaped->Paints, 0);

    // One change paints, then the container is idle again.
    plain->SetOpacity(100);
    shown.Settle();
    EXPECT_GE(paints, 1);
    paints = 0;
    QTest::qWait(200);
    shown.Settle();
    EXPECT_EQ(paints, 0);
}

TEST(DIBContainer, MovingAControlRepaintsTheUnionOfOldAndNewBounds)
{
    TShownContainer shown;
    TBlockDIBControl* moved = AddBlock(shown.container, 10, 10, 20, 20, clRed);
    TBlockDIBControl* far = AddBlock(shown.container, 100, 60, 20, 20, clLime);
    std::vector<TDIBRect> dirty;
    // The dirty rectangle is read inside the callback, while it still belongs to the paint that
    // has just been made.
    shown.container->AfterPaint = [&](QObject*, TAbstractSuperDIB&) {
        dirty.push_back(shown.container->DirtyRect());
    };
    shown.Show();
    // The first paint of the shown window is not part of the check, so its records are thrown away
    // before the move.
    dirty.clear();
    far->Paints = 0;

    moved->SetBounds(13, 12, 20, 20);
    shown.Settle();
    ASSERT_EQ(dirty.size(), 1u);
    // The old bounds run from 10,10 to 30,30 and the new ones from 13,12 to 33,32. Right and
    // bottom are exclusive. One paint covers both, so the place that was left is cleared together
    // with the drawing of the new one.
    EXPECT_EQ(dirty[0], (TDIBRect{10, 10, 33, 32}));
    EXPECT_EQ(far->Paints, 0) << "a control outside the dirty rectangle is not painted";
    // Pixel 31,31 is covered only by the new bounds, pixel 11,11 only by the old ones, which must
    // have gone back to the background.
    EXPECT_EQ(ScreenPixel(shown.window, 31, 31), 0xFF0000u);
    EXPECT_EQ(ScreenPixel(shown.window, 11, 11), 0u);
}

// Grows the container's dirty rectangle downwards by Grow pixels.
class TGrowingControl : public TBlockDIBControl {
public:
    using TBlockDIBControl::TBlockDIBControl;
    int Grow = 0;
    // Lets the control widen the area about to be repainted. The container passes its rectangle by
    // reference and works with the changed one.
    void AffectsRect(TDIBRect& rect) override { rect.Bottom += Grow; }
};

struct GrowCase {
    int grow;
    // True when the first paint event only asks for a second one, which then does the composing.
    bool requeued;
};

class ContainerGrowTest : public ::testing::TestWithParam<GrowCase> {};

// The update covers rows 20 to 49, so the bottom is 50. With a growth of 2 the same event composes
// down to 52. With 3 the first event composes nothing, and the second one goes down to 53, not 56:
// the growth is not added again on the second pass.
TEST_P(ContainerGrowTest, BottomGrownByUpToTwoPaintsAtOnceMoreIsRequeued)
{
    TShownContainer shown;
    auto* control = new TGrowingControl(shown.container);
    control->SetBounds(0, 0, 10, 10);
    std::vector<TDIBRect> composed;
    shown.container->AfterPaint = [&](QObject*, TAbstractSuperDIB&) {
        composed.push_back(shown.container->DirtyRect());
    };
    shown.Show();
    composed.clear();
    TPaintEventCounter paintEvents(shown.container);

    // Set only after the window is shown, so the first paint is not affected by the growth.
    control->Grow = GetParam().grow;
    shown.container->update(QRect(20, 20, 30, 30));
    shown.Settle();
    EXPECT_EQ(paintEvents.Count, GetParam().requeued ? 2 : 1);
    // Either way the grown rectangle is composed exactly once.
    ASSERT_EQ(composed.size(), 1u);
    EXPECT_EQ(composed[0], (TDIBRect{20, 20, 50, 50 + GetParam().grow}));
    // A request left pending here would bring on further paints and keep the container from going
    // idle.
    EXPECT_FALSE(shown.container->RepaintPending());
}

// The values 2 and 3 lie on either side of the limit. 0 is the plain case and 20 a growth far
// beyond it.
INSTANTIATE_TEST_SUITE_P(Grow, ContainerGrowTest,
                         ::testing::Values(GrowCase{0, false}, GrowCase{1, false},
                                           GrowCase{2, false}, GrowCase{3, true},
                                           GrowCase{20, true}));

// Blending over a pixel that was not first reset to the background would add up: red goes from 128
// to about 192 on the second pass. Inside the rectangle the background is restored before each
// blend, so column 24 stays the same. Column 25 is not restored and must not be blended either.
TEST(DIBContainer, PartialRepaintNeverBlendsPixelsOutsideTheDirtyRectangle)
{
    TDIBContainer container(nullptr);
    container.SetBounds(0, 0, 60, 20);
    container.SetColor(clBlack);
    AddBlock(&container, 20, 0, 20, 20, clRed, 128);
    container.grab();
    const uint32_t before = BufferPixel(container.BackBuffer(), 25, 5);
    // Repaint up to column 24: column 25 lies just outside.
    for (int i = 0; i < 3; ++i)
        container.grab(QRect(0, 0, 25, 20));
    EXPECT_EQ(BufferPixel(container.BackBuffer(), 25, 5), before);
    EXPECT_EQ(BufferPixel(container.BackBuffer(), 24, 5), before);
}

// The buffer's rows lie bottom-up; the screen shows them top-down, every
// pixel as the buffer holds it, for the whole container and for a repaint
// of a rectangle away from its corner.
TEST(DIBContainer, ScreenShowsTheBufferRowForRow)
{
    TDIBContainer container(nullptr);
    container.SetBounds(0, 0, 61, 37);
    container.SetColor(clNavy);
    AddBlock(&container, 3, 2, 9, 5, clRed);
    AddBlock(&container, 40, 25, 15, 9, clLime, 128);
    AddBlock(&container, 20, 30, 30, 7, clYellow);
    const std::pair<const char*, QRect> cases[] = {
        {"whole", QRect(0, 0, 61, 37)},
        {"rectangle", QRect(7, 4, 40, 29)},
    };
    for (const auto& [what, area] : cases) {
        // The grabbed image starts at the corner of the area, so its pixel 0,0 is the buffer's
        // pixel at the area's left and top. The buffer is read with that offset.
        const QImage screen = container.grab(area).toImage();
        // The pixels only correspond if both have the same size, so the loop must not run
        // otherwise.
        ASSERT_EQ(screen.size(), area.size()) << what;
        // Counting gives one failure with a total instead of up to 2257 separate ones for the
        // whole container of 61 by 37.
        int differing = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                if ((screen.pixel(x, y) & 0xFFFFFF) !=
                    BufferPixel(container.BackBuffer(), area.left() + x, area.top() + y))
                    ++differing;
        EXPECT_EQ(differing, 0) << what;
    }
    // The blocks lie where they were put, not mirrored.
    EXPECT_EQ(ScreenPixel(container, 4, 3), Rgb(clRed));
    EXPECT_EQ(ScreenPixel(container, 25, 33), Rgb(clYellow));
}

// The buffer must have its new size as soon as the bounds are set. Nothing is grabbed in between,
// so it cannot wait for the next paint.
TEST(DIBContainer, BufferFollowsTheContainersSize)
{
    TDIBContainer container(nullptr);
    container.SetBounds(0, 0, 70, 30);
    EXPECT_EQ(container.BackBuffer().Width(), 70);
    EXPECT_EQ(container.BackBuffer().Height(), 30);
    container.SetBounds(0, 0, 90, 45);
    EXPECT_EQ(container.BackBuffer().Width(), 90);
    EXPECT_EQ(container.BackBuffer().Height(), 45);
}

// --- background picture

// A picture of Width x Height in fill colour with a marker pixel.
void AddPicture(TDIBImageList& list, int width, int height, TColor fill, int markX, int markY,
                TColor mark)
{
    // The picture is appended, so its index in the list is the number of pictures added before it.
    TMemoryDIB& dib = list.DIBImages().Add().DIB();
    dib.SetSize(static_cast<uint16_t>(width), static_cast<uint16_t>(height));
    dib.Fill(fill);
    dib.FillRect(mark, markX, markY, 1, 1);
}

// Tiles of 100 by 50 start at columns 0, 100 and 200 and at rows 0, 50 and 100. In a container of
// 250 by 120 the last column of tiles is cut to 50 pixels and the last row to 20. The marker in
// each tile's corner shows where it starts.
TEST(DIBImageContainer, TilesFromTheCornerAndCutsTheLastRowAndColumn)
{
    TDIBImageList list;
    AddPicture(list, 100, 50, clLime, 0, 0, clRed);
    TDIBImageContainer container(nullptr);
    container.SetBounds(0, 0, 250, 120);
    container.SetDIBImageList(&list);
    container.SetImageIndex(0);
    container.SetTileMethod(TTileMethod::tmTile);
    container.grab();
    const TWinDIB& buffer = container.BackBuffer();
    for (int y : {0, 50, 100})
        for (int x : {0, 100, 200})
            EXPECT_EQ(BufferPixel(buffer, x, y), 0xFF0000u) << x << "," << y;
    EXPECT_EQ(BufferPixel(buffer, 249, 119), 0x00FF00u);
    EXPECT_EQ(BufferPixel(buffer, 150, 75), 0x00FF00u);
}

// The picture's left edge falls at (250 - 300) / 2 = -25 and its top at (120 - 200) / 2 = -40. The
// marker at 150,100 therefore appears at 125,60, and the container's corner shows the inside of
// the picture, not the white colour.
TEST(DIBImageContainer, CentresALargerPictureOnTheContainersCentre)
{
    TDIBImageList list;
    AddPicture(list, 300, 200, clLime, 150, 100, clRed);
    TDIBImageContainer container(nullptr);
    container.SetBounds(0, 0, 250, 120);
    container.SetColor(clWhite);
    container.SetDIBImageList(&list);
    container.SetImageIndex(0);
    container.grab();
    EXPECT_EQ(BufferPixel(container.BackBuffer(), 125, 60), 0xFF0000u);
    EXPECT_EQ(BufferPixel(container.BackBuffer(), 0, 0), 0x00FF00u);
}

// The picture starts at (40 - 10) / 2 = 15 and (30 - 10) / 2 = 10, where its corner marker must
// appear. One pixel to the left the container's own colour is still visible.
TEST(DIBImageContainer, CentresASmallerPictureOverTheColour)
{
    TDIBImageList list;
    AddPicture(list, 10, 10, clLime, 0, 0, clRed);
    TDIBImageContainer container(nullptr);
    container.SetBounds(0, 0, 40, 30);
    container.SetColor(clWhite);
    container.SetDIBImageList(&list);
    container.SetImageIndex(0);
    container.grab();
    EXPECT_EQ(BufferPixel(container.BackBuffer(), 15, 10), 0xFF0000u);
    EXPECT_EQ(BufferPixel(container.BackBuffer(), 16, 11), 0x00FF00u);
    EXPECT_EQ(BufferPixel(container.BackBuffer(), 14, 10), 0xFFFFFFu);
}

// The list is empty, so index 3 points at nothing. The paint must fall back to the plain colour
// and not fail on the index.
TEST(DIBImageContainer, WithoutAPictureItIsAPlainContainer)
{
    TDIBImageList list;
    TDIBImageContainer container(nullptr);
    container.SetBounds(0, 0, 20, 20);
    container.SetColor(clBlue);
    container.SetDIBImageList(&list);
    container.SetImageIndex(3);
    container.grab();
    EXPECT_EQ(BufferPixel(container.BackBuffer(), 10, 10), 0x0000FFu);
}

struct DeleteCase {
    // Indices into the list: the picture on show, the one deleted, and what the container should
    // hold afterwards, with -1 for no picture.
    int shown, deleted, expected;
};

class ImageContainerDeleteTest : public ::testing::TestWithParam<DeleteCase> {};

// The index has to follow the picture as the list closes up. Showing 5 and deleting 2 gives 4,
// deleting a later picture changes nothing, and deleting the shown one gives -1 instead of sliding
// on to its neighbour.
TEST_P(ImageContainerDeleteTest, DeletingAPictureKeepsShowingTheSameOne)
{
    TDIBImageList list;
    for (int i = 0; i < 6; ++i)
        AddPicture(list, 4, 4, static_cast<TColor>(i * 30), 0, 0, static_cast<TColor>(i * 30));
    TDIBImageContainer container(nullptr);
    container.SetDIBImageList(&list);
    container.SetImageIndex(GetParam().shown);
    list.DIBImages().Delete(GetParam().deleted);
    EXPECT_EQ(container.ImageIndex(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Deletes, ImageContainerDeleteTest,
                         ::testing::Values(DeleteCase{5, 2, 4}, DeleteCase{5, 5, -1},
                                           DeleteCase{2, 5, 2}, DeleteCase{0, 0, -1}));

// --- keyboard order

struct TTabbedForm {
    TShownContainer shown{200, 100};
    std::vector<TBlockDIBControl*> controls;
    QLineEdit* inside = nullptr;  // a windowed child of the container
    QLineEdit* outside = nullptr; // the next control of the form

    // Builds three DIB controls with tab orders 0 to 2, the optional field inside the container,
    // and a field after the container. The window is shown last, so all of them exist when it is
    // activated.
    explicit TTabbedForm(bool withWindowedChild)
    {
        for (int i = 0; i < 3; ++i) {
            TBlockDIBControl* control = AddBlock(shown.container, 10 + i * 40, 10, 30, 30, clRed);
            control->setObjectName(QString("dib%1").arg(i));
            control->SetDIBTabOrder(i);
            controls.push_back(control);
        }
        if (withWindowedChild) {
            inside = new QLineEdit(shown.container);
            inside->setGeometry(10, 60, 60, 20);
        }
        // The container ends at row 90 and leaves the strip below it to the outside field.
        shown.container->SetBounds(0, 0, 200, 90);
        outside = new QLineEdit(&shown.window);
        outside->setGeometry(0, 90, 60, 10);
        shown.Show();
    }

    QWidget* Active() const { return shown.container->ActiveDIBControl(); }
    // The focus comes to the container by Tab (the window's activation gave
    // it the focus without a control).
    void TabIn()
    {
        // A widget that already has the focus gets no new focus event from setFocus, so the focus
        // is given up first. The container then sees a real arrival by Tab and can choose its
        // first control.
        shown.container->clearFocus();
        shown.container->setFocus(Qt::TabFocusReason);
        shown.Settle();
    }
    void Tab(bool back = false)
    {
        // The key goes to whichever widget has the focus, as a real one would, since that may be a
        // field and not the container. Shift+Tab reaches widgets as the separate key Backtab.
        QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        shown.Settle();
    }
};

// The DIB controls never hold the window system's focus. The container keeps it and passes an
// active mark from one to the next. Only the windowed child takes the real focus, and the
// container then reports that child as its active control.
TEST(DIBContainerTabs, TabWalksTheDIBControlsThenTheFirstWindowedChild)
{
    TTabbedForm form(true);
    form.TabIn();
    EXPECT_EQ(form.Active(), form.controls[0]);
    EXPECT_TRUE(form.controls[0]->Focused());
    form.Tab();
    EXPECT_EQ(form.Active(), form.controls[1]);
    EXPECT_FALSE(form.controls[0]->Focused());
    EXPECT_TRUE(form.controls[1]->Focused());
    form.Tab();
    EXPECT_EQ(form.Active(), form.controls[2]);
    form.Tab();
    EXPECT_EQ(QApplication::focusWidget(), form.inside);
    EXPECT_EQ(form.Active(), form.inside);
    EXPECT_FALSE(form.controls[2]->Focused());
    // Shift+Tab from the windowed child comes back to the last DIB control.
    form.Tab(true);
    EXPECT_EQ(form.Active(), form.controls[2]);
    // Coming back from the child needs both steps: the container regains the real focus and marks
    // its last control, not its first.
    EXPECT_EQ(QApplication::focusWidget(), form.shown.container);
}

// After the last DIB control there is nothing left inside to go to, so the key leaves the
// container. Its active control is then cleared, or keys could later go to a control without the
// focus.
TEST(DIBContainerTabs, WithoutWindowedChildTheFormsTabOrderMovesOn)
{
    TTabbedForm form(false);
    form.TabIn();
    form.Tab();
    form.Tab();
    EXPECT_EQ(form.Active(), form.controls[2]);
    form.Tab();
    EXPECT_EQ(QApplication::focusWidget(), form.outside);
    EXPECT_EQ(form.Active(), nullptr);
    EXPECT_FALSE(form.controls[2]->Focused());
}

// The middle control is disabled, and the walk has to pass over it in both directions, from 0 to 2
// and from 2 back to 0.
TEST(DIBContainerTabs, DisabledControlsAreSkipped)
{
    TTabbedForm form(false);
    form.controls[1]->setEnabled(false);
    form.TabIn();
    form.Tab();
    EXPECT_EQ(form.Active(), form.controls[2]);
    form.Tab(true);
    EXPECT_EQ(form.Active(), form.controls[0]);
}

// The tab order is a position in the container's list, so setting one shifts the others. The list
// goes from a to a, b, then c, a, b, then c, b once a is taken out, and ends as b alone.
TEST(DIBContainerTabs, TabIndexInsertsMovesAndRemoves)
{
    TDIBContainer container(nullptr);
    auto* a = new TBlockDIBControl(&container);
    auto* b = new TBlockDIBControl(&container);
    auto* c = new TBlockDIBControl(&container);
    EXPECT_TRUE(container.DIBTabList().empty());
    EXPECT_EQ(container.focusPolicy(), Qt::NoFocus) << "no tab stop without DIB tab list";
    a->SetDIBTabOrder(0);
    b->SetDIBTabOrder(7); // beyond the end: appended
    EXPECT_EQ(b->DIBTabOrder(), 1);
    // The stored value is corrected too. It holds the place really taken, 1, and not the 7 that
    // was asked for.
    EXPECT_EQ(b->StoredDIBTabOrder(), 1);
    c->SetDIBTabOrder(0); // inserted in front
    EXPECT_EQ(container.DIBTabList(), (std::vector<TCustomDIBControl*>{c, a, b}));
    // A negative order takes the control out of the list, and those behind it move up.
    a->SetDIBTabOrder(-1);
    EXPECT_EQ(container.DIBTabList(), (std::vector<TCustomDIBControl*>{c, b}));
    // The container accepts the focus by Tab as long as its list has an entry. Its focus policy
    // follows the list.
    EXPECT_NE(container.focusPolicy() & Qt::TabFocus, 0);
    // A dying control must take itself out, otherwise the list would keep a dangling pointer.
    delete c;
    EXPECT_EQ(container.DIBTabList(), (std::vector<TCustomDIBControl*>{b}));
}

// The stored orders are 5, -1, 0 and 2. Sorted they give 0, 2, 5, which are the controls at 2, 3
// and 0 and take slots 0, 1 and 2. The gaps close, and the control with -1 stays out.
TEST(DIBContainerTabs, RebuildPlacesStoredOrdersInAscendingSlots)
{
    TDIBContainer container(nullptr);
    // Loading has to begin before the controls are made. Otherwise each order would be applied at
    // once against a list that is not yet complete, and 5 would be cut down to the end of the
    // list.
    container.BeginLoading();
    std::vector<TBlockDIBControl*> controls;
    for (int stored : {5, -1, 0, 2}) {
        auto* control = new TBlockDIBControl(&container);
        control->BeginLoading();
        control->SetDIBTabOrder(stored);
        controls.push_back(control);
    }
    EXPECT_TRUE(container.DIBTabList().empty()) << "while loading only the value is stored";
    // The end of the container's loading is what builds the list from the stored values.
    container.Loaded();
    EXPECT_EQ(container.DIBTabList(),
              (std::vector<TCustomDIBControl*>{controls[2], controls[3], controls[0]}));
}

// --- keys

TEST(DIBContainerKeys, ActiveControlGetsTheContainersKeysByWhatItWants)
{
    struct Case {
        // A set of flags for the special keys the control asks for. Letters arrive without any
        // flag.
        TWantedKeys wanted;
        Qt::Key key;
        int expected; // virtual key the control sees, 0 for none
    };
    // The rows show that a letter arrives with or without flags, an arrow only with wkArrows, and
    // Return not with wkArrows but with wkAll. The expected numbers are virtual key codes: 37 is
    // left, 40 is down and 13 is Return.
    const Case cases[] = {
        {wkArrows, Qt::Key_A, 'A'},
        {wkArrows, Qt::Key_Left, 37},
        {0, Qt::Key_Left, 0},
        {0, Qt::Key_A, 'A'},
        {wkArrows, Qt::Key_Return, 0},
        {wkAll, Qt::Key_Return, 13},
        {wkTab | wkArrows, Qt::Key_Down, 40},
    };
    for (const Case& c : cases) {
        TShownContainer shown;
        TBlockDIBControl* control = AddBlock(shown.container, 0, 0, 20, 20, clRed);
        control->SetDIBTabOrder(0);
        control->WantedKeys = c.wanted;
        int seen = 0;
        int containerSeen = 0;
        control->OnKeyDown = [&seen](int& key, TShiftState) { seen = key; };
        shown.container->OnKeyDown = [&containerSeen](int& key, TShiftState) {
            containerSeen = key;
        };
        shown.Show();
        // Taken only after the window is shown, since the focus needs a window that can be active.
        control->TakeFocus();
        ASSERT_EQ(shown.container->ActiveDIBControl(), control);
        QTest::keyClick(shown.container, c.key);
        EXPECT_EQ(seen, c.expected) << "wanted " << int(c.wanted) << " key " << c.key;
        if (c.expected == 0) {
            EXPECT_NE(containerSeen, 0) << "an unwanted key stays with the container";
        }
    }
}

// A key reaches a DIB control only once the player put the focus on it,
// by a click or by Tab; a window that comes to the front gives the
// container the focus but hands none of its controls the keys.
TEST(DIBContainerKeys, KeysReachAControlOnlyWhereThePlayerPutTheFocus)
{
    struct Case {
        const char* focus;
        // What the player does to move the focus, run once the window is shown. The first case
        // does nothing and leaves only the window's own activation.
        std::function<void(QLineEdit& before, TBlockDIBControl& control)> put;
        bool reaches;
    };
    const Case cases[] = {
        {"the window comes to the front", [](QLineEdit&, TBlockDIBControl&) {}, false},
        {"a click on the control",
         [](QLineEdit&, TBlockDIBControl& control) {
             QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
         },
         true},
        {"Tab from the field before",
         [](QLineEdit& before, TBlockDIBControl&) {
             before.setFocus(Qt::MouseFocusReason);
             QTest::keyClick(&before, Qt::Key_Tab);
         },
         true},
    };
    for (const Case& c : cases) {
        TShownContainer shown;
        TBlockDIBControl* control = AddBlock(shown.container, 0, 0, 20, 20, clRed);
        control->SetDIBTabOrder(0);
        auto* before = new QLineEdit(&shown.window);
        before->setGeometry(0, 80, 60, 20);
        int seen = 0;
        control->OnKeyDown = [&seen](int& key, TShiftState) { seen = key; };
        shown.Show();
        c.put(*before, *control);
        shown.Settle();
        // The key below is sent to the focused widget, so there must be one.
        ASSERT_NE(QApplication::focusWidget(), nullptr) << c.focus;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        // Both sides are compared as booleans, so the same line demands that the key arrives in
        // one case and stays away in the other. The next line asks the same of the active control.
        EXPECT_EQ(seen == 'A', c.reaches) << c.focus;
        EXPECT_EQ(shown.container->ActiveDIBControl() == control, c.reaches) << c.focus;
    }
}

// Characters come in as typed, in lower case here, while the key-down event for the same key
// carries the virtual key 'A'.
TEST(DIBContainerKeys, TypedCharactersReachTheActiveControl)
{
    TShownContainer shown;
    TBlockDIBControl* control = AddBlock(shown.container, 0, 0, 20, 20, clRed);
    control->SetDIBTabOrder(0);
    std::string typed;
    control->OnKeyPress = [&typed](char& key) { typed += key; };
    shown.Show();
    control->TakeFocus();
    QTest::keyClicks(shown.container, "ab");
    EXPECT_EQ(typed, "ab");
}

TEST(DIBContainerKeys, AltAndTheAcceleratorClicksTheControl)
{
    TShownContainer shown;
    TBlockDIBControl* control = AddBlock(shown.container, 0, 0, 20, 20, clRed);
    // This control holds the focus, so the keys go through the container, while the one with the
    // accelerator has no tab order at all. An accelerator must work without the focus and without
    // a place in the tab list.
    TBlockDIBControl* other = AddBlock(shown.container, 30, 0, 20, 20, clRed);
    other->SetDIBTabOrder(0);
    control->Accelerator = 'G';
    int clicks = 0;
    control->OnClick = [&clicks] { ++clicks; };
    shown.Show();
    other->TakeFocus();
    QTest::keyClick(shown.container, Qt::Key_G);
    EXPECT_EQ(clicks, 0) << "without Alt the key is typed, not an accelerator";
    QTest::keyClick(shown.container, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
    control->setEnabled(false);
    // The count stays at 1 from the earlier click, so the same key no longer has an effect.
    QTest::keyClick(shown.container, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(clicks, 1) << "a disabled control is not clicked";
}

} // namespace

namespace {

// Each layout row becomes a child of the form under its name, and Bind finds it by that name and
// type. The pointers start as null so that a failed search is caught by the assertions before they
// are used.
TEST(DIBContainerLayout, LayoutRowsMakeContainersWithTheirBuffers)
{
    static constexpr TControlSpec kLayout[] = {
        {ckDIBContainer, "Board", "", 0, 0, 120, 80, nullptr, {}},
        {ckDIBImageContainer, "Motherboard", "", 0, 80, 60, 40, nullptr, {}},
    };
    QWidget form;
    BuildControls(form, kLayout);
    TDIBContainer* board = nullptr;
    TDIBImageContainer* motherboard = nullptr;
    Bind(board, form, "Board");
    Bind(motherboard, form, "Motherboard");
    ASSERT_NE(board, nullptr);
    ASSERT_NE(motherboard, nullptr);
    // The buffer has to match the size given in the row, 120 by 80, although no SetBounds is
    // called here.
    board->grab();
    EXPECT_EQ(board->BackBuffer().Width(), 120);
    EXPECT_EQ(board->BackBuffer().Height(), 80);
    // A DIB control made with the form as owner lands in the first container.
    auto* chip = new TBlockDIBControl(&form);
    // The form is no container itself and holds two of them. The control goes to Board, whose row
    // comes first, and not to Motherboard.
    EXPECT_EQ(chip->Container(), board);
}

} // namespace
