// The pictures of the game wizard's 3D preview: three overlays that come
// with the textured types (a stone floor, a lamp's light, a smooth ringed
// planet) and four objects that come with the object levels. Each lies on
// black, the colour its bottom-left pixel gives as transparent, so only the
// drawing shows over the spinning cube.

#include <QPainterPath>
#include <QRadialGradient>
#include <string>

#include "asset_writers.h"
#include "bmp_encoder.h"
#include "picture_style.h"

namespace vxassets {
namespace {

// The darkest colour a drawing uses: pure black is the see-through colour.
const QColor kShadow{8, 8, 10};

QImage NewCubePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture;
}

QImage DrawStoneFloor()
{
    QImage picture = NewCubePicture(285, 26);
    QPainter painter(&picture);
    // Stones in rows of half offsets, each with a lit top edge; the last
    // row of pixels stays black to name the see-through colour.
    const int rowHeight = 8;
    for (int row = 0; row * rowHeight < 25; ++row)
        for (int x = (row % 2) * -12; x < 285; x += 24) {
            const QRect stone(x + 1, row * rowHeight + 1, 22, rowHeight - 2);
            const int shade = 104 + ((x / 24 + row * 3) % 4) * 14;
            painter.fillRect(stone.intersected(QRect(0, 0, 285, 25)),
                             QColor(shade, shade - 18, shade - 40));
            painter.fillRect(QRect(stone.left(), stone.top(), stone.width(), 1)
                                 .intersected(QRect(0, 0, 285, 25)),
                             QColor(shade + 40, shade + 24, shade));
        }
    painter.fillRect(QRect(0, 25, 285, 1), Qt::black);
    return picture;
}

QImage DrawLampLight()
{
    QImage picture = NewCubePicture(44, 44);
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    QRadialGradient glow(QPointF(22, 21), 20);
    glow.setColorAt(0, QColor(255, 252, 226));
    glow.setColorAt(0.35, QColor(255, 220, 110));
    glow.setColorAt(1, QColor(60, 40, 10));
    painter.setPen(QPen(QColor(255, 214, 96), 2));
    for (int ray = 0; ray < 8; ++ray) {
        painter.save();
        painter.translate(22, 21);
        painter.rotate(ray * 45);
        painter.drawLine(QPointF(12, 0), QPointF(19, 0));
        painter.restore();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(22, 21), 11, 11);
    return picture;
}

QImage DrawRingedPlanet()
{
    QImage picture = NewCubePicture(44, 44);
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    QRadialGradient body(QPointF(17, 16), 16);
    body.setColorAt(0, QColor(170, 220, 255));
    body.setColorAt(1, QColor(30, 70, 150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawEllipse(QPointF(22, 22), 12, 12);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(236, 204, 150), 2));
    painter.drawEllipse(QRectF(3, 17, 38, 10));
    return picture;
}

// A solid lit from the upper left: the colour's light side and dark side.
QLinearGradient SideLight(const QRectF& area, QColor colour)
{
    QLinearGradient light(area.topLeft(), area.topRight());
    light.setColorAt(0, colour.lighter(150));
    light.setColorAt(1, colour.darker(220));
    return light;
}

QImage DrawPyramid()
{
    QImage picture = NewCubePicture(32, 32);
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    painter.setPen(QPen(kShadow, 1));
    painter.setBrush(SideLight(QRectF(2, 3, 28, 27), QColor(214, 170, 64)));
    painter.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(30, 29), QPointF(2, 29)}));
    painter.setBrush(QColor(120, 88, 30));
    painter.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(30, 29), QPointF(19, 29)}));
    return picture;
}

QImage DrawSphere()
{
    QImage picture = NewCubePicture(32, 40);
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 70, 80));
    painter.drawRect(QRectF(12, 28, 8, 10));
    QRadialGradient shading(QPointF(12, 12), 18);
    shading.setColorAt(0, QColor(255, 190, 180));
    shading.setColorAt(1, QColor(150, 24, 30));
    painter.setBrush(shading);
    painter.drawEllipse(QPointF(16, 16), 13, 13);
    return picture;
}

QImage DrawTower()
{
    QImage picture = NewCubePicture(34, 54);
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    const QRectF body(5, 10, 24, 42);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SideLight(body, QColor(120, 140, 180)));
    painter.drawRect(body);
    painter.setBrush(QColor(180, 196, 226));
    painter.drawEllipse(QRectF(5, 5, 24, 10));
    painter.setBrush(QColor(250, 226, 120));
    for (int floor = 0; floor < 4; ++floor)
        painter.drawRect(QRectF(14, 18 + floor * 8, 6, 4));
    return picture;
}

QImage DrawTree()
{
    QImage picture = NewCubePicture(38, 62);
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 70, 36));
    painter.drawRect(QRectF(16, 46, 7, 14));
    for (int layer = 0; layer < 3; ++layer) {
        const double top = 2 + layer * 13;
        const QRectF area(3 + (2 - layer) * 3, top, 32 - (2 - layer) * 6, 22);
        painter.setBrush(SideLight(area, QColor(50, 150, 60)));
        painter.drawPolygon(QPolygonF(
            {QPointF(19, top), QPointF(area.right(), top + 22), QPointF(area.left(), top + 22)}));
    }
    return picture;
}

} // namespace

void WriteCubePreviewPictures(TAssetOutput& out)
{
    const QImage overlays[] = {DrawStoneFloor(), DrawLampLight(), DrawRingedPlanet()};
    for (int i = 0; i < 3; ++i)
        out.Write("gfx/wizard3d/overlay" + std::to_string(i + 1) + ".bmp", EncodeBmp(overlays[i]));
    const QImage objects[] = {DrawPyramid(), DrawSphere(), DrawTower(), DrawTree()};
    for (int i = 0; i < 4; ++i)
        out.Write("gfx/wizard3d/object" + std::to_string(i + 1) + ".bmp", EncodeBmp(objects[i]));
}

} // namespace vxassets
