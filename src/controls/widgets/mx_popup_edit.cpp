/*
 * Ties an edit to its drop-down window and keeps droppedDown_ in step with it. Button, face and
 * glyph presses and Alt+arrow go through OpenPopup(), which sizes the window and hands over to
 * SetDroppedDown(); that call is the gate for both opening and closing. While the press that
 * opened the pop-up is held, the edit still receives the mouse, so its move and release handlers
 * pass the global position on to the pop-up. Most other ways of closing start at the pop-up's
 * ClosePopup(), which comes back to SetDroppedDown(false).
 */
#include "controls/widgets/mx_popup_edit.h"

#include <QApplication>
#include <QKeyEvent>

#include "controls/widgets/mx_popup_control.h"
#include "controls/widgets/mx_providers.h"
#include "controls/widgets/mx_small_button.h"

TMxPopupEdit::TMxPopupEdit(QWidget* parent)
    : TMxPopupEdit(parent, [](TMxCustomButtonEdit& edit) { return new TMxPopupControl(&edit); })
{
}

TMxPopupEdit::TMxPopupEdit(QWidget* parent, const PopupFactory& popup)
    : TMxCustomButtonEdit(
          parent, [](TMxCustomButtonEdit& edit) { return new TDropDownButton(edit); }, popup)
{
}

void TMxPopupEdit::SetStyle(TDropDownStyle style)
{
    // Stored first, since CanEditText() and FaceColor() answer from it.
    style_ = style;
    SetReadOnly(style == dsDropDownList);
    setCursor(style == dsDropDownList ? Qt::ArrowCursor : Qt::IBeamCursor);
    ApplyMargins();
    update();
}

void TMxPopupEdit::SetHideFocus(bool on)
{
    hideFocus_ = on;
    update();
}

TColor TMxPopupEdit::FaceColor() const
{
    return style_ == dsDropDownList && hasFocus() ? clHighlight : Color();
}

QPoint TMxPopupEdit::PopupOrigin() const
{
    const TRect client = ClientRect();
    return mapToGlobal(QPoint(client.Left - 1, client.Bottom));
}

void TMxPopupEdit::SetDroppedDown(bool on)
{
    if (on == droppedDown_)
        return;
    // Changed before the window is shown or hidden, so a focus or hide event raised meanwhile sees
    // the new state and does not close a second time.
    droppedDown_ = on;
    if (on) {
        QPoint at = PopupOrigin();
        popup_->setFont(font());
        // The origin is passed by reference, so an override can move the pop-up as well as fill
        // it.
        PreparePopup(at);
        // openedByMouse_ is used up by one opening. A direct SetDroppedDown(true) therefore opens
        // armed, while ButtonPressed() opens unarmed and the release of that press is treated as
        // part of the opening.
        const bool armed = !openedByMouse_;
        openedByMouse_ = false;
        popup_->Popup(at.x(), at.y(), armed);
        if (style_ == dsDropDownList)
            update();
        return;
    }
    popup_->HideWindow();
    Button().SetPressed(false);
    if (OnCloseUp)
        OnCloseUp();
}

void TMxPopupEdit::OpenPopup(bool armed)
{
    openedByMouse_ = !armed;
    popup_->setFont(font());
    popup_->resize(width(), popup_->height());
    popup_->setCursor(cursor());
    SetDroppedDown(true);
}

void TMxPopupEdit::ButtonPressed()
{
    OpenPopup(false);
}

void TMxPopupEdit::PreparePopup(QPoint&) {}

void TMxPopupEdit::PopupAccepted(const std::string& value)
{
    if (OnSelect)
        OnSelect();
    TMxCustomButtonEdit::PopupAccepted(value);
}

// True means the release belonged to the open pop-up, which may have picked a row with it; false
// leaves it to the caller.
bool TMxPopupEdit::TakeButtonRelease(QPoint global)
{
    if (!droppedDown_)
        return false;
    popup_->OwnerMouseRelease(global);
    return true;
}

void TMxPopupEdit::GlyphClickAt(TMouseButton button, TShiftState shift, int x, int y)
{
    TMxCustomButtonEdit::GlyphClickAt(button, shift, x, y);
    if (button == mbLeft && style_ == dsDropDownList && !droppedDown_) {
        Button().SetPressed(true);
        ButtonPressed();
    }
}

void TMxPopupEdit::PaintListFace(TCanvas& canvas)
{
    const TRect face = Rect(0, 0, ClientWidth() - Button().ButtonWidth(), ClientHeight());
    if (hasFocus()) {
        canvas.Brush.Color = FaceColor();
        canvas.FillRect(face);
        canvas.Font.Color = clHighlightText;
        if (!hideFocus_)
            TGraphicsProvider::DrawFocus(canvas, face, false);
    } else {
        canvas.Brush.Color = Color();
        canvas.FillRect(face);
    }
    TRect text = face;
    // Insets add up from the face's edge. With a left margin of 4, no info area, a single border
    // and a BorderWidth() of 1, the text starts at 4 + 1 + 2 = 7.
    text.Left += EditMargins().Left() + (InfoRight() > 0 ? InfoArea().width() : 0);
    text.Right -= EditMargins().Right();
    if (BorderStyle() == bsSingle) {
        InflateRect(text, -BorderWidth(), -BorderWidth());
        InflateRect(text, -2, -2);
    }
    // Comes after the focus colours, so grey wins for a disabled edit.
    if (!isEnabled())
        canvas.Font.Color = clGrayText;
    TGraphicsProvider::DrawTextBlock(canvas, text, Alignment(), taAlignTop, false, Text(),
                                     bdLeftToRight);
}

bool TMxPopupEdit::HandlePopupKey(QKeyEvent& event)
{
    const bool alt = event.modifiers() & Qt::AltModifier;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!alt)
            return false;
        if (droppedDown_)
            popup_->ClosePopup();
        else
            OpenPopup(true);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!droppedDown_)
            return false;
        // Enter closes without the pop-up's ClosePopup(), so OnCloseUp runs but OnPopupClose does
        // not. Escape below runs both.
        SetDroppedDown(false);
        return true;
    case Qt::Key_Escape:
        if (!droppedDown_)
            return false;
        popup_->ClosePopup();
        return true;
    default:
        return false;
    }
}

void TMxPopupEdit::keyPressEvent(QKeyEvent* event)
{
    if (HandlePopupKey(*event)) {
        event->accept();
        return;
    }
    TMxCustomButtonEdit::keyPressEvent(event);
}

void TMxPopupEdit::mousePressEvent(QMouseEvent* event)
{
    TMxCustomButtonEdit::mousePressEvent(event);
    // The base handler has run by now, so droppedDown_ is tested afresh: a press that already
    // opened the pop-up there must not open it again.
    if (event->button() == Qt::LeftButton && style_ == dsDropDownList && !droppedDown_) {
        Button().SetPressed(true);
        ButtonPressed();
    }
}

void TMxPopupEdit::mouseMoveEvent(QMouseEvent* event)
{
    TMxCustomButtonEdit::mouseMoveEvent(event);
    // Set after the base handler so that the style's cursor replaces one chosen there.
    setCursor(style_ == dsDropDownList ? Qt::ArrowCursor : Qt::IBeamCursor);
    // A press that opened the list can drag into it to pick a row.
    if (droppedDown_ && (event->buttons() & Qt::LeftButton))
        popup_->OwnerMouseMove(event->globalPosition().toPoint());
}

void TMxPopupEdit::mouseReleaseEvent(QMouseEvent* event)
{
    TMxCustomButtonEdit::mouseReleaseEvent(event);
    if (droppedDown_ && event->button() == Qt::LeftButton)
        popup_->OwnerMouseRelease(event->globalPosition().toPoint());
}

void TMxPopupEdit::focusInEvent(QFocusEvent* event)
{
    TMxCustomButtonEdit::focusInEvent(event);
    update();
}

void TMxPopupEdit::focusOutEvent(QFocusEvent* event)
{
    TMxCustomButtonEdit::focusOutEvent(event);
    // Showing the pop-up window may take the activation from the form; the
    // edit keeps the drop-down open then.
    if (QApplication::activeWindow() == popup_)
        return;
    if (droppedDown_)
        popup_->ClosePopup();
    Button().update();
    update();
}

void TMxPopupEdit::hideEvent(QHideEvent* event)
{
    TMxCustomButtonEdit::hideEvent(event);
    // The pop-up is a window of its own and is not hidden along with the edit as a child widget
    // would be.
    if (droppedDown_)
        popup_->ClosePopup();
}
