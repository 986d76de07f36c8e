/*
 * Turns a tree of TMenuItem objects into a short-lived QMenu, and the choice made there back into
 * a Click. The tree is the QObject parent and child tree itself: AddItem makes an item a child of
 * its owner, and ItemsOf reads the direct children back for counting, filling and searching. Each
 * QAction carries its item as data, which is how Popup knows what to click. IsShortCut reaches the
 * same Click without building a menu.
 */
#include "platform/controls/popup_menu.h"

#include <QMenu>

#include "platform/text_codec.h"

namespace {

// Shared by every TPopupMenu; while it is empty, Popup runs the menu itself.
PopupMenuHook popupMenuHook;

template <typename Owner> QList<TMenuItem*> ItemsOf(const Owner& owner)
{
    return owner.template findChildren<TMenuItem*>(QString(), Qt::FindDirectChildrenOnly);
}

template <typename Owner>
TMenuItem* AddItem(Owner& owner, const std::string& caption, std::function<void()> onClick)
{
    // The owner deletes the item along with itself, so the returned pointer is not the caller's to
    // free.
    auto* item = new TMenuItem(&owner);
    item->SetCaption(caption);
    item->OnClick = std::move(onClick);
    return item;
}

// Fills a menu with the visible items; a chosen item clicks after the menu
// has closed, as the framework's menus do.
void FillMenu(QMenu& menu, const QList<TMenuItem*>& items)
{
    for (TMenuItem* item : items) {
        if (!item->Visible())
            continue;
        if (item->Caption() == "-") {
            menu.addSeparator();
            continue;
        }
        const QList<TMenuItem*> subItems = ItemsOf(*item);
        // A submenu's own action gets no item data, so a choice inside it clicks the sub-item and
        // not this item.
        if (!subItems.isEmpty()) {
            QMenu* sub = menu.addMenu(ToQt(item->Caption()));
            sub->setEnabled(item->Enabled());
            FillMenu(*sub, subItems);
            continue;
        }
        QAction* action = menu.addAction(ToQt(item->Caption()));
        // Checked is copied one way: if Qt toggles the action when it is chosen, the item keeps
        // its value until code sets it.
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
        action->setEnabled(item->Enabled());
        // Stored as QObject* because Popup must read it back as exactly that type before casting
        // down.
        action->setData(QVariant::fromValue(static_cast<QObject*>(item)));
    }
}

// Searches depth first in menu order; a hidden or disabled item shuts off everything beneath it.
TMenuItem* FindShortCut(const QList<TMenuItem*>& items, uint16_t shortCut)
{
    for (TMenuItem* item : items) {
        if (!item->Visible() || !item->Enabled())
            continue;
        if (item->ShortCut == shortCut)
            return item;
        if (TMenuItem* found = FindShortCut(ItemsOf(*item), shortCut))
            return found;
    }
    return nullptr;
}

} // namespace

uint16_t MenuShortCutOf(int virtualKey, TShiftState shift)
{
    // Ctrl+Shift+S gives 0x53 + 0x2000 + 0x4000 = 0x6053.
    uint16_t shortCut = static_cast<uint16_t>(virtualKey & 0xFF);
    if (shift & ssShift)
        shortCut |= scShift;
    if (shift & ssCtrl)
        shortCut |= scCtrl;
    if (shift & ssAlt)
        shortCut |= scAlt;
    return shortCut;
}

bool TPopupMenu::IsShortCut(int virtualKey, TShiftState shift)
{
    const uint16_t shortCut = MenuShortCutOf(virtualKey, shift);
    // Items without a short cut hold 0, so a key code of 0 without modifiers would otherwise match
    // the first of them.
    TMenuItem* item = (virtualKey & 0xFF) == 0 ? nullptr : FindShortCut(ItemsOf(*this), shortCut);
    if (item == nullptr)
        return false;
    item->Click();
    return true;
}

void SetPopupMenuHook(PopupMenuHook hook)
{
    popupMenuHook = std::move(hook);
}

TMenuItem::TMenuItem(QObject* parent, const std::string& name) : QObject(parent)
{
    setObjectName(ToQt(name));
}

int TMenuItem::Count() const
{
    return static_cast<int>(ItemsOf(*this).size());
}

TMenuItem* TMenuItem::Items(int index) const
{
    // An index out of range gives nullptr.
    return ItemsOf(*this).value(index, nullptr);
}

TMenuItem* TMenuItem::Add(const std::string& caption, std::function<void()> onClick)
{
    return AddItem(*this, caption, std::move(onClick));
}

TPopupMenu::TPopupMenu(QObject* parent, const std::string& name) : QObject(parent)
{
    setObjectName(ToQt(name));
}

int TPopupMenu::Count() const
{
    return static_cast<int>(ItemsOf(*this).size());
}

TMenuItem* TPopupMenu::Items(int index) const
{
    return ItemsOf(*this).value(index, nullptr);
}

TMenuItem* TPopupMenu::Add(const std::string& caption, std::function<void()> onClick)
{
    return AddItem(*this, caption, std::move(onClick));
}

void TPopupMenu::Popup(int x, int y)
{
    // Runs before the menu is filled, so changes the handler makes to the items show in this very
    // menu.
    if (OnPopup)
        OnPopup();
    QMenu menu;
    FillMenu(menu, ItemsOf(*this));
    QAction* chosen = nullptr;
    if (popupMenuHook) {
        // The hook returns no choice, so it is caught from the triggered signals of the menu and
        // its submenus. The lambdas hold a reference to a local variable, which works because the
        // connections end with the menu when Popup returns.
        QList<QMenu*> menus = menu.findChildren<QMenu*>();
        menus.append(&menu);
        for (QMenu* shown : menus)
            QObject::connect(shown, &QMenu::triggered, &menu,
                             [&chosen](QAction* action) { chosen = action; });
        popupMenuHook(menu);
    } else {
        chosen = menu.exec(QPoint(x, y));
    }
    if (!chosen)
        return;
    if (auto* item = qobject_cast<TMenuItem*>(chosen->data().value<QObject*>()))
        item->Click();
}
