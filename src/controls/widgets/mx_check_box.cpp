/*
 * Turns mouse and key events into checked, hot and pressed flags and paints the box and caption
 * from them. The mouse handlers test the pointer with Active and pass the result to SetHot,
 * SetPressed or SetChecked, which store the flag and invalidate only the box area. Paint then
 * reads the flags back, so an event handler never draws by itself. A press only changes the look,
 * and the value flips on release. Hit tests use ActiveRect, while drawing uses BoxRect.
 */
#include "controls/widgets/mx_check_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/mx_theme.h"
#include "controls/widgets/mx_providers.h"

namespace {

constexpr int kBoxMargin = 2;

TRect BoxAt(TPoint p, int size)
{
    return Rect(p.X, p.Y, p.X + size, p.Y + size);
}

} // namespace

TMxCheckBox::TMxCheckBox(QWidget* parent) : TMxCanvasCellEditor(parent)
{
    SetColor(clWindow);
    resize(75, 21);
}

void TMxCheckBox::SetCaption(const std::string& caption)
{
    caption_ = caption;
    update();
}

// The early return keeps OnChange from running for an unchanged value. The new value is stored
// first, so a handler that reads Checked already sees it.
void TMxCheckBox::SetChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    InvalidateClient(ActiveRect());
    if (OnChange)
        OnChange();
}

void TMxCheckBox::SetIndent(int indent)
{
    indent_ = indent;
    update();
}

void TMxCheckBox::SetOptions(TCheckBoxOptions options)
{
    options_ = options;
    update();
}

int TMxCheckBox::BoxSize()
{
    return IsThemed() ? 13 : 11;
}

// Aligns the box within the client grown by one pixel on each side, (-1, -1, 76, 22) for a client
// of 75 by 21, while BoxRect aligns it within the client itself.
TRect TMxCheckBox::ActiveRect() const
{
    const TRect grown = Rect(-1, -1, ClientWidth() + 1, ClientHeight() + 1);
    return BoxAt(TCalcProvider::AlignPoint(BoxSize(), BoxSize(), kBoxMargin, grown, Alignment(),
                                           VerticalAlignment()),
                 BoxSize());
}

TRect TMxCheckBox::BoxRect() const
{
    const TRect client = Rect(0, 0, ClientWidth(), ClientHeight());
    return BoxAt(TCalcProvider::AlignPoint(BoxSize(), BoxSize(), kBoxMargin, client, Alignment(),
                                           VerticalAlignment()),
                 BoxSize());
}

void TMxCheckBox::DrawCheck(TCanvas& canvas)
{
    const TRect box = BoxRect();
    const bool enabled = isEnabled();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = pressed_ || !enabled ? clBtnFace : clWindow;
    canvas.Pen.Color = clBtnShadow;
    canvas.Rectangle(box);
    if (!checked_)
        return;
    canvas.Pen.Color = enabled ? clWindowText : clGrayText;
    const int x = box.Left, y = box.Top;
    // The mark is one polyline drawn three times, each a row lower, which makes the stroke three
    // pixels high. The offsets reach at most 9 across and 8 down, so they stay inside the frame of
    // the 11-pixel box too.
    for (int row = 0; row < 3; ++row) {
        const TPoint mark[] = {Point(x + 2, y + 4 + row), Point(x + 4, y + 6 + row),
                               Point(x + 9, y + 1 + row)};
        canvas.Polyline(mark);
    }
}

void TMxCheckBox::Paint(TCanvas& canvas)
{
    TMxCanvasCellEditor::Paint(canvas);
    DrawCheck(canvas);
    const TRect box = BoxRect();
    TRect caption = Rect(0, 0, ClientWidth(), ClientHeight());
    // With the box on the right, the caption starts far enough left to end indent_ pixels before
    // it: a box at 60, a text 40 wide and an indent of 4 give a left edge of 16.
    if (Alignment() == taRightJustify)
        caption.Left = box.Left - WideTextWidth(canvas, caption_) - indent_;
    else
        caption.Left = box.Right + indent_;
    if (!isEnabled())
        canvas.Font.Color = clGrayText;
    DrawWideTextRect(canvas, caption, taLeftJustify, false, caption_);
    // The focus shows as a dotted frame around the caption.
    if (hasFocus() && !caption_.empty()) {
        const TSize extent = WideTextExtent(canvas, caption_);
        // Centres the frame on the text height: a caption area 21 high and a text 13 high give top
        // 4 and a frame from 3 to 18. The right edge is held within the caption area.
        const int top = (caption.Top + caption.Bottom - extent.cy) / 2;
        const int right = std::min(caption.Right, caption.Left + extent.cx + 1);
        TGraphicsProvider::DrawFocus(
            canvas, Rect(caption.Left - 1, top - 1, right, top + extent.cy + 1), false);
    }
}

bool TMxCheckBox::Active(TPoint at) const
{
    return ActiveRect().Contains(at) || (options_ & coExpandActiveRect);
}

void TMxCheckBox::SetHot(bool hot)
{
    if (hot == hot_)
        return;
    hot_ = hot;
    InvalidateClient(ActiveRect());
}

void TMxCheckBox::SetPressed(bool pressed)
{
    pressed_ = pressed;
    InvalidateClient(ActiveRect());
}

// Adds the client area's offset because ActiveRect is in client coordinates and the result in
// widget coordinates.
QPoint TMxCheckBox::TogglePoint() const
{
    const TRect box = ActiveRect();
    const TRect client = ClientArea();
    return {box.Left + client.Left + box.Width() / 2, box.Top + client.Top + box.Height() / 2};
}

void TMxCheckBox::mousePressEvent(QMouseEvent* event)
{
    TMxCanvasCellEditor::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    update();
    if (event->button() == Qt::LeftButton && Active(ClientPoint(*event)))
        SetPressed(true);
}

void TMxCheckBox::mouseMoveEvent(QMouseEvent* event)
{
    TMxCanvasCellEditor::mouseMoveEvent(event);
    SetHot(Active(ClientPoint(*event)));
}

void TMxCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    TMxCanvasCellEditor::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && Active(ClientPoint(*event)))
        SetChecked(!checked_);
    // Runs wherever the button is released, so a press dragged off the box loses its pressed look
    // without toggling. OnChange has already run by now and saw Pressed still true.
    if (pressed_)
        SetPressed(false);
}

void TMxCheckBox::leaveEvent(QEvent* event)
{
    TMxCanvasCellEditor::leaveEvent(event);
    SetHot(false);
}

void TMxCheckBox::keyPressEvent(QKeyEvent* event)
{
    TMxCanvasCellEditor::keyPressEvent(event);
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        SetPressed(true);
}

void TMxCheckBox::keyReleaseEvent(QKeyEvent* event)
{
    TMxCanvasCellEditor::keyReleaseEvent(event);
    // A held key sends repeated release events as well, and without this test the box would flip
    // on each of them.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat())
        return;
    SetPressed(false);
    SetChecked(!checked_);
}
