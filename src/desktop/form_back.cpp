#include "desktop/form_back.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "platform/window_stack.h"

TForm_back* Form_back = nullptr;

namespace {

constexpr int CornerMargin = 4;

constexpr TControlSpec kBackLayout[] = {
    // kind          name            parent left top w   h   caption style
    {ckdxToolButton, "dxToolButton1", "", 1005, 4, 15, 15, "", kPlainStyle,
     Member<&TForm_back::dxToolButton1>},
};

bool Ticked(const TdxCheckbox* box)
{
    return box && box->Checked();
}

} // namespace

std::vector<QWidget*> BackdropRaiseOrder(const TBackdropLinks& links)
{
    if (Ticked(links.windowedBox) || Ticked(links.noBackgroundBox) || !links.desktop ||
        links.desktop->isMinimized())
        return {};
    std::vector<QWidget*> order{links.desktop};
    for (QWidget* window : links.keptInFront)
        if (window && window->isVisible())
            order.push_back(window);
    return order;
}

TForm_back::TForm_back() : TForm("Form_back", "")
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::black);
    setPalette(colors);
    SetAlphaBlend(true);
    SetAlphaBlendValue(245);
    resize(1024, 768);
    BuildControls(*this, kBackLayout);
    dxToolButton1->SetToolType(ttMinimize);
    // The glyph takes the button's colour; black would vanish on the backdrop
    // (and silver is the glyph's transparent colour).
    dxToolButton1->SetColor(clWhite);
    dxToolButton1->OnMouseUp = [this](TMouseButton, TShiftState, int, int) {
        dxToolButton1MouseUp();
    };
}

std::span<const TControlSpec> TForm_back::Layout() const
{
    return kBackLayout;
}

void TForm_back::ShowFullScreen()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    Show();
    SendToBack();
}

void TForm_back::FormActivate()
{
    for (QWidget* window : BackdropRaiseOrder(links_)) {
        window->raise();
        if (auto* form = qobject_cast<TForm*>(window))
            WindowStack::Raise(*form);
    }
}

void TForm_back::dxToolButton1MouseUp()
{
    // The whole game goes: every window that is showing, desktop included.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->showMinimized();
}

void TForm_back::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    TForm::changeEvent(event);
}

void TForm_back::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    KeepMinimiseButtonInCorner();
}

void TForm_back::KeepMinimiseButtonInCorner()
{
    // Anchored to the top right corner.
    dxToolButton1->move(width() - dxToolButton1->width() - CornerMargin, CornerMargin);
}
