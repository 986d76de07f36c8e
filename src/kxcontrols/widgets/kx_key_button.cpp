/*
 * Runs a small push button from the mouse alone. The mouse handlers record whether the left button
 * is held and where the mouse is, then ask for a repaint, and the sunken look is worked out from
 * both. Painting does the face first and the content second, passing one rectangle along so that a
 * sunken face moves its glyph and caption too. A mouse click and PressAndClick both end in the
 * virtual Click.
 */
#include "kxcontrols/widgets/kx_key_button.h"

#include <QApplication>
#include <QPainter>

#include "platform/controls/frame_3d.h"
#include "platform/text_codec.h"

TKxKeyButton::TKxKeyButton(QWidget* parent) : TControl<QWidget>(parent)
{
    clickOnRelease_ = false;
    setFocusPolicy(Qt::NoFocus);
}

void TKxKeyButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    update();
}

void TKxKeyButton::SetGlyph(const QImage& glyph)
{
    glyph_ = glyph;
    update();
}

void TKxKeyButton::SetNumGlyphs(int count)
{
    // PaintContent divides the glyph's width by this count, so 0 or a negative count is stored as
    // 1.
    numGlyphs_ = std::max(1, count);
    update();
}

void TKxKeyButton::SetFontColor(TColor color)
{
    fontColor_ = color;
    update();
}

void TKxKeyButton::SetStyle(TKxButtonStyle style)
{
    style_ = style;
    update();
}

void TKxKeyButton::Click()
{
    TClickEvent::Click();
}

void TKxKeyButton::PressAndClick()
{
    // repaint() draws at once, so the sunken face is on screen before the click runs. update()
    // only queues the raised drawing for the event loop, which is why the flag is needed just
    // around repaint().
    showPressed_ = true;
    repaint();
    showPressed_ = false;
    update();
    Click();
}

void TKxKeyButton::MouseDown(TMouseButton) {}

void TKxKeyButton::mousePressEvent(QMouseEvent* event)
{
    mousePos_ = event->position().toPoint();
    if (event->button() == Qt::LeftButton && isEnabled()) {
        MouseDown(mbLeft);
        pressed_ = true;
        update();
    }
    TControl<QWidget>::mousePressEvent(event);
}

void TKxKeyButton::mouseMoveEvent(QMouseEvent* event)
{
    // Qt keeps sending moves while a button is held, even from outside the widget. A repaint is
    // asked for only when the mouse crosses the edge.
    const bool wasDrawnPressed = DrawnPressed();
    mousePos_ = event->position().toPoint();
    if (DrawnPressed() != wasDrawnPressed)
        update();
    TControl<QWidget>::mouseMoveEvent(event);
}

void TKxKeyButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Worked out before pressed_ is cleared below, and acted on last, after the base handler.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    update();
    TControl<QWidget>::mouseReleaseEvent(event);
    if (click && isEnabled())
        Click();
}

void TKxKeyButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

void TKxKeyButton::Paint(QPainter& painter)
{
    QRect face = rect();
    PaintFace(painter, face);
    PaintContent(painter, face);
}

void TKxKeyButton::PaintFace(QPainter& painter, QRect& face) const
{
    painter.fillRect(face, ToQColor(clBtnFace));
    const bool sunken = DrawnPressed() || showPressed_;
    if (style_ == bsWin31) {
        Frame3D(painter, face, Qt::black, Qt::black, 1);
        if (sunken)
            Frame3D(painter, face, ToQColor(clBtnShadow), ToQColor(clBtnFace), 1);
        else
            Frame3D(painter, face, ToQColor(clBtnHighlight), ToQColor(clBtnShadow), 1);
    } else if (sunken) {
        Frame3D(painter, face, ToQColor(cl3DDkShadow), ToQColor(clBtnHighlight), 1);
        Frame3D(painter, face, ToQColor(clBtnShadow), ToQColor(cl3DLight), 1);
    } else {
        Frame3D(painter, face, ToQColor(clBtnHighlight), ToQColor(cl3DDkShadow), 1);
        Frame3D(painter, face, ToQColor(cl3DLight), ToQColor(clBtnShadow), 1);
    }
    if (sunken)
        face.translate(1, 1);
}

void TKxKeyButton::PaintContent(QPainter& painter, const QRect& face) const
{
    if (!glyph_.isNull()) {
        // A glyph 32 wide with two images has cells of 16, and the disabled button copies from x =
        // 16.
        const int cellWidth = glyph_.width() / numGlyphs_;
        const int cell = !isEnabled() && numGlyphs_ >= 2 ? 1 : 0;
        const QImage image = glyph_.copy(cell * cellWidth, 0, cellWidth, glyph_.height());
        const QPoint at(face.left() + (face.width() - cellWidth) / 2,
                        face.top() + (face.height() - image.height()) / 2);
        // Without a disabled image the normal one is drawn faded. The opacity is put back so that
        // the caption stays solid.
        painter.setOpacity(!isEnabled() && numGlyphs_ < 2 ? 0.4 : 1.0);
        painter.drawImage(at, image);
        painter.setOpacity(1.0);
    }
    if (caption_.empty())
        return;
    painter.setFont(font());
    const QString text = ToQt(caption_);
    if (!isEnabled()) {
        painter.setPen(ToQColor(clBtnHighlight));
        // The light copy goes down first, one pixel lower right, and the shadow-coloured text over
        // it looks engraved.
        painter.drawText(face.translated(1, 1), Qt::AlignCenter, text);
        painter.setPen(ToQColor(clBtnShadow));
    } else {
        painter.setPen(ToQColor(fontColor_));
    }
    painter.drawText(face, Qt::AlignCenter, text);
}
