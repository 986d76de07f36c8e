#pragma once
// The inbox: the grid of mails, the reading pane and deleting all mails,
// and the inbox links of the lower left with the unread count.

#include <span>
#include <string>

#include "platform/controls/control.h"
#include "platform/layout.h"

class TDesktopShell;
struct TWorld;
class TBMPButton;
class TEZTexturePanel;
class TLabel;
class TMemo;
class TswStringGrid;
class TURLtransparantLabel;
struct TInboxCounterView;

class TInboxPanel {
public:
    static std::span<const TControlSpec> Layout();

    TInboxPanel(TWorld& world, TDesktopShell& shell);
    // Shows the inbox table's current rows and the unread-mail counter.
    void Refresh(const TInboxCounterView& counter);

    void InboxLabelClick();
    void URLtransparantLabel54Click();
    void InboxGridClick();
    void InboxGridMouseDown(TMouseButton button, int x, int y);
    void BMPButton18Click();
    void BMPButton21Click();

    TEZTexturePanel* Inbox_panel;
    TEZTexturePanel* EZTexturePanel7;
    TswStringGrid* InboxGrid;
    TMemo* bodymemo;
    TBMPButton* BMPButton18;
    TBMPButton* BMPButton21;
    TLabel* InboxLabel;
    TURLtransparantLabel* URLtransparantLabel54;

private:
    TDesktopShell& shell_;
    TWorld& world_;
};
