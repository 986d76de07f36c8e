// The game wizard's platform page: the platform grid under its filter, the
// details panel of a clicked platform and the choice that opens the core
// design page.

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/url_transparant_label.h"
#include "development/game_wizard/wizard_pages.h"
#include "development/vx3dev.h"
#include "engine/commands/game_wizard_commands.h"
#include "engine/rules/game_wizard_tables.h"
#include "engine/views/game_wizard_platform_view.h"
#include "imaging/widgets/texture_panel.h"
#include "imaging/widgets/texture_panel_stored.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "management/form_platform_analysis.h"
#include "management/form_platforms.h"
#include "model/file_helpers.h"
#include "model/game_wizard_state.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/layout.h"
#include "platform/string_grid.h"
#include "platform/timer.h"

namespace {

// The grid's columns run from 0 to 5: five for the player and a last one for the platform's
// number. The header array in FillPlatformGrid must keep as many entries as this, since its loop
// reads one for each column.
constexpr int PlatformColumns = 6;
// This column holds each row's platform number as text and is hidden. The click handler reads the
// number back from it, so the rows can come in any order or filter without the handler having to
// know.
constexpr int NumberColumn = 5;

constexpr TColor PageColour = 0x00402818;
constexpr TColor PanelColour = 0x00503420;
// The platform's details: its colour, lighter at the top.
constexpr TStoredTexturePanel kPlatformTextures[] = {
    {"Panel_hardware", {.Color1 = 0x00704C30, .Color2 = 0x00402410}},
};
// A TColor keeps red in its lowest byte and blue in its highest, so 0x0060D0FF is red 255, green
// 208 and blue 96.
constexpr TColor PlatformPageGoldColour = 0x0060D0FF;
constexpr TControlStyle kPage{.color = PageColour};
constexpr TControlStyle kPlatformPageTitle{"Arial", 18, fsBold, clBlue};
constexpr TControlStyle kSubtitle{"Arial", 10, fsNone, 0x00E0E0E0};
constexpr TControlStyle kPlatformPageText{"Arial", 9, fsNone, 0x00E0E0E0};
constexpr TControlStyle kPlatformPageValue{"Arial", 9, fsBold, PlatformPageGoldColour};
constexpr TControlStyle kPlatformPageLink{"Arial", 9, fsUnderline, 0x0000C0FF};
constexpr TControlStyle kGrid{"Arial", 8, fsNone, clWhite};
constexpr TControlStyle kPlatformPagePanel{"Arial", 9, fsNone, 0x00E0E0E0, PanelColour, true};

// Positions count from the parent, so a control on Panel_hardware moves with it: the Choose button
// at 196, 118 on a panel at 206, 396 stands at 402, 514 on the page. The value labels have empty
// captions here because RefreshPlatformDetails writes them.
constexpr TControlSpec kPlatformPageLayout[] = {
    // kind            name                 parent          left top  w    h   caption style
    {ckdxContainer, "dxContainer1", "", 0, 0, 593, 595, "", kPage, Member<&TVx3dev::dxContainer1>},
    {ckImage, "Image_back1", "dxContainer1", 0, 0, 593, 595, "", kPlainStyle,
     Element<&TVx3dev::Backgrounds, 0>},
    {ckKxWizardTitleCentred, "Label1", "dxContainer1", 16, 4, 560, 34, "Develope a new game",
     kPlatformPageTitle},
    {ckLabel, "Label2", "dxContainer1", 16, 38, 560, 18,
     "Choose the main platform for the new game...", kSubtitle},
    {ckLabel, "Label3", "dxContainer1", 16, 70, 120, 18, "Platforms to Show :", kPlatformPageText},
    {ckComboBox, "ComboBox7", "dxContainer1", 136, 66, 150, 22, "", kPlatformPageText,
     Member<&TVx3dev::ComboBox7>, On<&TComboBox::OnChange, &TVx3dev::ComboBox7Change>},
    {ckURLtransparantLabel, "URLtransparantLabel2", "dxContainer1", 320, 70, 130, 18,
     "View Platform Sales", kPlatformPageLink, Click<&TVx3dev::URLtransparantLabel2Click>},
    {ckURLtransparantLabel, "URLtransparantLabel4", "dxContainer1", 470, 70, 110, 18,
     "Market Analysis", kPlatformPageLink, Click<&TVx3dev::URLtransparantLabel4Click>},
    {ckStringGrid, "sg_company_knowledge", "dxContainer1", 16, 96, 561, 290, "", kGrid,
     Member<&TVx3dev::sg_company_knowledge>, Click<&TVx3dev::sg_company_knowledgeClick>},
    {ckImage, "Image_platform", "dxContainer1", 16, 396, 180, 150, "", kPlainStyle,
     Member<&TVx3dev::Image_platform>},
    {ckEZTexturePanel, "Panel_hardware", "dxContainer1", 206, 396, 371, 150, "", kPlatformPagePanel,
     Member<&TVx3dev::Panel_hardware>},
    {ckLabel, "Label4", "Panel_hardware", 8, 6, 96, 16, "Platform Name", kPlatformPageText},
    {ckLabel, "LBL_hw_name", "Panel_hardware", 104, 6, 240, 16, "", kPlatformPageValue,
     Member<&TVx3dev::LBL_hw_name>},
    {ckLabel, "Label5", "Panel_hardware", 8, 26, 96, 16, "Release Year", kPlatformPageText},
    {ckLabel, "LBL_hw_year", "Panel_hardware", 104, 26, 70, 16, "", kPlatformPageValue,
     Member<&TVx3dev::LBL_hw_year>},
    {ckLabel, "Label7", "Panel_hardware", 8, 46, 96, 16, "Sold :", kPlatformPageText},
    {ckLabel, "LBL_hw_sold", "Panel_hardware", 104, 46, 80, 16, "", kPlatformPageValue,
     Member<&TVx3dev::LBL_hw_sold>},
    {ckLabel, "Label8", "Panel_hardware", 8, 66, 96, 16, "Still in use :", kPlatformPageText},
    {ckLabel, "LBL_hw_inuse", "Panel_hardware", 104, 66, 70, 16, "", kPlatformPageValue,
     Member<&TVx3dev::LBL_hw_inuse>},
    {ckLabel, "Label9", "Panel_hardware", 8, 86, 96, 16, "Piracy :", kPlatformPageText},
    {ckLabel, "LBL_hw_piracy", "Panel_hardware", 104, 86, 70, 16, "", kPlatformPageValue,
     Member<&TVx3dev::LBL_hw_piracy>},
    {ckLabel, "Label10", "Panel_hardware", 190, 26, 100, 16, "Current level :", kPlatformPageText},
    {ckLabel, "Label11", "Panel_hardware", 190, 46, 60, 16, "Text", kPlatformPageText},
    {ckLabel, "LBL_hw_text", "Panel_hardware", 250, 46, 115, 16, "", kPlatformPageValue,
     Member<&TVx3dev::LBL_hw_text>},
    {ckLabel, "Label12", "Panel_hardware", 190, 66, 60, 16, "2D", kPlatformPageText},
    {ckLabel, "LBL_hw_2d", "Panel_hardware", 250, 66, 115, 16, "", kPlatformPageValue,
     Member<&TVx3dev::LBL_hw_2d>},
    {ckLabel, "Label13", "Panel_hardware", 190, 86, 60, 16, "3D", kPlatformPageText},
    {ckLabel, "LBL_hw_3d", "Panel_hardware", 250, 86, 115, 16, "", kPlatformPageValue,
     Member<&TVx3dev::LBL_hw_3d>},
    {ckLabel, "Label14", "Panel_hardware", 8, 110, 70, 16, "Cpu flops :", kPlatformPageText},
    {ckLabel, "LBL_cpu_flops", "Panel_hardware", 78, 110, 40, 16, "", kPlatformPageValue,
     Member<&TVx3dev::LBL_cpu_flops>},
    {ckLabel, "Label15", "Panel_hardware", 8, 128, 70, 16, "GPU flops :", kPlatformPageText},
    {ckLabel, "LBL_gpu_flops", "Panel_hardware", 78, 128, 40, 16, "", kPlatformPageValue,
     Member<&TVx3dev::LBL_gpu_flops>},
    {ckBMPButton, "BMPButton55", "Panel_hardware", 287, 3, 78, 25, "X", kCancelStyle,
     Click<&TVx3dev::BMPButton55Click>},
    {ckBMPButton, "BBB_Company", "Panel_hardware", 196, 118, 78, 25, "Choose", kPlainStyle,
     Member<&TVx3dev::BBB_Company>, Click<&TVx3dev::BBB_CompanyClick>},
    {ckBMPButton, "BMPButton1", "Panel_hardware", 280, 118, 78, 25, "Cancel", kCancelStyle,
     Click<&TVx3dev::BMPButton1Click>},
    {ckBMPButton, "BMPButton2", "dxContainer1", 499, 558, 78, 25, "Cancel", kWizardCancelStyle,
     Click<&TVx3dev::BMPButton2Click>},
};

} // namespace

// The span points into a constant table that lasts as long as the program, so the caller may keep
// it.
std::span<const TControlSpec> PlatformPageLayout()
{
    return kPlatformPageLayout;
}

// The controls must be built and bound before this runs, since it uses them through their member
// pointers. It sets up only what stays fixed; the rows come later from FillPlatformGrid.
void TVx3dev::ConnectPlatformPage()
{
    ApplyStoredTextures(*this, kPlatformTextures);
    // The items go in by the order of WizardFilterNames, so an item's index is itself the filter
    // value that the wizard state keeps and ComboBox7Change sends back. They must be in the list
    // before the stored index is selected below.
    for (const std::string_view name : WizardFilterNames)
        ComboBox7->Items().Add(std::string(name));
    ComboBox7->SetItemIndex(world_.Program.GameWizard.PlatformFilter);
    Image_platform->SetStretch(true);
    sg_company_knowledge->SetColCount(PlatformColumns);
    sg_company_knowledge->SetDefaultRowHeight(18);
}

namespace {

// The platform's picture, or the blank one when it has none.
void ShowPlatformPicture(TImage& image, const std::string& platformName)
{
    // The picture's file name is the platform's name with .jpg added, so a platform whose name
    // changes needs a file of the new name or falls back to null.jpg.
    const std::string folder = AppDir() + "gfx/platf/";
    std::string file = ResolvePathCase(folder + platformName + ".jpg");
    // An empty name is tested on its own because the path would otherwise end in a bare ".jpg".
    // FillPlatformGrid passes an empty name to ask for the blank picture.
    if (platformName.empty() || !FileExists(file))
        file = ResolvePathCase(folder + "null.jpg");
    // When even null.jpg is absent the image is cleared, so that the picture of an earlier
    // platform does not stay under a new one.
    if (FileExists(file))
        image.LoadFromFile(file);
    else
        image.Clear();
}

} // namespace

// Rebuilds the grid from the stored filter, then puts the picture and the details panel in step
// with it. It reads the filter from the wizard state and not from the combo box, so a new filter
// must be stored first.
void TVx3dev::FillPlatformGrid()
{
    // While this flag is set the page's grid and filter handlers return at once, so changes made
    // by code are not taken for the player's. It must be cleared on every way out, or the page
    // would stop answering clicks.
    copying_ = true;
    const std::vector<TWizardPlatformRow> rows =
        WizardPlatformRows(world_, world_.Program.GameWizard.PlatformFilter);
    TStringGrid& grid = *sg_company_knowledge;
    // The extra row is the header: with 10 platforms the grid has 11 rows, and with none it has
    // the header alone.
    grid.SetRowCount(static_cast<int>(rows.size()) + 1);
    const char* headers[] = {"Platform",       "Text Mode",  "2D Pixel mode",
                             "3d vector Mode", "Units sold", ""};
    for (int col = 0; col < PlatformColumns; ++col)
        grid.SetCells(col, 0, headers[col]);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Row 0 is the header, so the first entry goes to row 1 and entry i to row i + 1.
        const int row = static_cast<int>(i) + 1;
        const TWizardPlatformRow& entry = rows[i];
        grid.SetCells(0, row, entry.Platform);
        grid.SetCells(1, row, entry.TextMode);
        grid.SetCells(2, row, entry.Pixel2D);
        grid.SetCells(3, row, entry.Vector3D);
        grid.SetCells(4, row, entry.UnitsSold);
        grid.SetCells(NumberColumn, row, std::to_string(entry.Number));
    }
    // The visible columns take 150 + 4 * 98 = 542 of the grid's 561 pixels, which leaves 19 for
    // its borders and a scroll bar.
    grid.SetColWidths(0, 150);
    for (int col = 1; col < NumberColumn; ++col)
        grid.SetColWidths(col, 98);
    grid.SetColWidths(NumberColumn, 2);
    grid.Refresh();
    grid.setColumnHidden(NumberColumn, true);
    // Selecting the header row means no platform is selected, as the click handler acts only on
    // rows from 1 up.
    grid.SetRow(0);
    copying_ = false;
    ShowPlatformPicture(*Image_platform, "");
    // The picture stays hidden until a platform is clicked: before that the
    // blank picture would stand there as a placeholder.
    Image_platform->hide();
    RefreshPlatformDetails();
}

// Copies the wizard's state to the details panel and decides nothing itself. The handlers change
// the state first and then call this, so the panel opens, closes and fills by one path.
void TVx3dev::RefreshPlatformDetails()
{
    const TWizardPlatformDetails details = WizardPlatformDetails(world_, world_.Program.GameWizard);
    Panel_hardware->setVisible(details.Visible);
    BBB_Company->setEnabled(details.ChooseEnabled);
    // The button carries the value that BBB_CompanyClick hands to ChooseWizardPlatform, so it has
    // to be renewed along with the details it belongs to.
    SetControlTag(*BBB_Company, details.ChooseTag);
    // A hidden panel keeps its old captions, which nobody sees; they are all written again before
    // it is next used.
    if (!details.Visible)
        return;
    LBL_hw_name->SetCaption(details.PlatformName);
    LBL_hw_year->SetCaption(details.ReleaseYear);
    LBL_hw_sold->SetCaption(details.Sold);
    LBL_hw_text->SetCaption(details.TextLevel);
    LBL_hw_2d->SetCaption(details.PixelLevel);
    LBL_hw_3d->SetCaption(details.VectorLevel);
    LBL_hw_inuse->SetCaption(details.StillInUse);
    LBL_hw_piracy->SetCaption(details.Piracy);
    LBL_cpu_flops->SetCaption(details.CpuFlops);
    LBL_gpu_flops->SetCaption(details.GpuFlops);
    Panel_hardware->raise();
}

// Closes the old details, then tries to open those of the clicked row, and refreshes the panel
// whatever came of it.
void TVx3dev::sg_company_knowledgeClick()
{
    if (copying_)
        return;
    // Hiding first means that a click on the header, an unreadable number or a refused platform
    // leaves the panel closed instead of showing the platform before.
    HideWizardPlatformDetails(world_);
    const int row = sg_company_knowledge->Row();
    if (row >= 1) {
        const auto platform = ParseWizardNumber(sg_company_knowledge->Cells(NumberColumn, row));
        // The number indexes the platforms only after it has parsed and the command has accepted
        // it; the order of these tests keeps a bad number away from the lookup below.
        if (platform && Applied(ShowWizardPlatformDetails(world_, *platform))) {
            ShowPlatformPicture(*Image_platform, world_.Platforms[*platform].Name.Str());
            Image_platform->show();
        }
    }
    RefreshPlatformDetails();
}

void TVx3dev::ComboBox7Change()
{
    if (copying_)
        return;
    // The grid is rebuilt only once the new filter is stored, because FillPlatformGrid reads it
    // from there.
    if (Applied(SetWizardPlatformFilter(world_, ComboBox7->ItemIndex())))
        FillPlatformGrid();
}

// The state is changed before the refresh; hiding the panel directly would let the next refresh
// bring it back.
void TVx3dev::BMPButton55Click()
{
    HideWizardPlatformDetails(world_);
    RefreshPlatformDetails();
}

void TVx3dev::BMPButton1Click()
{
    BMPButton55Click();
}

// Takes the platform from the button's tag, not from the grid's selected row, so the choice is the
// one the details panel was filled for.
void TVx3dev::BBB_CompanyClick()
{
    // A refused choice returns before anything is hidden, so the player stays on this page with
    // the panel as it was.
    if (!Applied(ChooseWizardPlatform(world_, ControlTag(*BBB_Company))))
        return;
    dxContainer1->hide();
    RefreshCorePage();
    Timer1->SetEnabled(true);
}

void TVx3dev::URLtransparantLabel2Click()
{
    ShowPlatformSales();
}

void TVx3dev::URLtransparantLabel4Click()
{
    ShowPlatformAnalysis();
}
