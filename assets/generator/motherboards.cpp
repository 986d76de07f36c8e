// The platform designer's board pictures, tiled under the chips the player
// places. The heat test looks for strongly red pixels on the board, so the
// boards are drawn without any red.

#include <random>

#include "asset_writers.h"
#include "jpeg_encoder.h"
#include "picture_style.h"

namespace vxassets {
namespace {

// Draws three 300 x 445 boards with one routine, each varied by its row in kBoards. DrawBoard lays
// down the base, then bus lines, sockets and pads, and last the holes and label, so later parts
// cover earlier ones. One generator seeded from the row is passed by reference through
// DrawBusLines and DrawSockets, so changing the number of draws in the first also moves everything
// in the second.
struct TBoardLook {
    const char* file;
    const char* label;
    QColor board, trace, pad;
    uint32_t seed;
};

const TBoardLook kBoards[] = {
    {"gfx/mb1.jpg", "VX-MB1", {24, 92, 56}, {72, 150, 96}, {200, 176, 96}, 11},
    {"gfx/mb2.jpg", "VX-MB2", {22, 52, 112}, {70, 110, 176}, {196, 196, 210}, 22},
    {"gfx/mb3.jpg", "VX-MB3", {30, 34, 42}, {78, 88, 104}, {196, 168, 92}, 33},
};

constexpr int kBoardWidth = 300;
constexpr int kBoardHeight = 445;

void DrawBusLines(QPainter& painter, const TBoardLook& look, std::mt19937& random)
{
    painter.setPen(QPen(look.trace, 2));
    for (int i = 0; i < 40; ++i) {
        const int x = 10 + random() % (kBoardWidth - 20);
        const int y = 10 + random() % (kBoardHeight - 20);
        const int length = 30 + random() % 120;
        // Odd turns run across and even ones down, 20 of each. The end is held 6 pixels inside the
        // edge: from x 280 with length 100 the line stops at 294.
        if (i % 2)
            painter.drawLine(x, y, std::min(x + length, kBoardWidth - 6), y);
        else
            painter.drawLine(x, y, x, std::min(y + length, kBoardHeight - 6));
    }
}

void DrawSockets(QPainter& painter, const TBoardLook& look, std::mt19937& random)
{
    // Sockets are outlines only, so the bus lines stay visible through them where they overlap.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(look.board.lighter(170), 1, Qt::DashLine));
    for (int i = 0; i < 7; ++i) {
        const QRect socket(10 + random() % 200, 10 + random() % 360, 40 + random() % 60,
                           24 + random() % 50);
        painter.drawRect(socket);
    }
    // The pads reverse this, filled and without an outline, so pen and brush must both change
    // here.
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.pad);
    for (int i = 0; i < 160; ++i)
        painter.drawEllipse(QPointF(6 + random() % (kBoardWidth - 12), 6 + random() % (kBoardHeight - 12)),
                            1.8, 1.8);
}

QImage DrawBoard(const TBoardLook& look)
{
    QImage picture = NewPicture(kBoardWidth, kBoardHeight, look.board.lighter(115), look.board);
    QPainter painter(&picture);
    PrepareHighQuality(painter);
    std::mt19937 random(look.seed);
    DrawBusLines(painter, look, random);
    DrawSockets(painter, look, random);
    // Mounting holes in the corners and the board's silk-screen name.
    painter.setBrush(QColor(18, 18, 22));
    // Pen and brush are set again because DrawSockets leaves the painter with no pen and the pad
    // brush.
    painter.setPen(QPen(look.pad, 2));
    for (const QPointF corner : {QPointF(12, 12), QPointF(kBoardWidth - 12, 12),
                                 QPointF(12, kBoardHeight - 12),
                                 QPointF(kBoardWidth - 12, kBoardHeight - 12)})
        painter.drawEllipse(corner, 5, 5);
    painter.setFont(StyleFont(12, true, "Liberation Mono"));
    painter.setPen(QColor(230, 236, 230));
    // The text ends at x 276, clear of the corner hole, whose ring begins at 282 and shares some
    // of its rows.
    painter.drawText(QRect(0, kBoardHeight - 30, kBoardWidth - 24, 20),
                     Qt::AlignRight | Qt::AlignVCenter, look.label);
    return picture;
}

} // namespace

void WriteMotherboards(TAssetOutput& out)
{
    for (const TBoardLook& look : kBoards)
        out.Write(look.file, EncodeJpeg(DrawBoard(look)));
}

} // namespace vxassets
