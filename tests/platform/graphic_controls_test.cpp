// Controls that paint themselves: what lands on which pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/font_map.h"
#include "platform/text_codec.h"

#include "platform/controls/bevel.h"
#include "platform/controls/image.h"
#include "platform/controls/paint_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/pie_chart.h"
#include "platform/controls/pie_slices.h"
#include "platform/controls/shape.h"

namespace {

// Paints the widget and its children at once, without needing it to be shown. Converting to RGB32
// makes each pixel opaque, so the tests can compare pixelColor with plain three-value QColors.
// Child controls are probed in the grabbed widget's coordinates, with the child's offset added.
QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts the control's paint events.
template <typename Control> class PaintCounter : public Control {
public:
    // With no parent the control is a top-level widget, so a test can show it and get real paint
    // events.
    PaintCounter() : Control(nullptr) {}
    int paints = 0;

protected:
    // Counts first and then lets the control paint as usual, so its own painting still runs under
    // the count.
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        Control::paintEvent(event);
    }
};

// Sets just the three roles the bevel and panel tests look at. Their expected shades, 255 for the
// light edge and 128 for the dark one, are repeated as numbers in those tests and must change
// together with these.
QPalette ClassicColors()
{
    QPalette colors;
    colors.setColor(QPalette::Window, QColor(192, 192, 192));
    colors.setColor(QPalette::Light, Qt::white);
    colors.setColor(QPalette::Dark, QColor(128, 128, 128));
    return colors;
}

TEST(Shape, OutlineFollowsTheShapeAndPen)
{
    // In a 60 x 40 control a pen of width 3 moves the outline in by 1: QRect(1, 1, 57, 37) puts
    // the pen's centre on x 1 and 58, which paints columns 0..2 and 57..59. Squares and circles
    // take the shorter side, 40, and split the 20 columns left over, so they start at x 10.
    struct Case {
        TShapeType shape;
        int penWidth;
        QRect outline;
    };
    // A 60 x 40 control. Qt's outline covers width + 1 pixels with a pen and
    // width pixels without, so both cover the framework's pixels 0..59 and
    // (a pen of width 0 filling a pixel less) 0..58.
    const Case cases[] = {
        {stRectangle, 1, QRect(0, 0, 59, 39)}, {stRectangle, 3, QRect(1, 1, 57, 37)},
        {stRectangle, 0, QRect(0, 0, 59, 39)}, {stSquare, 1, QRect(10, 0, 39, 39)},
        {stCircle, 1, QRect(10, 0, 39, 39)},   {stEllipse, 1, QRect(0, 0, 59, 39)},
    };
    for (const Case& c : cases) {
        TShape shape(nullptr);
        shape.resize(60, 40);
        shape.SetShape(c.shape);
        shape.SetPenWidth(c.penWidth);
        EXPECT_EQ(shape.OutlineRect(), c.outline) << c.shape << " pen " << c.penWidth;
    }
}

TEST(Shape, PaintsPenAndBrushColours)
{
    TShape shape(nullptr);
    shape.resize(40, 40);
    // The lowest byte of a TColor is red and the third is blue, the reverse of QRgb's order, so
    // 0x0000FF must come out as QColor(255, 0, 0).
    shape.SetPenColor(0x0000FF);   // red
    shape.SetBrushColor(0xFF0000); // blue
    QImage picture = Grab(shape);
    EXPECT_EQ(picture.pixelColor(0, 20), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(20, 20), QColor(0, 0, 255));
    // The same shape object goes on with its pen and brush, so this also checks that changing the
    // form keeps the colours.
    shape.SetShape(stCircle);
    picture = Grab(shape);
    EXPECT_EQ(picture.pixelColor(20, 20), QColor(0, 0, 255));
    // The pixel (1, 1) is about 27 from the centre, well outside a radius of 20. What shows there
    // depends on the palette, so the test only asks that it is not the brush colour.
    EXPECT_NE(picture.pixelColor(1, 1), QColor(0, 0, 255)) << "a circle leaves its corners";
}

TEST(Bevel, LoweredAndRaisedSwapTheShades)
{
    // Two probes for each case, one on either side of the pair of shades, so a bevel drawn in a
    // single shade or with the shades swapped fails.
    struct Case {
        TBevelShape shape;
        TBevelStyle style;
        QPoint first;
        QColor firstColor;
        QPoint second;
        QColor secondColor;
    };
    const QColor dark(128, 128, 128);
    const QColor light(255, 255, 255);
    // The control is 50 x 30. A box has one shade on its left edge (x 0) and the other on its
    // right (x 49), while a frame and the single lines put both shades side by side: the bottom
    // line fills rows 28 and 29, the right line columns 48 and 49. Lowered puts the dark shade
    // first, raised the light one.
    const Case cases[] = {
        {bsBox, bsLowered, {0, 10}, dark, {49, 10}, light},
        {bsBox, bsRaised, {0, 10}, light, {49, 10}, dark},
        {bsTopLine, bsLowered, {20, 0}, dark, {20, 1}, light},
        {bsBottomLine, bsRaised, {20, 28}, light, {20, 29}, dark},
        {bsLeftLine, bsLowered, {0, 15}, dark, {1, 15}, light},
        {bsRightLine, bsLowered, {48, 15}, dark, {49, 15}, light},
        {bsFrame, bsLowered, {0, 10}, dark, {1, 10}, light},
    };
    for (const Case& c : cases) {
        QWidget parent;
        // The bevel gets no palette of its own and inherits the parent's, so the shades must be
        // set here.
        parent.setPalette(ClassicColors());
        parent.setAutoFillBackground(true);
        parent.resize(50, 30);
        // The parent owns the bevel and deletes it at the end of each round.
        auto* bevel = new TBevel(&parent);
        bevel->setGeometry(0, 0, 50, 30);
        bevel->SetShape(c.shape);
        bevel->SetStyle(c.style);
        const QImage picture = Grab(parent);
        EXPECT_EQ(picture.pixelColor(c.first), c.firstColor) << c.shape << "/" << c.style;
        EXPECT_EQ(picture.pixelColor(c.second), c.secondColor) << c.shape << "/" << c.style;
    }
}

TEST(Panel, BevelsFrameTheColouredFace)
{
    TPanel panel(nullptr);
    panel.setPalette(ClassicColors());
    panel.resize(40, 30);
    panel.SetColor(0x00FFFF); // yellow
    panel.SetBevelOuter(bvRaised);
    panel.SetBevelInner(bvLowered);
    const QImage picture = Grab(panel);
    // Two bevels, each one pixel wide, lie inside each other: the outer one on columns 0 and 39,
    // the inner one on 1 and 38. Raised is light on the left and dark on the right, lowered the
    // reverse, so the shades read light, dark on the left and light, dark again on the right.
    EXPECT_EQ(picture.pixelColor(0, 5), QColor(255, 255, 255));
    EXPECT_EQ(picture.pixelColor(39, 5), QColor(128, 128, 128));
    EXPECT_EQ(picture.pixelColor(1, 5), QColor(128, 128, 128));
    EXPECT_EQ(picture.pixelColor(38, 5), QColor(255, 255, 255));
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(255, 255, 0));
}

TEST(Image, DrawingIntoAnEmptyImageGivesItAWhitePicture)
{
    TImage image(nullptr);
    image.resize(30, 20);
    // No picture has been set, so asking for the canvas is what creates one, in the control's size
    // of 30 x 20.
    TCanvas& canvas = image.Canvas();
    canvas.Brush.Color = clRed;
    canvas.FillRect(Rect(0, 0, 5, 5));
    const QImage picture = image.Picture();
    ASSERT_EQ(picture.size(), QSize(30, 20));
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::red));
    // Rect(0, 0, 5, 5) fills pixels 0..4 both ways, which makes (5, 5) the first one outside it.
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::white)) << "the right and bottom edges stay out";
    EXPECT_EQ(picture.pixelColor(20, 10), QColor(Qt::white));
}

// A screen draws into an image outside any paint event; the drawing is kept
// in the picture and shows at the next repaint, on top of what was there.
TEST(Image, CanvasDrawingOutsideAPaintEventRepaintsTheImage)
{
    QWidget parent;
    parent.resize(40, 30);
    auto* image = new TImage(&parent);
    image->setGeometry(5, 5, 30, 20);
    QImage blue(30, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    image->SetPicture(blue);
    parent.show();
    // Lets the first paint finish, so the drawing below happens between paint events and not
    // before the first one.
    QApplication::processEvents();
    ASSERT_EQ(Grab(parent).pixelColor(10, 10), QColor(Qt::blue));

    TCanvas& canvas = image->Canvas();
    canvas.Pen.Color = clYellow;
    canvas.MoveTo(0, 2);
    canvas.LineTo(30, 2);
    canvas.Brush.Color = clLime;
    // Without a pen the ellipse is brush colour only. Its box runs from (10, 6) to (21, 17), so
    // (15, 11) is in the middle.
    canvas.Pen.Style = psClear;
    canvas.Ellipse(10, 6, 21, 17);

    const QImage shown = Grab(parent);
    // The 5 added to each coordinate is the image's position in the parent. The last probe reads
    // the picture itself and needs no offset.
    EXPECT_EQ(shown.pixelColor(5 + 3, 5 + 2), QColor(Qt::yellow)) << "the line";
    EXPECT_EQ(shown.pixelColor(5 + 15, 5 + 11), QColor(Qt::green)) << "the ellipse's middle";
    EXPECT_EQ(shown.pixelColor(5 + 3, 5 + 12), QColor(Qt::blue)) << "the old picture around";
    EXPECT_EQ(image->Picture().pixelColor(15, 11), QColor(Qt::green)) << "kept in the picture";
}

// A picture of any format becomes the image's 32-bit picture as the
// conversion to ARGB32 gives it: translucent pixels keep their alpha, an
// opaque format's fourth byte reads 0xFF whatever the memory held, and rows
// laid out wider than the picture lose their padding.
TEST(Image, SetPictureTakesEachFormatAsItsArgb32Conversion)
{
    // Rows of 5 pixels padded to 6, every byte distinct, the fourth bytes
    // not 0xFF: an opaque format must not show them.
    std::vector<uchar> bytes(6 * 4 * 3);
    // Multiplying by the odd number 7 keeps the 72 bytes distinct after the cut to 8 bits. The
    // value 0xFF would first come up at index 146, so no byte here has it, and an alpha of 0xFF in
    // the result cannot have been copied from this memory.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uchar>(i * 7 + 1);
    // The QImage uses the vector's memory without copying it, so the vector must outlive it. Each
    // row takes 24 bytes, of which 5 pixels use 20; the last 4 are padding that must not turn up
    // in the picture.
    const QImage wideRows(bytes.data(), 5, 3, 6 * 4, QImage::Format_RGB32);
    QImage translucent(4, 2, QImage::Format_ARGB32);
    translucent.fill(QColor(10, 20, 30, 40));
    // One opaque pixel among translucent ones shows that alpha is kept for each pixel and not for
    // the picture as a whole.
    translucent.setPixelColor(3, 1, QColor(200, 100, 50, 255));
    QImage indexed(3, 2, QImage::Format_Indexed8);
    // The table has to be there before the pixels are set, since the fill and setPixel below write
    // indexes into it: 0 is red, 1 is blue.
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    indexed.fill(0);
    indexed.setPixel(2, 1, 1);
    const QImage rgb888 = wideRows.convertToFormat(QImage::Format_RGB888);

    const std::pair<const char*, QImage> cases[] = {
        {"RGB32 with padded rows", wideRows},
        {"RGB32 copied", wideRows.copy()},
        {"ARGB32", translucent},
        {"Indexed8", indexed},
        {"RGB888", rgb888},
        {"empty", QImage()},
    };
    for (const auto& [what, picture] : cases) {
        TImage image(nullptr);
        image.SetPicture(picture);
        // Qt's own conversion is the yardstick. For the empty picture it gives a null image again,
        // and the bitmap must then measure 0 x 0.
        const QImage expected = picture.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(image.Picture(), expected) << what;
        EXPECT_EQ(image.Bitmap().Width(), picture.width()) << what;
        EXPECT_EQ(image.Bitmap().Height(), picture.height()) << what;
    }
}

TEST(Image, PictureChangesRequestARepaint)
{
    struct Case {
        const char* change;
        std::function<void(TImage&)> apply;
    };
    const Case cases[] = {
        {"canvas pixel", [](TImage& image) { image.Canvas().Pixels[1][1] = clRed; }},
        {"canvas text", [](TImage& image) { image.Canvas().TextOut(0, 0, "A"); }},
        {"bitmap size", [](TImage& image) { image.Bitmap().SetSize(4, 4); }},
        {"picture", [](TImage& image) { image.SetPicture(QImage(3, 3, QImage::Format_RGB32)); }},
    };
    for (const Case& c : cases) {
        PaintCounter<TImage> image;
        image.resize(8, 8);
        // Makes the picture exist beforehand, so the canvas cases test drawing into a present
        // picture and not the creation of one.
        image.Canvas();
        image.show();
        QApplication::processEvents();
        // Taken after the events have run, so the paint caused by showing the window is not
        // credited to the change.
        const int before = image.paints;
        c.apply(image);
        QApplication::processEvents();
        // Repaint requests may be merged and the system may add paints of its own, so only an
        // increase is certain, not a number.
        EXPECT_GT(image.paints, before) << c.change;
    }
}

TEST(Image, StretchCenterAndTransparent)
{
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(QColor(0, 255, 0)); // green; the bottom-left pixel too
    // The upper five rows become blue and the lower five stay green. The bottom-left pixel, which
    // picks the transparent colour, is therefore green.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 10; ++x)
            picture.setPixelColor(x, y, Qt::blue);

    struct Case {
        bool stretch;
        bool center;
        bool transparent;
        QRect dest;
        QPoint probe;
        QColor expected;
    };
    const QColor back(200, 100, 50);
    // Centring 10 x 10 in 40 x 20 leaves 15 at the sides and 5 above, so the probe (2, 8) misses
    // the picture. Stretched, (30, 15) shows source pixel (7, 7), which is green and vanishes when
    // transparent, while (30, 2) shows (7, 1), which is blue and stays.
    const Case cases[] = {
        {false, false, false, QRect(0, 0, 10, 10), {2, 8}, QColor(0, 255, 0)},
        {false, true, false, QRect(15, 5, 10, 10), {2, 8}, back},
        {true, false, false, QRect(0, 0, 40, 20), {30, 15}, QColor(0, 255, 0)},
        {true, false, true, QRect(0, 0, 40, 20), {30, 15}, back},
        {true, false, true, QRect(0, 0, 40, 20), {30, 2}, QColor(0, 0, 255)},
    };
    for (const Case& c : cases) {
        QWidget parent;
        QPalette colors;
        colors.setColor(QPalette::Window, back);
        parent.setPalette(colors);
        parent.setAutoFillBackground(true);
        parent.resize(40, 20);
        auto* image = new TImage(&parent);
        image->setGeometry(0, 0, 40, 20);
        image->SetPicture(picture);
        image->SetStretch(c.stretch);
        image->SetCenter(c.center);
        image->SetTransparent(c.transparent);
        EXPECT_EQ(image->DestRect(), c.dest) << c.stretch << c.center << c.transparent;
        EXPECT_EQ(Grab(parent).pixelColor(c.probe), c.expected)
            << c.stretch << c.center << c.transparent;
    }
}

// An opaque picture is scaled once and kept between paints; every way of
// changing the picture shows at the next paint.
TEST(Image, AChangedPictureShowsAtTheNextPaint)
{
    const auto filled = [](QColor colour) {
        QImage picture(10, 10, QImage::Format_ARGB32);
        picture.fill(colour);
        return picture;
    };
    const std::pair<const char*, std::function<void(TImage&)>> changes[] = {
        {"a new picture of the same size",
         [&](TImage& image) { image.SetPicture(filled(Qt::red)); }},
        {"drawing on its canvas",
         [](TImage& image) {
             image.Canvas().Brush.Color = clRed;
             image.Canvas().FillRect(Rect(0, 0, 10, 10));
         }},
        {"writing its bitmap's rows",
         [](TImage& image) {
             // The pixels are changed through the row pointers alone, and no later call tells the
             // image about it. A scaled copy kept from an earlier paint must still not be shown
             // afterwards. 0xFFFF0000 is opaque red in ARGB32.
             TBitmap& bitmap = image.Bitmap();
             for (int y = 0; y < bitmap.Height(); ++y)
                 for (int x = 0; x < bitmap.Width(); ++x)
                     reinterpret_cast<uint32_t*>(bitmap.ScanLine(y))[x] = 0xFFFF0000u;
         }},
    };
    for (const auto& [change, apply] : changes) {
        QWidget parent;
        parent.resize(40, 20);
        auto* image = new TImage(&parent);
        image->setGeometry(0, 0, 40, 20);
        image->SetStretch(true);
        image->SetPicture(filled(Qt::green));
        // This grab is needed for more than its check: it makes the image paint, and so scale, the
        // green picture, which could otherwise not be left over when the change comes.
        EXPECT_EQ(Grab(parent).pixelColor(30, 15), QColor(Qt::green)) << change;
        apply(*image);
        EXPECT_EQ(Grab(parent).pixelColor(30, 15), QColor(Qt::red)) << change;
        // A new size needs a new scaling, which must start from the changed picture too.
        image->setGeometry(0, 0, 20, 10);
        EXPECT_EQ(Grab(parent).pixelColor(15, 5), QColor(Qt::red)) << change << ", resized";
    }
}

TEST(PaintBox, OnPaintDrawsOnItsCanvasInTheBoxsCoordinates)
{
    QWidget parent;
    parent.resize(60, 60);
    auto* box = new TPaintBox(&parent);
    box->setGeometry(20, 20, 30, 30);
    // The canvas is fetched inside the handler because it exists only during the paint. The box is
    // captured as a pointer by value and belongs to the parent, which outlives the grab.
    box->OnPaint = [box] {
        TCanvas& canvas = box->Canvas();
        canvas.Brush.Color = clFuchsia;
        canvas.FillRect(Rect(0, 0, 5, 5));
        canvas.Pen.Color = clBlue;
        canvas.MoveTo(0, 10);
        canvas.LineTo(30, 10);
    };
    const QImage picture = Grab(parent);
    EXPECT_EQ(picture.pixelColor(22, 22), QColor(Qt::magenta));
    // The box's pixel (5, 5) is compared with a bare spot of the parent, since the background
    // colour is not set here.
    EXPECT_EQ(picture.pixelColor(25, 25), picture.pixelColor(2, 2)) << "rectangle ends at 5";
    EXPECT_EQ(picture.pixelColor(40, 30), QColor(Qt::blue)) << "the line at the box's y 10";
    // Here the line would be if the canvas used the parent's coordinates instead of the box's.
    EXPECT_NE(picture.pixelColor(40, 10), QColor(Qt::blue));
}

TEST(PaintBox, CanvasStartsWithTheBoxsFontAndColours)
{
    TPaintBox box(nullptr);
    box.resize(50, 20);
    QFont font = MapFont("Courier New", 10, true);
    font.setItalic(true);
    box.setFont(font);
    QPalette colors;
    colors.setColor(QPalette::WindowText, QColor(0, 128, 0));
    colors.setColor(QPalette::Window, QColor(0, 0, 128));
    box.setPalette(colors);
    // The handler copies the values out, as the canvas is gone once the grab returns. The brush
    // starts at 0, which is not navy, so a handler that never ran fails the test.
    TFont seen;
    TColor brush = 0;
    box.OnPaint = [&] {
        seen = box.Canvas().Font;
        brush = box.Canvas().Brush.Color;
    };
    box.grab();
    EXPECT_EQ(seen.Name, "Liberation Mono");
    EXPECT_EQ(seen.Size, 10);
    EXPECT_EQ(seen.Style, TFontStyles(fsBold | fsItalic));
    EXPECT_EQ(seen.Color, clGreen);
    EXPECT_EQ(brush, clNavy);
}

TEST(PaintBox, CanvasExistsOnlyWhilePainting)
{
    TPaintBox box(nullptr);
    box.resize(10, 10);
    EXPECT_THROW(box.Canvas(), std::logic_error);
    // The message contains the canvas font's name, so the text reported below also proves that the
    // canvas was there when the handler threw.
    box.OnPaint = [&box] { throw std::runtime_error("painted with " + box.Canvas().Font.Name); };
    std::string reported;
    // An exception from OnPaint does not come out of grab(); it arrives here as its message.
    Application()->SetExceptionHandler([&](const std::string& message) { reported = message; });
    box.grab();
    // The handler refers to a local string and the application object is shared, so it must be
    // removed before this test ends.
    Application()->SetExceptionHandler(nullptr);
    EXPECT_EQ(reported, "painted with " + FromQt(box.font().family()));
    EXPECT_THROW(box.Canvas(), std::logic_error) << "the canvas ended with the failed paint";
}

TEST(PieSlices, SharesOfTheCircleFromTwelveOClockClockwise)
{
    // Angles are in Qt's sixteenths of a degree: 5760 is the full circle, 1440 is twelve o'clock,
    // and negative spans run clockwise.
    struct Case {
        std::vector<double> values;
        std::vector<TPieSliceAngles> slices;
    };
    // For {3, 0, 1} the first slice takes 3/4 of 5760, that is 4320, and the next one starts at
    // 1440 - 4320 = -2880. The zero yields no slice, yet the last keeps index 2, its place among
    // the values. Negative values count as nothing, so {-5, 2} is one full circle.
    const Case cases[] = {
        {{1, 1}, {{0, 1440, -2880}, {1, -1440, -2880}}},
        {{3, 0, 1}, {{0, 1440, -4320}, {2, -2880, -1440}}},
        {{-5, 2}, {{1, 1440, -5760}}},
        {{0, 0}, {}},
        {{}, {}},
        // Thirds do not divide 5760 evenly: the rounding is carried.
        {{1, 1, 1}, {{0, 1440, -1920}, {1, -480, -1920}, {2, -2400, -1920}}},
    };
    for (const Case& c : cases) {
        const std::vector<TPieSliceAngles> slices = PieSliceAngles(c.values);
        // Stops the test on a mismatch, because the loop below indexes both lists with the same i.
        ASSERT_EQ(slices.size(), c.slices.size());
        int total = 0;
        for (size_t i = 0; i < slices.size(); ++i) {
            EXPECT_EQ(slices[i].index, c.slices[i].index);
            EXPECT_EQ(slices[i].startAngle, c.slices[i].startAngle);
            EXPECT_EQ(slices[i].spanAngle, c.slices[i].spanAngle);
            total += slices[i].spanAngle;
        }
        if (!slices.empty()) {
            EXPECT_EQ(total, -5760);
        }
    }
    // Seven uneven values still close the circle exactly.
    int total = 0;
    // The values add up to 19.61, so the first share is about 381.8 units: shares like this have
    // to be rounded without the sum drifting from 5760.
    for (const TPieSliceAngles& slice : PieSliceAngles({1.3, 2.9, 0.1, 7, 3.3, 0.01, 5}))
        total += slice.spanAngle;
    EXPECT_EQ(total, -5760);
}

TEST(PieChart, SlicesAreDrawnInTheirColours)
{
    TPieChart chart(nullptr);
    chart.resize(100, 100);
    chart.Add(1, 0x0000FF); // red: the right half
    chart.Add(1, 0xFF0000); // blue: the left half
    // Read before the third entry is added, to be compared with the smaller pie at the end.
    const QRect pie = chart.PieRect();
    const QImage picture = Grab(chart);
    EXPECT_EQ(picture.pixelColor(pie.center() + QPoint(20, 0)), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(pie.center() - QPoint(20, 0)), QColor(0, 0, 255));
    EXPECT_EQ(picture.pixelColor(pie.left(), pie.center().y()), QColor(0, 0, 0))
        << "the black outline";
    // A value of 0 adds no slice, so the label alone is what makes the pie give up room.
    chart.Add(0, clBlack, "none");
    EXPECT_LT(chart.PieRect().width(), pie.width()) << "a legend takes room";
}

TEST(PieChart, SliceEdgesAreHardAndFollowTheShares)
{
    struct Case {
        std::vector<double> values;
        // y grows downwards, so (20, -20) is the upper right. With {3, 1, 0} red runs clockwise
        // from twelve to nine o'clock and lime fills the rest, which puts the border at the left
        // on the centre's height: 5 above it is lime, 5 below it red.
        QPoint offset; // from the centre
        TColor expected;
    };
    // Slices from twelve o'clock clockwise: red, lime, blue.
    const Case cases[] = {
        {{1, 1, 2}, {20, -20}, clRed},   // upper right quarter
        {{1, 1, 2}, {20, 20}, clLime},   // lower right
        {{1, 1, 2}, {-20, 0}, clBlue},   // left half
        {{1, 1, 2}, {-20, -20}, clBlue}, // upper left
        {{3, 1, 0}, {-20, -5}, clLime},  // the last quarter, just above nine o'clock
        {{3, 1, 0}, {-20, 5}, clRed},    // and just below it
        {{5}, {-25, 25}, clRed},         // one value: the whole circle
    };
    const TColor colours[] = {clRed, clLime, clBlue};
    for (const Case& c : cases) {
        TPieChart chart(nullptr);
        chart.resize(100, 100);
        QPalette colors;
        // A white background is one of the pure colours allowed below, so the area around the pie
        // passes the same check.
        colors.setColor(QPalette::Window, Qt::white);
        chart.setPalette(colors);
        chart.setAutoFillBackground(true);
        for (size_t i = 0; i < c.values.size(); ++i)
            chart.Add(c.values[i], colours[i]);
        const QImage picture = Grab(chart);
        const QColor seen = picture.pixelColor(chart.PieRect().center() + c.offset);
        EXPECT_EQ(ColorFromQRgb(seen.rgb()), c.expected) << c.offset.x() << "," << c.offset.y();
        // No blended pixels: every pixel of the picture is a pure colour.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const TColor pixel = ColorFromQRgb(picture.pixel(x, y));
                const bool pure = pixel == clBlack || pixel == clRed || pixel == clLime ||
                                  pixel == clBlue || pixel == clWhite;
                // Ends the test at the first blended pixel; otherwise one soft edge could report
                // many of the 10,000 pixels.
                ASSERT_TRUE(pure) << x << "," << y << " " << std::hex << pixel;
            }
    }
}

TEST(PieChart, LegendShowsEachLabelBesideItsColourBox)
{
    TPieChart chart(nullptr);
    chart.resize(200, 100);
    QPalette colors;
    colors.setColor(QPalette::WindowText, QColor(128, 0, 128));
    chart.setPalette(colors);
    chart.Add(2, clRed, "Chairs");
    chart.Add(1, clBlue, "Tables");
    const QImage picture = Grab(chart);
    // Gives 120. Counting starts there to keep the pie's own red and blue out of the totals.
    const int legendLeft = 200 * 3 / 5;
    int red = 0, blue = 0, text = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = legendLeft; x < 200; ++x) {
            const TColor pixel = ColorFromQRgb(picture.pixel(x, y));
            red += pixel == clRed;
            blue += pixel == clBlue;
            // Purple is the WindowText colour set above, and neither box uses it, so these pixels
            // can only be label text.
            text += pixel == clPurple;
        }
    EXPECT_EQ(red, 8 * 8) << "inside of the 10 x 10 box with its black outline";
    EXPECT_EQ(blue, 8 * 8);
    // A loose lower bound, since the number of fully purple pixels depends on the font and on how
    // its edges are smoothed.
    EXPECT_GT(text, 20) << "the labels in the control's text colour";
}

} // namespace
