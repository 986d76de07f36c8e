/*
 * Builds, binds and fills the tiles that list the running tasks in three boxes. A table of boxes
 * yields both the layout rows and the names by which the constructor finds the labels again, so
 * the two can't drift apart. Each box's page number lives in the Tag of its forward picture:
 * TurnPage changes it and asks the shell for a refresh, and Refresh passes the pages to the view
 * that picks the tasks. Refresh also writes each task's slot into its labels' Tags, from where the
 * mouse handlers read it when they pass events on.
 */
#include "desktop/pages/task_tiles.h"

#include <algorithm>
#include <deque>

#include <QFontMetrics>

#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_rows.h"
#include "desktop/desktop_shell.h"
#include "desktop/pages/page_arrows.h"
#include "engine/views/task_list_view.h"
#include "imaging/widgets/texture_panel.h"
#include "platform/form.h"
#include "platform/std_controls.h"

namespace {

constexpr const char* TaskTileArea = "EZ_Main";
// Must hold a whole tile: 2 of margin, 64 for the time, 122 for the name, 2 of gap and 40 for the
// options make 230. Three boxes from left 4 end at 700, within the panel's 704.
constexpr int BoxWidth = 232;
constexpr int FirstRowTop = 20;
// Ten rows from 20 end at 160, just within the panel's height of 162; a taller row would push the
// last tile out.
constexpr int RowHeight = 14;
constexpr int TimeWidth = 64;
constexpr int NameWidth = 122;
constexpr int TimeGap = 4; // between a time and its name
constexpr int OptionsWidth = 40;
// Pages count from 0, so each box has two.
constexpr int LastTaskPage = 1;

constexpr TColor TaskTileTitleColour = 0x80E0FF;
constexpr TColor TaskTileTextColour = 0xF0F0F0;
constexpr TColor TimeColour = 0xC0C0C0;
constexpr TColor OptionsColour = 0x60C0FF;
constexpr TColor TaskTileHotColour = clWhite;

constexpr TControlStyle kTaskTileTitle{"Arial", 8, fsBold, TaskTileTitleColour};
constexpr TControlStyle kPage{"Arial", 8, fsNone, TimeColour};
constexpr TControlStyle kTime{"Arial", 8, fsNone, TimeColour};
constexpr TControlStyle kTaskTileName{"Arial", 8, fsNone, TaskTileTextColour};
constexpr TControlStyle kTaskTileOptions{"Arial", 8, fsNone, OptionsColour, clDefault, true};

// A box of tiles: its title, the names of its tiles' label triples and of
// its page caption and page picture.
struct TBox {
    const char* title;
    const char* titleName;
    const char* pageLabel;
    const char* pageImage;
    std::vector<std::string> tilePrefixes; // "Lbl_1" gives Lbl_1_1, Lbl_1_2, Lbl_1_3
};

// Lists the optional first name and then the stem with each number from one bound to the other,
// both included. "Lbl_1", "lbl_", 2 and 10 give Lbl_1 and lbl_2 to lbl_10, ten in all.
std::vector<std::string> Prefixes(const char* first, const char* stem, int from, int to)
{
    std::vector<std::string> prefixes;
    if (first)
        prefixes.emplace_back(first);
    for (int tile = from; tile <= to; ++tile)
        prefixes.push_back(stem + std::to_string(tile));
    return prefixes;
}

// The constructor takes the boxes by index, so the order software, hardware, building matters.
// Each must have as many prefixes as its tile array has tiles: 10, 10 and 5.
const std::array<TBox, 3>& Boxes()
{
    static const std::array<TBox, 3> boxes = {
        TBox{"Software Tasks", "Lbl_software_box", "Label16", "Image27",
             Prefixes("Lbl_1", "lbl_", 2, 10)},
        TBox{"Hardware Tasks", "Lbl_hardware_box", "Label18", "Image31",
             [] {
                 std::vector<std::string> p = Prefixes(nullptr, "lbl_2", 1, 9);
                 p.emplace_back("lbl_210");
                 return p;
             }()},
        TBox{"Building Tasks", "Lbl_building_box", "Label118", "Image29",
             Prefixes(nullptr, "lbl_3", 1, 5)},
    };
    return boxes;
}

// The rows are made once; their names live as long as the program.
std::vector<TControlSpec> MakeTaskTileLayout()
{
    // The rows keep bare pointers into these strings. A deque leaves its elements in place when it
    // grows at the end; a vector would move them, and the pointers to short names would dangle.
    static std::deque<std::string> names;
    auto keep = [](std::string name) { return names.emplace_back(std::move(name)).c_str(); };
    std::vector<TControlSpec> rows = {
        {ckEZTexturePanel, TaskTileArea, "", 312, 298, 704, 162, "", kPlainStyle,
         Member<&TTaskTiles::EZ_Main>},
        {ckListBox, "ListBox1", TaskTileArea, 0, 0, 10, 10, "", kHiddenStyle,
         Member<&TTaskTiles::ListBox1>},
    };
    // The boxes start at 4, 236 and 468.
    int left = 4;
    for (const TBox& box : Boxes()) {
        rows.push_back({ckLabel, box.titleName, TaskTileArea, left + 2, 3, 140, 14, box.title,
                        kTaskTileTitle});
        rows.push_back(
            {ckLabel, box.pageLabel, TaskTileArea, left + 160, 3, 50, 14, "Page 1", kPage});
        rows.push_back({ckImage, box.pageImage, TaskTileArea, left + 212, 4, 12, 12, "", {}});
        int top = FirstRowTop;
        for (const std::string& prefix : box.tilePrefixes) {
            int x = left + 2;
            rows.push_back({ckLabel, keep(prefix + "_1"), TaskTileArea, x, top, TimeWidth,
                            RowHeight, "", kTime});
            x += TimeWidth;
            rows.push_back({ckURLtransparantLabel, keep(prefix + "_2"), TaskTileArea, x, top,
                            NameWidth, RowHeight, "", kTaskTileName});
            // In the first box the time starts at 6, the name at 70 and the options at 194, which
            // end at 234, before the next box at 236.
            x += NameWidth + 2;
            rows.push_back({ckURLtransparantLabel, keep(prefix + "_3"), TaskTileArea, x, top,
                            OptionsWidth, RowHeight, "Options", kTaskTileOptions});
            top += RowHeight;
        }
        left += BoxWidth;
    }
    return rows;
}

// Finds the three labels of each tile by the names the layout gave them, and sets the link colours
// for the mouse entering and leaving. The exit colours match the layout styles, so a link looks
// the same after a hover as before it.
template <size_t N>
void BindTiles(std::array<TTaskTiles::TTile, N>& tiles, const QObject& desktop, const TBox& box)
{
    for (size_t i = 0; i < N; ++i) {
        const std::string& prefix = box.tilePrefixes[i];
        Bind(tiles[i].Time, desktop, (prefix + "_1").c_str());
        Bind(tiles[i].Name, desktop, (prefix + "_2").c_str());
        Bind(tiles[i].Options, desktop, (prefix + "_3").c_str());
        tiles[i].Name->SetColorOnExit(TaskTileTextColour);
        tiles[i].Name->SetColorOnenter(TaskTileHotColour);
        tiles[i].Options->SetColorOnExit(OptionsColour);
        tiles[i].Options->SetColorOnenter(TaskTileHotColour);
    }
}

// A time wider than its usual room (four-figure weeks) takes what it needs
// from the name beside it, so neither is drawn over the other.
void FitTimeAndName(const TTaskTiles::TTile& tile)
{
    TLabel& time = *tile.Time;
    TURLtransparantLabel& name = *tile.Name;
    // The right edge comes from the constants, not from the name's present width, so repeated
    // refreshes don't creep and a short time gives the name its room back.
    const int right = time.x() + TimeWidth + NameWidth;
    const int needed = QFontMetrics(time.font()).horizontalAdvance(time.text()) + TimeGap;
    // The time gets at least 64 and at most 125, so the name keeps at least 61 of its 122. A time
    // that needs 80 leaves the name 106, starting 80 after the time's left edge.
    const int width = std::clamp(needed, TimeWidth, TimeWidth + NameWidth / 2);
    time.resize(width, time.height());
    name.setGeometry(time.x() + width, name.y(), right - time.x() - width, name.height());
}

// Views and tiles are matched by index, and the shared N makes the compiler refuse arrays of
// different lengths.
template <size_t N>
void Show(const std::array<TTaskTiles::TTile, N>& tiles, const std::array<TTaskTileView, N>& views)
{
    for (size_t i = 0; i < N; ++i) {
        const TTaskTileView& view = views[i];
        tiles[i].Time->SetCaption(view.Time);
        tiles[i].Name->SetCaption(view.Name);
        // Measures the time's text, so it comes after the new captions are set.
        FitTimeAndName(tiles[i]);
        // Each label gets the slot, because a handler reads it from the very label the mouse is
        // on.
        for (QObject* label :
             {static_cast<QObject*>(tiles[i].Time), static_cast<QObject*>(tiles[i].Name),
              static_cast<QObject*>(tiles[i].Options)})
            SetControlTag(*label, view.Tag);
        tiles[i].Options->setVisible(view.OptionsVisible);
    }
}

} // namespace

std::span<const TControlSpec> TTaskTiles::Layout()
{
    // Kept static because the span returned only points to the rows.
    static const std::vector<TControlSpec> layout = MakeTaskTileLayout();
    return layout;
}

TTaskTiles::TTaskTiles(TDesktopShell& shell) : shell_(shell)
{
    // These pictures and captions have rows in the layout but no member there, as that loop treats
    // the boxes alike; here each is bound to its member by name.
    static constexpr TControlSpec kDesktopRows[] = {
        DesktopControl("Image27", Member<&TTaskTiles::Image27>),
        DesktopControl("Image31", Member<&TTaskTiles::Image31>),
        DesktopControl("Image29", Member<&TTaskTiles::Image29>),
        DesktopControl("Label16", Member<&TTaskTiles::Label16>),
        DesktopControl("Label18", Member<&TTaskTiles::Label18>),
        DesktopControl("Label118", Member<&TTaskTiles::Label118>),
    };
    BindRows(*this, shell.Form(), Layout());
    BindRows(*this, shell.Form(), kDesktopRows);
    BindTiles(SoftwareTiles, shell.Form(), Boxes()[0]);
    BindTiles(HardwareTiles, shell.Form(), Boxes()[1]);
    BindTiles(ConstructionTiles, shell.Form(), Boxes()[2]);
    for (const TTaskBox box : {TTaskBox::Software, TTaskBox::Hardware, TTaskBox::Building}) {
        TImage& picture = PagePicture(box);
        // True draws the forward arrow. This comes after the binding above, which PagePicture
        // relies on.
        ShowPageArrow(picture, true);
        picture.OnClick = [this, box] { TurnPage(box, true); };
    }
}

// Building leaves the switch for the last return, so the function returns a picture on every path.
TImage& TTaskTiles::PagePicture(TTaskBox box) const
{
    switch (box) {
    case TTaskBox::Software:
        return *Image27;
    case TTaskBox::Hardware:
        return *Image31;
    case TTaskBox::Building:
        break;
    }
    return *Image29;
}

TTaskPages TTaskTiles::Pages() const
{
    return {ControlTag(*Image27), ControlTag(*Image31), ControlTag(*Image29)};
}

// Asks for one view of the world at the current pages and spreads it over the hidden list, the
// tiles and the page captions, so they agree with each other.
void TTaskTiles::Refresh(const TWorld& world)
{
    const TTaskTilesView view = TaskTilesView(world, Pages());
    // Emptied first, as the lines are added one by one and would otherwise pile up with each
    // refresh.
    ListBox1->Items().Clear();
    for (const TKeyedItem& line : view.ListBox1)
        ListBox1->AddItem(line.Text, line.Key);
    Show(SoftwareTiles, view.Software);
    Show(HardwareTiles, view.Hardware);
    Show(ConstructionTiles, view.Construction);
    Label16->SetCaption(view.Label16);
    Label18->SetCaption(view.Label18);
    Label118->SetCaption(view.Label118);
}

// Stores the callbacks and sets the label handlers that call them. They are called without a test,
// so all four must be set. Only software names report hovering.
void TTaskTiles::ConnectTiles(TTileEvents events)
{
    events_ = std::move(events);
    ConnectNames(SoftwareTiles, TTaskBox::Software);
    ConnectNames(HardwareTiles, TTaskBox::Hardware);
    ConnectNames(ConstructionTiles, TTaskBox::Building);
    for (TTile& tile : SoftwareTiles) {
        TURLtransparantLabel* name = tile.Name;
        name->OnMouseMove = [this, name](TShiftState, int, int) {
            // The name's corner is mapped to the desktop form, since its own position counts from
            // the panel it lies on.
            const QPoint at = name->mapTo(&shell_.Form(), QPoint(0, 0));
            events_.SoftwareNameHovered({ControlTag(*name), name->Caption(), at});
        };
        name->OnMouseLeave = [this] { events_.SoftwareNameLeft(); };
    }
}

// The handlers read the Tag when the click comes, not now, because each refresh may give the tile
// another task.
void TTaskTiles::ConnectNames(std::span<TTile> tiles, TTaskBox box)
{
    for (TTile& tile : tiles) {
        TURLtransparantLabel* name = tile.Name;
        TURLtransparantLabel* options = tile.Options;
        name->OnClick = [this, box, name] { events_.NameClicked(box, ControlTag(*name)); };
        options->OnClick = [this, options] { events_.OptionsClicked(ControlTag(*options)); };
    }
}

// A box on page 0 goes forward to page 1, and a second step forward returns without a redraw, as
// does a step back from page 0.
void TTaskTiles::TurnPage(TTaskBox box, bool forward)
{
    TImage& picture = PagePicture(box);
    const int page = ControlTag(picture);
    if (forward ? page >= LastTaskPage : page <= 0)
        return;
    // Stored before the refresh, which reads the page from this Tag.
    SetControlTag(picture, forward ? page + 1 : page - 1);
    shell_.RefreshDesktop();
}

void TTaskTiles::HighlightForwardArrow(TTaskBox box, bool hot)
{
    HighlightPageArrow(PagePicture(box), hot);
}

bool TTaskTiles::Shown() const
{
    return EZ_Main->isVisible();
}

QRect TTaskTiles::Place() const
{
    return EZ_Main->geometry();
}

void TTaskTiles::ShowOnTop()
{
    EZ_Main->show();
    EZ_Main->raise();
}

void TTaskTiles::Hide()
{
    EZ_Main->hide();
}

// Builds the lines afresh from the given world instead of reading ListBox1, which holds what the
// last Refresh put there.
std::vector<std::string> TTaskTiles::TaskLines(const TWorld& world) const
{
    std::vector<std::string> lines;
    for (const TKeyedItem& line : TaskTilesView(world, Pages()).ListBox1)
        lines.push_back(line.Text);
    return lines;
}
