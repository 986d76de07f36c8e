// vx-start: the game's own start-up, unchanged, that ends the process as
// soon as the start screen has been painted for the first time, so that
// startup-process-bench can time the whole way to the start screen as a
// process. It exits with 0 after that paint; with 1 when the program ends
// without it, and by SIGALRM when the start screen has not been painted
// within 60 seconds.

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "app/startup.h"

namespace {

constexpr unsigned kStartScreenDeadlineSeconds = 60;

// Watches every paint of the application for the start screen's own.
class StartScreenPaintWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == "Form_VX2Starter") {
            seen_ = true;
            // The paint runs and reaches the window first; the process ends
            // right after, without the program's shutdown.
            QTimer::singleShot(0, [] { ::_exit(0); });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void WatchForStartScreenPaint()
{
    QCoreApplication* application = QCoreApplication::instance();
    auto* watch = new StartScreenPaintWatch;
    watch->setParent(application);
    application->installEventFilter(watch);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForStartScreenPaint)

int main(int argc, char** argv)
{
    ::alarm(kStartScreenDeadlineSeconds);
    RunProgram(argc, argv);
    return 1;
}
