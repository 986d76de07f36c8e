/*
 * Turns Qt events into the hooks of the dx controls, which update the draw-state bits and ask for
 * a repaint. A left press sets clicking_ and runs DoMouseDown; the release clicks if it falls
 * inside the control and then runs DoMouseUp, and a matching accelerator key ends in the same
 * Click. The focus bit follows the application's focusChanged signal, while the focus events fire
 * only OnEnter and OnExit. Base hooks repaint through RedrawOn and Redraw, so both RedrawEvents
 * and the redraw lock can hold a repaint back.
 */
#include "controls/widgets/dx_custom_control.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "controls/widgets/dx_dialog_keys.h"
#include "platform/controls/control_canvas.h"
#include "platform/form.h"
#include "platform/text_codec.h"

namespace {

// The caption's accelerator: the letter after a single "&", or none.
QChar AcceleratorOf(const std::string& caption)
{
    // A doubled "&" is skipped as a pair, so "Save && &Exit" gives E. Testing i + 1 ignores a
    // trailing "&" and copes with an empty caption.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return QChar(caption[i + 1]).toUpper();
        ++i;
    }
    return {};
}

} // namespace

std::string DxVersionBanner()
{
    return "dx controls library, version 2.0.1";
}

TdxCustomControl::TdxCustomControl(QWidget* parent) : TControl<QWidget>(parent)
{
    // The control paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    clickOnRelease_ = false;
    // qApp must already exist here, so no control can be created before the QApplication.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &TdxCustomControl::FocusMoved);
}

TdxCustomControl::~TdxCustomControl()
{
    // The widget's own destruction may move the focus; by then this part
    // of the object is gone.
    disconnect(focusWatch_);
}

void TdxCustomControl::SetCaption(const std::string& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    DoTextChanged();
}

TColor TdxCustomControl::Color() const
{
    return ColorFromQRgb(palette().color(QPalette::Window).rgb());
}

// Once set, the Window colour no longer follows the parent, and child widgets that have none of
// their own inherit it.
void TdxCustomControl::SetColor(TColor color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(color));
    setPalette(colors);
    Redraw();
}

TColor TdxCustomControl::ParentColor() const
{
    const QWidget* parent = parentWidget();
    // A control without a parent falls back to its own palette.
    return ColorFromQRgb((parent ? parent->palette() : palette()).color(QPalette::Window).rgb());
}

bool TdxCustomControl::CanFocus() const
{
    return isEnabled() && isVisible();
}

// A request made while locked is dropped, not remembered, which is why UnlockRedraw asks for one
// repaint in every case.
void TdxCustomControl::Redraw()
{
    if (!redrawLocked_)
        update();
}

void TdxCustomControl::UnlockRedraw()
{
    redrawLocked_ = false;
    Redraw();
}

void TdxCustomControl::Click()
{
    // The result is handed over before OnClick fires, so a handler can still replace it. In a
    // window that is not a TForm this step is skipped.
    if (auto* form = dynamic_cast<TForm*>(window()))
        form->SetModalResult(modalResult_);
    TControlEvents::Click();
}

bool TdxCustomControl::DialogChar(const QString& key, TShiftState shift)
{
    const QChar accelerator = AcceleratorOf(caption_);
    // For "&Apply", Alt+A clicks from anywhere on the form, but a plain "a" only while this
    // control has the focus. Answering false for a hidden or disabled control lets another one
    // with the same letter take the key.
    if (accelerator.isNull() || key.size() != 1 || key[0].toUpper() != accelerator)
        return false;
    if (!CanFocus() || !(hasFocus() || (shift & ssAlt)))
        return false;
    Click();
    return true;
}

bool TdxCustomControl::DialogKey(int, TShiftState)
{
    return false;
}

void TdxCustomControl::Paint(TCanvas& canvas)
{
    canvas.Brush.Color = Color();
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(Rect(0, 0, width(), height()));
}

void TdxCustomControl::RedrawOn(TdxRedrawEvent event)
{
    if (redrawEvents_ & event)
        Redraw();
}

void TdxCustomControl::DoBorderChanged()
{
    RedrawOn(reBorderChanged);
}

void TdxCustomControl::DoEnabledChanged()
{
    RedrawOn(reEnabledChanged);
}

// Runs for controls that neither gained nor lost the focus too, so it reads the current state and
// must be harmless when repeated. Losing the focus also drops dsPressed, so the control is not
// left drawn as held down.
void TdxCustomControl::DoFocusChanged()
{
    if (hasFocus())
        AddDrawState(dsFocused);
    else
        RemoveDrawState(dsFocused | dsPressed);
    activeIsDxControl_ = qobject_cast<TdxCustomControl*>(window()->focusWidget()) != nullptr;
    RedrawOn(reFocusChanged);
}

void TdxCustomControl::DoMouseDown()
{
    // The focus moves first: DoFocusChanged clears dsPressed on a control without focus, so a
    // focus change set off here cannot wipe the bit added below.
    if (!hasFocus() && CanFocus())
        setFocus(Qt::MouseFocusReason);
    AddDrawState(dsPressed);
    RedrawOn(reMouseDown);
}

void TdxCustomControl::DoMouseEnter()
{
    AddDrawState(dsHot);
    RedrawOn(reMouseEnter);
    MouseEntered();
}

void TdxCustomControl::DoMouseLeave()
{
    RemoveDrawState(dsHot);
    RedrawOn(reMouseLeave);
    MouseLeft();
}

void TdxCustomControl::DoMouseMove(int, int)
{
    RedrawOn(reMouseMove);
}

void TdxCustomControl::DoMouseUp()
{
    RemoveDrawState(dsPressed);
    RedrawOn(reMouseUp);
    // A drag that ends over another dx control leaves that one hot.
    auto* under = qobject_cast<TdxCustomControl*>(QApplication::widgetAt(releasedAt_));
    if (under && under != this)
        under->DoMouseEnter();
}

void TdxCustomControl::DoParentColorChanged()
{
    RedrawOn(reParentColorChanged);
}

void TdxCustomControl::DoParentFontChanged()
{
    RedrawOn(reParentFontChanged);
}

void TdxCustomControl::DoPositionChanged()
{
    RedrawOn(rePositionChanged);
}

void TdxCustomControl::DoResized()
{
    RedrawOn(reResized);
}

void TdxCustomControl::DoTextChanged()
{
    RedrawOn(reTextChanged);
}

void TdxCustomControl::paintEvent(QPaintEvent*)
{
    // Double buffered: the whole control is drawn off screen, then copied.
    QImage buffer(size(), QImage::Format_RGB32);
    {
        // The new image starts uninitialised, so every Paint must cover the full area. The block
        // destroys the canvas before the buffer is copied, so nothing is still painting on it.
        TCanvas canvas(buffer);
        canvas.Font = CanvasFontOf(*this);
        Paint(canvas);
    }
    QPainter(this).drawImage(0, 0, buffer);
}

void TdxCustomControl::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // Lets moves arrive with no button held, so DoMouseMove also runs while the pointer merely
    // hovers.
    setMouseTracking(true);
    DoMouseEnter();
}

void TdxCustomControl::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    DoMouseLeave();
}

void TdxCustomControl::mousePressEvent(QMouseEvent* event)
{
    TControl<QWidget>::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    clicking_ = true;
    DoMouseDown();
}

void TdxCustomControl::mouseMoveEvent(QMouseEvent* event)
{
    TControl<QWidget>::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    DoMouseMove(at.x(), at.y());
}

void TdxCustomControl::mouseReleaseEvent(QMouseEvent* event)
{
    TControl<QWidget>::mouseReleaseEvent(event);
    HandleRelease(*event);
}

// Any button's release ends the press, but only a left release inside the control clicks. One
// outside still reaches DoMouseUp, which takes the pressed look away. clicking_ is cleared first,
// so an OnClick handler already sees Clicking() as false.
void TdxCustomControl::HandleRelease(const QMouseEvent& event)
{
    if (!clicking_)
        return;
    clicking_ = false;
    releasedAt_ = event.globalPosition().toPoint();
    // The click comes first, while the button still shows pressed.
    if (event.button() == Qt::LeftButton && rect().contains(event.position().toPoint()))
        Click();
    DoMouseUp();
}

void TdxCustomControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (doubleClicks_) {
        TControl<QWidget>::mouseDoubleClickEvent(event);
        return;
    }
    // Without double clicks the second press is a press like the first.
    mousePressEvent(event);
}

void TdxCustomControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The size hook comes first, so bitmaps rebuilt there are ready when the position hook runs.
    DoResized();
    DoPositionChanged();
}

void TdxCustomControl::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    DoPositionChanged();
}

void TdxCustomControl::changeEvent(QEvent* event)
{
    // Qt repaints on these changes by itself; a dx control repaints through
    // its hooks instead, so RedrawEvents and RedrawLocked decide.
    switch (event->type()) {
    case QEvent::EnabledChange:
        DoEnabledChanged();
        break;
    // The control's own setPalette, as in SetColor, arrives here too, not only a change inherited
    // from the parent.
    case QEvent::PaletteChange:
        DoParentColorChanged();
        break;
    case QEvent::FontChange:
        DoParentFontChanged();
        break;
    default:
        QWidget::changeEvent(event);
        break;
    }
}

void TdxCustomControl::focusInEvent(QFocusEvent*)
{
    // The focus hook repaints; Qt's own focus repaint is left out.
    if (OnEnter)
        OnEnter();
}

void TdxCustomControl::focusOutEvent(QFocusEvent*)
{
    if (OnExit)
        OnExit();
}

void TdxCustomControl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Done at each show, because the control may have been moved to another form since the last
    // one. Controls on one form all pass the same window, so the call has to tolerate repeats.
    WatchDialogKeys(*window());
}

void TdxCustomControl::FocusMoved(QWidget* from, QWidget* to)
{
    // Every dx control of the form re-reads its focus state when the focus
    // moves within the form.
    QWidget* form = window();
    // Either pointer is null when the focus comes from or goes to nowhere in the application. One
    // end inside this form is enough, so a control also drops dsFocused when the focus leaves for
    // another window.
    if ((from && from->window() == form) || (to && to->window() == form))
        DoFocusChanged();
}
