#include "platform/modal_layer.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace {

bool StaysOnTop(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Tells the window system at once, without the new native window (hidden,
// then shown where the frame was) that a change of the widget's flags makes.
void SetStaysOnTop(QWidget& window, bool on)
{
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle()) {
        Qt::WindowFlags native = handle->flags();
        native.setFlag(Qt::WindowStaysOnTopHint, on);
        handle->setFlags(native);
    }
}

// The windows whose layer the player arranges: not pop-up menus, hints or
// other windows the window manager leaves alone.
bool IsPlayersWindow(const QWidget& widget)
{
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool);
}

// Whether a modal window other than `window` shows.
bool OtherModalWindowShows(const QWidget& window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::ranges::any_of(windows, [&window](const QWidget* other) {
        return other != &window && other->isVisible() && other->isModal();
    });
}

class TModalLayer : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (window == nullptr || !IsPlayersWindow(*window))
            return false;
        if (event->type() == QEvent::Show)
            Shown(*window);
        else
            Hidden(*window);
        return false;
    }

private:
    // Sent before the window is mapped, so the window system places it in
    // its layer from the start.
    void Shown(QWidget& window)
    {
        if (!window.isModal()) {
            if (OtherModalWindowShows(window))
                YieldTopLayer(window);
            return;
        }
        if (!StaysOnTop(window)) {
            SetStaysOnTop(window, true);
            lifted_.emplace_back(&window);
        }
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other != &window && other->isVisible() && !other->isModal() &&
                IsPlayersWindow(*other))
                YieldTopLayer(*other);
    }

    void Hidden(QWidget& window)
    {
        const auto lifted = std::ranges::find_if(
            lifted_, [&window](const QPointer<QWidget>& modal) { return modal == &window; });
        if (lifted != lifted_.end()) {
            SetStaysOnTop(window, false);
            lifted_.erase(lifted);
        }
        if (!window.isModal() || OtherModalWindowShows(window))
            return;
        for (const QPointer<QWidget>& yielded : yielded_)
            if (yielded)
                SetStaysOnTop(*yielded, true);
        yielded_.clear();
    }

    void YieldTopLayer(QWidget& window)
    {
        if (!StaysOnTop(window))
            return;
        SetStaysOnTop(window, false);
        yielded_.emplace_back(&window);
    }

    // Modal windows given the top layer while they show.
    std::vector<QPointer<QWidget>> lifted_;
    // Windows that left the top layer to the modal windows.
    std::vector<QPointer<QWidget>> yielded_;
};

} // namespace

void KeepModalWindowsOnTop()
{
    qApp->installEventFilter(new TModalLayer(qApp));
}
