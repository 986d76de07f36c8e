#pragma once
// Runs the application's own message loop (QCoreApplication::exec) in a
// test, the loop a program runs from start to end, with a watchdog that ends
// it when nothing else does.

#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <optional>

#include "platform/application.h"
#include "platform/form.h"

namespace vxtest {

// Starts action from inside the message loop and answers the status the
// loop ended with, or nothing when it still ran after limitMs.
inline std::optional<int> RunMessageLoop(const std::function<void()>& action, int limitMs)
{
    bool stillRunning = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        stillRunning = true;
        QCoreApplication::exit(-1);
    });
    watchdog.start(limitMs);
    QTimer::singleShot(0, action);
    const int status = QCoreApplication::exec();
    if (stillRunning)
        return std::nullopt;
    return status;
}

// Makes a form the program's main form for the scope, then gives the part
// back to the form that had it.
class ScopedMainForm {
public:
    explicit ScopedMainForm(TForm* form) : previous_(Application()->MainForm())
    {
        Application()->SetMainForm(form);
    }
    ~ScopedMainForm() { Application()->SetMainForm(previous_); }
    ScopedMainForm(const ScopedMainForm&) = delete;
    ScopedMainForm& operator=(const ScopedMainForm&) = delete;

private:
    TForm* previous_;
};

} // namespace vxtest
