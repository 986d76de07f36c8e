#pragma once
// TPopupMenu and TMenuItem: a pop-up menu as a tree of named components. A
// menu item's sub-items are its TMenuItem children, in the order they were
// made; the menu's widgets are built each time it pops up, so what code
// changed (Caption, Checked, Enabled, Visible) always shows. Setting Checked
// never clicks; choosing an item runs its OnClick.

#include <QObject>
#include <QPoint>
#include <functional>
#include <string>

#include "platform/controls/control.h"
#include "platform/layout.h"

class QMenu;

enum TShortCutBits : uint16_t { scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000 };
// The short cut of a key with Shift, Ctrl and Alt as the shift state holds them.
uint16_t MenuShortCutOf(int virtualKey, TShiftState shift);

class TMenuItem : public QObject, public TClickEvent {
    Q_OBJECT
public:
    explicit TMenuItem(QObject* parent, const std::string& name = {});

    const std::string& Caption() const { return caption_; }
    // "-" makes the item a separator line.
    void SetCaption(const std::string& caption) { caption_ = caption; }
    bool Checked() const { return checked_; }
    void SetChecked(bool on) { checked_ = on; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    bool Visible() const { return visible_; }
    void SetVisible(bool on) { visible_ = on; }
    // The key that clicks the item: a virtual-key code in the low byte, with
    // scShift, scCtrl and scAlt added; 0 for none.
    uint16_t ShortCut = 0;

    int Count() const;
    TMenuItem* Items(int index) const;
    // Makes a sub-item with the caption and the handler.
    TMenuItem* Add(const std::string& caption, std::function<void()> onClick = {});

private:
    std::string caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
};

class TPopupMenu : public QObject {
    Q_OBJECT
public:
    explicit TPopupMenu(QObject* parent, const std::string& name = {});

    int Count() const;
    TMenuItem* Items(int index) const;
    TMenuItem* Add(const std::string& caption, std::function<void()> onClick = {});
    // Clicks the first enabled, visible item (sub-items included) whose
    // short cut is that key; True when there was one.
    bool IsShortCut(int virtualKey, TShiftState shift);

    // Shows the menu at the screen point and returns when it closes, after
    // the chosen item's OnClick has run.
    void Popup(int x, int y);
    // The control whose right click popped the menu up (none for Popup
    // called by code).
    QObject* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(QObject* component) { popupComponent_ = component; }

    std::function<void()> OnPopup;

private:
    QObject* popupComponent_ = nullptr;
};

// The menus built while a menu is up, for tests that pick an item: the
// handler gets the open menu and returns without waiting for a person.
using PopupMenuHook = std::function<void(QMenu& shown)>;
void SetPopupMenuHook(PopupMenuHook hook);

inline constexpr TControlKind ckPopupMenu = ControlKindOf<TPopupMenu>("TPopupMenu");
inline constexpr TControlKind ckMenuItem = ControlKindOf<TMenuItem>("TMenuItem");
