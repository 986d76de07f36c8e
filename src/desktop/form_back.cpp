#include "desktop/form_back.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <utility>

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

bool StaysAtTheBottom(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::WindowStaysOnBottomHint);
}

} // namespace

std::vector<QWidget*> BackdropRaiseOrder(const TBackdropLinks& links)
{
    if (Ticked(links.windowedBox) || Ticked(links.noBackgroundBox) || !links.desktop ||
        links.desktop->isMinimized())
        return {};
    std::vector<QWidget*> order{links.desktop};
    // Raising the desktop alone would bury the windows in front of it that
    // are not named (the start screen, the load box, the pages beside the
    // desktop): they keep their order above it.
    for (TForm* window : WindowStack::ShownBackToFront())
        if (window != links.desktop && !StaysAtTheBottom(*window) &&
            std::ranges::find(links.keptInFront, window) == links.keptInFront.end())
            order.push_back(window);
    for (QWidget* window : links.keptInFront)
        if (window && window->isVisible())
            order.push_back(window);
    return order;
}

TForm_back::TForm_back() : TForm("Form_back", "")
{
    // The window system keeps it below every window of the game: a click on
    // it gives it the focus but never lifts it over the game.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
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
    const std::vector<QWidget*> order = BackdropRaiseOrder(links_);
    for (QWidget* window : order) {
        window->raise();
        if (auto* form = qobject_cast<TForm*>(window))
            WindowStack::Raise(*form);
    }
    // The keys go back to the game's front window, not to the black.
    if (const std::vector<TForm*> shown = WindowStack::ShownBackToFront();
        !order.empty() && !shown.empty() && shown.back() != this)
        shown.back()->activateWindow();
}

void TForm_back::dxToolButton1MouseUp()
{
    // The whole game goes: every window that is showing, desktop included.
    minimisedGame_.clear();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) {
            window->showMinimized();
            window->installEventFilter(this);
            minimisedGame_.emplace_back(window);
        }
}

bool TForm_back::eventFilter(QObject* watched, QEvent* event)
{
    // The window system gives back one window of the game minimised here
    // (its task bar or window list): the game comes back whole, the
    // backdrop behind it included.
    if (event->type() == QEvent::WindowStateChange) {
        const auto* window = qobject_cast<QWidget*>(watched);
        if (window && !window->isMinimized() &&
            std::ranges::find(minimisedGame_, window) != minimisedGame_.end())
            RestoreGame();
    }
    return TForm::eventFilter(watched, event);
}

void TForm_back::RestoreGame()
{
    const std::vector<QPointer<QWidget>> windows = std::exchange(minimisedGame_, {});
    for (QWidget* window : windows) {
        if (!window)
            continue;
        window->removeEventFilter(this);
        if (window->isVisible() && window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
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
