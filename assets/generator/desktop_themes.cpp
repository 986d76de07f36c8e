// The desktop's background for each era of the game, at the desktop's size.
// Each keeps the dark desktop look but takes the colours and the motif of
// its years: phosphor glow, sunset stripes, a neon grid, tiled wallpaper,
// clouds, light waves.

#include <QPainterPath>
#include <cmath>
#include <random>

#include "asset_writers.h"
#include "jpeg_encoder.h"
#include "picture_style.h"

namespace vxassets {
namespace {

// Paints six 1024 x 768 backgrounds from code alone and stores each as a JPEG. WriteDesktopThemes
// goes down kThemes, calls the row's draw function and passes the returned picture through
// EncodeJpeg to the output. The draw functions take no input and share only the two size
// constants, so they can run in any order.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

QImage DrawPhosphorEra()
{
    QImage picture = NewPicture(kWidth, kHeight, QColor(6, 22, 12), QColor(2, 8, 4));
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    // The glow of a warm phosphor screen; no lettering, which the gaps
    // between the desktop's panels would show as broken fragments.
    QRadialGradient glow(QPointF(kWidth / 2.0, kHeight / 2.0), kWidth * 0.6);
    // The glow reaches 614 pixels, just short of the corners at 640. Both stops keep the same
    // colour, so only the opacity falls.
    glow.setColorAt(0, QColor(40, 120, 70, 70));
    glow.setColorAt(1, QColor(40, 120, 70, 0));
    painter.fillRect(picture.rect(), glow);
    // Scan lines.
    for (int y = 0; y < kHeight; y += 3)
        painter.fillRect(QRect(0, y, kWidth, 1), QColor(0, 0, 0, 70));
    return picture;
}

QImage DrawStripesEra()
{
    QImage picture = NewPicture(kWidth, kHeight, QColor(40, 26, 18), QColor(12, 8, 6));
    QPainter painter(&picture);
    const QColor stripes[] = {{226, 170, 60}, {214, 120, 40}, {176, 70, 34}, {112, 50, 30}};
    // Bands 16 high start every 26 rows, which leaves gaps of 10; the last covers rows 598 to 613.
    for (int i = 0; i < 4; ++i)
        painter.fillRect(QRect(0, 520 + i * 26, kWidth, 16), stripes[i].darker(130));
    return picture;
}

QImage DrawNeonGridEra()
{
    QImage picture = NewPicture(kWidth, kHeight, QColor(22, 10, 46), QColor(6, 4, 16));
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    const double horizon = 430;
    painter.setPen(QPen(QColor(220, 80, 200, 110), 1.5));
    // The 41 lines stand 12 pixels apart at the horizon and 110 at the bottom edge, which gives
    // the perspective. The outer ones end far outside the picture and are clipped.
    for (int i = -20; i <= 20; ++i)
        painter.drawLine(QPointF(kWidth / 2.0 + i * 12, horizon),
                         QPointF(kWidth / 2.0 + i * 110, kHeight));
    // Each gap grows by 1.35, so rows crowd towards the horizon: 4, 5.4, 7.3 and so on to 267. The
    // start must be above zero, or the loop would never end.
    for (double step = 4; horizon + step < kHeight; step *= 1.35)
        painter.drawLine(QPointF(0, horizon + step), QPointF(kWidth, horizon + step));
    QRadialGradient sun(QPointF(kWidth / 2.0, horizon), 180);
    sun.setColorAt(0, QColor(250, 170, 60, 200));
    sun.setColorAt(1, QColor(250, 90, 120, 0));
    // The rectangle stops at the horizon, so only the upper half of the sun shows and the grid
    // stays uncovered.
    painter.fillRect(QRectF(kWidth / 2.0 - 180, horizon - 180, 360, 180), sun);
    return picture;
}

QImage DrawTiledEra()
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(QColor(0, 72, 76));
    QPainter painter(&picture);
    // Tiles of 32 divide the picture exactly, 32 across and 24 down, so none is cut at an edge.
    for (int y = 0; y < kHeight; y += 32)
        for (int x = 0; x < kWidth; x += 32) {
            painter.fillRect(QRect(x + 14, y + 14, 4, 4), QColor(0, 96, 100));
            painter.fillRect(QRect(x, y, 32, 1), QColor(0, 62, 66));
        }
    return picture;
}

QImage DrawCloudsEra()
{
    QImage picture = NewPicture(kWidth, kHeight, QColor(24, 88, 130), QColor(10, 40, 70));
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    std::mt19937 random(1996);
    painter.setPen(Qt::NoPen);
    for (int cloud = 0; cloud < 9; ++cloud) {
        // The horizontal draw comes before the vertical one; swapping them would move the clouds.
        const double cx = random() % kWidth, cy = 60 + random() % 500;
        for (int puff = 0; puff < 7; ++puff) {
            painter.setBrush(QColor(230, 240, 250, 26));
            // Radii shrink from 70 x 36 in the middle to 40 x 24 at the ends. The faint puffs
            // overlap, so the cloud is densest near its centre.
            painter.drawEllipse(QPointF(cx + (puff - 3) * 34.0, cy + (puff % 2) * 12.0),
                                70 - std::abs(puff - 3) * 10, 36 - std::abs(puff - 3) * 4);
        }
    }
    return picture;
}

QImage DrawWavesEra()
{
    QImage picture = NewPicture(kWidth, kHeight, QColor(16, 40, 96), QColor(4, 10, 30));
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    for (int wave = 0; wave < 12; ++wave) {
        QPainterPath path;
        const double base = 360 + wave * 14;
        path.moveTo(0, base);
        // One wavelength is about 1005 pixels, nearly the full width. Each wave is shifted by 0.25
        // radians, so the lines spread and close instead of running parallel.
        for (int x = 0; x <= kWidth; x += 8)
            path.lineTo(x, base + 60 * std::sin(x / 160.0 + wave * 0.25));
        // Opacity climbs from 24 on the first line to 68 on the twelfth.
        painter.setPen(QPen(QColor(120, 190, 255, 24 + wave * 4), 2));
        painter.drawPath(path);
    }
    return picture;
}

struct TTheme {
    const char* file;
    QImage (*draw)();
};

const TTheme kThemes[] = {
    {"gfx/dtthemes/dows_1977.jpg", DrawPhosphorEra}, {"gfx/dtthemes/csf_1981.jpg", DrawStripesEra},
    {"gfx/dtthemes/amg_1987.jpg", DrawNeonGridEra},  {"gfx/dtthemes/vind_1991.jpg", DrawTiledEra},
    {"gfx/dtthemes/vind_1996.jpg", DrawCloudsEra},   {"gfx/dtthemes/vind_2000.jpg", DrawWavesEra},
};

} // namespace

void WriteDesktopThemes(TAssetOutput& out)
{
    for (const TTheme& theme : kThemes)
        out.Write(theme.file, EncodeJpeg(theme.draw()));
}

} // namespace vxassets
