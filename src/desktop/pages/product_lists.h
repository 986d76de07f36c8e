#pragma once
// The products panel: the finished products that wait for release (the
// hidden ready list and twelve labels, the link counting them and the
// products button) and the released products (the hidden released list,
// the age filter and fifteen tiles a page, each with its "Options" link and
// its low-stock mark).

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "desktop/pages/products_panel.h"
#include "platform/layout.h"

class TBMPButton;
class TComboBox;
class TdxContainer;
class TEZTexturePanel;
class TDesktopShell;
class TImage;
class TLabel;
class TListBox;
class TURLtransparantLabel;
struct TWorld;

class TProductLists : public TProductsPanel {
public:
    static std::span<const TControlSpec> Layout();

    explicit TProductLists(TDesktopShell& shell);
    void Refresh(const TWorld& world);

    // The age filter changed: the lists are rebuilt, the page stays.
    void ComboBox7Change();

    void ConnectPanel(TPanelEvents events, TPopupMenu& releasedMenu) override;
    void ChooseReady(int line) override;
    int32_t ChosenReady() const override;
    void ChooseReleased(int line) override;
    bool HasChosenReleased() const override;
    int32_t ChosenReleased() const override;
    std::string ChosenReleasedLine() const override;
    void TurnReleasedPage(bool forward) override;
    void HighlightBackArrow(bool hot) override;
    QRect Place() const override;
    void SetPlace(const QRect& place) override;
    void ShowOnTop() override;

    // A released tile: the container, its "Options" link and its "!" mark.
    struct TReleasedTile {
        TdxContainer* Tile;
        TURLtransparantLabel* Options;
        TLabel* LowStock;
    };

    TEZTexturePanel* EZ_Main_products;
    TListBox* ListBox2;
    std::array<TURLtransparantLabel*, 12> ReadyLabels; // Ready_lbl_1, Ready_LBL_2 .. 12
    TURLtransparantLabel* URLtransparantLabel55;
    TBMPButton* BMPButton51;
    TListBox* ListBox4;
    // dxContainer3 .. dxContainer17 with option_LBL_1 .. option_LBL_15 and
    // Label13, Label123 .. Label125, Label187 .. Label196, Label299.
    std::array<TReleasedTile, 15> ReleasedTiles;
    TComboBox* ComboBox7;
    // Its Tag is the page of the released tiles, 0 .. 100; it shows the
    // back arrow.
    TImage* Image37;
    TLabel* Label199;

private:
    void ShowReady(const TWorld& world);
    void ShowReleased(const TWorld& world);
    void ConnectOwnControls();

    TDesktopShell& shell_;
    TPanelEvents events_;
};
