#pragma once
// The company block of the desktop: week, company name, cash and the unpaid
// tax link, which pays the tax after asking.

#include <span>

#include "platform/layout.h"

class TEZTexturePanel;

class TDesktopShell;
struct TWorld;
class TImage;
class TLabel;
class TPanel;
class TURLtransparantLabel;
struct TStatusPanelView;

class TStatusPanel {
public:
    static std::span<const TControlSpec> Layout();

    TStatusPanel(TWorld& world, TDesktopShell& shell);
    void Refresh(const TStatusPanelView& view);

    TEZTexturePanel* Con_status;
    TLabel* Label47;            // "Week 7, 1994"
    TLabel* Label48;            // the company name
    TLabel* Label49;            // the cash, green or red
    TURLtransparantLabel* url1; // the unpaid tax
    TImage* Image36;

    // Asks whether to pay the unpaid tax, and pays it.
    void url1Click();

private:
    TDesktopShell& shell_;
    TWorld& world_;
    // The desktop's own controls this part shows and hides.
    TLabel* Label300 = nullptr;
};
