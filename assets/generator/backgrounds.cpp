// Backgrounds of the start screen, the wizards, the hardware screens and the
// awards show, the start screen's logo and emblem.

#include <QPainterPath>
#include <QRadialGradient>
#include <random>

#include "asset_writers.h"
#include "bmp_encoder.h"
#include "jpeg_encoder.h"
#include "picture_style.h"

namespace vxassets {
namespace {

// Paints a soft round light by filling the square around it. The end stop keeps the colour and
// drops only its alpha to 0, so the fade stays in one hue, and the square's corners, beyond the
// radius, add nothing.
void AddGlow(QPainter& painter, QPointF centre, double radius, QColor colour, int alpha)
{
    QRadialGradient glow(centre, radius);
    colour.setAlpha(alpha);
    glow.setColorAt(0, colour);
    colour.setAlpha(0);
    glow.setColorAt(1, colour);
    painter.fillRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                     glow);
}

// Thin right-angled traces ending in small pads, like a circuit board seen
// through smoked glass.
void DrawTraces(QPainter& painter, const QRect& area, int count, QColor colour, uint32_t seed)
{
    // The number sequence hangs on the seed alone, so each run draws from the same one. Adding or
    // dropping a random() call shifts every value after it and changes the rest of the traces.
    std::mt19937 random(seed);
    painter.save();
    painter.setPen(QPen(colour, 1.5));
    painter.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        QPointF at(area.left() + random() % area.width(), area.top() + random() % area.height());
        QPainterPath path(at);
        for (int leg = 0; leg < 3; ++leg) {
            // Legs go sideways, up or down, then sideways, each 20 to 109 long. Only the start is
            // held inside area; later points may leave it.
            const double length = 20 + random() % 90;
            at += (leg % 2 == 0) ? QPointF(random() % 2 ? length : -length, 0)
                                 : QPointF(0, random() % 2 ? length : -length);
            path.lineTo(at);
        }
        // Without this, drawPath would fill the shape enclosed by the bent line; the colour comes
        // back for the pad.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setBrush(colour);
        painter.drawEllipse(at, 3, 3);
    }
    painter.restore();
}

QImage DrawStartBackground()
{
    QImage picture = NewPicture(600, 600);
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    DrawGrid(painter, picture.rect(), 30, QColor(40, 54, 80));
    DrawTraces(painter, picture.rect(), 28, QColor(48, 92, 120), 600);
    // The glows go on after the grid and traces, so they tint the lines as well as the ground.
    AddGlow(painter, {120, 90}, 320, colours::kAccent, 70);
    AddGlow(painter, {520, 560}, 260, colours::kAmber, 36);
    return picture;
}

QImage DrawBlueBackground()
{
    QImage picture = NewPicture(600, 450, QColor(28, 64, 128), QColor(8, 18, 48));
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    painter.setPen(Qt::NoPen);
    for (int band = 0; band < 6; ++band) {
        QPainterPath path;
        const double y = 40.0 + band * 70;
        path.moveTo(0, y);
        // The upper edge runs right, then the lower edge runs back with the same control points 18
        // lower (y + 60 becomes y + 78). The left end is 18 high and the right end 28, since the
        // upper edge finishes at y - 10.
        path.cubicTo(200, y - 60, 400, y + 60, 600, y - 10);
        path.lineTo(600, y + 18);
        path.cubicTo(400, y + 78, 200, y - 42, 0, y + 18);
        painter.setBrush(QColor(120, 180, 255, 18 + band * 4));
        painter.drawPath(path);
    }
    return picture;
}

QImage DrawGrayBackground()
{
    QImage picture = NewPicture(600, 450, QColor(96, 102, 112), QColor(44, 48, 56));
    std::mt19937 random(450);
    // Brushed metal: short horizontal streaks a shade lighter or darker.
    QPainter painter(&picture);
    for (int i = 0; i < 2400; ++i) {
        // Streaks start inside the picture; what runs past the right edge is cut off by the
        // painter.
        const int x = random() % 600, y = random() % 450, length = 20 + random() % 80;
        const int shade = static_cast<int>(random() % 2) ? 14 : -14;
        painter.setPen(QColor(128 + shade, 132 + shade, 140 + shade, 40));
        painter.drawLine(x, y, x + length, y);
    }
    return picture;
}

// left and base give the hall's bottom-left corner. height reaches only to the foot of the roof
// teeth; they rise 26 above it and the chimney 90.
void DrawFactory(QPainter& painter, double left, double base, double width, double height,
                 uint32_t seed)
{
    std::mt19937 random(seed);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 26, 38));
    // A hall with a saw-tooth roof and a chimney.
    QPainterPath hall;
    hall.moveTo(left, base);
    hall.lineTo(left, base - height);
    const int teeth = 4;
    for (int t = 0; t < teeth; ++t) {
        const double x = left + width * t / teeth;
        // Each tooth slopes up to its right end and drops straight back. With left 30, base 420,
        // width 240 and height 150 the first goes from (30, 270) to (90, 244) and down to (90,
        // 270).
        hall.lineTo(x + width / teeth, base - height - 26);
        hall.lineTo(x + width / teeth, base - height);
    }
    hall.lineTo(left + width, base);
    hall.closeSubpath();
    painter.drawPath(hall);
    painter.drawRect(QRectF(left + width * 0.15, base - height - 90, 16, 90));
    // Lit windows in rows.
    for (double y = base - height + 14; y < base - 16; y += 22)
        for (double x = left + 10; x < left + width - 16; x += 20)
            if (random() % 3 != 0) {
                // About two places in three are lit, each with its own alpha from 150 to 249. The
                // loop bounds keep the 10 by 12 panes inside the walls: a pane's right edge stays
                // more than 6 short of the right wall.
                painter.setBrush(QColor(242, 178, 58, 150 + random() % 100));
                painter.drawRect(QRectF(x, y, 10, 12));
            }
}

QImage DrawFactoryBackground()
{
    QImage picture = NewPicture(600, 450, QColor(44, 58, 94), QColor(16, 20, 34));
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    // Laid down before the halls so that they stand dark against it.
    AddGlow(painter, {460, 330}, 300, colours::kAmber, 50);
    DrawFactory(painter, 30, 420, 240, 150, 1);
    DrawFactory(painter, 300, 420, 270, 190, 2);
    painter.fillRect(QRect(0, 420, 600, 30), QColor(12, 14, 22));
    return picture;
}

QImage DrawAwardsStage(QColor leftLight, QColor rightLight, uint32_t seed)
{
    QImage picture = NewPicture(800, 600, QColor(24, 18, 40), QColor(6, 6, 12));
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    // Spotlight cones from the rig above.
    painter.setPen(Qt::NoPen);
    const QColor lights[] = {leftLight, rightLight, leftLight, rightLight};
    for (int i = 0; i < 4; ++i) {
        const double x = 120 + i * 187;
        QLinearGradient beam(QPointF(x, 0), QPointF(400, 440));
        QColor colour = lights[i];
        colour.setAlpha(80);
        beam.setColorAt(0, colour);
        colour.setAlpha(0);
        beam.setColorAt(1, colour);
        // Each cone is 16 wide at the lamp and 180 at the stage. Its foot is pulled four fifths of
        // the way towards the middle: the lamp at 120 lands at 344, so the foot spans 254 to 434.
        QPolygonF cone({QPointF(x - 8, 0), QPointF(x + 8, 0), QPointF(400 + (x - 400) * 0.2 + 90, 440),
                        QPointF(400 + (x - 400) * 0.2 - 90, 440)});
        painter.setBrush(beam);
        painter.drawPolygon(cone);
    }
    // The big screen and the stage.
    painter.setBrush(QColor(10, 14, 26));
    painter.setPen(QPen(QColor(70, 84, 120), 3));
    painter.drawRoundedRect(QRectF(230, 90, 340, 180), 8, 8);
    DrawFittedText(painter, QRect(240, 130, 320, 60), "AWARDS", 54, colours::kAmber);
    DrawFittedText(painter, QRect(240, 200, 320, 30), "the year's finest games", 20,
                   colours::kText, false);
    FillVerticalGradient(painter, QRect(0, 440, 800, 40), QColor(70, 60, 96), QColor(30, 26, 44));
    // The audience in the dark.
    std::mt19937 random(seed);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(4, 4, 8));
    // Rows start staggered at -10, 4 and 18, with heads 34 to 43 apart. All figures share one
    // colour, so where they overlap they merge into a single silhouette.
    for (int row = 0; row < 3; ++row)
        for (double x = -10 + row * 14; x < 810; x += 34 + random() % 10) {
            const double y = 520 + row * 30;
            painter.drawEllipse(QPointF(x, y), 13, 15);
            painter.drawRoundedRect(QRectF(x - 20, y + 10, 40, 60), 12, 12);
        }
    return picture;
}

QImage DrawLogo()
{
    QImage picture = NewPicture(320, 100, colours::kDusk, colours::kNight);
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    DrawFittedText(painter, QRect(10, 8, 300, 56), "VEXMORA III", 46, colours::kAmber);
    painter.fillRect(QRect(40, 64, 240, 2), colours::kAccent);
    DrawFittedText(painter, QRect(10, 70, 300, 24), "Game company simulation 1980 - 2030", 15,
                   colours::kText, false);
    return picture;
}

QImage DrawEmblem()
{
    QImage picture(96, 96, QImage::Format_RGB32);
    // A fresh QImage holds undefined pixels, and the disc leaves the corners uncovered.
    picture.fill(colours::kNight);
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    // The gradient's centre sits up and left of the disc's own centre at (48, 48), which makes it
    // look lit from there.
    QRadialGradient disc(QPointF(40, 36), 56);
    disc.setColorAt(0, QColor(70, 96, 140));
    disc.setColorAt(1, colours::kDusk);
    painter.setBrush(disc);
    painter.setPen(QPen(colours::kAmber, 3));
    painter.drawEllipse(QRectF(4, 4, 88, 88));
    DrawFittedText(painter, QRect(8, 20, 80, 56), "III", 44, colours::kText);
    return picture;
}

} // namespace

void WriteBackgrounds(TAssetOutput& out)
{
    // Write throws on the first file it cannot store, which ends the sequence: files before it
    // stay, those after it are not made.
    out.Write("gfx/back600x600.jpg", EncodeJpeg(DrawStartBackground()));
    out.Write("gfx/bkblue.jpg", EncodeJpeg(DrawBlueBackground()));
    out.Write("gfx/bkgray.jpg", EncodeJpeg(DrawGrayBackground()));
    out.Write("gfx/back_factory.jpg", EncodeJpeg(DrawFactoryBackground()));
    out.Write("gfx/expo_2.jpg",
              EncodeJpeg(DrawAwardsStage(colours::kAccent, colours::kAmber, 2)));
    out.Write("gfx/expo_3.jpg",
              EncodeJpeg(DrawAwardsStage(QColor(200, 90, 220), QColor(90, 220, 160), 3)));
    out.Write("gfx/logosmall.jpg", EncodeJpeg(DrawLogo(), 92));
    out.Write("gfx/no3.bmp", EncodeBmp(DrawEmblem()));
}

} // namespace vxassets
