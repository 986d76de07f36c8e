/*
 * Draws lines, shapes, text and images with the current pen, brush and font, without smoothing, on
 * an image surface or through a painter on a widget. Drawing methods hand a callback to
 * PaintPlain, or to PaintShape when the pen's mode matters, and these prepare the painter and clip
 * before running it. Begin and End bracket each access: surface_ is set only between them, and the
 * change handlers run at either side. Reading pixels uses the same bracket but reports nothing as
 * drawn.
 */
#include "platform/canvas.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/bitmap.h"
#include "platform/font_map.h"
#include "platform/text_codec.h"
#include "platform/text_layout.h"

namespace {

// Width and height are passed because QRect's corner constructor would count the right and bottom
// edges as inside.
QRect ToQRect(const TRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

// The box a shape's outline runs along: the right and bottom edges of the
// rectangle are outside it.
QRect OutlineBox(int x1, int y1, int x2, int y2)
{
    // Qt's one-pixel outline covers one pixel more than the box's width, so x from 0 to 10 gives a
    // box 9 wide whose outline fills columns 0 to 9.
    return QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

// The pixels a one-pixel line along an axis covers: every point but the
// last, as Qt's cosmetic stroke draws it; nothing for a slanted or empty line.
std::optional<QRect> AxisRun(const QPoint& from, const QPoint& to)
{
    if (from.x() == to.x() && from.y() != to.y())
        return QRect(from.x(), std::min(from.y(), to.y()), 1, std::abs(to.y() - from.y()));
    if (from.y() == to.y() && from.x() != to.x())
        return QRect(std::min(from.x(), to.x()), from.y(), std::abs(to.x() - from.x()), 1);
    return std::nullopt;
}

Qt::PenStyle ToQtPenStyle(TPenStyle style)
{
    switch (style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle ToQtBrushStyle(TBrushStyle style)
{
    switch (style) {
    case bsClear:
        return Qt::NoBrush;
    case bsHorizontal:
        return Qt::HorPattern;
    case bsVertical:
        return Qt::VerPattern;
    case bsFDiagonal:
        return Qt::FDiagPattern;
    case bsBDiagonal:
        return Qt::BDiagPattern;
    case bsCross:
        return Qt::CrossPattern;
    case bsDiagCross:
        return Qt::DiagCrossPattern;
    default:
        return Qt::SolidPattern;
    }
}

// Serves only the widget path of PaintShape; image surfaces are combined pixel by pixel in
// CombinePixel.
QPainter::CompositionMode ToRasterOp(TPenMode mode)
{
    switch (mode) {
    case pmNot:
        return QPainter::RasterOp_NotDestination;
    case pmXor:
        return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor:
        return QPainter::RasterOp_NotSourceXorDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

QRgb CombinePixel(TPenMode mode, QRgb source, QRgb dest)
{
    QRgb rgb = dest;
    if (mode == pmNot)
        rgb = ~dest;
    else if (mode == pmXor)
        rgb = source ^ dest;
    else if (mode == pmNotXor)
        rgb = ~(source ^ dest);
    // Only the colour bits are combined; the target keeps its own fourth byte, which the
    // inversions above would otherwise flip. With pmXor, red over green gives yellow, and the same
    // red again brings back the green.
    return (rgb & 0x00FFFFFF) | (dest & 0xFF000000);
}

// Angle of a point seen from the centre, counter-clockwise from three
// o'clock on the screen, in degrees.
double ScreenAngle(const QPointF& centre, int x, int y)
{
    // The y difference is reversed because screen rows grow downwards: a point straight above the
    // centre gives 90 degrees.
    return std::atan2(centre.y() - y, x - centre.x()) * 180.0 / std::numbers::pi;
}

// The source part as an image with the key colour's pixels see-through.
QImage KeyedOut(const QImage& source, TColor key)
{
    QImage keyed = source.convertToFormat(QImage::Format_ARGB32);
    // The fourth byte is left out of the comparison, so a pixel matches by colour alone. Pixels
    // that do not match are made opaque, or those with a zero fourth byte would vanish too.
    const QRgb keyRgb = ToQColor(key).rgb() & 0x00FFFFFF;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            row[x] = (row[x] & 0x00FFFFFF) == keyRgb ? 0 : (row[x] | 0xFF000000);
    }
    return keyed;
}

} // namespace

TCanvasPixelRef::operator TColor() const
{
    return canvas_.Pixel(x_, y_);
}

TCanvasPixelRef& TCanvasPixelRef::operator=(TColor color)
{
    canvas_.SetPixel(x_, y_, color);
    return *this;
}

TCanvas::TCanvas(QImage& image) : image_(&image) {}

// One painter serves all drawing on the widget, so each paint call saves its state first and
// restores it afterwards.
TCanvas::TCanvas(QWidget& widget) : widget_(&widget), widgetPainter_(new QPainter(&widget)) {}

TCanvas::~TCanvas() = default;

QSize TCanvas::Extent() const
{
    if (image_)
        return image_->size();
    return widget_ ? widget_->size() : QSize();
}

void TCanvas::Begin()
{
    // The handler runs before the surface is fetched, so a surface it replaces or changes is the
    // one drawn on.
    if (OnChanging)
        OnChanging();
    surface_ = Surface();
}

void TCanvas::End(bool drawn)
{
    // Cleared before the handlers run, so drawing done from OnChange goes through a Begin and End
    // of its own. Finished is called for reads as well, OnChange only after drawing.
    surface_ = nullptr;
    Finished(drawn);
    if (drawn && OnChange)
        OnChange();
}

void TCanvas::Setup(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Set before the draw callback can translate or rotate the painter, so the clip stays in
    // canvas coordinates.
    if (clip_)
        painter.setClipRegion(*clip_);
}

QPen TCanvas::ShapePen() const
{
    QPen pen(ToQColor(Pen.Color));
    pen.setStyle(ToQtPenStyle(Pen.Style));
    if (Pen.Width > 1) {
        pen.setWidth(Pen.Width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    } else {
        // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
        pen.setWidth(0);
        pen.setCapStyle(Qt::FlatCap); // a line leaves out its last point
    }
    return pen;
}

// bsClear wins over a brush bitmap, and a bitmap with pixels wins over style and colour.
QBrush TCanvas::ShapeBrush() const
{
    if (Brush.Style == bsClear)
        return Qt::NoBrush;
    if (Brush.Bitmap && !Brush.Bitmap->Empty())
        return QBrush(Brush.Bitmap->ToImage());
    return QBrush(ToQColor(Brush.Color), ToQtBrushStyle(Brush.Style));
}

// True when a stroke is no more than opaque single pixels, which lets LineTo and Rectangle use
// plain fills instead.
bool TCanvas::PlainPen() const
{
    return Pen.Mode == pmCopy && Pen.Style == psSolid && Pen.Width <= 1;
}

bool TCanvas::PlainBrush() const
{
    return Brush.Style == bsClear ||
           (Brush.Style == bsSolid && (!Brush.Bitmap || Brush.Bitmap->Empty()));
}

QFont TCanvas::QtFont() const
{
    QFont font(MapFontFamily(Font.Name));
    // Converts points to pixels at 96 per inch with rounding: size 10 gives (960 + 36) / 72 = 13.
    // The sign is dropped, and size 0 becomes one pixel because Qt refuses a pixel size of zero.
    font.setPixelSize(std::max(1, (std::abs(Font.Size) * 96 + 36) / 72));
    font.setBold(Font.Style & fsBold);
    font.setItalic(Font.Style & fsItalic);
    font.setUnderline(Font.Style & fsUnderline);
    font.setStrikeOut(Font.Style & fsStrikeOut);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Runs the callback at most once, on the surface if there is one with pixels, else on the widget.
// The pen's mode is not looked at here.
void TCanvas::PaintPlain(const DrawCall& draw)
{
    Begin();
    if (surface_ && !surface_->isNull()) {
        // This painter is destroyed at the end of the block, so its work is complete before End
        // passes control to the handlers.
        QPainter painter(surface_);
        Setup(painter);
        draw(painter);
    } else if (widgetPainter_) {
        widgetPainter_->save();
        Setup(*widgetPainter_);
        draw(*widgetPainter_);
        widgetPainter_->restore();
    }
    End(surface_ != nullptr || widgetPainter_ != nullptr);
}

void TCanvas::PaintShape(const DrawCall& draw)
{
    const QPen pen = ShapePen();
    const QBrush brush = ShapeBrush();
    if (Pen.Mode == pmCopy) {
        PaintPlain([&](QPainter& painter) {
            painter.setPen(pen);
            painter.setBrush(brush);
            draw(painter);
        });
        return;
    }
    Begin();
    if (surface_ && !surface_->isNull()) {
        // Every pixel the shape covers is combined once, even where the
        // outline and the inside overlap.
        QImage layer(surface_->size(), QImage::Format_ARGB32);
        // The layer starts see-through and is drawn on in source mode, so a nonzero alpha
        // afterwards marks exactly the pixels the shape covered.
        layer.fill(Qt::transparent);
        QPainter painter(&layer);
        Setup(painter);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setPen(pen);
        painter.setBrush(brush);
        draw(painter);
        // Painting has to be finished before the layer's pixels are read below.
        painter.end();
        ApplyRasterOp(*surface_, layer);
    } else if (widgetPainter_) {
        widgetPainter_->save();
        Setup(*widgetPainter_);
        // With no image to combine by hand, Qt applies the raster operation as it paints.
        widgetPainter_->setCompositionMode(ToRasterOp(Pen.Mode));
        widgetPainter_->setPen(pen);
        widgetPainter_->setBrush(brush);
        draw(*widgetPainter_);
        widgetPainter_->restore();
    }
    End(true);
}

// The layer's alpha is used only as a coverage mark, never for blending. The clip was already
// applied when the layer was drawn, and the layer has the surface's size, so each coordinate is
// valid in the target.
void TCanvas::ApplyRasterOp(QImage& target, const QImage& layer) const
{
    for (int y = 0; y < layer.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(row[x]) != 0)
                target.setPixel(x, y, CombinePixel(Pen.Mode, row[x], target.pixel(x, y)));
    }
}

// Lines along the axes and rectangles in a plain pen and brush are filled
// as pixel rectangles, with the same pixels as Qt's stroke: Qt strokes a
// tall shape row by row and hands long row lists to worker threads, which
// costs a graph of a hundred lines a hundred times a plain fill.
void TCanvas::LineTo(int x, int y)
{
    const QPoint from(penPos_.X, penPos_.Y);
    const QPoint to(x, y);
    // Moves on even when the line is empty or clipped away, so that the next LineTo starts from
    // here.
    penPos_ = Point(x, y);
    // A line from x = 2 to x = 6 fills columns 2 to 5; column 6 is left to the segment that
    // follows.
    if (const std::optional<QRect> run = AxisRun(from, to); run && PlainPen()) {
        const QColor colour = ToQColor(Pen.Color);
        PaintPlain([&](QPainter& painter) { painter.fillRect(*run, colour); });
        return;
    }
    PaintShape([&](QPainter& painter) { painter.drawLine(from, to); });
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    // Boxes narrower or lower than two pixels have no two separate edges and are left to Qt's
    // stroke, as are special pens, patterns and bitmap brushes.
    if (!PlainPen() || !PlainBrush() || x2 - x1 < 2 || y2 - y1 < 2) {
        PaintShape([&](QPainter& painter) { painter.drawRect(OutlineBox(x1, y1, x2, y2)); });
        return;
    }
    const QRect box(x1, y1, x2 - x1, y2 - y1);
    const QColor pen = ToQColor(Pen.Color);
    PaintPlain([&](QPainter& painter) {
        // The inside is shrunk by one pixel on each side: a 10 x 5 box at the origin fills columns
        // 1 to 8 and rows 1 to 3, and the four strips below cover the edges.
        if (Brush.Style == bsSolid)
            painter.fillRect(box.adjusted(1, 1, -1, -1), ToQColor(Brush.Color));
        painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), pen);
        painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), pen);
        painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), pen);
        painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), pen);
    });
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    PaintShape([&](QPainter& painter) {
        // Qt expects corner radii, while the parameters are the full width and height of the
        // corner ellipse, hence the halves.
        painter.drawRoundedRect(OutlineBox(x1, y1, x2, y2), cornerWidth / 2.0, cornerHeight / 2.0);
    });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    PaintShape([&](QPainter& painter) { painter.drawEllipse(OutlineBox(x1, y1, x2, y2)); });
}

void TCanvas::Polygon(std::span<const TPoint> points)
{
    QPolygon polygon;
    for (const TPoint& p : points)
        polygon << QPoint(p.X, p.Y);
    // The outline is closed by Qt, and with the odd-even rule an area enclosed twice stays
    // unfilled.
    PaintShape([&](QPainter& painter) { painter.drawPolygon(polygon, Qt::OddEvenFill); });
}

void TCanvas::Polyline(std::span<const TPoint> points)
{
    QPolygon polyline;
    for (const TPoint& p : points)
        polyline << QPoint(p.X, p.Y);
    PaintShape([&](QPainter& painter) {
        // PaintShape has already set the brush, but an open line has no inside to fill.
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(polyline);
    });
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const QRect box = OutlineBox(x1, y1, x2, y2);
    // Taken in floating point, since a box 9 pixels wide has its centre at 4.5 and an integer
    // centre would tilt the angles.
    const QPointF centre = QRectF(box).center();
    const double start = ScreenAngle(centre, x3, y3);
    double span = ScreenAngle(centre, x4, y4) - start;
    // The slice runs counter-clockwise from the first ray to the second: from 90 to 0 degrees the
    // difference of -90 becomes 270.
    while (span <= 0)
        span += 360; // equal rays give the whole ellipse
    PaintShape([&](QPainter& painter) {
        // Qt measures angles in sixteenths of a degree, so 90 degrees is passed as 1440.
        painter.drawPie(box, static_cast<int>(std::lround(start * 16)),
                        static_cast<int>(std::lround(span * 16)));
    });
}

void TCanvas::FillRect(const TRect& rect)
{
    const QBrush brush = ShapeBrush();
    PaintPlain([&](QPainter& painter) { painter.fillRect(ToQRect(rect), brush); });
}

void TCanvas::FrameRect(const TRect& rect)
{
    // Without this an empty rectangle would still get one-pixel strips: width 5 and height 0 would
    // paint a row of five.
    if (rect.IsEmpty())
        return;
    const QBrush brush = ShapeBrush();
    PaintPlain([&](QPainter& painter) {
        const QRect r = ToQRect(rect);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), brush);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), brush);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), brush);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), brush);
    });
}

void TCanvas::Frame3D(TRect& rect, TColor topColor, TColor bottomColor, int width)
{
    const QColor top = ToQColor(topColor), bottom = ToQColor(bottomColor);
    PaintPlain([&](QPainter& painter) {
        // The caller's rectangle shrinks with each ring and ends up as the space inside the frame:
        // 0,0,10,10 with width 2 leaves 2,2,8,8. Rings stop early once nothing is left.
        for (int ring = 0; ring < width && !rect.IsEmpty(); ++ring) {
            const int r = rect.Right - 1, b = rect.Bottom - 1;
            // The top strip stops short of the last column and the left one short of the last row,
            // so the bottom colour owns the top-right and bottom-left corners.
            painter.fillRect(QRect(rect.Left, rect.Top, r - rect.Left, 1), top);
            painter.fillRect(QRect(rect.Left, rect.Top, 1, b - rect.Top), top);
            painter.fillRect(QRect(r, rect.Top, 1, b - rect.Top + 1), bottom);
            painter.fillRect(QRect(rect.Left, b, r - rect.Left + 1, 1), bottom);
            InflateRect(rect, -1, -1);
        }
    });
}

void TCanvas::DrawFocusRect(const TRect& rect)
{
    if (rect.IsEmpty())
        return;
    QRegion dots;
    auto dot = [&](int x, int y) {
        // The pattern depends on canvas coordinates, not on the rectangle's corner. As the dots
        // are inverted, drawing the same rectangle a second time erases it.
        if ((x + y) % 2 == 0)
            dots += QRect(x, y, 1, 1);
    };
    for (int x = rect.Left; x < rect.Right; ++x) {
        dot(x, rect.Top);
        if (rect.Bottom - 1 > rect.Top)
            dot(x, rect.Bottom - 1);
    }
    // The corner rows were handled by the loop above, so the sides leave them out.
    for (int y = rect.Top + 1; y < rect.Bottom - 1; ++y) {
        dot(rect.Left, y);
        if (rect.Right - 1 > rect.Left)
            dot(rect.Right - 1, y);
    }
    InvertPixels(dots);
}

void TCanvas::InvertPixels(const QRegion& pixels)
{
    const TPenMode mode = Pen.Mode;
    // PaintShape chooses its path by the pen's mode, so pmNot is set for this one call and the
    // caller's mode put back after it.
    Pen.Mode = pmNot;
    PaintShape([&](QPainter& painter) {
        // Without a pen, drawRect covers exactly the rectangle's own pixels. The brush only marks
        // coverage; its black does not enter the result of pmNot.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (const QRect& r : pixels)
            painter.drawRect(r);
    });
    Pen.Mode = mode;
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    const QFont font = QtFont();
    const QFontMetrics metrics(font);
    const QString qtext = ToQt(text);
    const int width = metrics.horizontalAdvance(qtext);
    PaintPlain([&](QPainter& painter) {
        // Moving the origin to the text's start makes the rotation turn about that point.
        painter.translate(x, y);
        // Orientation counts tenths of a degree counter-clockwise while Qt turns clockwise, so 900
        // becomes -90 and the text runs upwards.
        if (Font.Orientation != 0)
            painter.rotate(-Font.Orientation / 10.0);
        if (Brush.Style != bsClear)
            painter.fillRect(QRect(0, 0, width, metrics.height()), ToQColor(Brush.Color));
        painter.setFont(font);
        painter.setPen(ToQColor(Font.Color));
        // Qt places text by its baseline; adding the ascent makes y the top of the line.
        painter.drawText(0, metrics.ascent(), qtext);
    });
    // The advance is added to x alone, whatever the orientation.
    penPos_ = Point(x + width, y);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const std::string& text)
{
    const QFont font = QtFont();
    const QFontMetrics metrics(font);
    PaintPlain([&](QPainter& painter) {
        // Intersecting keeps the canvas clip that Setup installed; replacing it would let text out
        // of that region.
        painter.setClipRect(ToQRect(rect), Qt::IntersectClip);
        if (Brush.Style != bsClear)
            painter.fillRect(ToQRect(rect), ToQColor(Brush.Color));
        painter.setFont(font);
        painter.setPen(ToQColor(Font.Color));
        painter.drawText(x, y + metrics.ascent(), ToQt(text));
    });
}

int TCanvas::TextWidth(const std::string& text) const
{
    return QFontMetrics(QtFont()).horizontalAdvance(ToQt(text));
}

int TCanvas::TextHeight(const std::string&) const
{
    // The text plays no part: the result is the height of one line in the current font, also for
    // an empty string.
    return QFontMetrics(QtFont()).height();
}

TSize TCanvas::TextExtent(const std::string& text) const
{
    return TSize{TextWidth(text), TextHeight(text)};
}

int TCanvas::DrawText(const std::string& text, TRect& rect, unsigned flags)
{
    const QFont font = QtFont();
    const QFontMetrics metrics(font);
    const TTextLayout layout(metrics, flags);
    const std::vector<TTextLine> lines = layout.Lines(ToQt(text), rect.Width());
    const int lineHeight = metrics.height();
    const int height = lineHeight * static_cast<int>(lines.size());
    int widest = 0;
    for (const TTextLine& line : lines)
        widest = std::max(widest, layout.Advance(line.text));
    // Measuring only: the rectangle is adjusted and nothing is painted, so no change handler runs.
    if (flags & DT_CALCRECT) {
        // Wrapped text keeps the given width unless a line is wider: 100 stays 100 for a widest
        // line of 60 but grows to 120 for one of 120. Other text takes the widest line's width.
        const bool keepsWidth = (flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE);
        rect.Right = rect.Left + (keepsWidth ? std::max(rect.Width(), widest) : widest);
        rect.Bottom = rect.Top + height;
        return height;
    }
    int top = rect.Top;
    // Only single-line text is placed vertically. A 14-pixel line in a rectangle 20 high with its
    // top at 10 is centred at 10 + 3 = 13.
    if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER))
        top += (rect.Height() - height) / 2;
    else if ((flags & DT_SINGLELINE) && (flags & DT_BOTTOM))
        top = rect.Bottom - height;
    PaintPlain([&](QPainter& painter) {
        if (!(flags & DT_NOCLIP))
            painter.setClipRect(ToQRect(rect), Qt::IntersectClip);
        painter.setFont(font);
        painter.setPen(ToQColor(Font.Color));
        for (const TTextLine& line : lines) {
            const int width = layout.Advance(line.text);
            int x = rect.Left;
            if (flags & DT_CENTER)
                x += (rect.Width() - width) / 2;
            else if (flags & DT_RIGHT)
                x = rect.Right - width;
            if (Brush.Style != bsClear)
                painter.fillRect(QRect(x, top, width, lineHeight), ToQColor(Brush.Color));
            layout.DrawLine(painter, x, top, line);
            // Changes the variable outside the callback, which works because PaintPlain runs it no
            // more than once.
            top += lineHeight;
        }
    });
    return height;
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap)
{
    StretchDraw(Bounds(x, y, bitmap.Width(), bitmap.Height()), bitmap);
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& bitmap)
{
    std::optional<TColor> key;
    if (bitmap.Transparent)
        key = bitmap.TransparentColor();
    DrawImagePart(dest, bitmap.ToImage(), Rect(0, 0, bitmap.Width(), bitmap.Height()), key);
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect)
{
    // The source's bracket is closed and its pixels copied before this canvas starts painting, so
    // a canvas can be copied onto itself even where the two areas overlap.
    source.Begin();
    QImage image;
    if (source.surface_)
        image = source.surface_->copy(ToQRect(sourceRect));
    else if (source.widget_)
        image = source.widget_->grab(ToQRect(sourceRect)).toImage();
    source.End(false);
    // The copied image begins at its own origin, so the source rectangle is moved to 0,0.
    DrawImagePart(dest, image, Rect(0, 0, sourceRect.Width(), sourceRect.Height()), std::nullopt);
}

void TCanvas::BrushCopy(const TRect& dest, const TBitmap& bitmap, const TRect& sourceRect,
                        TColor transparentColor)
{
    // Filling first and keying the colour out leaves the brush exactly
    // where the colour was.
    if (Brush.Style != bsClear)
        FillRect(dest);
    DrawImagePart(dest, bitmap.ToImage(), sourceRect, transparentColor);
}

void TCanvas::DrawAlphaImage(int x, int y, const QImage& image)
{
    if (image.isNull())
        return;
    // Painted in Qt's default mode, so the image's alpha blends with what is underneath.
    PaintPlain([&](QPainter& painter) { painter.drawImage(QPoint(x, y), image); });
}

void TCanvas::DrawImagePart(const TRect& dest, const QImage& image, const TRect& sourceRect,
                            std::optional<TColor> transparentColor)
{
    if (image.isNull() || dest.IsEmpty() || sourceRect.IsEmpty())
        return;
    QImage part = image.copy(ToQRect(sourceRect));
    PaintPlain([&](QPainter& painter) {
        // A key colour decides first; without one, a 32-bit surface with alpha receives all four
        // bytes, and any other target gets opaque pixels.
        if (transparentColor) {
            part = KeyedOut(part, *transparentColor);
        } else if (painter.device() == surface_ && surface_->format() == QImage::Format_ARGB32) {
            // A copy takes the alpha bytes along, as a bit-block transfer does.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            part = part.convertToFormat(QImage::Format_ARGB32);
        } else {
            // Drops the fourth byte, which would otherwise act as transparency here and hide
            // pixels where it is zero.
            part = part.convertToFormat(QImage::Format_RGB32);
        }
        // Scales when the two sizes differ, repeating or skipping pixels because Setup turned
        // smoothing off.
        painter.drawImage(ToQRect(dest), part);
    });
}

TColor TCanvas::Pixel(int x, int y)
{
    Begin();
    // Stays the answer for a point outside the surface and for a canvas that has no surface to
    // read from.
    TColor color = CLR_INVALID;
    if (surface_ && surface_->rect().contains(x, y))
        color = ColorFromQRgb(surface_->pixel(x, y));
    End(false);
    return color;
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    // Leaves before Begin, so a clipped pixel triggers neither OnChanging nor OnChange.
    if (ClippedOut(x, y))
        return;
    const QColor qcolor = ToQColor(color);
    PaintPlain([&](QPainter& painter) { painter.fillRect(QRect(x, y, 1, 1), qcolor); });
}

TRect TCanvas::ClipRect() const
{
    if (clip_) {
        // For a region of several parts this is the box around them all, so it can include points
        // that are clipped out.
        const QRect box = clip_->boundingRect();
        return Bounds(box.x(), box.y(), box.width(), box.height());
    }
    const QSize size = Extent();
    return Rect(0, 0, size.width(), size.height());
}

void TCanvas::SetClipRect(const TRect& rect)
{
    // Replaces the earlier clip rather than narrowing it.
    clip_ = QRegion(ToQRect(rect));
}

void TCanvas::SetClipRegion(const QRegion& region)
{
    clip_ = region;
}

void TCanvas::ResetClip()
{
    clip_.reset();
}

void TCanvas::Lock()
{
    lock_.lock();
    // The count is changed only while the lock is held, here and in TryLock and Unlock.
    ++lockCount_;
}

bool TCanvas::TryLock()
{
    if (!lock_.try_lock())
        return false;
    ++lockCount_;
    return true;
}

void TCanvas::Unlock()
{
    // Comes before the release, as another thread may take the lock and change the count right
    // after it. Call this once for each Lock or successful TryLock.
    --lockCount_;
    lock_.unlock();
}
