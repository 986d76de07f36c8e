// The desktop's scene video "gfx/vx3.avi": a small games company's office at
// a desk by the window. The sky outside turns from day through dusk to
// night, a plane crosses it, the wall clock's hand and the monitor's game
// keep moving, and every frame carries its number so the sections the
// desktop plays can be checked by eye.

#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "asset_writers.h"
#include "avi_writer.h"
#include "jpeg_encoder.h"
#include "picture_style.h"

namespace vxassets {

namespace {

// Renders an animated office scene frame by frame and stores it as a Motion JPEG AVI. The wall and
// desk are painted once into a room image; each frame copies it and paints the moving parts on
// top, from the sky outwards to the frame number. No state passes from one frame to the next: each
// drawing function works out its positions from the frame number alone. Darkness turns that number
// into the light level that the sky and the town share. The rectangles below fix the layout the
// functions have in common.
constexpr int kFrameWidth = 320;
constexpr int kFrameHeight = 240;
// Divisions by kFrameCount - 1 make the last frame land exactly on the end of the day's change. At
// 15 frames per second the video lasts about 16 seconds.
constexpr int kFrameCount = 241; // frames 0..240; the desktop's sections reach 200
constexpr int kFramesPerSecond = 15;

// QRect's right() and bottom() are the last pixels inside, here 149 and 125, and the drawing below
// counts on that.
const QRect kWindow{18, 22, 132, 104};
const QRect kMonitor{176, 104, 92, 66};
// The wall ends and the desk begins at this row. The mug, the papers and the monitor's stand are
// also placed from it.
constexpr int kDeskTop = 176;

// Blends each channel from a at t = 0 to b at t = 1. The result is opaque, as alpha is not carried
// over, and t must stay within 0 to 1 to keep the channels in range.
QColor Mix(const QColor& a, const QColor& b, double t)
{
    auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

// A fixed pseudo-random number per index, so stars and lit windows stay put.
uint32_t Hash(uint32_t x)
{
    // Each step can be undone, so different inputs give different results, and 0 gives 0. The
    // unsigned products wrap by definition, so the numbers are the same on every platform.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// 0 at full day, 1 at full night; the change runs through the whole video.
double Darkness(int frame)
{
    // The cosine makes the change slow at both ends and fastest in the middle: frame 60 gives
    // about 0.15, frame 120 gives 0.5 and frame 240 gives 1.
    const double t = static_cast<double>(frame) / (kFrameCount - 1);
    return 0.5 - 0.5 * std::cos(t * std::numbers::pi);
}

// Belongs to the room that is drawn once, so nothing here may depend on the frame.
void DrawWall(QPainter& painter)
{
    FillVerticalGradient(painter, QRect(0, 0, kFrameWidth, kDeskTop), colours::kDusk,
                         colours::kNight);
    DrawGrid(painter, QRect(0, 0, kFrameWidth, kDeskTop), 16, QColor(255, 255, 255, 10));
    painter.setFont(StyleFont(11));
    painter.setPen(colours::kAccent);
    painter.drawText(QRect(168, 8, 140, 16), Qt::AlignCenter, "VEXMORA SOFTWARE");
}

// Paints from back to front: gradient, stars, sun, plane. The town comes later and covers the
// lower part, so the sun can sink behind it.
void DrawSky(QPainter& painter, int frame)
{
    const double dark = Darkness(frame);
    const double dusk = std::sin(dark * std::numbers::pi); // strongest halfway
    const QColor top = Mix(QColor(96, 160, 222), QColor(10, 14, 30), dark);
    // The amber share near the horizon is 0 by day and by night and peaks at 55 percent halfway
    // through the video.
    const QColor bottom =
        Mix(Mix(QColor(176, 214, 240), QColor(26, 34, 60), dark), colours::kAmber, 0.55 * dusk);
    FillVerticalGradient(painter, kWindow, top, bottom);

    // The clip cuts the sun and the plane at the window's edges. Restoring the painter afterwards
    // lifts it, or the rest of the room could not be painted.
    painter.save();
    painter.setClipRect(kWindow);
    // Stars fade in as the light goes.
    for (uint32_t i = 0; i < 28; ++i) {
        // Stars are invisible up to a darkness of 0.55 and reach full strength at 0.95; at 0.75
        // alpha is 127.
        const int alpha = static_cast<int>(255 * std::clamp((dark - 0.55) * 2.5, 0.0, 1.0));
        // The hash gives each star one of three strengths: a third, two thirds or all of the
        // current alpha.
        painter.setPen(QColor(255, 255, 230, alpha * static_cast<int>(Hash(i) % 3 + 1) / 3));
        painter.drawPoint(kWindow.left() + static_cast<int>(Hash(i * 7 + 1) % kWindow.width()),
                          kWindow.top() + static_cast<int>(Hash(i * 13 + 5) % 56));
    }
    // The sun sinks behind the town as the frames go by.
    const double sunY = kWindow.top() + 20 + dark * 90;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Mix(QColor(255, 236, 160), colours::kAmber, dark));
    painter.drawEllipse(QPointF(kWindow.left() + 98, sunY), 9, 9);
    // A plane crosses the window from right to left every 80 frames.
    const double planeX = kWindow.right() + 10 - (frame % 80) * (kWindow.width() + 20) / 80.0;
    painter.setBrush(Mix(QColor(240, 244, 250), QColor(90, 100, 120), dark));
    // The plane starts at x = 159, outside the clip, and moves 1.9 pixels to the left per frame,
    // so at frame 40 it is at 83.
    painter.drawRect(QRectF(planeX, kWindow.top() + 30, 14, 3));
    painter.drawPolygon(QPolygonF({QPointF(planeX + 5, kWindow.top() + 31),
                                   QPointF(planeX + 10, kWindow.top() + 24),
                                   QPointF(planeX + 11, kWindow.top() + 31)}));
    // The light sits at the tail, as the plane flies left. It shows only in the darker half, five
    // frames on and five off.
    if (dark > 0.5 && frame % 10 < 5) {
        painter.setBrush(QColor(255, 60, 60));
        painter.drawEllipse(QPointF(planeX + 13, kWindow.top() + 31), 1.5, 1.5);
    }
    painter.restore();
}

// Fills the window's width with buildings whose sizes come from their index, so the skyline is the
// same in each frame. The last one may run past the edge, where the clip cuts it.
void DrawTown(QPainter& painter, int frame)
{
    const double dark = Darkness(frame);
    painter.save();
    painter.setClipRect(kWindow);
    painter.setPen(Qt::NoPen);
    int x = kWindow.left();
    for (uint32_t b = 0; x < kWindow.right(); ++b) {
        // Widths are 14 to 25 pixels, of which two stay free as a gap to the next building.
        const int width = 14 + static_cast<int>(Hash(b + 100) % 12);
        const int height = 24 + static_cast<int>(Hash(b + 200) % 40);
        // The extra pixel of height makes the building reach the window's last row: with height 24
        // it covers rows 101 to 125.
        const QRect building(x, kWindow.bottom() - height, width - 2, height + 1);
        painter.setBrush(Mix(QColor(70, 88, 116), QColor(20, 26, 40), dark));
        painter.drawRect(building);
        // Office lights come on one by one as night falls.
        for (int wy = building.top() + 4; wy < building.bottom() - 3; wy += 6)
            for (int wx = building.left() + 3; wx < building.right() - 2; wx += 5) {
                // The threshold lies between 0.35 and 0.944, so every light is on by full night.
                // It is hashed from the pixel position, so moving the window changes which lights
                // come first.
                const double lightsOnAt = 0.35 + 0.6 * (Hash(wx * 31 + wy) % 100) / 100.0;
                if (dark > lightsOnAt)
                    painter.fillRect(wx, wy, 2, 3, colours::kAmber);
            }
        x += width;
    }
    painter.restore();
}

// Must follow the sky and the town, because the thick pen is centred on the window's edge and
// covers the rim of both.
void DrawWindowFrame(QPainter& painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours::kSlate, 5));
    painter.drawRect(kWindow);
    painter.setPen(QPen(colours::kSlate, 3));
    painter.drawLine(kWindow.center().x(), kWindow.top(), kWindow.center().x(), kWindow.bottom());
    painter.drawLine(kWindow.left(), kWindow.center().y(), kWindow.right(), kWindow.center().y());
    painter.fillRect(kWindow.left() - 6, kWindow.bottom() + 3, kWindow.width() + 12, 4,
                     colours::kMuted);
}

void DrawClock(QPainter& painter, int frame)
{
    const QPointF centre(196, 56);
    painter.setPen(QPen(colours::kMuted, 2));
    painter.setBrush(colours::kNight);
    painter.drawEllipse(centre, 17, 17);
    painter.setPen(QPen(colours::kMuted, 1));
    for (int hour = 0; hour < 12; ++hour) {
        // Angles start at the top and run clockwise: x takes the sine and y the negative cosine,
        // since y grows downwards.
        const double angle = hour * std::numbers::pi / 6;
        painter.drawLine(centre + QPointF(13 * std::sin(angle), -13 * std::cos(angle)),
                         centre + QPointF(15 * std::sin(angle), -15 * std::cos(angle)));
    }
    // The hour hand follows the sky from noon to midnight; the other hand
    // turns once every 60 frames.
    const double hour = (frame * 2.0 * std::numbers::pi) / (kFrameCount - 1);
    // The two hands are not geared like a real clock's: this one makes four turns while the hour
    // hand makes one.
    const double minute = frame * 2.0 * std::numbers::pi / 60;
    painter.setPen(QPen(colours::kText, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(8 * std::sin(hour), -8 * std::cos(hour)));
    painter.setPen(QPen(colours::kAmber, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(13 * std::sin(minute), -13 * std::cos(minute)));
}

void DrawSalesChart(QPainter& painter, int frame)
{
    const QRect board(232, 32, 70, 52);
    painter.setPen(QPen(colours::kSlate, 2));
    painter.setBrush(QColor(232, 238, 245, 235));
    painter.drawRect(board);
    painter.setPen(Qt::NoPen);
    for (int bar = 0; bar < 5; ++bar) {
        const double growth = std::min(1.0, frame / 160.0);
        // Bars grow from half to full height by frame 160 and then stay. The last one goes from 17
        // to 34 pixels.
        const int height = static_cast<int>((10 + bar * 6) * (0.5 + 0.5 * growth));
        painter.setBrush(bar == 4 ? colours::kAmber : colours::kAccent);
        // The top is derived from the height, so the bars grow upwards from a fixed foot.
        painter.drawRect(board.left() + 8 + bar * 12, board.bottom() - 4 - height, 8, height);
    }
}

void DrawDesk(QPainter& painter)
{
    FillVerticalGradient(painter, QRect(0, kDeskTop, kFrameWidth, kFrameHeight - kDeskTop),
                         QColor(74, 60, 52), QColor(34, 28, 26));
    painter.fillRect(0, kDeskTop, kFrameWidth, 3, QColor(120, 98, 80));
    // A mug and a stack of design documents.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours::kAccent);
    painter.drawRoundedRect(QRect(140, kDeskTop - 18, 14, 18), 2, 2);
    painter.setPen(QPen(colours::kAccent, 2));
    painter.setBrush(Qt::NoBrush);
    // The handle starts three pixels inside the mug's edge, so the two look joined.
    painter.drawEllipse(QRect(151, kDeskTop - 14, 8, 9));
    for (int sheet = 0; sheet < 4; ++sheet)
        painter.fillRect(70 + sheet, kDeskTop - 4 - sheet * 3, 46, 3,
                         sheet % 2 ? colours::kText : colours::kMuted);
}

// The monitor plays a little game: a ball bounces over a paddle.
void DrawMonitor(QPainter& painter, int frame)
{
    // Painted before the monitor, which then covers the bright centre. The area ends 20 pixels
    // below the screen, so a little light also falls on the desk.
    QRadialGradient glow(kMonitor.center(), 90);
    glow.setColorAt(0, QColor(64, 176, 206, 90));
    glow.setColorAt(1, QColor(64, 176, 206, 0));
    painter.fillRect(QRect(kMonitor.left() - 80, kMonitor.top() - 70, kMonitor.width() + 160,
                           kMonitor.height() + 90),
                     glow);

    painter.setPen(Qt::NoPen);
    painter.setBrush(colours::kSlate);
    painter.drawRect(kMonitor.center().x() - 8, kMonitor.bottom(), 16,
                     kDeskTop - kMonitor.bottom());
    painter.drawRoundedRect(kMonitor.adjusted(-5, -5, 5, 5), 4, 4);
    const QRect screen = kMonitor;
    FillVerticalGradient(painter, screen, QColor(8, 40, 56), QColor(4, 18, 28));

    const double period = 24;
    // One trip across takes 24 frames; values from 1 to 2 are mirrored for the way back, so frame
    // 36 gives 1.5 and puts the ball in the middle.
    const double phase = std::fmod(frame, 2 * period) / period; // 0..2
    const double x = screen.left() + 6 + (screen.width() - 12) * (phase < 1 ? phase : 2 - phase);
    // A bounce lasts 12 frames, so the ball is down at both side turns, which come every 24
    // frames.
    const double bounce = std::abs(std::sin(frame * std::numbers::pi / 12));
    const double y = screen.bottom() - 12 - bounce * (screen.height() - 24);
    painter.setBrush(colours::kAmber);
    painter.drawEllipse(QPointF(x, y), 4, 4);
    painter.setBrush(colours::kAccent);
    // The paddle is centred on the ball's x, so it is under the ball at each landing.
    painter.drawRect(QRectF(x - 10, screen.bottom() - 7, 20, 3));
    painter.setPen(QPen(QColor(64, 176, 206, 120), 1));
    painter.setFont(StyleFont(8, false, "Liberation Mono"));
    // The score is padded to four digits, which the last frame's 2400 still fits.
    painter.drawText(screen.adjusted(4, 2, -4, 0), Qt::AlignLeft | Qt::AlignTop,
                     QString("SCORE %1").arg(frame * 10, 4, 10, QChar('0')));
}

void DrawFrameNumber(QPainter& painter, int frame)
{
    const QRect box(196, 204, 118, 30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(14, 20, 32, 200));
    painter.drawRoundedRect(box, 5, 5);
    DrawFittedText(painter, box.adjusted(4, 0, -4, 0), QString("frame %1").arg(frame), 20,
                   colours::kAmber);
}

// The wall and the desk never change; they are drawn once (the wall's grid
// of translucent lines is the slowest part of a frame).
QImage DrawRoom()
{
    // A new QImage holds undefined pixels, so the wall and the desk together must cover the whole
    // picture, as they do by meeting at kDeskTop.
    QImage room(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
    QPainter painter(&room);
    PrepareHighQuality(painter);
    DrawWall(painter);
    DrawDesk(painter);
    return room;
}

QImage DrawSceneFrame(const QImage& room, int frame)
{
    // A deep copy keeps the shared room unchanged for the following frames.
    QImage picture = room.copy();
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    DrawSky(painter, frame);
    DrawTown(painter, frame);
    DrawWindowFrame(painter);
    DrawClock(painter, frame);
    DrawSalesChart(painter, frame);
    DrawMonitor(painter, frame);
    DrawFrameNumber(painter, frame);
    return picture;
}

} // namespace

// All encoded frames are held in memory until the AVI is built, as the builder takes them as one
// list.
void WriteSceneVideo(TAssetOutput& out)
{
    std::vector<std::string> frames;
    frames.reserve(kFrameCount);
    const QImage room = DrawRoom();
    for (int frame = 0; frame < kFrameCount; ++frame)
        frames.push_back(EncodeJpeg(DrawSceneFrame(room, frame), 85));
    out.Write("gfx/vx3.avi", BuildMjpegAvi({kFrameWidth, kFrameHeight, kFramesPerSecond}, frames));
}

} // namespace vxassets
