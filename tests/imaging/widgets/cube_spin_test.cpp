// The spinning cube: angles, options, the spin timer and its three looks
// painted offscreen.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "imaging/widgets/cube_spin.h"
#include "platform/colors.h"
#include "test_support.h"

namespace {

// The game's preview: dark grey, three degrees a step, no turn about y.
constexpr TColor kDarkGrey = 1513239;
// The three looks differ only in their options. This one has no cdoFaces, so hiding can only leave
// out edges and the background shows between the lines.
const TCubeDispOpts kWireframe{cdoErase, cdoHide, cdoDblBuf};
const TCubeDispOpts kGreyFaces{cdoErase, cdoHide, cdoDblBuf, cdoFaces};
// Adds shading and the cube's own colour to kGreyFaces, so the same points can be compared in both
// looks.
const TCubeDispOpts kShadedFaces{cdoErase, cdoHide, cdoDblBuf, cdoFaces, cdoShade, cdoColor};

// Red is in the low byte and blue in the high one, the reverse of Qt's QRgb. CubeRgb(84, 42, 168)
// is 84 + 10752 + 11010048 = 11020884, and kDarkGrey is 23 in each channel.
constexpr TColor CubeRgb(int r, int g, int b)
{
    return static_cast<TColor>(r | g << 8 | b << 16);
}

// Converts to TColor's byte order, so that the result can be compared with CubeRgb and the cl
// constants.
TColor CubeColourAt(const QImage& image, int x, int y)
{
    return ColorFromQRgb(image.pixel(x, y));
}

// Whether any pixel of the 3 x 3 block around (x, y) is black: a line's
// pixels may sit one off the ideal line.
bool BlackNear(const QImage& image, int x, int y)
{
    // The whole block has to lie inside the image, so the points passed in keep at least one pixel
    // from its border.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (CubeColourAt(image, x + dx, y + dy) == clBlack)
                return true;
    return false;
}

// form must stay declared before cube, because the cube's initialiser takes its address and
// members are built in order of declaration.
struct Preview {
    QWidget form;
    TCubeSpin* cube = new TCubeSpin(&form, "CubeSpin");

    // The pixel positions in the painting tests hold for this default size of 313 x 177, which
    // puts the cube's centre at (156, 88).
    Preview(int width = 313, int height = 177)
    {
        form.resize(400, 300);
        cube->SetBounds(0, 0, width, height);
        cube->SetColor(kDarkGrey);
        cube->SetSpinInc(3);
        cube->SetYSpinOn(false);
        form.show();
    }
    QImage Shot() { return cube->grab().toImage(); }
};

TEST(CubeSpin, StartsStillWithEveryOptionButAuto)
{
    QWidget form;
    TCubeSpin cube(&form);
    EXPECT_EQ(cube.XSpin(), 0);
    EXPECT_EQ(cube.YSpin(), 0);
    EXPECT_EQ(cube.ZSpin(), 0);
    EXPECT_EQ(cube.Options(),
              (TCubeDispOpts{cdoErase, cdoHide, cdoDblBuf, cdoFaces, cdoShade, cdoColor}));
    EXPECT_FALSE(cube.Continuous());
    EXPECT_EQ(cube.SpinTimer(), nullptr);
    EXPECT_EQ(cube.SpinInc(), 5);
    EXPECT_TRUE(cube.XSpinOn());
    EXPECT_FALSE(cube.YSpinOn());
    EXPECT_TRUE(cube.ZSpinOn());
}

// Written angles are brought into 0..359, negative ones included: 725 is two turns and 5, and -30
// becomes 330.
TEST(CubeSpin, AnglesWrapIntoAWholeTurnAndReportEachChange)
{
    QWidget form;
    TCubeSpin cube(&form);
    int spins = 0;
    cube.OnSpin = [&spins] { ++spins; };
    struct Case {
        int written, stored;
    };
    const Case cases[] = {{-30, 330}, {725, 5}, {360, 0}, {-360, 0}, {-1, 359}, {359, 359}};
    for (const Case& c : cases) {
        cube.SetXSpin(c.written);
        cube.SetYSpin(c.written);
        cube.SetZSpin(c.written);
        EXPECT_EQ(cube.XSpin(), c.stored) << c.written;
        EXPECT_EQ(cube.YSpin(), c.stored) << c.written;
        EXPECT_EQ(cube.ZSpin(), c.stored) << c.written;
    }
    // The last case left all three angles at 359, so setting 359 again changes nothing and must
    // not fire. The exact count up to here is left open; only what is added later matters.
    const int before = spins;
    EXPECT_GT(before, 0);
    cube.SetSpin(359, 359, 359);
    cube.SetXSpin(359);
    EXPECT_EQ(spins, before) << "the same angles again fire nothing";
    // One changed axis out of three makes one event.
    cube.SetSpin(359, 359, 10);
    EXPECT_EQ(spins, before + 1);
}

// Asking for faces adds cdoHide by itself. The second call shows that hiding does not stay behind
// once the faces are gone, since SetOptions replaces the whole set.
TEST(CubeSpin, FacesAlwaysComeWithHiding)
{
    QWidget form;
    TCubeSpin cube(&form);
    cube.SetOptions({cdoFaces});
    EXPECT_EQ(cube.Options(), (TCubeDispOpts{cdoHide, cdoFaces}));
    cube.SetOptions({cdoErase});
    EXPECT_EQ(cube.Options(), TCubeDispOpts{cdoErase});
}

// Calls the timer's handler by hand and never runs the event loop, so the number of steps is
// exact.
TEST(CubeSpin, SpinTimerStepsTheSwitchedOnAxes)
{
    Preview preview;
    TCubeSpin& cube = *preview.cube;
    cube.SetZSpinOn(false);
    // Set before OnSpin is attached, so the count below covers the steps alone.
    cube.SetSpin(359, 10, 20);
    int spins = 0;
    cube.OnSpin = [&spins] { ++spins; };

    cube.SpinStep();
    EXPECT_EQ(cube.XSpin(), 359) << "no step while not continuous";

    cube.SetContinuous(true);
    // The timer exists only while the cube spins continuously. The pointer must not be used after
    // SetContinuous(false), which takes the timer away.
    TTimer* timer = cube.SpinTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Interval(), 1);
    EXPECT_TRUE(timer->Enabled());
    ASSERT_TRUE(timer->OnTimer);
    timer->OnTimer();
    EXPECT_EQ(cube.XSpin(), 2) << "359 + 3 wraps to 2";
    EXPECT_EQ(cube.YSpin(), 10);
    EXPECT_EQ(cube.ZSpin(), 20);
    timer->OnTimer();
    EXPECT_EQ(cube.XSpin(), 5);
    // Two steps, two events: a step reports once however many axes it turns.
    EXPECT_EQ(spins, 2);

    cube.SetZSpinOn(true);
    cube.SetYSpinOn(true);
    // A negative increment turns backwards and wraps as well: x goes from 5 to 355, y from 10 to
    // 0, z from 20 to 10.
    cube.SetSpinInc(-10);
    timer->OnTimer();
    EXPECT_EQ(cube.XSpin(), 355);
    EXPECT_EQ(cube.YSpin(), 0);
    EXPECT_EQ(cube.ZSpin(), 10);

    cube.SetContinuous(false);
    EXPECT_EQ(cube.SpinTimer(), nullptr);
    cube.SpinStep();
    EXPECT_EQ(cube.XSpin(), 355);
}

TEST(CubeSpin, ContinuousSpinRunsOnTheEventLoop)
{
    Preview preview;
    TCubeSpin& cube = *preview.cube;
    cube.SetContinuous(true);
    // How many steps have run by the time the condition is seen is not fixed, so the test asks for
    // at least three of them.
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return cube.XSpin() >= 9; }));
    // Holds after any number of steps, even past a whole turn, because 360 is a multiple of 3 too.
    EXPECT_EQ(cube.XSpin() % 3, 0);
    EXPECT_EQ(cube.YSpin(), 0);
    cube.SetContinuous(false);
}

// The three looks of the game's preview at x 30, z 30 (y stays 0). The
// farthest corner is 0; the visible faces are (4,5,6,7), (1,2,6,5) and
// (2,3,7,6), their middles at (156,66), (134,120) and (194,107).
TEST(CubeSpin, WireframeLeavesOutTheEdgesOfTheFarthestCorner)
{
    Preview preview;
    preview.cube->SetOptions(kWireframe);
    preview.cube->SetSpin(30, 0, 30);
    const QImage shot = preview.Shot();
    EXPECT_EQ(CubeColourAt(shot, 0, 0), kDarkGrey);
    // The middle of a visible face keeps the background colour, which shows that nothing was
    // filled.
    EXPECT_EQ(CubeColourAt(shot, 156, 66), kDarkGrey) << "edges only";
    EXPECT_TRUE(BlackNear(shot, 96, 100)) << "edge 5-1";
    EXPECT_TRUE(BlackNear(shot, 216, 70)) << "edge 7-3";
    EXPECT_TRUE(BlackNear(shot, 118, 47)) << "edge 4-5";
    EXPECT_FALSE(BlackNear(shot, 178, 77)) << "edge 3-0 touches the hidden corner";
}

TEST(CubeSpin, FacesInGreyAndInShadedColour)
{
    struct Case {
        TCubeDispOpts options;
        const char* name;
        TColor front, bottom, right;
    };
    // The grey look gives each face its own brightness. The shaded look keeps the channels at
    // about 2:1:4 and only darkens them from face to face.
    const Case cases[] = {
        {kGreyFaces, "grey", CubeRgb(86, 86, 86), CubeRgb(102, 102, 102), CubeRgb(183, 183, 183)},
        {kShadedFaces, "shaded", CubeRgb(84, 42, 168), CubeRgb(56, 28, 113), CubeRgb(45, 22, 90)},
    };
    for (const Case& c : cases) {
        Preview preview;
        preview.cube->SetOptions(c.options);
        preview.cube->SetSpin(30, 0, 30);
        const QImage shot = preview.Shot();
        EXPECT_EQ(CubeColourAt(shot, 0, 0), kDarkGrey) << c.name;
        EXPECT_EQ(CubeColourAt(shot, 156, 66), c.front) << c.name;
        EXPECT_EQ(CubeColourAt(shot, 134, 120), c.bottom) << c.name;
        EXPECT_EQ(CubeColourAt(shot, 194, 107), c.right) << c.name;
        EXPECT_TRUE(BlackNear(shot, 96, 100)) << c.name << ": faces are outlined";
        // The point where the hidden edge 3-0 would run lies on the front face, so it must have
        // that face's plain colour.
        EXPECT_EQ(CubeColourAt(shot, 178, 77), c.front)
            << c.name << ": no hidden edge over the face";
    }
}

TEST(CubeSpin, WithoutEraseEarlierFramesStayUnderTheNewOne)
{
    for (bool buffered : {true, false}) {
        for (bool erase : {true, false}) {
            Preview preview;
            TCubeDispOpts options{cdoHide};
            // With returns a new set and leaves the old one alone, so the result has to be
            // assigned.
            if (buffered)
                options = options.With(cdoDblBuf);
            if (erase)
                options = options.With(cdoErase);
            preview.cube->SetOptions(options);
            preview.cube->SetSpin(30, 0, 30);
            // Taking this shot also paints the first position. Without it there would be no
            // earlier frame to remain under the second.
            ASSERT_TRUE(BlackNear(preview.Shot(), 118, 47));
            preview.cube->SetSpin(60, 0, 120);
            const QImage shot = preview.Shot();
            EXPECT_TRUE(BlackNear(shot, 96, 100)) << "the new frame's edge 6-2";
            // The old edge must survive exactly when erasing is off, and the double buffer must
            // make no difference to that.
            EXPECT_EQ(BlackNear(shot, 118, 47), !erase)
                << "the earlier frame's edge 4-5, buffered " << buffered << " erase " << erase;
        }
    }
}

TEST(CubeSpin, PerspectiveWithoutHidingDrawsAllTwelveEdges)
{
    Preview preview;
    preview.cube->SetOptions({cdoErase});
    preview.cube->SetSpin(0, 0, 0);
    const QImage shot = preview.Shot();
    // The back square (corners 0..3) is drawn too, shrunk toward the middle:
    // corner 0 at (117,49) and 4 at (107,39) by the perspective.
    EXPECT_TRUE(BlackNear(shot, 117, 49 + 40)) << "back edge 0-1";
    // At angle 0 the vertical edges run straight down from their upper corners. Going 40 down
    // lands near the middle: the front corners are 49 from the centre and the back ones 39.
    EXPECT_TRUE(BlackNear(shot, 107, 39 + 40)) << "front edge 4-5";
    // The midpoint of (117, 49) and (107, 39), on the edge that joins the two squares.
    EXPECT_TRUE(BlackNear(shot, 112, 44)) << "edge 4-0 between them";
}

TEST(CubeSpin, ClientAreasBelowFourPixelsShowOnlyTheBackground)
{
    // Runs up to 4 because that is the first side with a cube: 3 / 4 is 0 and 4 / 4 is 1 in
    // integer division. At 4 only the size is checked, not the pixels.
    for (int side = 0; side <= 4; ++side) {
        for (const TCubeDispOpts& look :
             {kWireframe, kShadedFaces, TCubeDispOpts{cdoFaces, cdoShade}, TCubeDispOpts{}}) {
            Preview preview(side, side);
            preview.cube->SetOptions(look);
            preview.cube->SetSpin(30, 40, 50);
            const QImage shot = preview.Shot();
            ASSERT_EQ(preview.cube->Geometry().Size(), side / 4) << side;
            if (side < 4) {
                for (int y = 0; y < shot.height(); ++y)
                    for (int x = 0; x < shot.width(); ++x)
                        EXPECT_EQ(CubeColourAt(shot, x, y), kDarkGrey)
                            << side << " at " << x << "," << y;
            }
        }
    }
    // Narrow but tall is just as small.
    Preview preview(3, 100);
    // The empty set has no cdoErase, yet the background must still be painted.
    preview.cube->SetOptions({});
    // The smaller side decides, so a height of 100 does not help a width of 3.
    EXPECT_EQ(preview.cube->Geometry().Size(), 0);
    EXPECT_EQ(CubeColourAt(preview.Shot(), 1, 50), kDarkGrey);
}

TEST(CubeSpin, ResizingRefitsTheCube)
{
    Preview preview(100, 100);
    EXPECT_EQ(preview.cube->Geometry().Size(), 25);
    preview.cube->SetBounds(0, 0, 313, 177);
    // 177 / 4 gives 44 and the centre is half of each side, rounded down. The distance of 352 is 8
    // times the size, so it has to be worked out again with each new size.
    EXPECT_EQ(preview.cube->Geometry().Size(), 44);
    EXPECT_EQ(preview.cube->Geometry().Centre(), (TCubePoint{156, 88}));
    EXPECT_EQ(preview.cube->Geometry().Distance(), 352);
    EXPECT_EQ(preview.Shot().size(), QSize(313, 177));
}

} // namespace
