/*
 * Checks the glyph pictures by size and transparency, and the mouse cursors by shape, hot spot and
 * effect on the application. Screen().Cursors turns a number into a cursor, SetCursors puts a
 * cursor under a number, and SetCursor makes one number apply to the whole application through
 * Qt's override cursor. The screen's state outlives a single call, so the last test goes back to
 * crDefault before it ends. Names and numbers that are not known give an empty picture or the
 * arrow.
 */
#include "platform/cursors.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/glyphs.h"

TEST(Glyphs, EveryGlyphLoadsWithInkAndTransparentSurroundings)
{
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {{"arrow_down", 7, 4},  {"arrow_up", 7, 4}, {"arrow_left", 4, 7},
                          {"arrow_right", 4, 7}, {"check", 7, 7},    {"radio", 12, 12},
                          {"radio_dot", 4, 4}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QImage glyph = LoadGlyph(test.name);
        ASSERT_FALSE(glyph.isNull());
        EXPECT_EQ(glyph.size(), QSize(test.width, test.height));
        // Only fully opaque pixels count as ink; partly transparent ones count as clear.
        int ink = 0, clear = 0;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                (qAlpha(glyph.pixel(x, y)) == 255 ? ink : clear) += 1;
        EXPECT_GT(ink, 3);
        EXPECT_GT(clear, 0);
    }
    // The arrow is 7 by 4: its left end is opaque in the top row and transparent in row 3, the
    // last, so it narrows downwards.
    EXPECT_EQ(qAlpha(LoadGlyph("arrow_down").pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(LoadGlyph("arrow_down").pixel(0, 3)), 0) << "the point is at the bottom";
    EXPECT_TRUE(LoadGlyph("no_such_glyph").isNull());
}

TEST(Cursors, StandardNumbersMapToQtShapes)
{
    struct Case {
        TCursor cursor;
        Qt::CursorShape shape;
    };
    // The last entry, 12345, is a number with no cursor of its own and must fall back to the
    // arrow.
    const Case cases[] = {{crDefault, Qt::ArrowCursor},    {crArrow, Qt::ArrowCursor},
                          {crHourGlass, Qt::WaitCursor},   {crHandPoint, Qt::PointingHandCursor},
                          {crIBeam, Qt::IBeamCursor},      {crSizeWE, Qt::SizeHorCursor},
                          {crNoDrop, Qt::ForbiddenCursor}, {crHSplit, Qt::SplitHCursor},
                          {crNone, Qt::BlankCursor},       {12345, Qt::ArrowCursor}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cursor);
        EXPECT_EQ(Screen().Cursors(test.cursor).shape(), test.shape);
    }
}

TEST(Cursors, DragCursorsAreOurOwnPictures)
{
    for (TCursor cursor : {crDrag, crMultiDrag}) {
        const QCursor shape = Screen().Cursors(cursor);
        // Qt reports this shape for a cursor made from a picture, so a fallback to a standard
        // shape would fail here.
        EXPECT_EQ(shape.shape(), Qt::BitmapCursor);
        EXPECT_EQ(shape.pixmap().size(), QSize(32, 32));
        EXPECT_EQ(shape.hotSpot(), QPoint(0, 0));
    }
    const QCursor loaded = LoadCursor("drag", 1, 2);
    EXPECT_EQ(loaded.hotSpot(), QPoint(1, 2));
    EXPECT_EQ(LoadCursor("missing").shape(), Qt::ArrowCursor);
}

TEST(Cursors, RegisteredCursorsTakeTheirNumber)
{
    constexpr TCursor crPointer = 5;
    Screen().SetCursors(crPointer, LoadCursor("drag", 3, 3));
    EXPECT_EQ(Screen().Cursors(crPointer).hotSpot(), QPoint(3, 3));
}

TEST(Cursors, ScreenCursorOverridesTheWholeApplicationUntilDefault)
{
    // The checks below need a start with no override; one left over from elsewhere would make them
    // meaningless.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    Screen().SetCursor(crHourGlass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Screen().SetCursor(crHandPoint);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    // Qt keeps override cursors on a stack. Setting the same cursor again must not push a second
    // one, or the single crDefault below would leave an override behind.
    Screen().SetCursor(crHandPoint);
    Screen().SetCursor(crDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "one override, removed once";
    EXPECT_EQ(Screen().Cursor(), crDefault);
}
