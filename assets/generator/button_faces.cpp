// The bitmap buttons' faces: light rounded keys on the dark desktop, so the
// black caption the buttons draw stays readable in every state. The corners
// carry the desktop colour; the buttons are drawn transparent with the
// bottom-left pixel as the key, so the corners vanish.

#include <QPainterPath>

#include "asset_writers.h"
#include "bmp_encoder.h"
#include "picture_style.h"

namespace vxassets {
namespace {

struct TFaceLook {
    const char* prefix; // file name before the size suffix
    QColor top, bottom, border, highlight;
};

// Normal, hover and pressed: the hover face lights up in the accent colour,
// the pressed one turns its gradient over, as if pushed in.
const TFaceLook kLooks[] = {
    {"black", {206, 214, 226}, {152, 164, 184}, {44, 56, 78}, {244, 248, 252}},
    {"white", {240, 246, 252}, {190, 212, 230}, colours::kAccent, {255, 255, 255}},
    {"whitePress", {176, 196, 216}, {232, 240, 248}, {36, 120, 150}, {150, 170, 192}},
};

struct TFaceSize {
    const char* suffix;
    int width, height;
};

const TFaceSize kSizes[] = {{"", 78, 25}, {"_big", 78, 50}, {"_long", 116, 25}};

QImage DrawFace(const TFaceLook& look, int width, int height)
{
    QImage face(width, height, QImage::Format_RGB32);
    face.fill(colours::kNight);
    QPainter painter(&face);
    PrepareHighQuality(painter);
    const QRectF body(0.5, 0.5, width - 1.0, height - 1.0);
    QPainterPath shape;
    shape.addRoundedRect(body, 5, 5);

    QLinearGradient gradient(body.topLeft(), body.bottomLeft());
    gradient.setColorAt(0, look.top);
    gradient.setColorAt(1, look.bottom);
    painter.fillPath(shape, gradient);

    // A one-pixel light line under the top edge gives the key its bevel.
    painter.setPen(QPen(look.highlight, 1));
    painter.drawLine(QPointF(5, 1.5), QPointF(width - 5.0, 1.5));
    painter.setPen(QPen(look.border, 1));
    painter.drawPath(shape);
    return face;
}

} // namespace

void WriteButtonFaces(TAssetOutput& out)
{
    for (const TFaceLook& look : kLooks)
        for (const TFaceSize& size : kSizes)
            out.Write(std::string("buttons/") + look.prefix + size.suffix + ".bmp",
                      EncodeBmp(DrawFace(look, size.width, size.height)));
}

} // namespace vxassets
