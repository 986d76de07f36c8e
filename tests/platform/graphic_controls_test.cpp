// Controls that paint themselves: what lands on which pixel.
#include <gtest/gtest.h>

#include <QPainter>

#include "platform/controls/bevel.h"
#include "platform/controls/image.h"
#include "platform/controls/paint_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/pie_chart.h"
#include "platform/controls/pie_slices.h"
#include "platform/controls/shape.h"

namespace {

QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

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
    shape.SetPenColor(0x0000FF);   // red
    shape.SetBrushColor(0xFF0000); // blue
    QImage picture = Grab(shape);
    EXPECT_EQ(picture.pixelColor(0, 20), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(20, 20), QColor(0, 0, 255));
    shape.SetShape(stCircle);
    picture = Grab(shape);
    EXPECT_EQ(picture.pixelColor(20, 20), QColor(0, 0, 255));
    EXPECT_NE(picture.pixelColor(1, 1), QColor(0, 0, 255)) << "a circle leaves its corners";
}

TEST(Bevel, LoweredAndRaisedSwapTheShades)
{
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
        parent.setPalette(ClassicColors());
        parent.setAutoFillBackground(true);
        parent.resize(50, 30);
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
    image.DrawPicture([](QPainter& canvas) { canvas.fillRect(0, 0, 5, 5, Qt::red); });
    ASSERT_EQ(image.Picture().size(), QSize(30, 20));
    EXPECT_EQ(image.Picture().pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(image.Picture().pixelColor(20, 10), QColor(Qt::white));
}

TEST(Image, StretchCenterAndTransparent)
{
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(QColor(0, 255, 0)); // green; the bottom-left pixel too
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

TEST(PaintBox, OnPaintDrawsInTheBoxsCoordinates)
{
    QWidget parent;
    parent.resize(60, 60);
    auto* box = new TPaintBox(&parent);
    box->setGeometry(20, 20, 30, 30);
    box->OnPaint = [](QPainter& canvas) { canvas.fillRect(0, 0, 5, 5, Qt::magenta); };
    const QImage picture = Grab(parent);
    EXPECT_EQ(picture.pixelColor(22, 22), QColor(Qt::magenta));
    EXPECT_NE(picture.pixelColor(2, 2), QColor(Qt::magenta));
}

TEST(PieSlices, SharesOfTheCircleFromTwelveOClockClockwise)
{
    struct Case {
        std::vector<double> values;
        std::vector<TPieSliceAngles> slices;
    };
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
    const QRect pie = chart.PieRect();
    const QImage picture = Grab(chart);
    EXPECT_EQ(picture.pixelColor(pie.center() + QPoint(20, 0)), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(pie.center() - QPoint(20, 0)), QColor(0, 0, 255));
    chart.Add(0, clBlack, "none");
    EXPECT_LT(chart.PieRect().width(), pie.width()) << "a legend takes room";
}

} // namespace
