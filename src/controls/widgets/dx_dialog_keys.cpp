/*
 * Catches key presses that reach a window and offers them to the dx controls beneath it, through
 * an event filter the window owns. A press is turned into an accelerator character and a virtual
 * key. The character goes round the controls before the virtual key does, and the first control to
 * answer true ends the search and consumes the event.
 */
#include "controls/widgets/dx_dialog_keys.h"

#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include "controls/widgets/dx_custom_control.h"

namespace {

constexpr const char* kWatcherName = "dxDialogKeys";

// The character a key stands for in an accelerator: letters and digits by
// their key (Alt leaves the event's text empty), anything else by its text.
QString KeyCharacter(const QKeyEvent& event)
{
    const int key = event.key();
    // Qt numbers these keys by their uppercase ASCII codes, so Alt+F yields "F" whatever the state
    // of Shift.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return QString(QChar(key));
    return event.text();
}

class TDialogKeyWatcher : public QObject {
public:
    explicit TDialogKeyWatcher(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(kWatcherName);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_ || event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const TShiftState shift = ShiftStateOf(key.modifiers());
        const QString character = KeyCharacter(key);
        const int virtualKey = VirtualKeyOf(key.key());
        for (TdxCustomControl* control : window_.findChildren<TdxCustomControl*>()) {
            if (!character.isEmpty() && control->DialogChar(character, shift))
                return true;
        }
        if (virtualKey == 0)
            return false;
        for (TdxCustomControl* control : window_.findChildren<TdxCustomControl*>()) {
            if (control->DialogKey(virtualKey, shift))
                return true;
        }
        // An unclaimed press goes on to the window's own handling.
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

void WatchDialogKeys(QWidget& window)
{
    // The object name marks a window that already has its watcher; a second one would offer
    // unclaimed keys twice.
    if (!window.findChild<QObject*>(kWatcherName, Qt::FindDirectChildrenOnly))
        new TDialogKeyWatcher(window);
}
