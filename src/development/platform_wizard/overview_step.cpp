// The platform wizard's overview step: the design as chosen, the bundles
// sold with every unit, the game choice, the name and the commit that
// creates the platform project.

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/mx_check_box.h"
#include "controls/widgets/mx_combo_box.h"
#include "controls/widgets/url_transparant_label.h"
#include "development/form_hw_design.h"
#include "development/platform_wizard/wizard_steps.h"
#include "engine/commands/platform_design_commands.h"
#include "engine/database/game_database.h"
#include "engine/platform_design/chip_choice.h"
#include "engine/platform_design/platform_overview.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/controls/edit.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/layout.h"
#include "platform/screen_host.h"
#include "platform/services.h"
#include "platform/string_grid.h"
#include "platform/text_codec.h"

namespace {

constexpr int OverviewNoticeMs = 4000;
// Lets one tag on Label101 tell both the list and the row: 3 is row 3 of the company's own games,
// 1003 is row 3 of the top games. Tags of own games have to stay at or below 1000 for the two to
// remain apart.
constexpr int TopGamesTag = 1000;
// Shown whenever no game is bundled: BMPButton7Click sets it on opening the step and
// BMPButton12Click on removing a game. The layout row repeats the same words, so change both
// together.
constexpr const char* BundleLinkText = "Click here to bundle a game";

constexpr TColor OverviewPageColour = 0x00402818;
constexpr TColor OverviewBoxColour = 0x00503420;
constexpr TColor OverviewGoldColour = 0x0060D0FF;
// Built hidden, because the wizard's pages lie on the same spot; BMPButton7Click shows this one
// and raises it.
constexpr TControlStyle kOverviewPage{.color = OverviewPageColour, .hidden = true};
constexpr TControlStyle kOverviewPanel{.color = OverviewBoxColour};
constexpr TControlStyle kOverviewHiddenPanel{"Arial",           9,   fsNone, 0x00E0E0E0,
                                             OverviewBoxColour, true};
constexpr TControlStyle kOverviewTitle{"Arial", 16, fsBold, clWhite};
constexpr TControlStyle kOverviewHeading{"Arial", 10, fsBold, clWhite};
constexpr TControlStyle kOverviewBox{"Arial", 9, fsBold, 0x00E0E0E0, OverviewBoxColour};
constexpr TControlStyle kOverviewText{"Arial", 9, fsNone, 0x00E0E0E0};
constexpr TControlStyle kOverviewChosen{"Arial", 9, fsBold, OverviewGoldColour};
constexpr TControlStyle kOverviewValue{"Arial", 10, fsBold, OverviewGoldColour};
constexpr TControlStyle kOverviewList{"Arial", 9};
// The name field keeps dark text on white over the dark page.
constexpr TControlStyle kEdit{"Arial", 9, fsNone, clBlack, clWhite};
constexpr TControlStyle kOverviewLink{"Arial", 9, fsUnderline, 0x0000C0FF};
constexpr TControlStyle kOverviewGrid{"Arial", 8};
constexpr TControlStyle kRemove{.hint = "Remove bundled game"};
constexpr TControlStyle kOverviewInfo{
    "Arial",
    10,
    fsBold,
    0x00FFC080,
    clDefault,
    false,
    false,
    "A controller sold with the system matters much for a console "
    "and little for a computer.\nWithout a peripherals centre of "
    "your own, bought-in controllers are the way to bundle one."};

// clang-format off
#define FIGURE(capName, caption, valueName, top)                                                   \
    {ckLabel, capName, "dxContainer6", 16, top, 200, 20, caption, kOverviewText},                  \
        {ckLabel, #valueName, "dxContainer6", 220, top - 2, 120, 20, "", kOverviewValue,           \
         Member<&TForm_hw_design::valueName>}
// clang-format on

constexpr TControlSpec kOverviewLayout[] = {
    // kind          name              parent          left top  w    h   caption style
    {ckdxContainer, "dxContainer6", "", 0, 0, 1024, 768, "", kOverviewPage,
     Member<&TForm_hw_design::dxContainer6>},
    {ckLabel, "Ov_heading", "dxContainer6", 16, 10, 600, 28, "Overview of New platform",
     kOverviewTitle},
    {ckGroupBox, "Ov_box_gpu", "dxContainer6", 16, 46, 330, 44, "Graphics chip", kOverviewBox},
    {ckLabel, "Label48", "Ov_box_gpu", 10, 20, 310, 18, "", kOverviewChosen,
     Member<&TForm_hw_design::Label48>},
    {ckGroupBox, "Ov_box_cpu1", "dxContainer6", 16, 94, 330, 44, "Primary CPU", kOverviewBox},
    {ckLabel, "Label49", "Ov_box_cpu1", 10, 20, 310, 18, "", kOverviewChosen,
     Member<&TForm_hw_design::Label49>},
    {ckGroupBox, "Ov_box_spu", "dxContainer6", 16, 142, 330, 44, "Sound chip", kOverviewBox},
    {ckLabel, "Label50", "Ov_box_spu", 10, 20, 310, 18, "", kOverviewChosen,
     Member<&TForm_hw_design::Label50>},
    {ckGroupBox, "Ov_box_cpu2", "dxContainer6", 16, 190, 330, 44, "Secondary CPU", kOverviewBox},
    {ckLabel, "Label52", "Ov_box_cpu2", 10, 20, 310, 18, "", kOverviewChosen,
     Member<&TForm_hw_design::Label52>},
    {ckGroupBox, "Ov_box_gfx", "dxContainer6", 16, 238, 330, 62, "Gfx Chips", kOverviewBox},
    {ckLabel, "Label94", "Ov_box_gfx", 10, 20, 310, 18, "", kOverviewText,
     Member<&TForm_hw_design::Label94>},
    {ckLabel, "Label95", "Ov_box_gfx", 10, 38, 310, 18, "", kOverviewText,
     Member<&TForm_hw_design::Label95>},
    {ckGroupBox, "Ov_box_extra", "dxContainer6", 16, 304, 330, 44, "Extra  chips", kOverviewBox},
    {ckLabel, "Label93", "Ov_box_extra", 10, 20, 310, 18, "", kOverviewText,
     Member<&TForm_hw_design::Label93>},
    FIGURE("Ov_cap_price", "Current price for platform :", Label56, 364),
    FIGURE("Ov_cap_release", "Estimated price at release :", Label57, 388),
    FIGURE("Ov_cap_bits", "Platform bits :", Label58, 412),
    FIGURE("Ov_cap_hardware", "Bundled hardware price :", Label60, 436),
    FIGURE("Ov_cap_software", "Bundled software price :", Label87, 460),
    FIGURE("Ov_cap_board", "MotherBoard + extra chips :", Label98, 484),
    FIGURE("Ov_cap_type", "Platform Type :", Label62, 508),
    {ckLabel, "Ov_cap_score", "dxContainer6", 16, 532, 200, 20, "Platform Score :", kOverviewText},
    {ckLabel, "Label85", "dxContainer6", 16, 552, 330, 20, "", kOverviewValue,
     Member<&TForm_hw_design::Label85>},
    {ckGroupBox, "Ov_box_work", "dxContainer6", 16, 584, 330, 70, "Estimated work", kOverviewBox},
    {ckLabel, "Ov_cap_team", "Ov_box_work", 10, 22, 80, 18, "Team :", kOverviewText},
    {ckLabel, "Label91", "Ov_box_work", 90, 22, 230, 18, "", kOverviewChosen,
     Member<&TForm_hw_design::Label91>},
    {ckLabel, "Ov_cap_weeks", "Ov_box_work", 10, 44, 80, 18, "Weeks :", kOverviewText},
    {ckLabel, "Label68", "Ov_box_work", 90, 44, 230, 18, "", kOverviewChosen,
     Member<&TForm_hw_design::Label68>},
    {ckLabel, "Ov_cap_name", "dxContainer6", 370, 50, 120, 20, "Platform Name :", kOverviewHeading},
    {ckEdit, "Edit1", "dxContainer6", 494, 46, 220, 24, "New Platform", kEdit,
     Member<&TForm_hw_design::Edit1>},
    {ckdxContainer, "dxContainer7", "dxContainer6", 370, 84, 638, 420, "", kOverviewPanel,
     Member<&TForm_hw_design::dxContainer7>},
    {ckLabel, "Ov_cap_controller", "dxContainer7", 14, 16, 170, 20,
     "Bundle Controller :", kOverviewHeading},
    {ckMxComboBox, "MxComboBox1", "dxContainer7", 190, 12, 260, 24, "", kOverviewList,
     Element<&TForm_hw_design::BundleLists, 0>},
    {ckLabel, "Ov_info", "dxContainer7", 460, 16, 24, 20, "(i)", kOverviewInfo},
    {ckLabel, "Ov_cap_game", "dxContainer7", 14, 52, 170, 20, "Bundle Game :", kOverviewHeading},
    {ckURLtransparantLabel, "URLtransparantLabel1", "dxContainer7", 190, 52, 320, 20,
     "Click here to bundle a game", kOverviewLink, Member<&TForm_hw_design::URLtransparantLabel1>,
     Click<&TForm_hw_design::URLtransparantLabel1Click>},
    {ckBMPButton, "BMPButton12", "dxContainer7", 520, 48, 78, 25, " X", kRemove,
     Click<&TForm_hw_design::BMPButton12Click>},
    {ckLabel, "Ov_cap_casing", "dxContainer7", 14, 88, 170, 20, "Casing :", kOverviewHeading},
    {ckMxComboBox, "MxComboBox2", "dxContainer7", 190, 84, 260, 24, "", kOverviewList,
     Element<&TForm_hw_design::BundleLists, 1>},
    {ckLabel, "Ov_cap_apps", "dxContainer7", 14, 132, 300, 20,
     "Bundle Applications :", kOverviewHeading},
    {ckLabel, "Ov_cap_spreadsheet", "dxContainer7", 30, 164, 150, 20, "SpreadSheet", kOverviewText},
    {ckMxComboBox, "MxComboBox3", "dxContainer7", 190, 160, 260, 24, "", kOverviewList,
     Element<&TForm_hw_design::BundleLists, 2>},
    {ckLabel, "Ov_cap_word", "dxContainer7", 30, 196, 150, 20, "Word Processing", kOverviewText},
    {ckMxComboBox, "MxComboBox4", "dxContainer7", 190, 192, 260, 24, "", kOverviewList,
     Element<&TForm_hw_design::BundleLists, 3>},
    {ckLabel, "Ov_cap_database", "dxContainer7", 30, 228, 150, 20, "Database", kOverviewText},
    {ckMxComboBox, "MxComboBox5", "dxContainer7", 190, 224, 260, 24, "", kOverviewList,
     Element<&TForm_hw_design::BundleLists, 4>},
    {ckLabel, "Ov_cap_paint", "dxContainer7", 30, 260, 150, 20, "Paint", kOverviewText},
    {ckMxComboBox, "MxComboBox6", "dxContainer7", 190, 256, 260, 24, "", kOverviewList,
     Element<&TForm_hw_design::BundleLists, 5>},
    {ckLabel, "Ov_cap_email", "dxContainer7", 30, 292, 150, 20, "Email/news reader", kOverviewText,
     Element<&TForm_hw_design::InternetCaptions, 0>},
    {ckMxComboBox, "MxComboBox7", "dxContainer7", 190, 288, 260, 24, "", kOverviewList,
     Element<&TForm_hw_design::BundleLists, 6>},
    {ckLabel, "Ov_cap_browser", "dxContainer7", 30, 324, 150, 20, "Internet Browser", kOverviewText,
     Element<&TForm_hw_design::InternetCaptions, 1>},
    {ckMxComboBox, "MxComboBox8", "dxContainer7", 190, 320, 260, 24, "", kOverviewList,
     Element<&TForm_hw_design::BundleLists, 7>},
    {ckdxContainer, "dxCon_controller", "dxContainer6", 720, 520, 280, 150, "",
     kOverviewHiddenPanel, Member<&TForm_hw_design::dxCon_controller>},
    {ckMxCheckBox, "MxCheckBox1", "dxCon_controller", 10, 10, 250, 20, "Bundle inhouse controller",
     kOverviewText, Element<&TForm_hw_design::ControllerBoxes, 0>},
    {ckMxCheckBox, "MxCheckBox2", "dxCon_controller", 10, 34, 250, 20, "3rd party low quality",
     kOverviewText, Element<&TForm_hw_design::ControllerBoxes, 1>},
    {ckMxCheckBox, "MxCheckBox3", "dxCon_controller", 10, 58, 250, 20, "3rd party Average quality",
     kOverviewText, Element<&TForm_hw_design::ControllerBoxes, 2>},
    {ckMxCheckBox, "MxCheckBox4", "dxCon_controller", 10, 82, 250, 20, "3rd party High quality",
     kOverviewText, Element<&TForm_hw_design::ControllerBoxes, 3>},
    {ckBMPButton, "BMPButton10", "dxCon_controller", 190, 112, 78, 25, "OK", kPlainStyle, kNoMember,
     Click<&TForm_hw_design::BMPButton10Click>},
    {ckdxContainer, "dxContainer8", "dxContainer6", 304, 280, 520, 330, "", kOverviewHiddenPanel,
     Member<&TForm_hw_design::dxContainer8>},
    {ckLabel, "Ov_cap_top_games", "dxContainer8", 10, 8, 250, 18, "Top games", kOverviewHeading},
    {ckStringGrid, "StringGrid3", "dxContainer8", 10, 28, 500, 120, "", kOverviewGrid,
     Member<&TForm_hw_design::StringGrid3>, Click<&TForm_hw_design::StringGrid3Click>},
    {ckLabel, "Ov_cap_own_games", "dxContainer8", 10, 154, 250, 18, "Your games", kOverviewHeading},
    {ckStringGrid, "StringGrid2", "dxContainer8", 10, 174, 500, 100, "", kOverviewGrid,
     Member<&TForm_hw_design::StringGrid2>, Click<&TForm_hw_design::StringGrid2Click>},
    {ckLabel, "Label101", "dxContainer8", 10, 284, 330, 18, "Bundled game : None", kOverviewChosen,
     Member<&TForm_hw_design::Label101>},
    {ckBMPButton, "BMPButton13", "dxContainer8", 350, 296, 78, 25, "OK", kPlainStyle,
     Click<&TForm_hw_design::BMPButton13Click>},
    {ckBMPButton, "BMPButton11", "dxContainer8", 434, 296, 78, 25, "Cancel", kCancelStyle,
     Click<&TForm_hw_design::BMPButton11Click>},
    {ckBMPButton, "BMPButton8", "dxContainer6", 826, 724, 78, 25, "Continue", kPlainStyle,
     Member<&TForm_hw_design::BMPButton8>, Click<&TForm_hw_design::BMPButton8Click>},
    {ckBMPButton, "BMPButton9", "dxContainer6", 918, 724, 78, 25, "Cancel", kCancelStyle,
     Member<&TForm_hw_design::BMPButton9>, Click<&TForm_hw_design::BMPButton2Click>},
};

#undef FIGURE

} // namespace

// The Element numbers 0 to 7 of the combo boxes are also the list numbers handed to
// BundleListItems, BundleCodeOfItem and SetBundleCode. A row given another number would show and
// store another kind of bundle than its caption says.
std::span<const TControlSpec> OverviewStepLayout()
{
    return kOverviewLayout;
}

// Adds what the layout rows do not carry: limits, list contents, column counts and the handlers
// that need to know which control they serve. The controls must be bound before it runs.
void TForm_hw_design::ConnectOverviewStep()
{
    Edit1->SetMaxLength(15);
    for (int list = 0; list < BundleListCount; ++list) {
        TMxComboBox* box = BundleLists[list];
        box->SetStyle(dsDropDownList);
        // Filled before OnChange is set just below, so on the first run this filling cannot be
        // taken for a choice by the player.
        box->SetItems(BundleListItems(world_, list));
        // The list number is captured by value, so each box passes its own number to the shared
        // handlers after the loop has ended.
        box->OnChange = [this, list] { BundleListChange(list); };
        box->OnEnter = [this, list] { BundleListEnter(list); };
    }
    // Makes the boxes a choice of at most one: a click clears the others and leaves the clicked
    // box as it is, so it is also possible to have none ticked.
    for (TMxCheckBox* box : ControllerBoxes)
        box->OnClick = [this, box] {
            for (TMxCheckBox* other : ControllerBoxes)
                if (other != box)
                    other->SetChecked(false);
        };
    // The company's own games show no fee, so their grid has two columns; the top games need a
    // third for "# per unit". FillBundleGameGrids writes that column for the top games alone.
    StringGrid2->SetColCount(2);
    StringGrid3->SetColCount(3);
    StringGrid2->SetColWidths(0, 330);
    StringGrid3->SetColWidths(0, 330);
}

// Opens the overview step with fresh bundle choices. The design is prepared first, then each list
// is refilled and put on its first item, and the figures are worked out last, once, from the
// finished state.
void TForm_hw_design::BMPButton7Click()
{
    TPlatformDesign& design = world_.Program.PlatformDesign;
    for (TMxCheckBox* box : ControllerBoxes)
        box->SetChecked(false);
    EnterPlatformOverview(design);
    // While this is set, BundleListChange returns at once. Without it, a change event raised by
    // the loop would store a code in the design, perhaps open a notice, and refresh the whole
    // overview for list after list.
    copying_ = true;
    for (int list = 0; list < BundleListCount; ++list) {
        BundleLists[list]->SetItems(BundleListItems(world_, list));
        BundleLists[list]->SetItemIndex(0);
    }
    copying_ = false;
    // Email and browser bundles are offered from 1996 on: in 1995 both boxes and their captions
    // are hidden. Their lists are still filled and reset above, so they are ready whenever they
    // show.
    const bool internet = world_.Run.CurrentYear >= 1996;
    for (int list : {blEmail, blBrowser})
        BundleLists[list]->setVisible(internet);
    for (TLabel* caption : InternetCaptions)
        caption->setVisible(internet);
    URLtransparantLabel1->SetCaption(BundleLinkText);
    dxContainer8->hide();
    dxContainer6->move(0, 0);
    dxContainer6->show();
    dxContainer6->raise();
    UpdatePlatformOverview();
    BMPButton8->setEnabled(true);
    BMPButton8->repaint();
}

// Reads everything from the design, so handlers change the design first and call this afterwards;
// a label set by hand would be overwritten by the next call.
void TForm_hw_design::UpdatePlatformOverview()
{
    // The leading :: is needed because the engine's function has the same name as this method.
    // Without it the lookup would stop at the method, which takes no arguments.
    const TPlatformOverviewView view =
        ::UpdatePlatformOverview(world_, world_.Program.PlatformDesign, world_.Run.CurrentYear);
    Label48->SetCaption(view.Label48);
    Label49->SetCaption(view.Label49);
    Label50->SetCaption(view.Label50);
    Label52->SetCaption(view.Label52);
    Label56->SetCaption(view.Label56);
    Label57->SetCaption(view.Label57);
    Label58->SetCaption(view.Label58);
    Label60->SetCaption(view.Label60);
    Label62->SetCaption(view.Label62);
    Label68->SetCaption(view.Label68);
    Label85->SetCaption(view.Label85);
    Label87->SetCaption(view.Label87);
    Label91->SetCaption(view.Label91);
    Label93->SetCaption(view.Label93);
    Label94->SetCaption(view.Label94);
    Label95->SetCaption(view.Label95);
    Label98->SetCaption(view.Label98);
}

// Builds the list again as the player enters the box, so it reflects the world as it is now and
// not as it was when the step opened, and keeps the position that was selected. The flag stops the
// refill from passing as a choice by the player.
void TForm_hw_design::BundleListEnter(int list)
{
    TMxComboBox& box = *BundleLists[list];
    const int index = box.ItemIndex();
    copying_ = true;
    box.SetItems(BundleListItems(world_, list));
    // Keeps the position within the new list: with item 4 selected and three items left, item 2 is
    // selected; an empty list gives -1, no selection.
    box.SetItemIndex(std::min(index, box.Items().Count() - 1));
    copying_ = false;
}

// Turns the selected position into a bundle code, stores it and brings the figures up to date.
// Changes made by the code itself, while copying_ is set, are ignored.
void TForm_hw_design::BundleListChange(int list)
{
    if (copying_)
        return;
    TPlatformDesign& design = world_.Program.PlatformDesign;
    const uint8_t code = BundleCodeOfItem(list, BundleLists[list]->ItemIndex());
    SetBundleCode(design, list, code);
    // None is stored like any other code before the notice appears, so the notice informs and does
    // not ask. An empty header means that this list has nothing to say.
    if (code == bcNone) {
        const TBundleNotice notice = NoBundleNotice(list);
        if (!notice.Header.empty())
            ShowBox(notice.Header, notice.Text, false, false);
    }
    UpdatePlatformOverview();
}

// Shows the two game lists held in the design, so FillBundleGameLists has to run first. Row n must
// show entry n - 1 of its list, because PickedEntry goes back from row to entry that way; sorting
// a grid by itself would make a click bundle another game.
void TForm_hw_design::FillBundleGameGrids()
{
    const TPlatformDesign& design = world_.Program.PlatformDesign;
    const auto fill = [](TStringGrid& grid, const std::vector<TBundleGameRow>& rows, bool withFee) {
        // Emptied first: rows of an earlier opening must not stay pickable.
        grid.SetRowCount(2);
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, 1, "");
        grid.SetCells(0, 0, "Game");
        grid.SetCells(1, 0, "Rating");
        if (withFee)
            grid.SetCells(2, 0, "# per unit");
        // Five games make six rows with the header. With no games the header and the blank row 1
        // remain, and PickedEntry turns that row down because the list is empty.
        if (!rows.empty())
            grid.SetRowCount(static_cast<int>(rows.size()) + 1);
        for (size_t i = 0; i < rows.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            grid.SetCells(0, row, rows[i].Game);
            grid.SetCells(1, row, rows[i].Rating);
            if (withFee)
                grid.SetCells(2, row, rows[i].Fee);
        }
        grid.Refresh();
    };
    fill(*StringGrid3, BundleGameRows(world_, design.TopBundleGames), true);
    fill(*StringGrid2, BundleGameRows(world_, design.InhouseBundleGames), false);
}

// Opens the game choice with nothing picked, whatever was picked at an earlier opening.
void TForm_hw_design::URLtransparantLabel1Click()
{
    dxContainer8->move(304, 280);
    Label101->SetCaption("Bundled game : None");
    // Tag 0 means no pick: PickedEntry returns nullptr for it, so OK without a click on a game
    // only brings up the message.
    SetControlTag(*Label101, 0);
    // Has to come before the grids are filled, since they show what this call leaves in the
    // design.
    FillBundleGameLists(world_, world_.Program.PlatformDesign, world_.Run.CurrentYear);
    FillBundleGameGrids();
    dxContainer8->show();
    dxContainer8->raise();
}

namespace {

// The picked row's entry, or nullptr for the header or an empty row.
const TBundleGameEntry* PickedEntry(const TPlatformDesign& design, int tag)
{
    // Tag 1003 is above 1000, so it means the top games, row 3, entry 2 counted from 0; tag 3
    // means the same row of the company's own games.
    const bool top = tag > TopGamesTag;
    const int row = top ? tag - TopGamesTag : tag;
    const auto& list = top ? design.TopBundleGames : design.InhouseBundleGames;
    // The row is checked against the list before the entry is read, so the order of these tests
    // matters. An entry with year 0 counts as empty and cannot be picked.
    if (row < 1 || row > static_cast<int>(list.size()) || list[row - 1].Year == 0)
        return nullptr;
    // Points into the design's own list, so use it before the lists are filled again.
    return &list[row - 1];
}

// The title comes from the entry, but the platform has to be looked up in the game table by year
// and row, so pass an entry that PickedEntry has accepted. A game "Chess" on a platform "Box"
// reads "Bundled game : Chess(Box)".
std::string BundledGameCaption(const TWorld& world, const TBundleGameEntry& entry)
{
    const TGameEntry& game = world.Games[entry.Year][entry.Row];
    return "Bundled game : " + entry.Title + "(" + PlatformNameOf(world, game.Platform) + ")";
}

} // namespace

// Only notes the pick in the tag and caption of Label101; the design's bundled game stays as it is
// until OK. A click on the header or an empty row keeps the earlier pick.
void TForm_hw_design::StringGrid2Click()
{
    const int row = StringGrid2->Row();
    const TBundleGameEntry* entry = PickedEntry(world_.Program.PlatformDesign, row);
    if (!entry)
        return;
    SetControlTag(*Label101, row);
    Label101->SetCaption(BundledGameCaption(world_, *entry));
}

// Works as StringGrid2Click does, with the offset added both for the lookup and for the stored
// tag. As both grids write to the same label, the last pick in either of them is the one that
// counts.
void TForm_hw_design::StringGrid3Click()
{
    const int row = StringGrid3->Row();
    const TBundleGameEntry* entry = PickedEntry(world_.Program.PlatformDesign, row + TopGamesTag);
    if (!entry)
        return;
    SetControlTag(*Label101, row + TopGamesTag);
    Label101->SetCaption(BundledGameCaption(world_, *entry));
}

// Makes the noted pick the design's bundled game. With nothing picked it shows a message and
// leaves the panel open and the design unchanged.
void TForm_hw_design::BMPButton13Click()
{
    TPlatformDesign& design = world_.Program.PlatformDesign;
    // Finds the entry again from the tag, so no pointer into the lists has to be kept between the
    // click and OK.
    const TBundleGameEntry* entry = PickedEntry(design, ControlTag(*Label101));
    if (!entry) {
        MessageBox("no game choosen", "No game choosen", false);
        return;
    }
    // The values are copied, so filling the lists anew at the next opening does not disturb the
    // game already bundled. BMPButton12Click clears the same four fields; a field added here
    // belongs there too.
    design.BundleGameYear = entry->Year;
    design.BundleGameRow = entry->Row;
    design.BundleGameScore = entry->Score;
    design.BundleGameFee = entry->Fee;
    UpdatePlatformOverview();
    // The link takes over the text made at the click on the grid, so it names the bundled game
    // until that game is removed or replaced.
    URLtransparantLabel1->SetCaption(Label101->Caption());
    dxContainer8->hide();
    dxContainer7->repaint();
}

// Drops the pick merely by closing the panel: the design was not touched by the clicks, and the
// next opening resets the tag. A game bundled earlier stays bundled.
void TForm_hw_design::BMPButton11Click()
{
    dxContainer8->hide();
    dxContainer7->repaint();
}

// Takes the bundled game out again, and does no harm when there is none.
void TForm_hw_design::BMPButton12Click()
{
    TPlatformDesign& design = world_.Program.PlatformDesign;
    // All four fields go back to 0 before the figures are worked out, so neither the score nor the
    // fee of the removed game can still count in them.
    design.BundleGameYear = 0;
    design.BundleGameRow = 0;
    design.BundleGameScore = 0;
    design.BundleGameFee = 0;
    URLtransparantLabel1->SetCaption(BundleLinkText);
    UpdatePlatformOverview();
}

// Hands the finished design and the typed name to the command that creates the project. If the
// command refuses, the form stays open with all choices in place, so the player can change
// something and press Continue again; only after success is the desktop refreshed and the wizard
// closed.
void TForm_hw_design::BMPButton8Click()
{
    int32_t slot = 0;
    const TCommandResult result =
        CommitPlatformDesign(world_, world_.Program.PlatformDesign, Edit1->Text(),
                             world_.Database.List_games.RowCount(), world_.Run.CurrentWeek, slot);
    if (!Applied(result, OverviewNoticeMs))
        return;
    RefreshDesktop();
    Close();
}
