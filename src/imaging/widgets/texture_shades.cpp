/*
 * Builds the list of children that cast a shade and paints those shades into the panel's
 * background bitmap. UpdateShadeObjects merges the stored list with the live children and leaves
 * the result in the settings; DrawShades then walks that list and picks a drawing routine by each
 * entry's kind. Plain boxes are shaded straight from the control's geometry. Labels, shapes and
 * shaped panels first become a black-on-white mask with a margin on each side, which is then
 * blurred and blended into the face.
 */
#include "imaging/widgets/texture_shades.h"

#include <QPainter>
#include <stdexcept>

#include "imaging/dib/texture_blend.h"
#include "imaging/dib/texture_blur.h"
#include "imaging/dib/texture_shade_list.h"
#include "imaging/widgets/texture_bitmap_view.h"
#include "imaging/widgets/texture_panel.h"
#include "platform/canvas.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"

namespace {

void DrawControlRectShade(const TTextureView& face, const QWidget& control,
                          const TShadeStyle& style)
{
    const QRect r = control.geometry();
    DrawRectShade(face, r.x(), r.y(), r.width(), r.height(), style);
}

// A white 24-bit mask of the control's size with the margin all round.
TBitmap MaskFor(const QWidget& control, int margin)
{
    // A 100 by 20 control with a margin of 6 gets a 112 by 32 mask, which leaves the blur room to
    // spread past the control's edges.
    return TBitmap(control.width() + 2 * margin, control.height() + 2 * margin, pf24bit);
}

void BlendMask(const TTextureView& face, const QWidget& control, TBitmap& mask,
               const TShadeStyle& style)
{
    BlendBlurredMask(face, control.x(), control.y(), TextureViewOf(mask), style);
}

QWidget* ChildNamed(QWidget& panel, const std::string& name)
{
    // Looks at direct children only. If two share a name, the first in child order is taken.
    for (QObject* child : panel.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->objectName().toStdString() == name)
            return widget;
    }
    return nullptr;
}

} // namespace

void GBlur(TBitmap& bitmap, double radius)
{
    // Tested before the pixel format, so a tiny radius returns quietly for a bitmap of another
    // format too.
    if (radius <= 0.001)
        return;
    if (bitmap.PixelFormat() != pf24bit)
        throw std::runtime_error("GBlur only works for 24-bit bitmaps");
    GBlur(TextureViewOf(bitmap), radius);
}

void RenderLabelText(const TLabel& label, TCanvas& canvas, int offset)
{
    const QString text = label.text();
    if (text.isEmpty())
        return;
    // The text is drawn into a Qt image of the label's size first and then copied pixel by pixel,
    // white ones included, so it overwrites that whole area of the canvas.
    QImage text24(label.size(), QImage::Format_RGB32);
    text24.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&text24);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        // Text starts at the top left whatever alignment the label has; only its word wrap is
        // followed.
        const int flags = label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
        painter.drawText(QRect(QPoint(0, 0), label.size()), Qt::AlignLeft | Qt::AlignTop | flags,
                         text);
    }
    for (int y = 0; y < text24.height(); ++y)
        for (int x = 0; x < text24.width(); ++x)
            canvas.SetPixel(offset + x, offset + y, ColorFromQRgb(text24.pixel(x, y)));
}

std::string KindNameFor(const QWidget& control)
{
    const std::string className = control.metaObject()->className();
    if (className == "TEZTexturePanel")
        return "EZTex";
    // These names match the exact class only, while the casts below also accept classes derived
    // from TShape or TLabel.
    for (const char* none : {"TMenuItem", "TMenu", "TMainMenu", "TSplitter", "TBevel"})
        if (className == none)
            return "None";
    if (qobject_cast<const TShape*>(&control))
        return "Shape";
    if (qobject_cast<const TLabel*>(&control))
        return "Label";
    return "Window";
}

void DrawLabelShade(const TTextureView& face, const TLabel& label, const TShadeStyle& style)
{
    // A label that fills its background hides what is behind it, so its whole rectangle casts the
    // shade and not its letters.
    if (label.autoFillBackground()) {
        DrawControlRectShade(face, label, style);
        return;
    }
    TBitmap mask = MaskFor(label, style.Margin());
    RenderLabelText(label, mask.Canvas(), style.Margin());
    BlendMask(face, label, mask, style);
}

void DrawShapeShade(const TTextureView& face, const TShape& shape, const TShadeStyle& style)
{
    // A filled rectangle covers its whole geometry, so it needs no mask.
    if (!shape.BrushClear() && shape.Shape() == stRectangle) {
        DrawControlRectShade(face, shape, style);
        return;
    }
    TBitmap mask = MaskFor(shape, style.Margin());
    TCanvas& canvas = mask.Canvas();
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = shape.PenWidth();
    canvas.Brush.Color = clBlack;
    // With a clear brush only the outline is drawn black, so the shade has a hole in the middle as
    // the shape does.
    canvas.Brush.Style = shape.BrushClear() ? bsClear : bsSolid;
    const int w = shape.width();
    const int h = shape.height();
    const int m = std::min(w, h);
    const int cx = mask.Width() / 2;
    const int cy = mask.Height() / 2;
    // Centres a box in the mask. For a 40 by 30 shape and a margin of 6 the mask is 52 by 42 and
    // its centre 26, 21; box(30, 30) then runs from 11 to 41 across and from 6 to 36 down. Halving
    // drops the odd pixel, so a width of 41 also gives 40.
    const auto box = [&](int bw, int bh) {
        return TRect{cx - bw / 2, cy - bh / 2, cx + bw / 2, cy + bh / 2};
    };
    switch (shape.Shape()) {
    case stRectangle:
        canvas.Rectangle(box(w, h));
        break;
    case stSquare:
        canvas.Rectangle(box(m, m));
        break;
    case stRoundRect: {
        const TRect r = box(w, h);
        canvas.RoundRect(r.Left, r.Top, r.Right, r.Bottom, m / 4, m / 4);
        break;
    }
    case stRoundSquare: {
        const TRect r = box(m, m);
        canvas.RoundRect(r.Left, r.Top, r.Right, r.Bottom, 10, 10);
        break;
    }
    case stEllipse:
        canvas.Ellipse(box(w, h));
        break;
    case stCircle:
        canvas.Ellipse(box(m, m));
        break;
    }
    BlendMask(face, shape, mask, style);
}

void DrawPanelShapeShade(const TTextureView& face, TEZTexturePanel& panel, const TShadeStyle& style)
{
    TEZTextureSettings& settings = panel.Settings();
    // A see-through panel casts no shade.
    if (settings.TextureType() == ttBlend)
        return;
    if (settings.Shape().Empty()) {
        DrawControlRectShade(face, panel, style);
        return;
    }
    // Works on a copy, because the format change would otherwise alter the shape held in the
    // settings.
    TBitmap copy;
    copy.Assign(settings.Shape());
    copy.SetPixelFormat(pf24bit);
    TTextureImage mask =
        ShapeShadeMask(TextureViewOf(copy), panel.width(), panel.height(), style.Margin());
    BlendBlurredMask(face, panel.x(), panel.y(), mask.View(), style);
}

// Brings the shade list in line with the panel's present children and returns whether the merge
// changed anything. Each child enters as a candidate with kind skNone, its geometry, its class and
// whether it is a see-through panel; MergeShadeObjects combines these with the stored entries.
bool TEZTexturePanel::UpdateShadeObjects()
{
    // The stream is checked wherever it comes in, so it always reads.
    TShadeObjects stored;
    ReadShadeStream(stored, shadeStream_);
    settings_->ShadeObjects = stored;
    std::vector<TShadeCandidate> live;
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control)
            continue;
        const QRect r = control->geometry();
        const auto* inner = qobject_cast<TEZTexturePanel*>(control);
        live.push_back(
            {{control->objectName().toStdString(), skNone,
              static_cast<uint8_t>(control->isHidden() ? 0 : 1), r.x(), r.y(), r.width(),
              r.height(), KindNameFor(*control)},
             control->metaObject()->className(),
             inner && const_cast<TEZTexturePanel*>(inner)->Settings().TextureType() == ttBlend});
    }
    const TShadeListUpdate update = MergeShadeObjects(stored, live);
    shadeStream_ = WriteShadeStream(update.Objects);
    // Read back from the new stream, so the list in the settings is what the stream holds.
    ReadShadeStream(settings_->ShadeObjects, shadeStream_);
    return update.Changed;
}

void TEZTexturePanel::DrawShades()
{
    const TTextureView face = TextureViewOf(backBitmap_);
    // One style serves the whole pass: the offset comes from shade height and angle together.
    const TShadeStyle style{ShadeOffset(settings_->ShadeHeight(), settings_->ShadeAngle()),
                            settings_->ShadeDiffusion(), ColorToRGB(settings_->ShadeColor())};
    for (const TShadeObject& object : settings_->ShadeObjects) {
        // Entries are tied to controls by name alone; one whose child is gone or renamed is
        // skipped, as is one not marked visible.
        QWidget* control = object.Visible == 1 ? ChildNamed(*this, object.Name) : nullptr;
        if (!control)
            continue;
        if (object.Kind == skRect)
            DrawControlRectShade(face, *control, style);
        else if (object.Kind == skLabel) {
            if (auto* label = qobject_cast<TLabel*>(control))
                DrawLabelShade(face, *label, style);
        } else if (object.Kind == skShape) {
            // skShape covers both texture panels and TShape controls. When the control fits
            // neither cast, nothing is drawn.
            if (auto* panel = qobject_cast<TEZTexturePanel*>(control))
                DrawPanelShapeShade(face, *panel, style);
            else if (auto* shape = qobject_cast<TShape*>(control))
                DrawShapeShade(face, *shape, style);
        }
    }
}
