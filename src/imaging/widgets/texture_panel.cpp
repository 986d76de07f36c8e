/*
 * Composes the panel's face in RebuildBackground and shows the result, face_, in paintEvent.
 * Property setters call RefreshTexture, and changes in the settings arrive through
 * SettingsChanged. Until the first paint RebuildBackground does nothing; rebuildPending_ starts
 * out true, so that paint composes the face. The mouse handlers either drag the panel, delaying
 * its mouse events until the release, or remember a press on the grip and resize once the button
 * is let go.
 */
#include "imaging/widgets/texture_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "imaging/dib/texture_blend.h"
#include "imaging/dib/texture_resize.h"
#include "imaging/widgets/texture_bevels.h"
#include "imaging/widgets/texture_bitmap_view.h"
#include "imaging/widgets/texture_shades.h"
#include "platform/colors.h"

namespace {

// Side of the square grip in pixels; DrawGrip and InGrip both use it, so the drawn and the
// sensitive area agree.
constexpr int kGripSize = 8;

} // namespace

TEZTexturePanel::TEZTexturePanel(QWidget* parent, const std::string& name)
    : TControl<QWidget>(parent), shadeStream_(kEmptyShadeStream),
      settings_(std::make_unique<TEZTextureSettings>(228, 100))
{
    setObjectName(QString::fromStdString(name));
    // The face covers every pixel; Qt need not paint the parent beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(228, 100);
    // Capturing this is sound because the panel owns the settings. The handler is set after the
    // resize, when the other members exist.
    settings_->OnChange = [this] { SettingsChanged(); };
    ShowColorToChildren();
}

TEZTexturePanel::~TEZTexturePanel() = default;

void TEZTexturePanel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    RefreshTexture();
}

void TEZTexturePanel::SetColor(TColor color)
{
    color_ = color;
    ShowColorToChildren();
    RefreshTexture();
}

void TEZTexturePanel::ShowColorToChildren()
{
    // Controls that draw in their parent's colour take the panel's colour,
    // not that of the window the panel lies on.
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(color_));
    setPalette(colors);
}

void TEZTexturePanel::SetBevelInner(TBevelCut cut)
{
    bevelInner_ = cut;
    RefreshTexture();
}

void TEZTexturePanel::SetBevelOuter(TBevelCut cut)
{
    bevelOuter_ = cut;
    RefreshTexture();
}

void TEZTexturePanel::SetBevelWidth(int width)
{
    bevelWidth_ = width;
    RefreshTexture();
}

void TEZTexturePanel::SetCtl3D(bool on)
{
    ctl3D_ = on;
    RefreshTexture();
}

void TEZTexturePanel::RefreshTexture()
{
    RebuildBackground();
    update();
}

void TEZTexturePanel::RefreshTextureWhenShown()
{
    // While this is set, SettingsChanged composes nothing either; the next paintEvent does the
    // work once for all changes.
    rebuildPending_ = true;
    update();
}

void TEZTexturePanel::SettingsChanged()
{
    const TTextureType type = settings_->TextureType();
    // True only on the switch into ttBlend: going from ttNone to ttBlend sets it, a further change
    // within ttBlend clears it. The previous type must therefore be stored afterwards.
    blendPending_ = type == ttBlend && settings_->PreviousTextureType != ttBlend;
    settings_->PreviousTextureType = type;
    if (!rebuildPending_)
        RefreshTexture();
}

void TEZTexturePanel::RefreshBlendPanels()
{
    // Does nothing unless this panel is itself see-through. The search covers the whole window at
    // any depth, not just siblings.
    if (settings_->TextureType() != ttBlend)
        return;
    for (TEZTexturePanel* panel : window()->findChildren<TEZTexturePanel*>())
        if (panel->Settings().TextureType() == ttBlend)
            panel->RefreshTexture();
}

void TEZTexturePanel::SetShadeobjects(const std::string* stream)
{
    if (!designing_)
        return;
    if (!stream) {
        shadeStream_.clear();
        return;
    }
    // Parsed into a throwaway list first: a damaged stream raises here, before shadeStream_ is
    // touched.
    TShadeObjects check;
    ReadShadeStream(check, *stream);
    shadeStream_ = *stream;
}

void TEZTexturePanel::ReadTheData(const std::string& data)
{
    // Without a returned value the current stream stays as it is.
    if (std::optional<std::string> stream = ::ReadTheData(data))
        shadeStream_ = std::move(*stream);
}

std::string TEZTexturePanel::WriteTheData() const
{
    return ::WriteTheData(shadeStream_);
}

void TEZTexturePanel::paintEvent(QPaintEvent*)
{
    // Counted before anything else, because RebuildBackground returns at once while the count is
    // zero.
    ++paintCount_;
    // The settings do not yet point to this panel, as on a first paint, so the window outline is
    // applied now.
    if (settings_->PanelHandle != this) {
        settings_->PanelHandle = this;
        settings_->ApplyShape();
    }
    if (rebuildPending_ || UpdateShadeObjects()) {
        // A pending rebuild short-circuits the condition above, so the shade list has not been
        // updated yet and must be before the face is composed.
        if (rebuildPending_)
            UpdateShadeObjects();
        RebuildBackground();
    }
    // Cleared only after composing: a settings change reported during a pending rebuild still
    // finds the flag set and does not start a nested one.
    rebuildPending_ = false;
    QPainter painter(this);
    painter.drawImage(0, 0, face_);
}

void TEZTexturePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The grip's resize happens with sizing_ still set; mouseReleaseEvent calls SettingsChanged
    // afterwards, which saves composing the face twice.
    if (!sizing_)
        RefreshTexture();
}

void TEZTexturePanel::RebuildBackground()
{
    if (paintCount_ == 0)
        return;
    ++composeCount_;
    backBitmap_.SetPixelFormat(pf24bit);
    backBitmap_.SetSize(width(), height());
    settings_->ApplyShape();
    settings_->DropMissingTexture();
    // TextureViewOf rejects other formats, so the settings' own texture is converted in place
    // before it is read.
    if (!settings_->Texture().Empty())
        settings_->Texture().SetPixelFormat(pf24bit);
    const TTextureType type = settings_->TextureType();
    if (type != ttNone && type != ttGradient)
        PrepareTextureBitmap();
    // Empty when the panel has no width or no height. The steps inside paint over one another: the
    // grip covers the bevel's corner, and the shades come last.
    if (!backBitmap_.Empty()) {
        PaintFace();
        DrawCaption();
        DrawBevels();
        DrawGrip();
        if (settings_->ShadeShow())
            DrawShades();
    }
    face_ = backBitmap_.ToImage();
}

void TEZTexturePanel::PrepareTextureBitmap()
{
    TBitmap& texture = settings_->Texture();
    const double scale = settings_->TextureScale();
    if (scale == 1.0 || texture.Empty()) {
        textureBitmap_.Assign(texture);
        textureBitmap_.SetPixelFormat(pf24bit);
        return;
    }
    textureBitmap_.SetPixelFormat(pf24bit);
    // Fractions are cut off: 33 pixels at scale 0.5 give 16, and a single pixel gives 0, which
    // leaves nothing to draw.
    textureBitmap_.SetSize(static_cast<int>(std::trunc(texture.Width() * scale)),
                           static_cast<int>(std::trunc(texture.Height() * scale)));
    if (textureBitmap_.Empty())
        return;
    if (settings_->TextureSmooth())
        SmoothResize(TextureViewOf(texture), TextureViewOf(textureBitmap_));
    else
        textureBitmap_.Canvas().StretchDraw(
            TRect{0, 0, textureBitmap_.Width(), textureBitmap_.Height()}, texture);
}

void TEZTexturePanel::PaintFace()
{
    const TTextureView face = TextureViewOf(backBitmap_);
    const int w = width();
    const int h = height();
    switch (settings_->TextureType()) {
    case ttNone:
        face.FillRect(0, 0, w, h, ColorToRGB(color_));
        break;
    case ttCenter: {
        face.FillRect(0, 0, w, h, ColorToRGB(color_));
        const TTextureView tile = TextureViewOf(textureBitmap_);
        // A texture larger than the panel gets a negative offset: 140 pixels in a width of 100
        // start at -20.
        face.CopyFrom((w - tile.Width) / 2, (h - tile.Height) / 2, tile);
        break;
    }
    case ttTile: {
        const TTextureView tile = TextureViewOf(textureBitmap_);
        // Also guards the divisions below against a zero tile size.
        if (tile.Empty())
            break;
        // Runs past the edge to cover the remainder: a width of 228 with 100-pixel tiles gives
        // columns at 0, 100, 200 and 300, the last one wholly outside.
        for (int i = 0; i <= w / tile.Width + 1; ++i)
            for (int j = 0; j <= h / tile.Height + 1; ++j)
                face.CopyFrom(i * tile.Width, j * tile.Height, tile);
        break;
    }
    // Stretches the settings' texture itself, not the scaled copy, so TextureScale has no effect
    // here.
    case ttStrech:
        if (settings_->TextureSmooth())
            SmoothResize(TextureViewOf(settings_->Texture()), face);
        else
            backBitmap_.Canvas().StretchDraw(TRect{0, 0, w, h}, settings_->Texture());
        break;
    case ttGradient:
        PaintGradient(face, {settings_->GradientType(), ColorToRGB(settings_->GradientColor1()),
                             ColorToRGB(settings_->GradientColor2()), settings_->GradientX0(),
                             settings_->GradientY0()});
        break;
    case ttBlend:
        if (designing_) {
            TCanvas& canvas = backBitmap_.Canvas();
            canvas.Brush = {clBtnFace, bsSolid, nullptr};
            canvas.FillRect(TRect{0, 0, w, h});
            canvas.Brush = {settings_->AlphaBlendColor(), bsDiagCross, nullptr};
            canvas.FillRect(TRect{0, 0, w, h});
        } else {
            CaptureBlend();
        }
        break;
    }
}

// Draws what the widget shows at its place in its parent onto the painter,
// whose origin is the parent's. A texture panel gives its composed face, so
// nothing is painted again; any other widget renders itself.
void TEZTexturePanel::DrawShownFace(QPainter& painter, QWidget& widget, bool withChildren)
{
    if (auto* panel = qobject_cast<TEZTexturePanel*>(&widget)) {
        // A panel that has not composed yet has a null image, which draws nothing.
        painter.drawImage(widget.pos(), panel->face_);
        return;
    }
    QWidget::RenderFlags flags = QWidget::DrawWindowBackground;
    if (withChildren)
        flags |= QWidget::DrawChildren;
    widget.render(&painter, widget.pos(), QRegion(), flags);
}

QImage TEZTexturePanel::SnapshotBehind() const
{
    QImage snapshot(size(), QImage::Format_RGB32);
    snapshot.fill(Qt::black);
    QWidget* parent = parentWidget();
    if (!parent)
        return snapshot;
    QPainter painter(&snapshot);
    // The parent's own face, then the siblings stacked below the panel, in
    // the parent's coordinates.
    painter.translate(-pos() - parent->pos());
    // The parent is drawn at its own position, which the shift cancels. With the panel at (30, 20)
    // and the parent at (100, 50) the origin is (-130, -70), so the parent lands at (-30, -20) and
    // the panel's corner at (0, 0).
    DrawShownFace(painter, *parent, false);
    painter.translate(parent->pos());
    // Qt keeps child widgets in stacking order, lowest first, so everything from this panel
    // onwards lies above it and is left out.
    for (QObject* child : parent->children()) {
        if (child == this)
            break;
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling && !sibling->isHidden() && sibling->geometry().intersects(geometry()))
            DrawShownFace(painter, *sibling, true);
    }
    return snapshot;
}

void TEZTexturePanel::CaptureBlend()
{
    // The capture about to be made satisfies the pending request.
    blendPending_ = false;
    const QImage snapshot = SnapshotBehind();
    TTextureImage behind(snapshot.width(), snapshot.height());
    // Row by row: the snapshot is 32-bit, so a row is an array of pixels.
    for (int y = 0; y < snapshot.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(snapshot.constScanLine(y));
        for (int x = 0; x < snapshot.width(); ++x)
            behind.SetPixel(x, y, ColorFromQRgb(row[x]));
    }
    // The tint's low three bytes as they are, not resolved.
    BlendSnapshot(TextureViewOf(backBitmap_), behind.View(), settings_->AlphaBlend(),
                  settings_->AlphaBlendColor() & 0xFFFFFF);
}

void TEZTexturePanel::DrawCaption()
{
    if (caption_.empty())
        return;
    TCanvas& canvas = backBitmap_.Canvas();
    // A clear brush keeps the text from filling its background over the texture.
    canvas.Brush.Style = bsClear;
    canvas.Font = Font;
    const TSize extent = canvas.TextExtent(caption_);
    canvas.TextOut((width() - extent.cx) / 2, (height() - extent.cy) / 2, caption_);
}

void TEZTexturePanel::DrawBevels()
{
    TCanvas& canvas = backBitmap_.Canvas();
    canvas.Pen.Color = settings_->BorderColor();
    // The flat look is a single outline in the border colour; the clear brush leaves the composed
    // face inside it alone.
    if (!ctl3D_) {
        canvas.Brush.Style = bsClear;
        canvas.Rectangle(0, 0, width(), height());
        return;
    }
    const TBevelColors colors = ChooseBevelColors(bevelOuter_, bevelInner_, color_);
    if (colors.DrawOuter) {
        TRect outer{0, 0, width(), height()};
        canvas.Frame3D(outer, colors.OuterTopLeft, colors.OuterBottomRight, bevelWidth_);
    }
    if (colors.DrawInner) {
        // Inset by the outer bevel's width even though the outer frame is not drawn together with
        // this one; the face shows in the ring between.
        TRect inner{bevelWidth_, bevelWidth_, width() - bevelWidth_, height() - bevelWidth_};
        canvas.Frame3D(inner, colors.InnerTopLeft, colors.InnerBottomRight, bevelWidth_);
    }
}

void TEZTexturePanel::DrawGrip()
{
    if (!settings_->Sizeable())
        return;
    TCanvas& canvas = backBitmap_.Canvas();
    // On a 228 by 100 panel this is the square from (220, 92) to (228, 100).
    TRect grip{width() - kGripSize, height() - kGripSize, width(), height()};
    canvas.Brush = {clBtnFace, bsSolid, nullptr};
    canvas.FillRect(grip);
    canvas.Pen.Color = settings_->BorderColor();
    if (ctl3D_)
        canvas.Frame3D(grip, clBtnHighlight, clBtnShadow, 1);
    else
        canvas.Rectangle(grip);
}

bool TEZTexturePanel::InGrip(QPoint at) const
{
    return at.x() >= width() - kGripSize && at.y() >= height() - kGripSize;
}

void TEZTexturePanel::BeginSizing(QPoint at)
{
    if (settings_->Sizeable() && InGrip(at)) {
        // Only the start is noted; the size stays the same until the button is released.
        sizing_ = true;
        sizingStart_ = at;
    }
}

void TEZTexturePanel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    const TMouseButton button = event->button() == Qt::RightButton    ? mbRight
                                : event->button() == Qt::MiddleButton ? mbMiddle
                                                                      : mbLeft;
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    // The grip wins over dragging, so a panel that is both Moveable and Sizeable can still be
    // resized.
    if (!settings_->Moveable || (settings_->Sizeable() && InGrip(at))) {
        BeginSizing(at);
        MousePressed(*this, *event); // fires OnMouseDown
        return;
    }
    // The drag swallows the press and the release; both events are fired
    // once the panel has been put down.
    moving_ = true;
    movePress_ = at;
    // Screen coordinates, because the panel moves along with the pointer and positions relative to
    // it would shift during the drag.
    moveGlobalStart_ = event->globalPosition().toPoint();
    moveOrigin_ = pos();
    moveButton_ = button;
    moveShift_ = shift;
}

void TEZTexturePanel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (moving_) {
        // Computed from the start of the drag, so no error adds up: origin (40, 60) with the
        // pointer gone from (500, 300) to (510, 290) gives (50, 50).
        move(moveOrigin_ + event->globalPosition().toPoint() - moveGlobalStart_);
        return;
    }
    MouseMoved(*this, *event);
}

void TEZTexturePanel::FinishMove()
{
    // Ends the drag before the handlers below run, so they see a panel that is no longer moving.
    moving_ = false;
    BeginSizing(movePress_);
    if (OnMouseDown)
        OnMouseDown(moveButton_, moveShift_, movePress_.x(), movePress_.y());
    // A see-through panel has new surroundings now and must be composed again; other see-through
    // panels may show this one and follow. OnMouseUp comes last and reports the press's position
    // and state, not the release's.
    SettingsChanged();
    RefreshBlendPanels();
    if (OnMouseUp)
        OnMouseUp(moveButton_, moveShift_, movePress_.x(), movePress_.y());
}

void TEZTexturePanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (moving_) {
        FinishMove();
        return;
    }
    const QPoint at = event->position().toPoint();
    if (settings_->Sizeable() && sizing_) {
        // The edge keeps its distance from the pointer: pressed at 225 on a width of 228 and
        // released at 265, the panel becomes 268 wide.
        const int newWidth = at.x() + width() - sizingStart_.x();
        const int newHeight = at.y() + height() - sizingStart_.y();
        // Each side is checked by itself: a release at -10 in the example would give -7, so the
        // old width stays while the height may still change.
        resize(newWidth > 0 ? newWidth : width(), newHeight > 0 ? newHeight : height());
        sizing_ = false;
        if (parentWidget())
            parentWidget()->update();
        SettingsChanged();
    }
    MouseReleased(*this, *event);
}
