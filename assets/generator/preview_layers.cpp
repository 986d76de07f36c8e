// The game wizard's scrolling 2D preview: two layers 312 pixels wide placed
// side by side and wrapped, so each picture repeats seamlessly from its right
// edge to its left edge.

#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "asset_writers.h"
#include "jpeg_encoder.h"
#include "picture_style.h"

namespace vxassets {
namespace {

constexpr int kLayerWidth = 312;
constexpr int kLayerHeight = 177;

// A height line that repeats every layer width: whole waves only.
double RidgeHeight(double x, double base, double amplitude, int waves, double phase)
{
    const double angle = 2 * std::numbers::pi * x / kLayerWidth;
    return base - amplitude * (0.6 * std::sin(waves * angle + phase) +
                               0.4 * std::sin((waves * 2 + 1) * angle + 2 * phase));
}

void DrawRidge(QPainter& painter, double base, double amplitude, int waves, double phase,
               QColor colour)
{
    QPainterPath ridge;
    ridge.moveTo(0, kLayerHeight);
    for (int x = 0; x <= kLayerWidth; x += 2)
        ridge.lineTo(x, RidgeHeight(x, base, amplitude, waves, phase));
    ridge.lineTo(kLayerWidth, kLayerHeight);
    ridge.closeSubpath();
    painter.fillPath(ridge, colour);
}

QImage DrawSideScroller()
{
    QImage picture =
        NewPicture(kLayerWidth, kLayerHeight, QColor(70, 120, 190), QColor(200, 170, 140));
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    DrawRidge(painter, 100, 22, 2, 0.3, QColor(86, 104, 150));
    DrawRidge(painter, 125, 14, 3, 1.7, QColor(52, 110, 86));
    // Ground of blocks with a grass edge; 26 blocks of 12 fill the width exactly.
    for (int i = 0; i < kLayerWidth / 12; ++i) {
        const QRect block(i * 12, 150, 12, 27);
        painter.fillRect(block, (i % 2) ? QColor(122, 78, 44) : QColor(136, 88, 50));
        painter.fillRect(QRect(i * 12, 150, 12, 5), QColor(84, 176, 70));
    }
    // Floating platforms and coins, spaced within the width.
    for (int i = 0; i < 3; ++i) {
        const QRect platform(30 + i * 104, 92 + (i % 2) * 22, 48, 10);
        painter.fillRect(platform, QColor(196, 120, 60));
        painter.setPen(QPen(QColor(90, 50, 20), 1));
        painter.drawRect(platform.adjusted(0, 0, -1, -1));
        painter.setBrush(colours::kAmber);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(platform.center().x(), platform.top() - 12), 5, 6);
    }
    return picture;
}

QImage DrawIsometricField()
{
    QImage picture(kLayerWidth, kLayerHeight, QImage::Format_RGB32);
    picture.fill(QColor(24, 36, 30));
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    // Diamond tiles 52 x 26: six across fill the width, so the field wraps.
    const int tileWidth = 52, tileHeight = 26;
    for (int row = -1; row < kLayerHeight / (tileHeight / 2) + 2; ++row)
        for (int column = -1; column <= kLayerWidth / tileWidth; ++column) {
            const double cx = column * tileWidth + ((row % 2) ? tileWidth / 2.0 : 0);
            const double cy = row * tileHeight / 2.0;
            QPolygonF diamond({QPointF(cx, cy - tileHeight / 2.0), QPointF(cx + tileWidth / 2.0, cy),
                               QPointF(cx, cy + tileHeight / 2.0), QPointF(cx - tileWidth / 2.0, cy)});
            const bool water = ((row * 7 + column * 3) % 11) == 0;
            painter.setBrush(water ? QColor(60, 120, 180) : QColor(84 + (row % 3) * 8, 150, 78));
            painter.setPen(QPen(QColor(40, 90, 50), 1));
            painter.drawPolygon(diamond);
        }
    // Little houses: a lit wall, a shaded wall and a roof.
    const QPointF houses[] = {{52, 64}, {156, 90}, {260, 64}, {104, 142}, {208, 142}};
    for (const QPointF& at : houses) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(220, 208, 180));
        painter.drawPolygon(QPolygonF({at + QPointF(-16, -8), at + QPointF(0, 0), at + QPointF(0, -22),
                                       at + QPointF(-16, -30)}));
        painter.setBrush(QColor(170, 156, 130));
        painter.drawPolygon(QPolygonF({at + QPointF(0, 0), at + QPointF(16, -8), at + QPointF(16, -30),
                                       at + QPointF(0, -22)}));
        painter.setBrush(QColor(176, 70, 52));
        painter.drawPolygon(QPolygonF({at + QPointF(-18, -30), at + QPointF(0, -22),
                                       at + QPointF(18, -30), at + QPointF(0, -44)}));
    }
    return picture;
}

} // namespace

void WritePreviewLayers(TAssetOutput& out)
{
    out.Write("gfx/scroll.jpg", EncodeJpeg(DrawSideScroller()));
    out.Write("gfx/isometric.jpg", EncodeJpeg(DrawIsometricField()));
}

} // namespace vxassets
