// The DIB controls' pop-up menus and short cuts: the menu shared by every
// DIB control that has none of its own, and the test whether a key is a
// menu's short cut rather than a key for the control.

#include "imaging/widgets/dib_control.h"
#include "platform/controls/popup_menu.h"

#include <QApplication>
#include <QPointer>

TPopupMenu& TCustomDIBControl::SharedPopupMenu()
{
    // Made on first use and freed with the application.
    static QPointer<TPopupMenu> shared;
    if (shared.isNull())
        shared = new TPopupMenu(qApp, "DIBControlPopupMenu");
    return *shared;
}

void TCustomDIBControl::ClearPopupItems(TPopupMenu& menu)
{
    while (menu.Count() > 0)
        delete menu.Items(0);
}

TPopupMenu* TCustomDIBControl::GetPopupMenu()
{
    if (PopupMenu != nullptr)
        return PopupMenu;
    TPopupMenu& shared = SharedPopupMenu();
    ClearPopupItems(shared);
    AddPopupItems(shared);
    return shared.Count() > 0 ? &shared : nullptr;
}

void TCustomDIBControl::PopUpSharedMenu(const QPoint& screen)
{
    TPopupMenu* menu = GetPopupMenu();
    if (menu == nullptr)
        return;
    menu->SetPopupComponent(this);
    menu->Popup(screen.x(), screen.y());
}

// The pop-up menus of the control and of the widgets it lies on, nearest
// first, are asked in turn; a hit clicks the menu's item. Short cuts of the
// form and of the application are Qt shortcuts (actions), which Qt runs
// before the container ever receives the key.
bool TCustomDIBControl::HandlesShortCut(TDIBMessage& message)
{
    if (IsDesigning())
        return false;
    for (QWidget* widget = this; widget != nullptr; widget = widget->parentWidget()) {
        auto* events = dynamic_cast<TControlEvents*>(widget);
        if (events != nullptr && events->PopupMenu != nullptr &&
            events->PopupMenu->IsShortCut(message.Key, message.Shift))
            return true;
    }
    return false;
}
