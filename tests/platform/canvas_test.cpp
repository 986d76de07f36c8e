/*
 * Checks the pixels, measurements, clipping, locking and events of TCanvas by drawing on small
 * surfaces and reading them back. Shape, fill and copy tests mostly start from a background whose
 * colour can be computed for any position, so an untouched pixel is recognised by comparing it
 * with that formula. The pen mode tests run a shared list of shapes and take the pixels to expect
 * from a mask of the same shape drawn in black on white. Text tests look for ink on a white board
 * and compare it with the canvas's own text measurements instead of fixed sizes. The last tests
 * put a canvas on a plain image and on a widget, then cover locks and change events.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "platform/bitmap.h"
#include "test_support.h"

namespace {

// A 40 x 40 32-bit bitmap with a different colour in every pixel, so a
// combined pixel never matches by chance.
class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() : bitmap(40, 40, pf32bit)
    {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                bitmap.SetPixelColor(x, y, Background(x, y));
    }
    // Builds a colour as 0xBBGGRR: red is x * 6 and green y * 6, both at most 234, so neither
    // spills into the next byte and together they identify the pixel. Pixel (10, 8) has red 0x3C,
    // green 0x30 and blue 130 + 56 = 0xBA, which gives 0xBA303C.
    static TColor Background(int x, int y)
    {
        return static_cast<TColor>((x * 6) | ((y * 6) << 8) | (((x * 13 + y * 7) & 0xFF) << 16));
    }
    TCanvas& canvas() { return bitmap.Canvas(); }
    TColor At(int x, int y) { return canvas().Pixels[x][y]; }

    TBitmap bitmap;
};

using Shape = std::function<void(TCanvas&)>;

// A shape for the pen mode tests. The draw function sets the geometry, and for the wide line the
// pen width; colours and pen mode are left to the caller, so the same shape can be drawn both on a
// target and into a coverage mask.
struct ShapeCase {
    const char* name;
    Shape draw;
};

// Builds the list on the first call and hands out the same one afterwards. The coordinates stay
// within the 40 x 40 bitmaps, and each shape has to cover more than 20 pixels for the not pen test
// to pass.
const std::vector<ShapeCase>& Shapes()
{
    static const std::vector<ShapeCase> shapes = {
        {"rectangle", [](TCanvas& c) { c.Rectangle(5, 6, 30, 25); }},
        {"ellipse", [](TCanvas& c) { c.Ellipse(3, 4, 33, 30); }},
        {"round rect", [](TCanvas& c) { c.RoundRect(2, 2, 35, 30, 10, 8); }},
        {"polygon",
         [](TCanvas& c) {
             const TPoint points[] = {{5, 5}, {35, 10}, {20, 35}};
             c.Polygon(points);
         }},
        {"pie", [](TCanvas& c) { c.Pie(4, 4, 36, 36, 36, 20, 20, 4); }},
        {"line",
         [](TCanvas& c) {
             c.MoveTo(2, 3);
             c.LineTo(37, 30);
         }},
        {"wide line",
         [](TCanvas& c) {
             // The width stays at 4 on the canvas after the shape is drawn, so a caller that goes
             // on using the canvas has to reset it.
             c.Pen.Width = 4;
             c.MoveTo(5, 30);
             c.LineTo(30, 8);
         }},
    };
    return shapes;
}

// Which pixels a shape covers, drawn in copy mode on a white bitmap.
std::vector<bool> Coverage(const Shape& draw)
{
    TBitmap plain(40, 40, pf32bit);
    // Pen and brush are both black so that outline and inside count as covered alike.
    plain.Canvas().Pen.Color = clBlack;
    plain.Canvas().Brush.Color = clBlack;
    draw(plain.Canvas());
    std::vector<bool> covered;
    // Rows are the outer loop, so pixel (x, y) ends up at index y * 40 + x, which the callers rely
    // on.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            covered.push_back(plain.PixelColor(x, y) == clBlack);
    return covered;
}

} // namespace

// The rectangle (5, 5, 15, 12) covers columns 5 to 14 and rows 5 to 11. The pen takes the
// outermost ring of these, and the brush starts one pixel further in, at (6, 6).
TEST_F(CanvasTest, RectangleOutlinesWithThePenAndFillsWithTheBrush)
{
    canvas().Pen.Color = clRed;
    canvas().Brush.Color = clBlue;
    canvas().Rectangle(5, 5, 15, 12);
    EXPECT_EQ(At(5, 5), clRed);
    EXPECT_EQ(At(14, 11), clRed);
    EXPECT_EQ(At(14, 8), clRed);
    EXPECT_EQ(At(10, 11), clRed);
    EXPECT_EQ(At(10, 8), clBlue);
    EXPECT_EQ(At(6, 6), clBlue);
    EXPECT_EQ(At(15, 8), Background(15, 8)) << "the right edge is outside";
    EXPECT_EQ(At(10, 12), Background(10, 12)) << "the bottom edge is outside";
}

// With no pen the brush reaches the left and top edges, but the column and row where the right and
// bottom outline would have been stay untouched: the fill covers columns 5 to 13 and rows 5 to 10.
TEST_F(CanvasTest, RectangleWithoutPenFillsOnePixelLess)
{
    canvas().Pen.Style = psClear;
    canvas().Brush.Color = clBlue;
    canvas().Rectangle(5, 5, 15, 12);
    EXPECT_EQ(At(5, 5), clBlue);
    EXPECT_EQ(At(13, 10), clBlue);
    EXPECT_EQ(At(14, 8), Background(14, 8));
    EXPECT_EQ(At(8, 11), Background(8, 11));
}

TEST_F(CanvasTest, BrushClearLeavesTheInsideAlone)
{
    canvas().Pen.Color = clRed;
    canvas().Brush.Style = bsClear;
    canvas().Rectangle(5, 5, 15, 12);
    EXPECT_EQ(At(5, 7), clRed);
    EXPECT_EQ(At(10, 8), Background(10, 8));
}

// Both calls paint with the brush; the pen is not set here. FillRect on (2, 2, 6, 5) reaches
// columns 2 to 5 and rows 2 to 4, while FrameRect draws a ring one pixel wide and leaves its
// inside alone.
TEST_F(CanvasTest, FillAndFrameRectCoverTheRectangleWithoutItsRightAndBottomEdges)
{
    canvas().Brush.Color = clGreen;
    canvas().FillRect(Rect(2, 2, 6, 5));
    EXPECT_EQ(At(2, 2), clGreen);
    EXPECT_EQ(At(5, 4), clGreen);
    EXPECT_EQ(At(6, 4), Background(6, 4));
    EXPECT_EQ(At(5, 5), Background(5, 5));

    canvas().Brush.Color = clNavy;
    canvas().FrameRect(Rect(10, 10, 20, 16));
    EXPECT_EQ(At(10, 10), clNavy);
    EXPECT_EQ(At(19, 15), clNavy);
    EXPECT_EQ(At(15, 13), Background(15, 13));
    EXPECT_EQ(At(20, 15), Background(20, 15));
}

// The line covers x = 2 to 11 while the pen moves on to 12. A following LineTo would therefore
// begin with the pixel this one left out, so joined lines do not paint their shared point twice,
// which matters for the inverting pen modes.
TEST_F(CanvasTest, LineToLeavesOutItsLastPointAndMovesThePen)
{
    canvas().Pen.Color = clRed;
    canvas().MoveTo(2, 5);
    canvas().LineTo(12, 5);
    EXPECT_EQ(At(2, 5), clRed);
    EXPECT_EQ(At(11, 5), clRed);
    EXPECT_EQ(At(12, 5), Background(12, 5));
    EXPECT_EQ(canvas().PenPos(), Point(12, 5));
}

// Lines along the axes and plain rectangles are filled rather than stroked;
// every pixel must match what Qt's stroke of the same shape gives, also
// pointing backwards, one pixel short, outside the surface and clipped.
TEST_F(CanvasTest, AxisLinesAndPlainRectanglesMatchQtsStroke)
{
    // For a line (x2, y2) is the end point. For a rectangle it is the right and bottom edge, which
    // lie outside the shape.
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        bool rectangle;
        TBrushStyle brush;
    };
    const Case cases[] = {
        {"down", 5, 2, 5, 30, false, bsSolid},
        {"up", 5, 30, 5, 2, false, bsSolid},
        {"right", 2, 7, 33, 7, false, bsSolid},
        {"left", 33, 7, 2, 7, false, bsSolid},
        {"one pixel", 9, 9, 9, 10, false, bsSolid},
        {"one point", 9, 9, 9, 9, false, bsSolid},
        {"beyond the edges", -5, 20, 60, 20, false, bsSolid},
        {"slanted", 3, 3, 30, 20, false, bsSolid},
        {"filled", 4, 5, 31, 36, true, bsSolid},
        {"hollow", 4, 5, 31, 36, true, bsClear},
        {"two by two", 8, 8, 10, 10, true, bsSolid},
        {"one wide", 8, 8, 9, 20, true, bsSolid},
        {"reversed", 31, 36, 4, 5, true, bsSolid},
        {"beyond the surface", -6, -4, 50, 45, true, bsSolid},
        {"hatched", 4, 5, 31, 36, true, bsCross},
    };
    for (const bool clipped : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (clipped ? ", clipped" : ""));
            TBitmap drawn(40, 40, pf32bit);
            QImage expected(40, 40, QImage::Format_RGB32);
            expected.fill(Qt::white);
            {
                // The inner block destroys the painter, and so finishes its drawing, before the
                // image is compared below.
                QPainter painter(&expected);
                if (clipped)
                    painter.setClipRect(10, 0, 12, 40);
                QPen pen(QColor(255, 0, 0));
                // Width 0 is Qt's cosmetic pen, one pixel wide under any transformation.
                pen.setWidth(0);
                // A flat cap leaves out the end point, as LineTo does.
                pen.setCapStyle(Qt::FlatCap);
                painter.setPen(pen);
                painter.setBrush(c.brush == bsSolid   ? QBrush(QColor(0, 0, 255))
                                 : c.brush == bsCross ? QBrush(QColor(0, 0, 255), Qt::CrossPattern)
                                                      : QBrush(Qt::NoBrush));
                // Qt's one-pixel outline makes a rectangle cover one pixel more than its width and
                // height, so one is taken off each. For "filled" the width is 31 - 4 - 1 = 26 and
                // the outline runs from column 4 to column 30.
                if (c.rectangle)
                    painter.drawRect(QRect(c.x1, c.y1, c.x2 - c.x1 - 1, c.y2 - c.y1 - 1));
                else
                    painter.drawLine(c.x1, c.y1, c.x2, c.y2);
            }
            TCanvas& canvas = drawn.Canvas();
            canvas.Brush.Color = clWhite;
            // The white fill comes before the clip is set, so that it reaches the whole surface.
            canvas.FillRect(Rect(0, 0, 40, 40));
            // The same band as the painter's clip: Qt takes a width of 12, Rect takes the right
            // edge 10 + 12 = 22.
            if (clipped)
                canvas.SetClipRect(Rect(10, 0, 22, 40));
            canvas.Pen.Color = clRed;
            canvas.Brush.Color = clBlue;
            canvas.Brush.Style = c.brush;
            if (c.rectangle) {
                canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
            } else {
                canvas.MoveTo(c.x1, c.y1);
                canvas.LineTo(c.x2, c.y2);
            }
            // Mismatches are counted, so a wrong case gives one failure with its size instead of
            // one for each pixel.
            int differing = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    differing += ToQColor(drawn.PixelColor(x, y)).rgb() != expected.pixel(x, y);
            EXPECT_EQ(differing, 0);
        }
    }
}

// The outline and the fill of a shape must not overlap. A pixel that both of them inverted would
// be back at its old colour and fail against the mask, which says it is covered.
TEST_F(CanvasTest, NotPenInvertsEveryCoveredPixelExactlyOnce)
{
    for (const ShapeCase& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        TBitmap target;
        // Each shape starts from a fresh copy of the background, so the drawings do not add up.
        target.Assign(bitmap);
        target.Canvas().Pen.Mode = pmNot;
        shape.draw(target.Canvas());
        const std::vector<bool> covered = Coverage(shape.draw);
        int inverted = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const TColor was = Background(x, y);
                // The mask drops the top byte that the complement sets. For example 0xBA303C
                // becomes 0x45CFC3.
                const TColor expected = covered[y * 40 + x] ? (~was & 0xFFFFFF) : was;
                ASSERT_EQ(target.PixelColor(x, y), expected) << x << "," << y;
                inverted += covered[y * 40 + x];
            }
        // A shape that drew nothing would match its empty mask everywhere, so a minimum number of
        // covered pixels is required.
        EXPECT_GT(inverted, 20);
    }
}

// Pen and brush share one colour, so a covered pixel has the same expected value on the outline
// and inside. Background 0xBA303C xor 0x5A3C0F gives 0xE00C33, and a second xor with the same
// colour gives 0xBA303C again.
TEST_F(CanvasTest, XorPenCombinesWithThePenColourAndTwiceRestores)
{
    for (const ShapeCase& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        TBitmap target;
        target.Assign(bitmap);
        TCanvas& c = target.Canvas();
        c.Pen.Mode = pmXor;
        c.Pen.Color = 0x5A3C0F;
        c.Brush.Color = 0x5A3C0F;
        shape.draw(c);
        const std::vector<bool> covered = Coverage(shape.draw);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const TColor was = Background(x, y);
                ASSERT_EQ(target.PixelColor(x, y), covered[y * 40 + x] ? was ^ 0x5A3C0F : was);
            }
        // The wide line has left the width at 4; this puts the pen back to one pixel before the
        // shape is drawn again.
        c.Pen.Width = 1;
        shape.draw(c);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(target.PixelColor(x, y), Background(x, y)) << x << "," << y;
    }
}

TEST_F(CanvasTest, NotXorPenInvertsTheXor)
{
    canvas().Pen.Mode = pmNotXor;
    canvas().Pen.Color = 0x0F0F0F;
    canvas().MoveTo(0, 3);
    canvas().LineTo(10, 3);
    // The background at (4, 3) is 0x491218. Xor with the pen gives 0x461D17, and its complement
    // within 24 bits is 0xB9E2E8.
    EXPECT_EQ(At(4, 3), ~(Background(4, 3) ^ 0x0F0F0F) & 0xFFFFFF);
}

// The brush in Rectangle and the other shapes follows the pen mode, but FillRect has to store its
// colour as it is, even while an inverting mode is set.
TEST_F(CanvasTest, FillRectIgnoresThePenMode)
{
    canvas().Pen.Mode = pmXor;
    canvas().Brush.Color = clRed;
    canvas().FillRect(Rect(0, 0, 4, 4));
    EXPECT_EQ(At(2, 2), clRed);
}

// At the outline points checked here, the inverted pixels have an even x + y: (4, 4), (6, 4) and
// (19, 13) change while (5, 4) does not. The second call has to hit the same pixels, since
// inverting them again is what removes the frame.
TEST_F(CanvasTest, DrawFocusRectInvertsEveryOtherOutlinePixelAndTwiceRemovesIt)
{
    const TRect box = Rect(4, 4, 20, 14);
    canvas().DrawFocusRect(box);
    EXPECT_EQ(At(4, 4), ~Background(4, 4) & 0xFFFFFF);
    EXPECT_EQ(At(5, 4), Background(5, 4));
    EXPECT_EQ(At(6, 4), ~Background(6, 4) & 0xFFFFFF);
    EXPECT_EQ(At(19, 13), ~Background(19, 13) & 0xFFFFFF);
    EXPECT_EQ(At(10, 8), Background(10, 8));
    canvas().DrawFocusRect(box);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(At(x, y), Background(x, y));
}

// A width of 2 draws two rings, at columns 2 to 11 and rows 2 to 9, then at columns 3 to 10 and
// rows 3 to 8. The rectangle is changed in place to what is left inside them, which lets calls be
// stacked to build a bevel.
TEST_F(CanvasTest, Frame3DDrawsTheBevelAndShrinksTheRectangle)
{
    TRect box = Rect(2, 2, 12, 10);
    canvas().Frame3D(box, clWhite, clGray, 2);
    EXPECT_EQ(box, Rect(4, 4, 10, 8));
    EXPECT_EQ(At(2, 2), clWhite);  // top left
    EXPECT_EQ(At(10, 2), clWhite); // top row up to the last column
    EXPECT_EQ(At(11, 2), clGray);  // top right corner belongs to the shadow
    EXPECT_EQ(At(2, 9), clGray);   // bottom left corner too
    EXPECT_EQ(At(2, 8), clWhite);  // left column
    EXPECT_EQ(At(3, 3), clWhite);  // second ring
    EXPECT_EQ(At(10, 8), clGray);  // second ring's bottom right
    EXPECT_EQ(At(6, 6), Background(6, 6));
}

// clBtnFace names an entry of the system colours instead of holding red, green and blue itself.
// The bitmap must receive the resolved value, not the index.
TEST_F(CanvasTest, SystemColoursResolveWhenDrawing)
{
    canvas().Brush.Color = clBtnFace;
    canvas().FillRect(Rect(0, 0, 2, 2));
    EXPECT_EQ(At(1, 1), ColorToRGB(clBtnFace));
}

// The first index of Pixels is the column and the second the row. Both run from 0 to 39 here, so
// -1 and 40 are the nearest positions outside.
TEST_F(CanvasTest, PixelsReadAndWriteAndAnswerInvalidOutside)
{
    canvas().Pixels[3][7] = clYellow;
    EXPECT_EQ(At(3, 7), clYellow);
    EXPECT_EQ(bitmap.PixelColor(3, 7), clYellow);
    EXPECT_EQ(At(-1, 0), CLR_INVALID);
    EXPECT_EQ(At(0, 40), CLR_INVALID);
    // No check follows, so this line tests that the write returns normally.
    canvas().Pixels[40][0] = clRed; // outside: nothing happens
}

TEST_F(CanvasTest, ClippingHoldsForShapesFillsTextAndPixels)
{
    canvas().SetClipRect(Rect(10, 10, 20, 20));
    EXPECT_EQ(canvas().ClipRect(), Rect(10, 10, 20, 20));
    canvas().Brush.Color = clRed;
    canvas().FillRect(Rect(0, 0, 40, 40));
    canvas().Pen.Mode = pmNot;
    canvas().Rectangle(0, 0, 40, 40);
    canvas().Pixels[5][5] = clBlue;
    canvas().TextOut(0, 0, "Clipped text that is long");
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 10 && x < 20 && y >= 10 && y < 20;
            if (!inside) {
                // The clip is still set while At reads, so this also requires that clipping does
                // not affect reading.
                ASSERT_EQ(At(x, y), Background(x, y)) << x << "," << y;
            }
        }
    // Red is 0x0000FF and its complement 0xFFFF00. The not pen ignores the brush colour, which is
    // still red when Rectangle runs.
    EXPECT_EQ(At(15, 15), ~clRed & 0xFFFFFF) << "filled, then inverted by the not pen";

    QRegion twoBoxes = QRegion(0, 0, 4, 4) + QRegion(30, 30, 4, 4);
    // The new region replaces the earlier clip instead of narrowing it: (1, 1) lay outside the old
    // rectangle and is painted below.
    canvas().SetClipRegion(twoBoxes);
    canvas().Pen.Mode = pmCopy;
    canvas().FillRect(Rect(0, 0, 40, 40));
    EXPECT_EQ(At(1, 1), clRed);
    EXPECT_EQ(At(32, 32), clRed);
    // This pixel lies between the two boxes but inside their bounding rectangle, so it shows that
    // drawing follows the region itself. ClipRect answers just the bounds, whose far edge is 30 +
    // 4 = 34.
    EXPECT_EQ(At(8, 8), Background(8, 8));
    EXPECT_EQ(canvas().ClipRect(), Rect(0, 0, 34, 34));

    canvas().ResetClip();
    EXPECT_EQ(canvas().ClipRect(), Rect(0, 0, 40, 40));
    canvas().FillRect(Rect(0, 0, 40, 40));
    EXPECT_EQ(At(8, 8), clRed);
}

// The glyph is a green 2 x 2 square within a fuchsia border one pixel wide. With a clear brush the
// border leaves the target as it was; with a solid brush it takes the brush colour. Green is
// copied in both cases.
TEST_F(CanvasTest, BrushCopyLeavesTheTransparentColourOrPutsTheBrushThere)
{
    TBitmap glyph(4, 4, pf24bit);
    glyph.Canvas().Brush.Color = clFuchsia;
    glyph.Canvas().FillRect(Rect(0, 0, 4, 4));
    glyph.Canvas().Brush.Color = clGreen;
    glyph.Canvas().FillRect(Rect(1, 1, 3, 3));

    canvas().Brush.Style = bsClear;
    canvas().BrushCopy(Rect(10, 10, 14, 14), glyph, Rect(0, 0, 4, 4), clFuchsia);
    EXPECT_EQ(At(10, 10), Background(10, 10));
    // Glyph pixel (3, 2), on the right border.
    EXPECT_EQ(At(13, 12), Background(13, 12));
    EXPECT_EQ(At(11, 11), clGreen);
    EXPECT_EQ(At(12, 12), clGreen);

    canvas().Brush.Style = bsSolid;
    canvas().Brush.Color = clYellow;
    canvas().BrushCopy(Rect(20, 20, 24, 24), glyph, Rect(0, 0, 4, 4), clFuchsia);
    EXPECT_EQ(At(20, 20), clYellow);
    EXPECT_EQ(At(21, 21), clGreen);
}

TEST_F(CanvasTest, DrawOfATransparentBitmapSkipsItsBottomLeftColour)
{
    TBitmap sprite(3, 3, pf32bit);
    sprite.Canvas().Brush.Color = clLime;
    sprite.Canvas().FillRect(Rect(0, 0, 3, 3));
    // The centre becomes the one pixel that differs from the bottom left colour, so it is all that
    // the transparent drawing leaves behind.
    sprite.SetPixelColor(1, 1, clRed);
    canvas().Draw(5, 5, sprite);
    EXPECT_EQ(At(5, 5), clLime);

    sprite.Transparent = true;
    EXPECT_EQ(sprite.TransparentColor(), clLime);
    canvas().Draw(20, 20, sprite);
    EXPECT_EQ(At(20, 20), Background(20, 20));
    EXPECT_EQ(At(21, 21), clRed);
}

// Stretching 2 x 1 pixels to 8 x 2 turns each source pixel into a block 4 wide and 2 high, red in
// columns 0 to 3 and blue in 4 to 7, with no blended colours between them.
TEST_F(CanvasTest, StretchDrawAndCopyRectScaleByNearestPixels)
{
    TBitmap tiny(2, 1, pf24bit);
    tiny.SetPixelColor(0, 0, clRed);
    tiny.SetPixelColor(1, 0, clBlue);
    canvas().StretchDraw(Rect(0, 0, 8, 2), tiny);
    EXPECT_EQ(At(0, 0), clRed);
    EXPECT_EQ(At(3, 1), clRed);
    EXPECT_EQ(At(4, 0), clBlue);
    EXPECT_EQ(At(7, 1), clBlue);
    EXPECT_EQ(At(8, 0), Background(8, 0));

    TBitmap copy(10, 10, pf32bit);
    // The source is the stretched picture above: columns 2 to 5 hold red, red, blue, blue and land
    // in columns 0 to 3 at their own size. Column 4 lies outside the target and stays white.
    copy.Canvas().CopyRect(Rect(0, 0, 4, 1), canvas(), Rect(2, 0, 6, 1));
    EXPECT_EQ(copy.PixelColor(0, 0), clRed);
    EXPECT_EQ(copy.PixelColor(2, 0), clBlue);
    EXPECT_EQ(copy.PixelColor(4, 0), clWhite);
}

// The tile repeats every two pixels both ways, so (4, 4) shows pattern pixel (0, 0) and (5, 4)
// shows (1, 0).
TEST_F(CanvasTest, PatternBrushTilesItsBitmap)
{
    TBitmap pattern(2, 2, pf24bit);
    pattern.SetPixelColor(0, 0, clRed);
    pattern.SetPixelColor(1, 1, clRed);
    pattern.SetPixelColor(1, 0, clBlue);
    pattern.SetPixelColor(0, 1, clBlue);
    canvas().Brush.Bitmap = &pattern;
    canvas().FillRect(Rect(0, 0, 6, 6));
    EXPECT_EQ(At(0, 0), clRed);
    EXPECT_EQ(At(1, 0), clBlue);
    EXPECT_EQ(At(4, 4), clRed);
    EXPECT_EQ(At(5, 4), clBlue);
}

namespace {

// A white 200 x 60 bitmap for text.
struct TextBoard {
    // The clear brush keeps TextOut from filling the cell behind the letters, which would count as
    // ink if the brush were not white.
    TextBoard() : bitmap(200, 60, pf24bit) { canvas().Brush.Style = bsClear; }
    TCanvas& canvas() { return bitmap.Canvas(); }
    // Columns holding ink (not white) in the row band.
    int RightmostInk(int fromY = 0, int toY = 60)
    {
        int right = -1;
        for (int y = fromY; y < toY; ++y)
            for (int x = 0; x < 200; ++x)
                if (bitmap.PixelColor(x, y) != clWhite)
                    right = std::max(right, x);
        return right;
    }
    TBitmap bitmap;
};

} // namespace

TEST(CanvasText, TextWidthAndHeightFollowTheFont)
{
    TextBoard board;
    TCanvas& c = board.canvas();
    const int small = c.TextWidth("Widget");
    EXPECT_GT(small, 10);
    EXPECT_GT(c.TextHeight("Widget"), 8);
    c.Font.Size = 16;
    // Only more than one and a half times the width is asked for, as letter widths do not grow
    // exactly with the font size.
    EXPECT_GT(c.TextWidth("Widget"), small * 3 / 2);
    c.Font.Name = "Courier New";
    EXPECT_EQ(c.TextWidth("iiii"), c.TextWidth("WWWW")) << "a fixed-pitch font";
}

TEST(CanvasText, TextOutFillsTheCellWithASolidBrushAndMovesThePen)
{
    TextBoard board;
    TCanvas& c = board.canvas();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clYellow;
    c.TextOut(10, 10, "Hi");
    EXPECT_EQ(board.bitmap.PixelColor(10, 10), clYellow);
    EXPECT_EQ(c.PenPos(), Point(10 + c.TextWidth("Hi"), 10));
    // The first column after the cell, where the pen now stands, must not be filled.
    EXPECT_EQ(board.bitmap.PixelColor(10 + c.TextWidth("Hi"), 10), clWhite);
    c.Brush.Style = bsClear;
    c.TextOut(100, 10, "Hi");
    EXPECT_EQ(board.bitmap.PixelColor(100, 10), clWhite);
    // Shows that the second text was drawn at all; the first one lies wholly to the left of x =
    // 100.
    EXPECT_GT(board.RightmostInk(10, 30), 100);
}

// The text starts near the bottom at y = 58 and runs up, so its length is 58 - top. TextWidth is
// asked while the font is still rotated and has to answer the length along the text. Without any
// ink top stays 60 and the lower limit fails.
TEST(CanvasText, RotatedFontWritesUpwards)
{
    TextBoard board;
    TCanvas& c = board.canvas();
    c.Font.Orientation = 900;
    c.TextOut(20, 58, "Upwards");
    int top = 60, left = 200, right = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (board.bitmap.PixelColor(x, y) != clWhite) {
                top = std::min(top, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_LT(58 - top, c.TextWidth("Upwards") + 2);
    EXPECT_GT(58 - top, c.TextWidth("Upwards") - 8);
    EXPECT_LE(right - left, c.TextHeight("Upwards"));
}

TEST(CanvasText, CalcRectMeasuresLinesWrapsAndBreaks)
{
    TextBoard board;
    TCanvas& c = board.canvas();
    const int line = c.TextHeight("X");
    const int full = c.TextWidth("alpha beta");
    struct Case {
        const char* text;
        int width;
        unsigned flags;
        int lines;
    };
    // The widths sit right at the limit: "alpha beta" fits at full and breaks at full - 1. The
    // doubled text gives two lines of two words at that width, and one pixel less puts each of its
    // four words on its own line. A carriage return with a line feed counts as one break, and
    // empty text has no height.
    const Case cases[] = {
        {"alpha beta", full - 1, DT_WORDBREAK, 2},
        {"alpha beta", full, DT_WORDBREAK, 1},
        {"alpha beta", full - 1, 0, 1},
        {"alpha\nbeta", 500, 0, 2},
        {"alpha\r\nbeta\r\ngamma", 500, 0, 3},
        {"alpha\nbeta", 500, DT_SINGLELINE, 1},
        {"alpha beta alpha beta", c.TextWidth("alpha beta"), DT_WORDBREAK, 2},
        {"alpha beta alpha beta", c.TextWidth("alpha beta") - 1, DT_WORDBREAK, 4},
        {"", 100, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        // The bottom starts at 10, so the check below shows that DrawText replaces it with the
        // measured height.
        TRect box = Rect(0, 0, test.width, 10);
        const int height = c.DrawText(test.text, box, test.flags | DT_CALCRECT);
        EXPECT_EQ(height, test.lines * line);
        EXPECT_EQ(box.Bottom, test.lines * line);
    }
    TRect box = Rect(5, 5, 500, 10);
    c.DrawText("alpha beta", box, DT_CALCRECT | DT_SINGLELINE);
    // The left edge stays at 5 and the right one shrinks from 500 to the end of the text.
    EXPECT_EQ(box.Right, 5 + full) << "a single line's width is the text's";
    EXPECT_EQ(board.RightmostInk(), -1) << "CALCRECT draws nothing";
}

TEST(CanvasText, EndEllipsisFitsTheWidth)
{
    TextBoard board;
    TCanvas& c = board.canvas();
    const std::string text = "A rather long caption that cannot fit";
    TRect measured = Rect(0, 0, 80, 20);
    c.DrawText(text, measured, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_LE(measured.Width(), 80);
    // The shortened text must also use the space it has: it may fall short of 80 by less than a
    // wide letter and the dots.
    EXPECT_GT(measured.Width(), 80 - c.TextWidth("W") - c.TextWidth("..."));

    TRect box = Rect(0, 0, 80, 20);
    // With clipping off, ink can stay left of 80 only because the text itself was shortened.
    c.DrawText(text, box, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    EXPECT_LT(board.RightmostInk(0, 20), 80);
    EXPECT_GT(board.RightmostInk(0, 20), 60);

    // A separate band of rows keeps the ink of the first text out of this measurement.
    TRect unclipped = Rect(0, 30, 80, 50);
    c.DrawText(text, unclipped, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(board.RightmostInk(30, 50), 100) << "without the ellipsis the text runs on";
}

TEST(CanvasText, PrefixesUnderlineTheirLetterUnlessNoPrefix)
{
    TextBoard board;
    TCanvas& c = board.canvas();
    struct Case {
        const char* text;
        unsigned flags;
        const char* shown;
    };
    const Case cases[] = {
        {"&File", 0, "File"},
        {"&File", DT_NOPREFIX, "&File"},
        {"Save && Quit", 0, "Save & Quit"},
        {"Save && Quit", DT_NOPREFIX, "Save && Quit"},
        {"Trailing&", 0, "Trailing"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        TRect box = Rect(0, 0, 500, 20);
        c.DrawText(test.text, box, DT_CALCRECT | DT_SINGLELINE | test.flags);
        // TextWidth takes an ampersand as an ordinary character, so the width of the shown text
        // tells which ampersands DrawText dropped or kept.
        EXPECT_EQ(box.Width(), c.TextWidth(test.shown));
    }

    // "&File" and "File" differ only by the line under the F.
    TBitmap plain(100, 30, pf24bit), marked(100, 30, pf24bit);
    TRect box = Rect(0, 0, 100, 30);
    plain.Canvas().DrawText("File", box, DT_SINGLELINE);
    marked.Canvas().DrawText("&File", box, DT_SINGLELINE);
    const int fWidth = c.TextWidth("F");
    int differing = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x)
            if (plain.PixelColor(x, y) != marked.PixelColor(x, y)) {
                ++differing;
                EXPECT_LE(x, fWidth) << "the underline stays under the F";
                EXPECT_GT(y, c.TextHeight("F") / 2);
            }
    // The differing pixels must be about as many as the F is wide, so a missing underline or a
    // mere dot fails.
    EXPECT_GE(differing, fWidth - 2);
}

TEST(CanvasText, AlignmentPlacesTheLine)
{
    TextBoard board;
    TCanvas& c = board.canvas();
    TRect box = Rect(0, 0, 200, 60);
    c.DrawText("Right", box, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
    // The limit leaves a few columns for the blank space at the side of the last letter.
    EXPECT_GE(board.RightmostInk(), 195);
    int top = 60;
    // The loop ends at the first row with ink, as top is no longer 60 then. With no ink at all the
    // check on the right edge has already failed.
    for (int y = 0; y < 60 && top == 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (board.bitmap.PixelColor(x, y) != clWhite) {
                top = y;
                break;
            }
    EXPECT_GE(top, 60 - c.TextHeight("Right"));
}

TEST(CanvasText, ExpandTabsMovesToTabStops)
{
    TextBoard board;
    TCanvas& c = board.canvas();
    auto width = [&](const char* text) {
        TRect box = Rect(0, 0, 500, 20);
        c.DrawText(text, box, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
        return box.Width();
    };
    // Taking off the width of the "b" leaves the position where it starts, which is the first tab
    // stop.
    const int stop = width("a\tb") - c.TextWidth("b");
    EXPECT_GE(stop, 8 * 3) << "a stop is eight average characters";
    EXPECT_EQ(width("aa\tb"), width("a\tb")) << "both reach the same stop";
    // The second tab starts exactly on a stop and must still move on by a whole one.
    EXPECT_EQ(width("a\t\tb"), 2 * stop + c.TextWidth("b"));
}

TEST(Canvas, DrawsOnAPlainImage)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(image);
    canvas.Brush.Color = clRed;
    canvas.FillRect(Rect(0, 0, 5, 5));
    // The canvas still exists here, so its drawing has to be in the image before it is destroyed.
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.ClipRect(), Rect(0, 0, 10, 10));
}

TEST(Canvas, DrawsOnAWidgetInsideItsPaintEvent)
{
    class Painted : public QWidget {
    protected:
        void paintEvent(QPaintEvent*) override
        {
            // Qt lets a widget be painted during its paint event, so the canvas is made here and
            // is gone again when the handler returns.
            TCanvas canvas(*this);
            canvas.Brush.Color = clNavy;
            canvas.FillRect(Rect(0, 0, 20, 20));
            canvas.Pen.Color = clYellow;
            canvas.MoveTo(0, 5);
            canvas.LineTo(20, 5);
        }
    } widget;
    widget.resize(20, 20);
    // Grabbing renders the widget into a pixmap and so runs paintEvent without showing a window.
    const QImage shot = widget.grab().toImage();
    EXPECT_EQ(ColorFromQRgb(shot.pixel(10, 10)), clNavy);
    EXPECT_EQ(ColorFromQRgb(shot.pixel(10, 5)), clYellow);
}

TEST(Canvas, LockKeepsOtherThreadsOut)
{
    TBitmap bitmap(4, 4);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Lock();
    // The same thread may lock again without blocking, and each Lock needs its own Unlock.
    canvas.Lock();
    EXPECT_EQ(canvas.LockCount(), 2);
    // Starting from true makes the check below prove that the thread stored its failure. The
    // attempt needs another thread, since this one could simply lock once more.
    std::atomic<bool> gotIt{true};
    std::thread([&] { gotIt = canvas.TryLock(); }).join();
    EXPECT_FALSE(gotIt);
    canvas.Unlock();
    canvas.Unlock();
    EXPECT_EQ(canvas.LockCount(), 0);
    // The thread that took the lock also gives it back, before it ends.
    std::thread([&] {
        gotIt = canvas.TryLock();
        if (gotIt)
            canvas.Unlock();
    }).join();
    EXPECT_TRUE(gotIt);
}

TEST(Canvas, ChangeEventsFollowDrawing)
{
    TBitmap bitmap(4, 4);
    int changing = 0, changed = 0, bitmapChanged = 0;
    bitmap.Canvas().OnChanging = [&] { ++changing; };
    bitmap.Canvas().OnChange = [&] { ++changed; };
    bitmap.OnChange = [&] { ++bitmapChanged; };
    bitmap.Canvas().FillRect(Rect(0, 0, 2, 2));
    EXPECT_EQ(changing, 1);
    EXPECT_EQ(changed, 1);
    // Drawing on the canvas also reaches the handler of the bitmap that owns it.
    EXPECT_EQ(bitmapChanged, 1);
    (void)bitmap.Canvas().Pixels[1][1].operator TColor();
    // Calling the conversion operator by name forces a read of the pixel, which merely writing
    // Pixels[1][1] need not do.
    EXPECT_EQ(changed, 1) << "reading changes nothing";
}
