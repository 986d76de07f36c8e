/*
 * Finds a dialog's owner by passing each candidate through ShownWindow, which goes from a widget
 * to its top-level window and rejects it if hidden or itself the one opening.
 */
#include "platform/dialog_owner.h"

#include <QApplication>
#include <QWidget>

#include "platform/application.h"
#include "platform/form.h"

namespace {

QWidget* ShownWindow(QWidget* widget, const QWidget* opening)
{
    if (widget == nullptr)
        return nullptr;
    QWidget* window = widget->window();
    return window != opening && window->isVisible() ? window : nullptr;
}

} // namespace

QWidget* DialogOwner(const QWidget* opening)
{
    if (QWidget* modal = ShownWindow(QApplication::activeModalWidget(), opening))
        return modal;
    if (QWidget* active = ShownWindow(QApplication::activeWindow(), opening))
        return active;
    TApplication* app = Application();
    return ShownWindow(app ? app->MainForm() : nullptr, opening);
}

void KeepAboveOwner(QWidget& box, QWidget* owner)
{
    if (owner == nullptr)
        return;
    // The flags are passed again because setParent without them would turn the box into a child
    // embedded in the owner.
    box.setParent(owner, box.windowFlags());
}
