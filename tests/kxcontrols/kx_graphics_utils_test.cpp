// The Kx drawing helpers: transparent drawing, embossed glyphs, grid
// cells, what lies behind a windowless control, and the small routines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <functional>

#include "kx_ani_fixture.h"
#include "kxcontrols/kx_max_min.h"
#include "kxcontrols/kx_memory.h"
#include "kxcontrols/kx_rect_math.h"
#include "kxcontrols/kx_shorten_text.h"
#include "kxcontrols/widgets/kx_const.h"
#include "kxcontrols/widgets/kx_emboss.h"
#include "kxcontrols/widgets/kx_embossed_bitmap.h"
#include "kxcontrols/widgets/kx_grid_cell.h"
#include "kxcontrols/widgets/kx_parent_background.h"
#include "kxcontrols/widgets/kx_transparent_draw.h"
#include "kxcontrols/widgets/kx_utils.h"
#include "platform/abort_error.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/graphics_errors.h"
#include "platform/icon.h"
#include "platform/image_list.h"
#include "platform/services.h"

namespace {

// A 4 x 4 bitmap: left half red, right half blue, bottom-left pixel green.
std::unique_ptr<TBitmap> Sample()
{
    // The green pixel sits where clDefault looks for the transparent colour, and it occurs once,
    // so a test can tell that choice from red, blue or none.
    auto bitmap = std::make_unique<TBitmap>(4, 4, pf24bit);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            bitmap->SetPixelColor(x, y, x < 2 ? clRed : clBlue);
    bitmap->SetPixelColor(0, 3, clGreen);
    return bitmap;
}

QImage Surface(int w, int h, TColor fill = clWhite)
{
    // The format has no alpha, so a pixel that was left out shows the fill colour, which is what
    // the tests look for.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(ToQColor(fill));
    return image;
}

TColor UtilsColourAt(const QImage& image, int x, int y)
{
    // Converts Qt's pixel order to the one used by TColor, with red in the low byte, so results
    // compare directly with the colour constants.
    return ColorFromQRgb(image.pixel(x, y));
}

TEST(KxSmallRoutines, MaxMinRectsAndPoints)
{
    EXPECT_EQ(IntMax(-3, 2), 2);
    EXPECT_EQ(IntMin(-3, 2), -3);
    EXPECT_EQ(IntMax(INT32_MIN, INT32_MAX), INT32_MAX);
    const TRect r = Rect(10, 20, 30, 50);
    // Sizes are plain differences, 30 - 10 = 20 and 50 - 20 = 30, with no extra pixel for the far
    // edge.
    EXPECT_EQ(RectWidth(r), 20);
    EXPECT_EQ(RectHeight(r), 30);
    struct Case {
        TPoint p;
        bool inside;
    };
    // The right and bottom edges count as inside, unlike in a half-open rectangle: (30, 50) is in,
    // and one step further in either direction is out.
    const Case cases[] = {{{10, 20}, true},  {{30, 50}, true},  {{30, 20}, true},
                          {{31, 30}, false}, {{20, 51}, false}, {{9, 30}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(PointInRect(c.p, r), c.inside) << c.p.X << "," << c.p.Y;
}

TEST(KxSmallRoutines, ShortenTextDropsCharactersUntilItFits)
{
    // Every character 10 pixels wide.
    const std::function<int(const std::string&)> width = [](const std::string& s) {
        return static_cast<int>(s.size()) * 10;
    };
    struct Case {
        std::string text;
        int maxWidth;
        std::string shown;
    };
    // At 69 the full 70 pixels no longer fit and "Exam..." would need 70 as well, so "Exa..." with
    // 60 is next. The last row has a width of -1, which even an empty text exceeds, so it becomes
    // the dots.
    const Case cases[] = {
        {"Example", 70, "Example"},
        {"Example", 69, "Exa..."},
        {"Example", 50, "Ex..."},
        {"Example", 40, "E..."},
        {"Example", 30, "..."},
        {"Example", 5, "..."},
        {"", -1, "..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenText(c.text, c.maxWidth, width), c.shown) << c.maxWidth;
    // With dots of no width, dropping one character would fit 65 pixels,
    // but at least two are dropped.
    const std::function<int(const std::string&)> noDots = [](const std::string& s) {
        // Only the characters before the first dot are measured, so the dots cost nothing.
        return static_cast<int>(s.find('.') == std::string::npos ? s.size() : s.find('.')) * 10;
    };
    // "Exampl..." would measure 60 and fit, yet the result has two characters fewer than the text
    // and measures 50.
    EXPECT_EQ(ShortenText("Example", 65, noDots), "Examp...");
}

TEST(KxSmallRoutines, BlocksAndByteComparison)
{
    // A size of zero or below yields a null pointer rather than an empty block.
    EXPECT_EQ(AllocZeroedBlock(0), nullptr);
    EXPECT_EQ(AllocZeroedBlock(-5), nullptr);
    void* block = AllocZeroedBlock(16);
    ASSERT_NE(block, nullptr);
    const char zeros[16] = {};
    EXPECT_TRUE(MemEqual(block, zeros, 16));
    // Changing only the last byte shows that the length is respected: 16 bytes now differ, while
    // the first 15 are still equal.
    static_cast<char*>(block)[15] = 1;
    EXPECT_FALSE(MemEqual(block, zeros, 16));
    EXPECT_TRUE(MemEqual(block, zeros, 15));
    // The pointer is taken by reference and set to null, which is why the second call below has
    // nothing left to free.
    FreeBlock(block);
    EXPECT_EQ(block, nullptr);
    FreeBlock(block);
    // The result is the plain colour with 0x02000000 added. A system colour such as clBtnFace is
    // first turned into its actual RGB value.
    EXPECT_EQ(PaletteRelative(clRed), 0x020000FFu);
    EXPECT_EQ(PaletteRelative(clBtnFace), ColorToRGB(clBtnFace) + 0x02000000u);
}

TEST(KxTransparentDraw, LeavesOutTheTransparentColour)
{
    struct Case {
        const char* name;
        TColor transparent;
        TColor atRed, atBlue, atGreen; // what (0,0), (3,0), (0,3) show
    };
    // White in a row means the surface shows through. With clDefault that is the single green
    // pixel at (0, 3); with clRed it is (0, 0), while green is then drawn.
    const Case cases[] = {
        {"clDefault: the bottom-left pixel's colour", clDefault, clRed, clBlue, clWhite},
        {"an explicit colour", clRed, clWhite, clBlue, clGreen},
        {"clNone: every pixel", clNone, clRed, clBlue, clGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bitmap = Sample();
        QImage surface = Surface(8, 8);
        TCanvas canvas(surface);
        DrawTransparentAt(canvas, 0, 0, *bitmap, c.transparent);
        EXPECT_EQ(UtilsColourAt(surface, 0, 0), c.atRed);
        EXPECT_EQ(UtilsColourAt(surface, 3, 0), c.atBlue);
        EXPECT_EQ(UtilsColourAt(surface, 0, 3), c.atGreen);
        EXPECT_EQ(UtilsColourAt(surface, 4, 4), clWhite) << "nothing outside the bitmap";
    }
}

TEST(KxTransparentDraw, StretchesPartsAndTakesDefaultsForEmptySizes)
{
    auto bitmap = Sample();
    int changes = 0;
    // Set after the sample has been filled, so only changes made by the drawing calls are counted.
    bitmap->Canvas().OnChange = [&] { ++changes; };
    QImage surface = Surface(16, 16);
    TCanvas canvas(surface);
    // The right half (blue) stretched to 4 x 8 at (8, 0).
    DrawRectTransparent(canvas, 8, 0, 4, 8, Rect(2, 0, 4, 4), *bitmap, clNone);
    // The target covers x 8 to 11 and y 0 to 7, so these two corners are blue and x 12 is the
    // first column outside.
    EXPECT_EQ(UtilsColourAt(surface, 8, 0), clBlue);
    EXPECT_EQ(UtilsColourAt(surface, 11, 7), clBlue);
    EXPECT_EQ(UtilsColourAt(surface, 12, 0), clWhite);
    // Sizes below 1: the whole bitmap at its own size.
    StretchDrawTransparent(canvas, *bitmap, clBlue, 0, 8, 0, 0, 0, 0, 0, 0);
    // The bitmap lands at y 8 unscaled: its red corner is at (0, 8), its green pixel at 8 + 3 =
    // 11, and blue is left out at (3, 8).
    EXPECT_EQ(UtilsColourAt(surface, 0, 8), clRed);
    EXPECT_EQ(UtilsColourAt(surface, 3, 8), clWhite);
    EXPECT_EQ(UtilsColourAt(surface, 0, 11), clGreen);
    EXPECT_EQ(changes, 0) << "reading the bitmap reports no change";
    EXPECT_EQ(bitmap->Canvas().LockCount(), 0) << "the lock is given back";
    // The handler must still be attached after drawing; otherwise the count of 0 could simply mean
    // that it had been lost.
    ASSERT_TRUE(bitmap->Canvas().OnChange);
}

TEST(KxTransparentDraw, PaletteAndMonochromeBitmaps)
{
    // A palette bitmap matches the palette entry nearest the colour.
    TBitmap paletted(2, 1, pf8bit);
    // Pure red, 0x0000FF, is not in this palette. Its nearest entry is 0x0000F0, so asking for
    // clRed leaves out the first pixel and keeps the lime one.
    paletted.SetPalette({clBlack, 0x0000F0, clLime});
    paletted.SetPixelColor(0, 0, 0x0000F0);
    paletted.SetPixelColor(1, 0, clLime);
    QImage surface = Surface(4, 4);
    TCanvas canvas(surface);
    DrawTransparentAt(canvas, 0, 0, paletted, clRed);
    EXPECT_EQ(UtilsColourAt(surface, 0, 0), clWhite);
    EXPECT_EQ(UtilsColourAt(surface, 1, 0), clLime);

    // A monochrome bitmap always leaves out white, whatever colour is asked.
    TBitmap mono(2, 1, pf1bit);
    // Only the second pixel is set; the first keeps its initial white.
    mono.SetPixelColor(1, 0, clBlack);
    // On a white surface a drawn white pixel and a missing one would look alike, so the ground is
    // navy here.
    QImage dark = Surface(4, 4, clNavy);
    TCanvas darkCanvas(dark);
    DrawTransparentAt(darkCanvas, 0, 0, mono, clBlack);
    EXPECT_EQ(UtilsColourAt(dark, 0, 0), clNavy);
    EXPECT_EQ(UtilsColourAt(dark, 1, 0), clBlack);
}

TEST(KxEmboss, ShapeInShadowWithHighlightBelowRight)
{
    // A 4 x 4 glyph: a black 2 x 2 square at (1, 1) on white.
    TBitmap glyph(4, 4, pf24bit);
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x)
            glyph.SetPixelColor(x, y, clBlack);
    struct Case {
        bool highlight;
        TColor at22, at33, at00;
    };
    // The highlight is the square moved by one to (2, 2) to (3, 3), and the shadow square lies
    // over it at (1, 1) to (2, 2). They meet at (2, 2), where the shadow wins; at (3, 3) the
    // highlight shows, or the silver ground when it is switched off.
    for (const Case& c :
         {Case{true, clGray, clWhite, clSilver}, Case{false, clGray, clSilver, clSilver}}) {
        auto embossed =
            MakeEmbossedBitmapEx(glyph, clBlack, clSilver, clWhite, clGray, c.highlight);
        ASSERT_EQ(embossed->Width(), 4);
        EXPECT_EQ(embossed->PixelColor(1, 1), clGray);
        EXPECT_EQ(embossed->PixelColor(2, 2), c.at22) << "shadow over highlight";
        EXPECT_EQ(embossed->PixelColor(3, 3), c.at33);
        EXPECT_EQ(embossed->PixelColor(0, 0), c.at00);
    }
    // The short form takes the three colours from the system's button face, shadow and highlight.
    auto classic = MakeEmbossedBitmap(glyph, clBlack);
    EXPECT_EQ(classic->PixelColor(0, 0), ColorToRGB(clBtnFace));
    EXPECT_EQ(classic->PixelColor(1, 1), ColorToRGB(clBtnShadow));
    EXPECT_EQ(classic->PixelColor(3, 3), ColorToRGB(clBtnHighlight));
}

TEST(KxEmboss, DisabledImageTakesTheOpaquePixels)
{
    TImageList images(4, 4);
    // Twice the list's image width, so one AddMasked call cuts it into two images and returns the
    // index of the first.
    TBitmap strip(8, 4, pf24bit);
    strip.Canvas().Brush.Color = clFuchsia;
    strip.Canvas().FillRect(Rect(0, 0, 8, 4));
    strip.SetPixelColor(1, 1, clRed);     // image 0: one opaque pixel
    strip.SetPixelColor(4 + 2, 2, clRed); // image 1: another
    ASSERT_EQ(images.AddMasked(strip, clFuchsia), 0);
    ASSERT_EQ(images.Count(), 2);
    QImage surface = Surface(8, 8, clSilver);
    TCanvas canvas(surface);
    // An unusual colour, so the check further down can tell that drawing has put the brush back.
    canvas.Brush.Color = clAqua;
    // Image 1 has its opaque pixel at (2, 2), so drawn at (2, 2) it falls on (4, 4), with the
    // highlight at (5, 5). The pixel of image 0 would have fallen on (3, 3), which must stay
    // silver.
    DrawDisabledImage(images, canvas, 2, 2, 1, clWhite, clGray, true);
    EXPECT_EQ(UtilsColourAt(surface, 4, 4), clGray);
    EXPECT_EQ(UtilsColourAt(surface, 5, 5), clWhite);
    EXPECT_EQ(UtilsColourAt(surface, 3, 3), clSilver);
    EXPECT_EQ(canvas.Brush.Color, clAqua);
    DrawDisabledImage(images, canvas, 0, 0, 7, clWhite, clGray, true); // no such image
    // Drawn at (0, 0), image 0 would have marked this pixel, so an index out of range must not
    // fall back to it.
    EXPECT_EQ(UtilsColourAt(surface, 1, 1), clSilver);
}

TEST(KxGridCell, CutsTheCellAlongTheRows)
{
    // 4 x 2 source: columns red, blue, green, yellow; bottom row black.
    TBitmap source(4, 2, pf24bit);
    const TColor top[] = {clRed, clBlue, clGreen, clYellow};
    for (int x = 0; x < 4; ++x) {
        source.SetPixelColor(x, 0, top[x]);
        source.SetPixelColor(x, 1, clBlack);
    }
    source.Transparent = true;
    struct Case {
        int cols, rows, index;
        int width, height;
        TColor topLeft;
    };
    // A cell's size is the source size divided by columns and rows, and the index counts along the
    // rows. With 2 x 2 cells of 2 x 1 pixels, index 1 starts at x 2 in the top row, which is
    // green, and index 3 starts below it, which is black.
    const Case cases[] = {
        {0, 0, 0, 4, 2, clRed}, // cols and rows 0: the whole source
        {4, 1, 2, 1, 2, clGreen}, {2, 2, 1, 2, 1, clGreen},
        {2, 2, 3, 2, 1, clBlack}, {4, 2, -3, 1, 1, clRed}, // a negative index is cell 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TBitmap dest;
        CopyGridCell(&source, &dest, c.cols, c.rows, c.index);
        EXPECT_EQ(dest.Width(), c.width);
        EXPECT_EQ(dest.Height(), c.height);
        EXPECT_EQ(dest.PixelColor(0, 0), c.topLeft);
        EXPECT_TRUE(dest.Transparent);
        // The copy takes this colour from the whole source, not from its own corner: the green 2 x
        // 1 cell has no black pixel and still reports black.
        EXPECT_EQ(dest.TransparentColor(), clBlack) << "the source's bottom-left";
    }
    // A null source leaves the target as it was. The cast picks the bitmap overload, since a bare
    // nullptr would not say which one is meant.
    CopyGridCell(static_cast<const TBitmap*>(nullptr), &source, 1, 1, 0);
    EXPECT_EQ(source.Width(), 4);

    // Another picture is drawn over silver, shifted to the cell.
    TIcon icon;
    icon.LoadFromBytes(kxfixture::MakeIcon({.side = 8, .bits = 4, .color = clBlue}));
    TBitmap cell;
    CopyGridCell(&icon, &cell, 2, 1, 0);
    // Two columns split the 8-pixel icon into cells 4 wide. Its first column is transparent, so
    // silver shows there, and the colour starts at x 1.
    EXPECT_EQ(cell.Width(), 4);
    EXPECT_EQ(cell.PixelColor(0, 0), clSilver) << "the icon's transparent column";
    EXPECT_EQ(cell.PixelColor(1, 0), clBlue);
}

// A parent that paints stripes, so the copy shows where it came from.
class StripedParent : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Green covers the first 5 of 10 pixels: x 40 is on a stripe, while x 55 lies in a gap and
        // shows the parent's own background.
        for (int x = 0; x < width(); x += 10)
            painter.fillRect(x, 0, 5, height(), Qt::green);
    }
};

class Square : public QWidget {
public:
    Square(QWidget* parent, Qt::GlobalColor color) : QWidget(parent), color_(color) {}
    // Stays false if the widget is not painted at all, so a false value serves as proof that it
    // was passed over.
    bool sawCopy = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Has to be asked during painting, because the mark is taken away once the copy is done.
        sawCopy = IsPaintingCopy(this);
        QPainter(this).fillRect(rect(), color_);
    }

private:
    Qt::GlobalColor color_;
};

TEST(KxParentBackground, PaintsTheParentAndTheSiblingsBelow)
{
    StripedParent parent;
    parent.resize(100, 60);
    Square below(&parent, Qt::red);
    below.setGeometry(0, 0, 30, 30);
    QWidget control(&parent);
    // The control's corner is at (20, 10) in the parent, so surface pixel (x, y) shows parent
    // pixel (x + 20, y + 10).
    control.setGeometry(20, 10, 40, 40);
    Square above(&parent, Qt::blue);
    above.setGeometry(20, 10, 10, 10);
    Square windowed(&parent, Qt::yellow);
    windowed.setGeometry(0, 0, 25, 25);
    // Filling its own background is what makes this sibling count as windowed.
    windowed.setAutoFillBackground(true);
    // Children stack in the order they are created, so this moves the last one to just below the
    // control. It then fails to be painted because it is windowed and not because of its place in
    // the stack.
    windowed.stackUnder(&control);
    parent.show();

    QImage surface = Surface(40, 40, clBlack);
    TCanvas canvas(surface);
    PaintParentBackground(&control, canvas);
    // Both the red and the yellow square cover this point, and yellow is the higher one, so red
    // also shows that the windowed sibling was skipped.
    EXPECT_EQ(UtilsColourAt(surface, 0, 0), clRed) << "(20,10): the sibling below";
    EXPECT_TRUE(below.sawCopy);
    EXPECT_EQ(UtilsColourAt(surface, 20, 30), clLime) << "(40,40): a green stripe";
    EXPECT_EQ(UtilsColourAt(surface, 35, 30), ColorToRGB(clBtnFace)) << "(55,40): the parent's background";
    EXPECT_FALSE(above.sawCopy) << "siblings from the control on are not painted";
    EXPECT_FALSE(windowed.sawCopy) << "a windowed sibling paints itself";
    EXPECT_FALSE(IsPaintingCopy(&parent)) << "the mark is cleared";

    QImage untouched = Surface(4, 4, clBlack);
    TCanvas other(untouched);
    PaintParentBackground(&parent, other); // no parent: nothing
    PaintParentBackground(nullptr, other);
    EXPECT_EQ(UtilsColourAt(untouched, 0, 0), clBlack);
}

TEST(KxServices, NoticeAbortsSilentlyAndQueuedEventsAreDropped)
{
    std::string shown;
    TMsgDlgType type = mtCustom;
    // The hook answers in place of a dialog, as if OK had been pressed, so the test does not wait
    // for a person.
    SetMessageDlgHook([&](const TMessageDlgRequest& request) {
        shown = request.text;
        type = request.type;
        return ModalResultOf(mbOK);
    });
    // Set beforehand so that the later check proves the notice itself puts the cursor back to the
    // default.
    Screen().SetCursor(crHourGlass);
    EXPECT_THROW(NotImplementedNotice(), EAbort);
    // The hook refers to local variables of this test and must be removed before they go out of
    // scope.
    SetMessageDlgHook(nullptr);
    EXPECT_EQ(shown, "Function not yet implemented");
    EXPECT_EQ(type, mtInformation);
    EXPECT_EQ(Screen().Cursor(), crDefault);

    // An EAbort escaping an event handler shows no message.
    std::vector<std::string> reported;
    Application()->SetExceptionHandler([&](const std::string& m) { reported.push_back(m); });
    struct Thrower : QObject {
        bool event(QEvent*) override { throw EAbort(); }
    } thrower;
    QEvent event(QEvent::User);
    // If nothing caught the exception on the way, it would come out of this call and fail the
    // test.
    QCoreApplication::sendEvent(&thrower, &event);
    Application()->SetExceptionHandler(nullptr);
    EXPECT_TRUE(reported.empty());

    struct Counter : QObject {
        int seen = 0;
        bool event(QEvent* e) override
        {
            seen += e->type() == QEvent::User;
            return true;
        }
    } counter;
    // The queue takes ownership of a posted event, so it is made with new, unlike the one on the
    // stack that was sent directly above.
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    DropPendingMessage(&counter, QEvent::User);
    // Runs whatever is still queued; an event that had not been dropped would reach the counter
    // here.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.seen, 0);
}

TEST(KxCursors, HandCursorsAreRegistered)
{
    RegisterKxCursors();
    // Registering a second time must do no harm, so callers need not know whether it has been
    // done.
    RegisterKxCursors();
    const QCursor hand = Screen().Cursors(crKxHand);
    const QCursor drag = Screen().Cursors(crKxDragHand);
    EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
    EXPECT_EQ(drag.shape(), Qt::BitmapCursor);
    EXPECT_EQ(hand.hotSpot(), QPoint(15, 5));
    EXPECT_NE(hand.pixmap().toImage(), drag.pixmap().toImage());
}

TEST(KxIcon, ReadsEveryBitDepthAndRefusesDamage)
{
    for (int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        TIcon icon;
        // A side of 5 does not fill whole bytes at 1 or 4 bits, and icon rows are padded to 4
        // bytes, so wrong row lengths would show up here.
        icon.LoadFromBytes(kxfixture::MakeIcon({.side = 5, .bits = bits, .color = 0x336699}));
        EXPECT_EQ(icon.Width(), 5);
        EXPECT_EQ(ColorFromQRgb(icon.Image().pixel(2, 2)), 0x336699u);
        // The fixture leaves the first column transparent, so this tests the mask apart from the
        // colours.
        EXPECT_EQ(qAlpha(icon.Image().pixel(0, 2)), 0);
        TIcon again;
        again.SetImage(icon.Image());
        TIcon reread;
        reread.LoadFromBytes(again.SaveToBytes());
        // Saving and loading again must give back the same picture, including transparency,
        // whatever depth it was first read from.
        EXPECT_EQ(reread.Image(), icon.Image());
    }
    std::string cut = kxfixture::MakeIcon({.side = 5});
    cut.resize(cut.size() - 4);
    TIcon icon;
    // Three kinds of damage: no data, six bytes with nothing after them, and a picture short of
    // its last 4 bytes. The length 6 is given because the text contains zero bytes and would
    // otherwise end at the first.
    for (const std::string& bad : {std::string(), std::string("\0\0\2\0\1\0", 6), cut})
        EXPECT_THROW(icon.LoadFromBytes(bad), EInvalidGraphic);
    // The same icon object went through all three failures, so none of them may leave a half-read
    // picture behind.
    EXPECT_TRUE(icon.Empty());
}

} // namespace
