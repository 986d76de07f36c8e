#pragma once
// What the player does with the products panel: the " Products" and
// "Tasks" tabs, a click on a ready product or a released tile opening the
// product screen with its details, the released tiles' pop-up menu
// (advertise, lower production cost, production), their page arrows and
// age filter, and the release of the product the product screen shows.

#include <QRect>
#include <cstdint>
#include <span>

#include "platform/layout.h"

class TBMPButton;
class TEZTexturePanel;
class TDesktopShell;
struct TWorld;
class TProductsPanel;
class TTaskArea;
class TImage;
class TMenuItem;
class TPopupMenu;
class TURLtransparantLabel;
struct TProductDetailsView;

class TProductsPage {
public:
    static std::span<const TControlSpec> Layout();

    // The page acts on the desktop's products panel, which takes the tasks
    // area's place while it shows.
    TProductsPage(TWorld& world, TDesktopShell& shell, TProductsPanel& panel, TTaskArea& tasks);

    TBMPButton* BMPButton50; // "Tasks"
    TEZTexturePanel* EZ_main_retired;
    TImage* Image38;
    TURLtransparantLabel* URLtransparantLabel51; // back, over Image37
    TURLtransparantLabel* URLtransparantLabel52; // forward, over Image38
    TPopupMenu* released_popup;
    TMenuItem* ShowProduct1;
    TMenuItem* Advertise3;
    TMenuItem* Lowerproductioncost1;
    TMenuItem* Production1;
    TMenuItem* Productionlines1; // on the hardware menu
    // Also on the hardware menu: the platform in design's advertising and
    // the lower-cost task of the released platform chosen on the panel.
    TMenuItem* Advertise2;
    TMenuItem* Lowercostplatform1;

    void BMPButton50Click();
    void BMPButton51Click();
    // A ready label, a released tile and its "Options" link, by their
    // product's line; -1 for an empty tile.
    void Ready_lbl_1Click(int line);
    void dxContainer3MouseDown(int line);
    void option_LBL_1Click(int line);
    void URLtransparantLabel51Click();
    void URLtransparantLabel52Click();
    // The product details of the selected ready and released entry.
    void ListBox2Click();
    void ListBox4Click();
    void released_popupPopup();
    void Advertise3Click();
    void Lowerproductioncost1Click();
    void Production1Click();
    // Releases the ready product the product screen shows; its "Release"
    // buttons call this.
    void ReleaseProduct1Click();

    // The product entry whose details the product screen shows last, and
    // whether it was opened as a ready product; 0 before any.
    int32_t ShownProduct() const { return shownProduct_; }
    bool ShownReady() const { return shownReady_; }
    // The released product chosen on the panel (ListBox4); 0 for none.
    int32_t SelectedReleased() const;

private:
    void ConnectHandlers();
    void OpenProductScreen(const TProductDetailsView& view);

    TDesktopShell& shell_;
    TWorld& world_;
    TProductsPanel& panel_;
    TTaskArea& tasks_;
    // The products panel's own place while it stands in for the tasks.
    QRect home_;
    int32_t shownProduct_ = 0;
    bool shownReady_ = false;
};
