#pragma once
// The desktop's navigation: the links to the company, market and finance
// screens, the building buttons (enabled while their building exists) with
// the storage and office capacity, and the page openers.

#include <span>

#include "platform/layout.h"

class TBMPButton;
class TBMPButtonlong;
class TDesktopShell;
struct TWorld;
class TEZTexturePanel;
class TImage;
class TLabel;
class TPanel;
class TPopupMenu;
class TURLtransparantLabel;
struct TNavigationView;

class TNavigationPanel {
public:
    static std::span<const TControlSpec> Layout();

    TNavigationPanel(TWorld& world, TDesktopShell& shell);
    void Refresh(const TNavigationView& view);

    TEZTexturePanel* Con_navigation;
    TURLtransparantLabel* URLtransparantLabel9;  // "Company Overview"
    TURLtransparantLabel* URLtransparantLabel15; // "External companies"
    TURLtransparantLabel* URLtransparantLabel10; // "Stock exchange"
    TURLtransparantLabel* URLtransparantLabel11; // "Bank"
    TURLtransparantLabel* URLtransparantLabel12; // "New Buildings & upgrade"
    TURLtransparantLabel* URLtransparantLabel16; // "Software sales chart"
    TURLtransparantLabel* URLtransparantLabel17; // "Hardware sales chart"
    TURLtransparantLabel* URLtransparantLabel1;  // "Current bestbuy"
    TURLtransparantLabel* URLtransparantLabel18; // "CPU prices"
    TURLtransparantLabel* URLtransparantLabel26; // "Genre demands"
    TURLtransparantLabel* URLtransparantLabel40; // "Release Calendar"
    TURLtransparantLabel* URLtransparantLabel27; // "Statistics"
    TURLtransparantLabel* URLtransparantLabel53; // "Hide"
    TImage* Image35;
    TBMPButton* BMPButton8;         // "Hardware"
    TBMPButton* BMPButton9;         // "Warehouse"
    TBMPButton* BMPButton10;        // "Research"
    TBMPButton* BMPButton11;        // "Peripherals"
    TBMPButton* BMPButton12;        // "Publisher"
    TBMPButton* BMPButton14;        // " Chip factory"
    TBMPButton* BMPButton52;        // "Retired"
    TBMPButtonlong* BMPButtonlong1; // "Publisher Team"
    TImage* Image42;
    TLabel* Label152; // "Storage available"
    TLabel* LBL_storage;
    TLabel* LBL_offices;
    TPopupMenu* Popup_factory;

    void URLtransparantLabel9Click();
    void URLtransparantLabel10Click();
    void URLtransparantLabel11Click();
    void URLtransparantLabel12Click();
    void URLtransparantLabel16Click();
    void URLtransparantLabel17Click();
    void URLtransparantLabel18Click();
    void URLtransparantLabel3Click(); // the genre demands
    void URLtransparantLabel40Click();
    void URLtransparantLabel27Click();
    void Image35Click();
    void BMPButton8Click();
    void OpenWarehouse();
    void BMPButton4Click(); // the company knowledge page
    void URLtransparantLabel53Click();
    // The pages of the page area that are not built yet.
    void OpenBuildingsPage();
    void OpenStatisticsPage(const char* view);
    void OpenHiringPage();

private:
    void ConnectHandlers();

    TDesktopShell& shell_;
    TWorld& world_;
    // The desktop's own controls this part shows and hides.
    TEZTexturePanel* EZTexturePanel2 = nullptr;
};
