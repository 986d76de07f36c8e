/*
 * Either an active Qt window or an active application state is enough.
 */
#include "kxcontrols/widgets/kx_active_task.h"

#include <QApplication>
#include <QGuiApplication>

bool IsActiveTask()
{
    return QApplication::activeWindow() != nullptr ||
           QGuiApplication::applicationState() == Qt::ApplicationActive;
}
