/*
 * Opens a report modeless or modal to suit what is already on screen, and lets Escape close a
 * window through an event filter.
 */
#include "management/report_windows.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include "platform/form.h"

namespace {

// Sees the keys that reach the window itself: those its controls passed on.
class TEscapeCloser : public QObject {
public:
    // The window is the filter's parent and deletes it, so no caller has to.
    explicit TEscapeCloser(TForm& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Escape with a modifier such as Shift is passed on.
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        window_.Close();
        // Handled: the window's own key handling does not see this press.
        return true;
    }

private:
    TForm& window_;
};

} // namespace

void ShowReportWindow(TForm& report)
{
    if (report.Visible())
        report.Close();
    if (QApplication::activeModalWidget() != nullptr)
        report.ShowModal();
    else
        report.Show();
}

void CloseOnEscape(TForm& window)
{
    window.installEventFilter(new TEscapeCloser(window));
}
