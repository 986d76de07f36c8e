/*
 * Builds the products panel and fills it from the game world. Two hidden list boxes hold the ready
 * and the released products with their slots, while the visible labels and tiles carry a line
 * number of those lists in their Tag, so a press goes from Tag to list line to slot. The
 * constructor binds the controls and sets the panel's own mouse effects; ConnectPanel then adds
 * the handlers that report presses to the page. Refresh rewrites lists, captions and Tags
 * together, so a line number kept from before it may mean another product.
 */
#include "desktop/pages/product_lists.h"

#include <deque>
#include <string>
#include <vector>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_shell.h"
#include "desktop/pages/page_arrows.h"
#include "engine/views/product_lists_view.h"
#include "imaging/widgets/texture_panel.h"
#include "platform/form.h"
#include "platform/std_controls.h"

namespace {

constexpr const char* Panel = "EZ_Main_products";
constexpr int ReadyColumnWidth = 340;
constexpr int ReadyTop = 28;
constexpr int ReadyRowHeight = 14;
constexpr int TileColumns = 3;
constexpr int TileLeft = 6;
constexpr int TileTop = 138;
constexpr int TileWidth = 226;
constexpr int TileHeight = 28;
constexpr int TileColumnPitch = 232;
constexpr int TileRowPitch = 31;

constexpr TColor TitleColour = 0x80E0FF;
constexpr TColor TextColour = 0xF0F0F0;
constexpr TColor ProductListLinkColour = 0x60C0FF;
constexpr TColor HotColour = clWhite;
constexpr TColor TileColour = 0x3A2A1A;
constexpr TColor TileBorderColour = clBlack;
constexpr TColor TileHotBorderColour = clWhite;
constexpr TColor LowStockColour = 0x3030FF;

constexpr TControlStyle kProductListTitle{"Arial", 8, fsBold, TitleColour};
constexpr TControlStyle kProductListText{"Arial", 8, fsNone, TextColour};
// Disabled until products wait for release.
constexpr TControlStyle kReadyLink{"Arial", 8, fsNone, TextColour, clDefault, false, true};
constexpr TControlStyle kReady{"Arial", 8, fsNone, TextColour, clDefault, true};
constexpr TControlStyle kTile{"Arial", 8, fsBold, EngineTileColour, clDefault, true};
constexpr TControlStyle kOptions{"Arial", 8, fsNone, ProductListLinkColour};
constexpr TControlStyle kLowStock{
    "Arial",   9,    fsBold, LowStockColour,
    clDefault, true, false,  "Low number of product units in your warehouse."};

// Tile n takes entry n - 1, so the table needs one name for each of the ReleasedTilesPerPage
// tiles, in tile order; a shorter one would be read past its end.
constexpr const char* LowStockMarks[] = {
    "Label13",  "Label123", "Label124", "Label125", "Label187", "Label188", "Label189", "Label190",
    "Label191", "Label192", "Label193", "Label194", "Label195", "Label196", "Label299"};

// The first label differs from the others in letter case. The layout and the constructor both take
// the name from here, so the two spellings cannot drift apart.
std::string ReadyLabelName(int label)
{
    return label == 1 ? "Ready_lbl_1" : "Ready_LBL_" + std::to_string(label);
}

// Tiles count from 1 but their containers from 3: tile 1 is dxContainer3 and tile 15 is
// dxContainer17.
std::string TileName(int tile)
{
    return "dxContainer" + std::to_string(tile + 2);
}

std::string OptionsName(int tile)
{
    return "option_LBL_" + std::to_string(tile);
}

// The rows are made once; their names live as long as the program.
std::vector<TControlSpec> MakeProductListLayout()
{
    // A deque does not move its strings when it grows at the end, so the pointers handed out by
    // keep stay valid. A growing vector would move them, and the rows of short names, stored
    // inside the string object itself, would point at freed memory.
    static std::deque<std::string> names;
    auto keep = [](std::string name) { return names.emplace_back(std::move(name)).c_str(); };
    std::vector<TControlSpec> rows = {
        {ckEZTexturePanel, Panel, "", 312, 464, 704, 296, "", kPlainStyle,
         Member<&TProductLists::EZ_Main_products>},
        {ckListBox, "ListBox2", Panel, 0, 0, 10, 10, "", kHiddenStyle,
         Member<&TProductLists::ListBox2>},
        {ckListBox, "ListBox4", Panel, 0, 0, 10, 10, "", kHiddenStyle,
         Member<&TProductLists::ListBox4>},
        {ckLabel, "Lbl_ready_box", Panel, 8, 5, 120, 14, "Ready for release", kProductListTitle},
        {ckURLtransparantLabel, "URLtransparantLabel55", Panel, 132, 5, 240, 14, "No New Products",
         kReadyLink, Member<&TProductLists::URLtransparantLabel55>},
        {ckBMPButton, "BMPButton51", Panel, 620, 1, 78, 25, " Products", kPlainStyle,
         Member<&TProductLists::BMPButton51>},
    };
    for (int label = 1; label <= ReadyLabelCount; ++label) {
        // Six labels fill a column before the next one begins: label 7 gets column 1, row 0, so
        // left 8 + 348 = 356 and top 28; label 12 ends that column at top 98.
        const int column = (label - 1) / 6;
        const int row = (label - 1) % 6;
        rows.push_back({ckURLtransparantLabel, keep(ReadyLabelName(label)), Panel,
                        8 + column * (ReadyColumnWidth + 8), ReadyTop + row * ReadyRowHeight,
                        ReadyColumnWidth, ReadyRowHeight, "", kReady});
    }
    rows.push_back({ckLabel, "Lbl_released_box", Panel, 8, 119, 120, 14, "Released Products",
                    kProductListTitle});
    rows.push_back({ckComboBox, "ComboBox7", Panel, 132, 115, 150, 20, "", kPlainStyle,
                    Member<&TProductLists::ComboBox7>,
                    On<&TComboBox::OnChange, &TProductLists::ComboBox7Change>});
    rows.push_back({ckLabel, "Label199", Panel, 600, 119, 56, 14, "Page 1", kProductListText,
                    Member<&TProductLists::Label199>});
    rows.push_back({ckImage, "Image37", Panel, 660, 120, 12, 12, "", kPlainStyle,
                    Member<&TProductLists::Image37>});
    for (int tile = 1; tile <= ReleasedTilesPerPage; ++tile) {
        // Tiles run across first, three to a row: tile 5 gets column 1, row 1, so left 6 + 232 =
        // 238 and top 138 + 31 = 169. Tile 15 reaches down to 290, within the panel's height of
        // 296.
        const int column = (tile - 1) % TileColumns;
        const int row = (tile - 1) / TileColumns;
        const char* container = keep(TileName(tile));
        rows.push_back({ckdxContainer, container, Panel, TileLeft + column * TileColumnPitch,
                        TileTop + row * TileRowPitch, TileWidth, TileHeight, "", kTile});
        rows.push_back(
            {ckLabel, LowStockMarks[tile - 1], container, 6, 13, 10, 14, "!", kLowStock});
        // Places inside a tile count from the tile's own corner: the link starts at 226 - 48 = 178
        // and ends 6 pixels short of the right edge.
        rows.push_back({ckURLtransparantLabel, keep(OptionsName(tile)), container, TileWidth - 48,
                        13, 42, 14, "Options", kOptions});
    }
    return rows;
}

void SetFontColour(QWidget& control, uint32_t colour)
{
    QPalette colours = control.palette();
    colours.setColor(QPalette::WindowText, ToQColor(static_cast<TColor>(colour)));
    control.setPalette(colours);
    control.update();
}

// The exit colour has to be the link's resting colour, since it is the one that stays once the
// mouse has left.
void SetUpLink(TURLtransparantLabel& link, TColor colour)
{
    link.SetColorOnExit(colour);
    link.SetColorOnenter(HotColour);
}

// The slot of the product on the list's chosen line; 0 for none.
int32_t ChosenProductOf(const TListBox& list)
{
    const int index = list.ItemIndex();
    if (index < 0 || index >= list.Items().Count())
        return 0;
    return static_cast<int32_t>(list.ItemData(index));
}

} // namespace

std::span<const TControlSpec> TProductLists::Layout()
{
    static const std::vector<TControlSpec> layout = MakeProductListLayout();
    return layout;
}

TProductLists::TProductLists(TDesktopShell& shell) : shell_(shell)
{
    // BindRows fills the members named in the rows. The ready labels and the tile parts name no
    // member there, so the loops below must find them by name before they are used.
    BindRows(*this, shell.Form(), Layout());
    SetUpLink(*URLtransparantLabel55, TextColour);
    for (int label = 1; label <= ReadyLabelCount; ++label) {
        // Labels count from 1 and the array from 0. ReadyLabelCount must not exceed the array's 12
        // places, nor ReleasedTilesPerPage the 15 of ReleasedTiles.
        TURLtransparantLabel*& ready = ReadyLabels[static_cast<size_t>(label - 1)];
        Bind(ready, shell.Form(), ReadyLabelName(label).c_str());
        SetUpLink(*ready, TextColour);
    }
    for (int tile = 1; tile <= ReleasedTilesPerPage; ++tile) {
        TReleasedTile& released = ReleasedTiles[static_cast<size_t>(tile - 1)];
        Bind(released.Tile, shell.Form(), TileName(tile).c_str());
        Bind(released.Options, shell.Form(), OptionsName(tile).c_str());
        Bind(released.LowStock, shell.Form(), LowStockMarks[tile - 1]);
        released.Tile->SetColor(TileColour);
        released.Tile->SetBoundLines(blAll);
        released.Tile->SetBoundColor(TileBorderColour);
        released.Tile->SetShowCaption(true);
        released.Tile->SetAlignment(taLeftJustify);
        released.Tile->SetLayout(dxTextTop);
        SetUpLink(*released.Options, ProductListLinkColour);
    }
    ComboBox7->SetStyle(csDropDownList);
    for (const std::string& item : AgeFilterItems())
        ComboBox7->Items().Add(item);
    ComboBox7->SetItemIndex(AgeFilterStartIndex);
    ShowPageArrow(*Image37, false);
    ConnectOwnControls();
}

// What the panel's controls do on their own: a press on the first ready
// label chooses its line, a released tile lights its border under the
// mouse, and a low-stock mark opens the warehouse.
void TProductLists::ConnectOwnControls()
{
    TURLtransparantLabel* first = ReadyLabels[0];
    first->OnMouseDown = [this, first](TMouseButton, TShiftState, int, int) {
        // The Tag is read at the press, not when the handler is made, because ShowReady writes a
        // new one at each refresh. A negative Tag means no line, and the earlier choice stays.
        if (ControlTag(*first) >= 0)
            ChooseReady(ControlTag(*first));
    };
    for (TReleasedTile& released : ReleasedTiles) {
        TdxContainer* tile = released.Tile;
        tile->OnMouseEnter = [tile] { tile->SetBoundColor(TileHotBorderColour); };
        tile->OnMouseLeave = [tile] { tile->SetBoundColor(TileBorderColour); };
        released.LowStock->OnClick = [this] { shell_.OpenPage(TDesktopPage::Warehouse); };
    }
}

void TProductLists::ConnectPanel(TPanelEvents events, TPopupMenu& releasedMenu)
{
    // Stored before the handlers are set, since they call through events_ when they run. The tiles
    // keep only the menu's address, so the menu must outlive their use of it.
    events_ = std::move(events);
    BMPButton51->OnClick = [this] { events_.ProductsAsked(); };
    URLtransparantLabel55->OnClick = [this] { events_.ProductsAsked(); };
    for (TURLtransparantLabel* ready : ReadyLabels)
        ready->OnClick = [this, ready] { events_.ReadyClicked(ControlTag(*ready)); };
    for (TReleasedTile& released : ReleasedTiles) {
        TdxContainer* tile = released.Tile;
        TURLtransparantLabel* options = released.Options;
        tile->PopupMenu = &releasedMenu;
        // The button is not looked at, so a right press that asks for the menu reports the tile's
        // line as well.
        tile->OnMouseDown = [this, tile](TMouseButton, TShiftState, int, int) {
            events_.ReleasedClicked(ControlTag(*tile));
        };
        options->OnClick = [this, options] {
            events_.ReleasedOptionsClicked(ControlTag(*options));
        };
    }
}

void TProductLists::ChooseReady(int line)
{
    ListBox2->SetItemIndex(line);
}

int32_t TProductLists::ChosenReady() const
{
    return ChosenProductOf(*ListBox2);
}

void TProductLists::ChooseReleased(int line)
{
    ListBox4->SetItemIndex(line);
}

bool TProductLists::HasChosenReleased() const
{
    return ListBox4->ItemIndex() >= 0;
}

int32_t TProductLists::ChosenReleased() const
{
    return ChosenProductOf(*ListBox4);
}

std::string TProductLists::ChosenReleasedLine() const
{
    const int index = ListBox4->ItemIndex();
    if (index < 0 || index >= ListBox4->Items().Count())
        return {};
    return ListBox4->Items().Strings(index);
}

void TProductLists::TurnReleasedPage(bool forward)
{
    const int page = ControlTag(*Image37);
    // Only the limit of the asked direction is tested. From page 0 a back turn returns at once,
    // while a forward turn stores 1 in the Tag, where ShowReleased reads it at the next refresh.
    if (forward ? page >= LastReleasedPage : page <= 0)
        return;
    SetControlTag(*Image37, forward ? page + 1 : page - 1);
    shell_.RefreshDesktop();
}

void TProductLists::HighlightBackArrow(bool hot)
{
    HighlightPageArrow(*Image37, hot);
}

// Place and SetPlace both use the coordinates of the panel's parent, as Qt geometry does, so a
// place read here can be given back unchanged.
QRect TProductLists::Place() const
{
    return EZ_Main_products->geometry();
}

void TProductLists::SetPlace(const QRect& place)
{
    EZ_Main_products->setGeometry(place);
}

void TProductLists::ShowOnTop()
{
    EZ_Main_products->show();
    EZ_Main_products->raise();
}

void TProductLists::Refresh(const TWorld& world)
{
    ShowReady(world);
    ShowReleased(world);
}

void TProductLists::ComboBox7Change()
{
    shell_.RefreshDesktop();
}

void TProductLists::ShowReady(const TWorld& world)
{
    const TReadyProductsView view = ReadyProductsView(world);
    // Cleared first, as AddItem appends and a refresh would otherwise double the lines. The slot
    // stored with each line is what ChosenProductOf reads back.
    ListBox2->Items().Clear();
    for (const TProductLine& line : view.ListBox2)
        ListBox2->AddItem(line.Text, line.Slot);
    URLtransparantLabel55->SetCaption(view.URLtransparantLabel55);
    URLtransparantLabel55->setEnabled(view.URLtransparantLabel55Enabled);
    BMPButton51->SetCaption(view.BMPButton51);
    for (size_t i = 0; i < ReadyLabels.size(); ++i) {
        const TReadyLabelView& label = view.ReadyLabels[i];
        ReadyLabels[i]->setVisible(label.Visible);
        ReadyLabels[i]->SetCaption(label.Caption);
        SetControlTag(*ReadyLabels[i], label.Tag);
    }
}

void TProductLists::ShowReleased(const TWorld& world)
{
    // The filter and the page are read from the controls that hold them, and nothing here writes
    // to either, so both survive a refresh.
    const TReleasedProductsView view =
        ReleasedProductsView(world, ComboBox7->ItemIndex(), ControlTag(*Image37));
    ListBox4->Items().Clear();
    for (const TReleasedEntry& entry : view.ListBox4)
        ListBox4->AddItem(entry.Product.Text, entry.Product.Slot);
    Label199->SetCaption(view.Label199);
    for (size_t i = 0; i < ReleasedTiles.size(); ++i) {
        const TReleasedTileView& tile = view.Tiles[i];
        const TReleasedTile& controls = ReleasedTiles[i];
        controls.Tile->setVisible(tile.Visible);
        controls.Tile->SetCaption(tile.Caption);
        SetFontColour(*controls.Tile, tile.FontColour);
        SetControlTag(*controls.Tile, tile.Tag);
        // The tile and its link share one Tag, so a press on either leads to the same line of
        // ListBox4. The mark has its own Tag, which its click handler does not read.
        SetControlTag(*controls.Options, tile.Tag);
        controls.LowStock->setVisible(tile.LowStockVisible);
        SetControlTag(*controls.LowStock, tile.LowStockTag);
    }
}
