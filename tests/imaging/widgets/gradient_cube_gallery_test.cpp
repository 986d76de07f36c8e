// The game's design-screen preview laid out from a table, clicked through
// the screen driver, and a gallery of the cube's three looks and every
// gradient shape for a person to look at.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTest>
#include <array>

#include "imaging/widgets/cube_spin.h"
#include "imaging/widgets/gradient.h"
#include "platform/controls/label.h"
#include "platform/form.h"
#include "platform/layout.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

// Equals 0xFFFF80, with red in the low byte: red 128, green 255, blue 255.
constexpr TColor kLightAqua = 16777088;
// Equals 0x171717, so all three channels are 23 and the value reads the same in either byte order.
constexpr TColor kGalleryDarkGrey = 1513239;

// The preview as the design screen declares it: the cube and a bar under
// it, and a second bar on its own.
const TControlSpec kPreviewLayout[] = {
    {ckCubeSpin, "CubeSpin", "", 8, 8, 313, 177, nullptr, {.color = kGalleryDarkGrey}},
    {ckGradient, "CubeBar", "CubeSpin", 0, 153, 313, 24, nullptr, {}},
    {ckGradient, "DesignBar", "", 8, 192, 313, 24, nullptr, {}},
    {ckGradient, "IdleBar", "", 8, 224, 313, 24, nullptr, {.disabled = true}},
};

TEST(GradientCubeLayout, KindsBuildFromATableAndTakeClicks)
{
    TForm form("Form_design", "Design");
    form.resize(340, 260);
    // The controls must be built before Bind can find them by the names in the table. CubeBar's
    // row names CubeSpin and gives a position inside it: 153 + 24 = 177, so the bar ends at the
    // cube's lower edge.
    BuildControls(form, kPreviewLayout);
    TCubeSpin* cube = nullptr;
    TGradient* bar = nullptr;
    TGradient* idle = nullptr;
    Bind(cube, form, "CubeSpin");
    Bind(bar, form, "DesignBar");
    Bind(idle, form, "IdleBar");
    EXPECT_STREQ(ckCubeSpin.className, "TCubeSpin");
    EXPECT_STREQ(ckGradient.className, "TGradient");
    EXPECT_EQ(cube->Color(), kGalleryDarkGrey);
    EXPECT_EQ(bar->width(), 313);

    int clicks = 0, idleClicks = 0;
    bar->OnClick = [&clicks] { ++clicks; };
    idle->OnClick = [&idleClicks] { ++idleClicks; };
    form.show();
    EXPECT_TRUE(vxtest::Click(form, "DesignBar"));
    EXPECT_EQ(clicks, 1);
    // The click goes straight to the widget, and Qt drops mouse events for a disabled one, so the
    // handler must stay silent.
    QTest::mouseClick(idle, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(idleClicks, 0) << "a disabled bar takes no click";
    // A point near the far corner of the 313 x 24 bar shows that its whole area takes clicks, not
    // just the middle.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
    EXPECT_EQ(clicks, 2);
}

// One column of the gallery's top row: the options go to the cube, the shift to the arrow bar
// below it.
struct Look {
    const char* caption;
    TCubeDispOpts options;
    int shift;
};

// The label belongs to the form, which deletes it. Its height of 14 fits the 16 pixels that a tile
// leaves above its gradient.
void AddCaption(QWidget& form, int left, int top, const std::string& text)
{
    auto* label = new TLabel(&form);
    label->setGeometry(left, top, 200, 14);
    label->SetCaption(text);
}

// Returns a gradient owned by its parent, so callers may go on setting it up but must not delete
// it.
TGradient* AddGradient(QWidget& parent, int left, int top, int width, int height)
{
    auto* gradient = new TGradient(&parent);
    gradient->SetBounds(left, top, width, height);
    // Grouping the two colour changes makes the gradient rebuild its table once, at EndUpdate,
    // instead of after each setter.
    gradient->BeginUpdate();
    gradient->SetColorBegin(kLightAqua);
    gradient->SetColorEnd(clBlue);
    gradient->EndUpdate();
    return gradient;
}

TEST(GradientCubeGallery, CubeLooksAndEveryGradientShape)
{
    TForm form("Form_gallery", "Gradient and cube gallery");
    form.resize(1000, 690);

    const std::array<Look, 3> looks{{
        {"wireframe, bar shift 0", {cdoErase, cdoHide, cdoDblBuf}, 0},
        {"grey faces, bar shift 50", {cdoErase, cdoHide, cdoDblBuf, cdoFaces}, 50},
        {"shaded colour faces, bar shift -50",
         {cdoErase, cdoHide, cdoDblBuf, cdoFaces, cdoShade, cdoColor},
         -50},
    }};
    std::array<TCubeSpin*, 3> cubes{};
    for (size_t i = 0; i < looks.size(); ++i) {
        // The columns start at 8, 338 and 668. The last one ends at 668 + 313 = 981, inside the
        // form's 1000.
        const int left = 8 + static_cast<int>(i) * 330;
        AddCaption(form, left, 6, looks[i].caption);
        auto* cube = new TCubeSpin(&form);
        cube->SetBounds(left, 22, 313, 177);
        cube->SetColor(kGalleryDarkGrey);
        cube->SetOptions(looks[i].options);
        cube->SetSpin(30, 0, 30);
        cubes[i] = cube;
        TGradient* bar = AddGradient(form, left, 204, 313, 24);
        bar->SetStyle(gsArrowL);
        bar->SetShift(looks[i].shift);
    }

    // Indexed by the style's number, so the names must keep the order of the enumeration from
    // gsCustom to gsRadialRect. A new shape needs its name here, and the extra tiles numbered from
    // 25 must then move up.
    const char* names[] = {"Custom",     "RadialC",    "RadialT",    "RadialB",    "RadialL",
                           "RadialR",    "RadialTL",   "RadialTR",   "RadialBL",   "RadialBR",
                           "LinearH",    "LinearV",    "ReflectedH", "ReflectedV", "DiagonalLF",
                           "DiagonalLB", "DiagonalRF", "DiagonalRB", "ArrowL",     "ArrowR",
                           "ArrowU",     "ArrowD",     "Diamond",    "Butterfly",  "RadialRect"};
    constexpr int kPerRow = 7, kTileW = 132, kTileH = 72, kStepX = 141, kStepY = 96;
    // Places tile n in rows of seven. Tile 25, for example, has column 25 % 7 = 4 and row 25 / 7 =
    // 3, so its caption is at 8 + 4 * 141 = 572 across and 240 + 3 * 96 = 528 down, with the
    // gradient 16 pixels lower.
    auto tile = [&](int n, const std::string& caption) {
        const int left = 8 + (n % kPerRow) * kStepX;
        const int top = 240 + (n / kPerRow) * kStepY;
        AddCaption(form, left, top, caption);
        return AddGradient(form, left, top + 16, kTileW, kTileH);
    };
    // The loop counts in int because an enumeration has no ++ of its own; the cast turns the
    // number back into a style.
    for (int style = gsCustom; style <= gsRadialRect; ++style)
        tile(style, names[style])->SetStyle(static_cast<TGradientStyle>(style));
    TGradient* rotated = tile(25, "ArrowL rotation 50");
    rotated->SetStyle(gsArrowL);
    rotated->SetRotation(50);
    TGradient* framed = tile(26, "LinearH, frame 3");
    framed->SetStyle(gsLinearH);
    framed->SetBorderColor(clRed);
    framed->SetBorderWidth(3);
    // No style is set here: a new gradient already has the gsRadialC shape that the caption names.
    TGradient* reversed = tile(27, "RadialC reversed");
    reversed->SetReverse(true);

    form.show();
    const std::string path = vxtest::RenderToPng(form, "gradient_cube_gallery");
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
    // The picture holds what each control paints on its own.
    const QImage shot(QString::fromStdString(path));
    // The third cube is grabbed directly after the form is rendered, with no wait between, since
    // both pictures must show it in the same position.
    const QImage shaded = cubes[2]->grab().toImage();
    // Converts a point of the third cube to form coordinates: its left edge is 8 + 660 = 668 and
    // its top is 22, so (156, 66) in the cube is (824, 88) in the form.
    EXPECT_EQ(shot.pixel(8 + 660 + 156, 22 + 66), shaded.pixel(156, 66));
    // This is the first cube's top left corner, where its background shows. The pixel is converted
    // because QRgb keeps red in the high colour byte and TColor in the low one.
    EXPECT_EQ(ColorFromQRgb(shot.pixel(8, 22)), kGalleryDarkGrey);
}

} // namespace
