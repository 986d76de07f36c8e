/*
 * Paints off screen in two layers, so that a Paint override works from (0, 0) and cannot draw over
 * the border. paintEvent draws the border into a widget-sized image, lets Paint fill a
 * client-sized one, and copies that inside the border. ClientArea links the two coordinate
 * systems: InvalidateClient adds its corner, ClientPoint subtracts it.
 */
#include "controls/widgets/mx_canvas_cell_editor.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "controls/widgets/mx_classic_draw.h"
#include "platform/controls/control_canvas.h"

TMxCanvasCellEditor::TMxCanvasCellEditor(QWidget* parent) : TControl<QWidget>(parent)
{
    // Qt then skips erasing the background, which works because paintEvent covers the whole widget
    // with its buffer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    // Hot tracking needs the moves without a button held.
    setMouseTracking(true);
}

void TMxCanvasCellEditor::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    update();
}

void TMxCanvasCellEditor::SetVerticalAlignment(TVerticalAlignment alignment)
{
    verticalAlignment_ = alignment;
    update();
}

void TMxCanvasCellEditor::SetMargin(int margin)
{
    margin_ = margin;
    update();
}

void TMxCanvasCellEditor::SetBorderStyle(TMxBorderStyle style)
{
    borderStyle_ = style;
    update();
}

void TMxCanvasCellEditor::SetColor(TColor color)
{
    color_ = color;
    update();
}

void TMxCanvasCellEditor::SetFontColor(TColor color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(colors);
}

TRect TMxCanvasCellEditor::ClientArea() const
{
    // A 100 x 20 control with the border has a client area from (2, 2) to (98, 18), so 96 x 16.
    const int border = borderStyle_ == bsSingle ? 2 : 0;
    return Rect(border, border, width() - border, height() - border);
}

void TMxCanvasCellEditor::InvalidateClient(const TRect& rect)
{
    const TRect client = ClientArea();
    update(rect.Left + client.Left, rect.Top + client.Top, rect.Width(), rect.Height());
}

void TMxCanvasCellEditor::Paint(TCanvas& canvas)
{
    canvas.Brush.Color = color_;
    canvas.FillRect(Rect(0, 0, ClientWidth(), ClientHeight()));
}

TPoint TMxCanvasCellEditor::ClientPoint(const QMouseEvent& event) const
{
    const QPoint at = event.position().toPoint();
    const TRect client = ClientArea();
    return Point(at.x() - client.Left, at.y() - client.Top);
}

void TMxCanvasCellEditor::paintEvent(QPaintEvent*)
{
    QImage buffer(size(), QImage::Format_RGB32);
    const TRect client = ClientArea();
    {
        // The inner scope ends this canvas before a QPainter opens on the same buffer, as Qt
        // allows one active painter per device.
        TCanvas frame(buffer);
        TRect edge = Rect(0, 0, width(), height());
        if (borderStyle_ == bsSingle)
            DrawSunkenEdge(frame, edge);
    }
    // A control no larger than its border has no client area, so Paint is not called.
    if (!client.IsEmpty()) {
        QImage inside(client.Width(), client.Height(), QImage::Format_RGB32);
        {
            TCanvas canvas(inside);
            canvas.Font = CanvasFontOf(*this);
            Paint(canvas);
        }
        QPainter(&buffer).drawImage(client.Left, client.Top, inside);
    }
    QPainter(this).drawImage(0, 0, buffer);
}
