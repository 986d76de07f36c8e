#pragma once
// The desktop's product lists: the products that are finished but not yet
// released (the hidden ready list, its link, the products button and the
// twelve ready labels) and the released products (the hidden released list,
// filtered by age, and the fifteen tiles of the showing page).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TWorld;

inline constexpr int ReadyLabelCount = 12;
inline constexpr int ReleasedTilesPerPage = 15;
inline constexpr int LastReleasedPage = 100;

// Tile font colours (0x00BBGGRR): games yellow, platforms green; an engine
// tile shows the tiles' own colour.
inline constexpr uint32_t GameTileColour = 0x00FFFF;
inline constexpr uint32_t PlatformTileColour = 0x00FF00;
inline constexpr uint32_t EngineTileColour = 0xFFFFFF;

// Below these stock levels a released tile shows its low-stock mark.
inline constexpr int32_t GameLowStock = 5000;
inline constexpr int32_t PlatformLowStock = 3000;
// The stock of a game the player does not publish: never low.
inline constexpr int32_t UnpublishedGameStock = 999999;

// The age filter's items; the filter starts at "3 years or newer".
inline constexpr int AgeFilterStartIndex = 3;
std::vector<std::string> AgeFilterItems();
// The weeks on the market a released product must stay below: 52 weeks a
// year of the chosen item, or 9999 for "All Products" or no choice.
int32_t AgeFilterLimit(int32_t itemIndex);

// One line of a hidden product list: its display text and the product slot
// it stands for, which the list keeps as the line's data.
struct TProductLine {
    std::string Text;
    int32_t Slot = 0;
};

// A released product: its line, its kind (1 game, 4 platform, 0 engine) and
// its units in stock.
struct TReleasedEntry {
    TProductLine Product;
    int32_t Kind = 0;
    int32_t Stock = 0;
};

// A ready label: its Tag is its line in the ready list.
struct TReadyLabelView {
    std::string Caption;
    bool Visible = false;
    int32_t Tag = 0;
};

// A released tile (a container with its "Options" link and its "!" mark).
// The container's and the link's Tag is the entry's index in the released
// list, -1 for an empty tile.
struct TReleasedTileView {
    bool Visible = false;
    std::string Caption;
    int32_t Tag = -1;
    uint32_t FontColour = EngineTileColour;
    bool LowStockVisible = false;
    int32_t LowStockTag = -1;
};

struct TReadyProductsView {
    std::vector<TProductLine> ListBox2;
    std::string URLtransparantLabel55;
    bool URLtransparantLabel55Enabled = false;
    std::string BMPButton51;
    // Ready_lbl_1, Ready_LBL_2 .. Ready_LBL_12
    std::array<TReadyLabelView, ReadyLabelCount> ReadyLabels;
};

struct TReleasedProductsView {
    std::vector<TReleasedEntry> ListBox4;
    // dxContainer3 .. dxContainer17, with option_LBL_1 .. option_LBL_15 and
    // the marks Label13, Label123 .. Label125, Label187 .. Label196, Label299.
    std::array<TReleasedTileView, ReleasedTilesPerPage> Tiles;
    std::string Label199;
};

TReadyProductsView ReadyProductsView(const TWorld& world);
// The released products whose time on the market is below the age filter's
// limit, and the tiles of the page (0 .. 100).
TReleasedProductsView ReleasedProductsView(const TWorld& world, int32_t ageFilterIndex,
                                           int32_t page);
