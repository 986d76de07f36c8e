#pragma once
// The framework's canvas over QPainter: pen, brush and font, the drawing
// calls with the window system's pixel rules (a rectangle excludes its right
// and bottom edges, a line its last point), raster pen modes and clipping.
//
// A canvas draws on an image it does not own, or, only inside a paint event,
// on a widget. The not/xor pen modes read the destination, so on an image
// each shape is drawn once into a coverage layer and every covered pixel is
// combined exactly once; on a widget Qt's raster operations do it.

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "platform/colors.h"
#include "platform/font_style.h"
#include "platform/graphics_types.h"

class QWidget;
class TBitmap;
class TCanvas;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// Copy draws the pen colour; Not inverts the destination; Xor and NotXor
// combine pen colour and destination bit by bit.
enum TPenMode { pmCopy, pmNot, pmXor, pmNotXor };
enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    // A pattern that replaces the colour while set; not owned.
    const TBitmap* Bitmap = nullptr;
};

struct TFont {
    std::string Name = "MS Sans Serif";
    int Size = 8; // points at 96 dots per inch
    TFontStyles Style = 0;
    TColor Color = clWindowText;
    // Tenths of a degree, counter-clockwise: 900 writes upwards.
    int Orientation = 0;
};

// DrawText flags.
constexpr unsigned DT_TOP = 0x0;
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_EXPANDTABS = 0x40;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;
constexpr unsigned DT_END_ELLIPSIS = 0x8000;

// What Pixels answers outside the canvas.
constexpr TColor CLR_INVALID = 0xFFFFFFFF;

// Canvas.Pixels[x][y]: a column of the canvas, then one pixel of it.
class TCanvasPixelRef {
public:
    TCanvasPixelRef(TCanvas& canvas, int x, int y) : canvas_(canvas), x_(x), y_(y) {}
    operator TColor() const;
    TCanvasPixelRef& operator=(TColor color);

private:
    TCanvas& canvas_;
    int x_, y_;
};

class TCanvasPixelColumn {
public:
    TCanvasPixelColumn(TCanvas& canvas, int x) : canvas_(canvas), x_(x) {}
    TCanvasPixelRef operator[](int y) { return TCanvasPixelRef(canvas_, x_, y); }

private:
    TCanvas& canvas_;
    int x_;
};

class TCanvasPixels {
public:
    explicit TCanvasPixels(TCanvas& canvas) : canvas_(canvas) {}
    TCanvasPixelColumn operator[](int x) { return TCanvasPixelColumn(canvas_, x); }

private:
    TCanvas& canvas_;
};

class TCanvas {
public:
    // Draws on the image, which must outlive the canvas.
    explicit TCanvas(QImage& image);
    // Only while the widget handles its paint event.
    explicit TCanvas(QWidget& widget);
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;
    std::function<void()> OnChanging;
    std::function<void()> OnChange;

    TPoint PenPos() const { return penPos_; }
    void SetPenPos(TPoint pos) { penPos_ = pos; }
    void MoveTo(int x, int y) { penPos_ = Point(x, y); }
    void LineTo(int x, int y);

    // Outline with the pen, inside with the brush. Without a pen the
    // filled area is one pixel smaller to the right and bottom.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& rect) { Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void Polygon(std::span<const TPoint> points);
    void Polyline(std::span<const TPoint> points);
    // The wedge of the ellipse in the box from the ray through (x3, y3)
    // counter-clockwise to the ray through (x4, y4).
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    // Brush only, always copied whatever the pen mode.
    void FillRect(const TRect& rect);
    void FrameRect(const TRect& rect);
    // Raised or lowered bevel: top and left in topColor, bottom and right
    // in bottomColor, width rings; rect shrinks to the inside.
    void Frame3D(TRect& rect, TColor topColor, TColor bottomColor, int width);
    // Inverts every other pixel of the outline; drawing it again removes it.
    void DrawFocusRect(const TRect& rect);

    // Text cells are filled with the brush unless its style is bsClear.
    void TextOut(int x, int y, const std::string& text);
    void TextRect(const TRect& rect, int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    TSize TextExtent(const std::string& text) const;
    // Formats text into rect by the DT_ flags; returns the text's height.
    // With DT_CALCRECT nothing is drawn and rect grows or shrinks to fit.
    int DrawText(const std::string& text, TRect& rect, unsigned flags);

    // A transparent bitmap leaves its transparent colour's pixels alone.
    void Draw(int x, int y, const TBitmap& bitmap);
    void StretchDraw(const TRect& dest, const TBitmap& bitmap);
    void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);
    // Copies part of the bitmap; its pixels of the given colour become the
    // brush, or stay as they were when the brush is clear.
    void BrushCopy(const TRect& dest, const TBitmap& bitmap, const TRect& sourceRect,
                   TColor transparentColor);
    // Blends a picture with an alpha channel (an icon's) over the canvas.
    void DrawAlphaImage(int x, int y, const QImage& image);

    virtual TColor Pixel(int x, int y);
    virtual void SetPixel(int x, int y, TColor color);
    // Pixels[x][y] reads and writes like the framework's property.
    TCanvasPixels Pixels{*this};

    // The clipping box: the clip region's bounds, or the whole surface.
    TRect ClipRect() const;
    void SetClipRect(const TRect& rect);
    void SetClipRegion(const QRegion& region);
    void ResetClip();

    // Serialises drawing from several threads; nests on one thread.
    void Lock();
    bool TryLock();
    void Unlock();
    int LockCount() const { return lockCount_; }

protected:
    // Canvas without a surface of its own; Surface() supplies it.
    TCanvas() = default;
    // The image operations draw on (nullptr on a widget); Finished follows
    // every Surface call, with whether pixels were drawn.
    virtual QImage* Surface() { return image_; }
    virtual void Finished(bool /*drawn*/) {}
    virtual QSize Extent() const;
    bool ClippedOut(int x, int y) const { return clip_ && !clip_->contains(QPoint(x, y)); }

private:
    using DrawCall = std::function<void(QPainter&)>;
    // A shape in pen and brush, combined with the destination by the pen mode.
    void PaintShape(const DrawCall& draw);
    // Anything else: copied onto the destination.
    void PaintPlain(const DrawCall& draw);
    void Begin();
    void End(bool drawn);
    void Setup(QPainter& painter) const;
    QPen ShapePen() const;
    QBrush ShapeBrush() const;
    // A solid one-pixel pen copied onto the surface, and a brush that is
    // one colour or none: shapes along the axes are then plain fills.
    bool PlainPen() const;
    bool PlainBrush() const;
    QFont QtFont() const;
    void ApplyRasterOp(QImage& target, const QImage& layer) const;
    void DrawImagePart(const TRect& dest, const QImage& image, const TRect& sourceRect,
                       std::optional<TColor> transparentColor);
    void InvertPixels(const QRegion& pixels);

    QImage* image_ = nullptr;
    QWidget* widget_ = nullptr;
    std::unique_ptr<QPainter> widgetPainter_;
    QImage* surface_ = nullptr;
    TPoint penPos_;
    std::optional<QRegion> clip_;
    std::recursive_mutex lock_;
    int lockCount_ = 0;
};
