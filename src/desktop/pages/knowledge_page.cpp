/*
 * Runs the company knowledge page: a grid of platforms with the software level reached on each, a
 * detail panel for upgrading core libraries, and the hardware research below. Opening the page
 * fills the grid and selects its first platform, which in turn loads the picture, the detail texts
 * and the platform number kept in the upgrade buttons' tags. Upgrades and research follow one
 * path: the command is checked, a team is chosen, the work is started and the result is shown as a
 * notice. Texts and button states come from engine views, and the handlers change the game through
 * commands. The menu entries for games, tools and platforms lead on to other windows.
 */
#include "desktop/pages/knowledge_page.h"

#include <QCursor>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_rows.h"
#include "desktop/desktop_shell.h"
#include "desktop/screen_opening.h"
#include "development/form_development.h"
#include "development/form_hw_design.h"
#include "development/vx3dev.h"
#include "engine/commands/research_commands.h"
#include "engine/views/knowledge_view.h"
#include "imaging/widgets/texture_panel.h"
#include "management/form_choose_team.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/bitmap.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/popup_menu.h"
#include "platform/form.h"
#include "platform/jpeg_decoder.h"
#include "platform/std_controls.h"
#include "platform/string_grid.h"

namespace {

constexpr const char* KnowledgePage = "Panel_company_knowledge";
constexpr const char* Detail = "Panel_Software_KB";
constexpr const char* Hardware = "EZTexturePanel15";
// Column 5 carries the platform's index as text. It is hidden from the player but read back on a
// click, so rows can be shown in any order without losing their platform.
constexpr int PlatformColumn = 5;
// Used both for the grid's rows and for placing Image33 beside the selected one, so the two stay
// in step.
constexpr int GridRowHeight = 16;
constexpr int NoTeamsNoticeMs = 5000;
constexpr int NoticeMs = 2000;
// Where the scene video goes on after the platform section.
constexpr int PlatformSceneFrame = 80;

constexpr TColor KnowledgePageColour = 0x00402818;
constexpr TColor DetailColour = 0x00604020;
constexpr TControlStyle kKnowledgeTitle{"Arial", 12, fsBold, clWhite};
constexpr TControlStyle kKnowledgeText{"Arial", 9, fsNone, clWhite};
constexpr TControlStyle kValue{"Arial", 9, fsBold, 0x0080FFFF};
constexpr TControlStyle kDark{"Arial", 9, fsNone, clBlack};
constexpr TControlStyle kDarkBold{"Arial", 9, fsBold, 0x00800000};
constexpr TControlStyle kKnowledgeGrid{"Arial", 8, fsNone, clBlack, clWhite};
constexpr TControlStyle kKnowledgeLink{"Arial", 8, fsBold, 0x00F0D8A0};
constexpr TControlStyle kDarkLink{"Arial", 10, fsBold | fsUnderline, 0x00800000};

// Con_navigation and Popup_factory are parents that no row here creates, so they must already
// exist on the form. Labels without a Member entry are picked up by name through DetailLabels and
// HardwareLabels; renaming one means changing it there too. EZTexturePanel15 and EZTexturePanel13
// have the same rectangle because only one of them is shown at a time.
constexpr TControlSpec kKnowledgeLayout[] = {
    // kind            name                  parent         left top  w    h   caption style
    {ckURLtransparantLabel, "URLtransparantLabel24", "Con_navigation", 10, 333, 116, 17,
     "Company Knowledge", kKnowledgeLink, Member<&TKnowledgePage::URLtransparantLabel24>,
     Click<&TKnowledgePage::Open>},
    {ckBMPButton, "BMPButton7", "Con_navigation", 128, 328, 78, 25, "Games", kPlainStyle,
     Member<&TKnowledgePage::BMPButton7>, Click<&TKnowledgePage::BMPButton7Click>},
    {ckPopupMenu, "PopupMenu5", "", 0, 0, 0, 0, "", kPlainStyle,
     Member<&TKnowledgePage::PopupMenu5>},
    {ckMenuItem, "MenuItem6", "PopupMenu5", 0, 0, 0, 0, "Develope new game", kPlainStyle,
     Member<&TKnowledgePage::MenuItem6>, Click<&TKnowledgePage::MenuItem6Click>},
    {ckMenuItem, "MenuItem8", "PopupMenu5", 0, 0, 0, 0, "Development && Antipiracy tools",
     kPlainStyle, Member<&TKnowledgePage::MenuItem8>, Click<&TKnowledgePage::MenuItem8Click>},
    {ckMenuItem, "MakePlatform1", "Popup_factory", 0, 0, 0, 0, "Make Platform", kPlainStyle,
     Member<&TKnowledgePage::MakePlatform1>, Click<&TKnowledgePage::MakePlatform1Click>},
    {ckLabel, "Label_knowledge_title", KnowledgePage, 10, 4, 300, 22, "Company Knowledge",
     kKnowledgeTitle},
    {ckLabel, "Label_knowledge_hint", KnowledgePage, 320, 8, 220, 16,
     "Software knowledge per platform", kKnowledgeText},
    {ckStringGrid, "sg_company_knowledge", KnowledgePage, 8, 30, 548, 262, "", kKnowledgeGrid,
     Member<&TKnowledgePage::sg_company_knowledge>,
     Click<&TKnowledgePage::sg_company_knowledgeClick>},
    {ckImage, "Image32", KnowledgePage, 562, 30, 118, 88, "", kPlainStyle,
     Member<&TKnowledgePage::Image32>},
    {ckImage, "Image33", KnowledgePage, 556, 56, 6, 16, "", kHiddenStyle,
     Member<&TKnowledgePage::Image33>},
    {ckBMPButtonbig, "BBB_Company", KnowledgePage, 578, 134, 78, 50, "Upgrade\\Knowledge",
     kPlainStyle, Member<&TKnowledgePage::BBB_Company>, Click<&TKnowledgePage::BBB_CompanyClick>},
    // Further motherboard research buttons beside the grid; they share
    // BMPButton38's handler and stand only while the hardware panel does.
    {ckBMPButton, "BMPButton95", KnowledgePage, 578, 196, 78, 25, "Motherboard", kPlainStyle,
     Member<&TKnowledgePage::BMPButton95>},
    {ckBMPButton, "BMPButton19", KnowledgePage, 578, 226, 78, 25, "Motherboard", kPlainStyle,
     Member<&TKnowledgePage::BMPButton19>},
    {ckBMPButton, "BMPButton26", KnowledgePage, 578, 256, 78, 25, "Motherboard", kPlainStyle,
     Member<&TKnowledgePage::BMPButton26>},
    // The platform's detail and its upgrades, shown over the grid.
    {ckEZTexturePanel,
     Detail,
     KnowledgePage,
     240,
     128,
     308,
     252,
     "",
     {.color = DetailColour, .hidden = true},
     Member<&TKnowledgePage::Panel_Software_KB>},
    {ckLabel, "Label119", Detail, 10, 8, 206, 20, "", kKnowledgeTitle},
    {ckBMPButton, "BMPButton55", Detail, 222, 6, 78, 25, " X ", kCancelStyle,
     Member<&TKnowledgePage::BMPButton55>, Click<&TKnowledgePage::BMPButton55Click>},
    {ckLabel, "Label_kb_year", Detail, 10, 38, 100, 16, "Released :", kKnowledgeText},
    {ckLabel, "Label127", Detail, 120, 38, 170, 16, "", kValue},
    {ckLabel, "Label_kb_units", Detail, 10, 58, 100, 16, "Units sold :", kKnowledgeText},
    {ckLabel, "Label129", Detail, 120, 58, 170, 16, "", kValue},
    {ckLabel, "Label_kb_text", Detail, 10, 86, 100, 16, "Text mode :", kKnowledgeText},
    {ckLabel, "Label131", Detail, 10, 104, 200, 16, "", kValue},
    {ckBMPButton, "bbb_upgrade_txt", Detail, 222, 94, 78, 25, "Upgrade", kPlainStyle,
     Member<&TKnowledgePage::bbb_upgrade_txt>, Click<&TKnowledgePage::bbb_upgrade_txtClick>},
    {ckLabel, "Label_kb_2d", Detail, 10, 126, 100, 16, "2D pixel mode :", kKnowledgeText},
    {ckLabel, "Label134", Detail, 10, 144, 200, 16, "", kValue},
    {ckBMPButton, "bbb_upgrade_2d", Detail, 222, 134, 78, 25, "Upgrade", kPlainStyle,
     Member<&TKnowledgePage::bbb_upgrade_2d>, Click<&TKnowledgePage::bbb_upgrade_2dClick>},
    {ckLabel, "Label_kb_3d", Detail, 10, 166, 100, 16, "3D vector mode :", kKnowledgeText},
    {ckLabel, "Label135", Detail, 10, 184, 200, 16, "", kValue},
    {ckBMPButton, "bbb_upgrade_3D", Detail, 222, 174, 78, 25, "Upgrade", kPlainStyle,
     Member<&TKnowledgePage::bbb_upgrade_3D>, Click<&TKnowledgePage::bbb_upgrade_3DClick>},
    {ckLabel, "Label_kb_use", Detail, 10, 208, 100, 16, "Still in use :", kKnowledgeText},
    {ckLabel, "Label137", Detail, 120, 208, 170, 16, "", kValue},
    {ckLabel, "Label_kb_piracy", Detail, 10, 228, 100, 16, "Piracy :", kKnowledgeText},
    {ckLabel, "Label139", Detail, 120, 228, 170, 16, "", kValue},
    // The hardware research.
    {ckEZTexturePanel, Hardware, KnowledgePage, 8, 300, 672, 226, "", kPlainStyle,
     Member<&TKnowledgePage::EZTexturePanel15>},
    {ckLabel, "Label_hw_title", Hardware, 10, 6, 300, 18, "Hardware research", kDarkBold},
    {ckLabel, "Label_hw_fpu", Hardware, 10, 30, 200, 16, "Floating point co-processor", kDark},
    {ckLabel, "Label83", Hardware, 10, 48, 200, 16, "", kDarkBold},
    {ckLabel, "Label226", Hardware, 10, 66, 200, 16, "", kDark},
    {ckBMPButtonbig, "BMPButtonbig9", Hardware, 10, 88, 78, 50, "Develope\\ new chip", kPlainStyle,
     Member<&TKnowledgePage::BMPButtonbig9>, Click<&TKnowledgePage::BMPButtonbig9Click>},
    {ckLabel, "Label_hw_vector", Hardware, 230, 30, 200, 16, "3D vector chip", kDark},
    {ckLabel, "Label85", Hardware, 230, 48, 200, 16, "", kDarkBold},
    {ckLabel, "Label227", Hardware, 230, 66, 200, 16, "", kDark},
    {ckBMPButtonbig, "BMPButtonbig10", Hardware, 230, 88, 78, 50, "Develope\\ new chip",
     kPlainStyle, Member<&TKnowledgePage::BMPButtonbig10>,
     Click<&TKnowledgePage::BMPButtonbig10Click>},
    {ckLabel, "Label_hw_blitter", Hardware, 450, 30, 200, 16, "2D blitter chip", kDark},
    {ckLabel, "Label92", Hardware, 450, 48, 200, 16, "", kDarkBold},
    {ckLabel, "Label228", Hardware, 450, 66, 200, 16, "", kDark},
    {ckBMPButtonbig, "BMPButtonbig11", Hardware, 450, 88, 78, 50, "Develope\\ new chip",
     kPlainStyle, Member<&TKnowledgePage::BMPButtonbig11>,
     Click<&TKnowledgePage::BMPButtonbig11Click>},
    {ckLabel, "Label_hw_board", Hardware, 10, 152, 200, 16, "Motherboard quality :", kDark},
    {ckLabel, "Label94", Hardware, 10, 170, 200, 16, "", kDarkBold},
    {ckBMPButton, "BMPButton38", Hardware, 10, 192, 78, 25, "Research", kPlainStyle,
     Member<&TKnowledgePage::BMPButton38>},
    {ckLabel, "Label_hw_size", Hardware, 230, 152, 200, 16, "Chip miniaturization :", kDark},
    {ckLabel, "Label96", Hardware, 230, 170, 200, 16, "", kDarkBold},
    {ckBMPButton, "BMPButton42", Hardware, 230, 192, 78, 25, "Research", kPlainStyle,
     Member<&TKnowledgePage::BMPButton42>, Click<&TKnowledgePage::BMPButton42Click>},
    {ckLabel, "Label_hw_speed", Hardware, 450, 152, 200, 16, "Chip speed tweak :", kDark},
    {ckLabel, "Label99", Hardware, 450, 170, 200, 16, "", kDarkBold},
    {ckBMPButton, "BMPButton43", Hardware, 450, 192, 78, 25, "Research", kPlainStyle,
     Member<&TKnowledgePage::BMPButton43>, Click<&TKnowledgePage::BMPButton43Click>},
    {ckEZTexturePanel, "EZTexturePanel13", KnowledgePage, 8, 300, 672, 226, "", kHiddenStyle,
     Member<&TKnowledgePage::EZTexturePanel13>},
    {ckLabel, "Label_no_research", "EZTexturePanel13", 20, 80, 632, 20,
     "You need a research center to be able to research hardware", kDarkBold},
    {ckURLtransparantLabel, "URLtransparantLabel23", "EZTexturePanel13", 20, 112, 200, 20,
     "Buy research center", kDarkLink, Member<&TKnowledgePage::URLtransparantLabel23>},
};

// The detail labels in the order SoftwareKBView names them.
constexpr const char* DetailLabels[] = {"Label119", "Label127", "Label129", "Label131",
                                        "Label134", "Label135", "Label137", "Label139"};
// The hardware labels: the three chips' status and date, then the levels.
constexpr const char* HardwareLabels[] = {"Label83",  "Label226", "Label85", "Label227", "Label92",
                                          "Label228", "Label94",  "Label96", "Label99"};

void EnableKnowledgeControl(QWidget& control, bool on)
{
    control.setEnabled(on);
    control.update();
}

// Returns false and leaves the image as it was when the file is missing or cannot be decoded,
// which lets the caller try another file. The picture is decoded into a local bitmap first, so a
// failure halfway never reaches the control.
bool LoadPicture(TImage& image, const std::string& file)
{
    const std::string path = ResolvePathCase(file);
    if (!FileExists(path))
        return false;
    TBitmap picture;
    try {
        LoadJpegFromFile(path, picture);
    } catch (const std::exception&) {
        return false;
    }
    image.SetPicture(picture.ToImage());
    return true;
}

} // namespace

// An empty caption means there is nothing to tell, so no notice appears. The refusal for having no
// idle team is recognised by its caption and stays for 5000 ms; other results stay for 2000 ms.
void ShowCommandNotice(TGameRun& run, const TCommandResult& result)
{
    if (result.Caption.empty())
        return;
    ShowNotice(run, result.Caption, result.Text,
               result.Caption == NoIdleTeamRefusal().Caption ? NoTeamsNoticeMs : NoticeMs);
}

std::span<const TControlSpec> TKnowledgePage::Layout()
{
    return kKnowledgeLayout;
}

TKnowledgePage::TKnowledgePage(TWorld& world, TDesktopShell& shell) : shell_(shell), world_(world)
{
    static constexpr TControlSpec kDesktopRows[] = {
        DesktopControl("Panel_company_knowledge", Member<&TKnowledgePage::Panel_company_knowledge>),
    };
    // The four BindRows calls fill the member pointers and the two label arrays. Everything after
    // them dereferences those pointers, so binding has to come first.
    BindRows(*this, shell.Form(), Layout());
    BindRows(*this, shell.Form(), kDesktopRows);
    static constexpr auto kDetailRows = DesktopElements<&TKnowledgePage::detail_>(DetailLabels);
    static constexpr auto kHardwareRows =
        DesktopElements<&TKnowledgePage::hardware_>(HardwareLabels);
    // The arrays take the order of DetailLabels and HardwareLabels. The texts are later assigned
    // by index, so a name moved in either list puts its text on the wrong label.
    BindRows(*this, shell.Form(), kDetailRows);
    BindRows(*this, shell.Form(), kHardwareRows);
    Panel_company_knowledge->SetColor(KnowledgePageColour);
    Panel_Software_KB->SetBevelOuter(bvRaised);
    // Six columns, numbered 0 to 5, of which the last is hidden. The five widths given below add
    // up to 510 of the grid's 548 pixels.
    sg_company_knowledge->SetColCount(PlatformColumn + 1);
    sg_company_knowledge->SetDefaultRowHeight(GridRowHeight);
    sg_company_knowledge->SetColumnWidths({128, 100, 100, 100, 82});
    for (TImage* image : {Image32, Image33})
        image->SetStretch(true);

    // These buttons have no Click entry in the layout; all four get the same handler here, so a
    // motherboard button added to MotherboardButtons() needs no wiring of its own.
    for (TBMPButton* motherboard : MotherboardButtons())
        motherboard->OnClick = [this] { BMPButton38Click(); };
    URLtransparantLabel23->OnClick = [this] { shell_.OpenPage(TDesktopPage::Buildings); };
}

// Other big pages are hidden before this one is shown in their place. The detail panel starts
// closed, and the grid and the hardware part are read afresh from the world on each opening.
void TKnowledgePage::Open()
{
    shell_.HideBigPanelPages();
    TPanel& page = *Panel_company_knowledge;
    page.move(8, 18);
    page.show();
    page.raise();
    Panel_Software_KB->hide();
    FillKnowledgeGrid();
    ShowHardware(world_);
}

void TKnowledgePage::ShowHardware(const TWorld& world)
{
    const TKnowledgeView view = KnowledgeView(world);
    // One text for each entry of HardwareLabels, in the same order: status and date for the three
    // chips, then the three levels. The loop below runs to the size of hardware_, so a label added
    // without a text here would read past the end of this array.
    const std::string texts[] = {view.CoProcessor.Status,
                                 view.CoProcessor.Made,
                                 view.VectorChip.Status,
                                 view.VectorChip.Made,
                                 view.BlitterChip.Status,
                                 view.BlitterChip.Made,
                                 view.Label94,
                                 view.Label96,
                                 view.Label99};
    for (size_t i = 0; i < hardware_.size(); ++i)
        hardware_[i]->SetCaption(texts[i]);
    // Exactly one of the two panels is visible: the research controls with a research center, the
    // hint with the link to buy one without it.
    EZTexturePanel15->setVisible(view.ResearchCenter);
    EZTexturePanel13->setVisible(!view.ResearchCenter);
    for (TBMPButton* motherboard : MotherboardButtons()) {
        // BMPButton38 lies inside EZTexturePanel15 and disappears with it. The other three lie
        // directly on the page, so they must be hidden one by one when there is no research
        // center.
        motherboard->setVisible(view.ResearchCenter || motherboard == BMPButton38);
        EnableKnowledgeControl(*motherboard, view.BMPButton38Enabled);
    }
    EnableKnowledgeControl(*BMPButton42, view.BMPButton42Enabled);
    EnableKnowledgeControl(*BMPButton43, view.BMPButton43Enabled);
}

std::array<TBMPButton*, 4> TKnowledgePage::MotherboardButtons() const
{
    return {BMPButton38, BMPButton95, BMPButton19, BMPButton26};
}

// Rebuilds the grid from the view, one row for each platform, and ends by treating the selected
// row as clicked so the rest of the page follows.
void TKnowledgePage::FillKnowledgeGrid()
{
    const TKnowledgeView view = KnowledgeView(world_);
    TStringGrid& grid = *sg_company_knowledge;
    // One row more than there are platforms, for the header: three platforms give four rows, with
    // the data in rows 1 to 3.
    grid.SetRowCount(static_cast<int>(view.Rows.size()) + 1);
    for (int col = 0; col < static_cast<int>(KnowledgeGridHeader.size()); ++col)
        grid.SetCells(col, 0, KnowledgeGridHeader[static_cast<size_t>(col)]);
    grid.SetCells(PlatformColumn, 0, "");
    int row = 1;
    for (const TKnowledgeRow& shown : view.Rows) {
        // The order is that of the grid's columns, and the index must stay last so that it lands
        // in PlatformColumn.
        const std::string cells[] = {shown.Platform,  shown.TextMode,
                                     shown.Pixel2D,   shown.Vector3D,
                                     shown.UnitsSold, std::to_string(shown.PlatformIndex)};
        for (int col = 0; col <= PlatformColumn; ++col)
            grid.SetCells(col, row, cells[col]);
        ++row;
    }
    // Stands for the case of no platforms, where the click handler returns before it loads any
    // picture.
    LoadPicture(*Image32, AppDir() + "gfx/platf/null.jpg");
    grid.Refresh();
    // The platform column is for the page, not the player.
    grid.setColumnHidden(PlatformColumn, true);
    // Row 1 exists only when the view has rows, so an empty list leaves the selection alone.
    if (!view.Rows.empty())
        grid.SetRow(1);
    // Called directly so that picture, tags and buttons match the selection. With an empty list
    // this is also what disables BBB_Company.
    sg_company_knowledgeClick();
}

// Brings the page in line with the selected row: it closes the detail panel, stores the platform
// in the upgrade buttons and fills the detail texts while the panel is still hidden.
// BBB_CompanyClick then only has to show it.
void TKnowledgePage::sg_company_knowledgeClick()
{
    Panel_Software_KB->hide();
    const TStringGrid& grid = *sg_company_knowledge;
    const int row = grid.Row();
    // The header, a missing selection and a row beyond the end give no platform, and
    // PlatformOfCell may also find none in the cell's text. All these cases end up as an empty
    // optional.
    const std::optional<int32_t> platform = row >= 1 && row < grid.RowCount()
                                                ? PlatformOfCell(grid.Cells(PlatformColumn, row))
                                                : std::nullopt;
    EnableKnowledgeControl(*BBB_Company, platform.has_value());
    // StartLibrary reads the platform back from the tag of the pressed button, so the tags must be
    // set before the detail panel can be opened. Without a platform they fall back to 0.
    for (TBMPButton* upgrade : {bbb_upgrade_txt, bbb_upgrade_2d, bbb_upgrade_3D})
        SetControlTag(*upgrade, platform.value_or(0));
    // The detail labels keep their old texts here, but the panel is hidden and BBB_Company, which
    // opens it, is disabled.
    if (!platform)
        return;
    ShowPlatformPicture(*platform, row);
    const TSoftwareKBView view = SoftwareKBView(world_, *platform);
    // Same order as DetailLabels, since the loop matches text and label by index.
    const std::string texts[] = {view.Label119, view.Label127, view.Label129, view.Label131,
                                 view.Label134, view.Label135, view.Label137, view.Label139};
    for (size_t i = 0; i < detail_.size(); ++i)
        detail_[i]->SetCaption(texts[i]);
    EnableKnowledgeControl(*bbb_upgrade_txt, view.UpgradeTextEnabled);
    EnableKnowledgeControl(*bbb_upgrade_2d, view.Upgrade2DEnabled);
    EnableKnowledgeControl(*bbb_upgrade_3D, view.Upgrade3DEnabled);
}

// Looks for a picture named after the platform and falls back to null.jpg. Because the file name
// is built from the platform's name, a renamed platform needs its picture renamed as well.
void TKnowledgePage::ShowPlatformPicture(int32_t platform, int row)
{
    const std::string folder = AppDir() + "gfx/platf/";
    if (!LoadPicture(*Image32, folder + world_.Platforms[platform].Name.Str() + ".jpg"))
        LoadPicture(*Image32, folder + "null.jpg");
    Image33->SetPicture(Image32->Picture());
    // The horizontal place is kept and only the height follows the row: row 1 gives 16 + 40 = 56,
    // the top set in the layout, and row 3 gives 88.
    Image33->move(Image33->x(), row * GridRowHeight + 40);
}

void TKnowledgePage::BBB_CompanyClick()
{
    Panel_Software_KB->move(240, 128);
    Panel_Software_KB->show();
    Panel_Software_KB->raise();
}

void TKnowledgePage::BMPButton55Click()
{
    Panel_Software_KB->hide();
}

// Common path of the three upgrade buttons. The check comes before the team choice, so the player
// is not asked for a team when the upgrade is refused anyway. Whatever the outcome, the desktop is
// refreshed at the end.
void TKnowledgePage::StartLibrary(TBMPButton& button, TLibraryMode mode)
{
    TWorld& world = world_;
    const int32_t platform = ControlTag(button);
    TCommandResult result = CheckCoreLibraryUpgrade(world, platform, mode);
    if (result.Ok) {
        const TTaskOrder order = CoreLibraryTask(world, platform, mode);
        const int32_t team =
            ChooseTeam(order.Work, 0, 0, 0, order.Kind, order.SubKind, platform, true, 0);
        // The start's result replaces that of the check, so the single notice below reports
        // whichever step came last. The chosen team is handed on without a test here, leaving the
        // command to accept or refuse it. The detail panel closes only on success and otherwise
        // stays open for another try.
        result = StartCoreLibraryUpgrade(world, platform, mode, team);
        if (result.Ok)
            Panel_Software_KB->hide();
    }
    ShowCommandNotice(world_.Run, result);
    shell_.RefreshDesktop();
}

void TKnowledgePage::bbb_upgrade_txtClick()
{
    StartLibrary(*bbb_upgrade_txt, TLibraryMode::Text);
}

void TKnowledgePage::bbb_upgrade_2dClick()
{
    StartLibrary(*bbb_upgrade_2d, TLibraryMode::Pixel2D);
}

void TKnowledgePage::bbb_upgrade_3DClick()
{
    StartLibrary(*bbb_upgrade_3D, TLibraryMode::Vector3D);
}

// Common path of the motherboard, chip size, chip speed and three chip buttons. A refused check
// shows its notice and ends before a team is asked for.
void TKnowledgePage::StartResearch(THwResearchKind research)
{
    TWorld& world = world_;
    const TCommandResult check = CheckHardwareResearch(world, research);
    if (!check.Ok) {
        ShowCommandNotice(world_.Run, check);
        return;
    }
    const TTaskOrder order = HardwareResearchTask(world, research);
    const int32_t team = ChooseTeam(order.Work, 0, 0, 0, order.Kind, order.SubKind, 0, true, 0);
    // A number below 1 counts as no team chosen: nothing is started, no notice appears and the
    // page stays as it is.
    if (team < 1)
        return;
    ShowCommandNotice(world_.Run, StartHardwareResearch(world, research, team));
    shell_.RefreshDesktop();
    // The hardware part is filled here as well, so its levels and button states reflect the
    // research just ordered. This also happens when the start was refused.
    ShowHardware(world);
}

void TKnowledgePage::BMPButton38Click()
{
    StartResearch(THwResearchKind::Motherboard);
}

void TKnowledgePage::BMPButton42Click()
{
    StartResearch(THwResearchKind::ChipSize);
}

void TKnowledgePage::BMPButton43Click()
{
    StartResearch(THwResearchKind::ChipSpeed);
}

void TKnowledgePage::BMPButtonbig9Click()
{
    StartResearch(THwResearchKind::FloatChip);
}

void TKnowledgePage::BMPButtonbig10Click()
{
    StartResearch(THwResearchKind::Chip3D);
}

void TKnowledgePage::BMPButtonbig11Click()
{
    StartResearch(THwResearchKind::Chip2D);
}

void TKnowledgePage::BMPButton7Click()
{
    // The scene is stopped before the menu opens at the mouse pointer, whose position is taken in
    // screen coordinates.
    shell_.StopScene();
    const QPoint at = QCursor::pos();
    PopupMenu5->Popup(at.x(), at.y());
}

void TKnowledgePage::MenuItem6Click()
{
    StartGameWizard();
}

void TKnowledgePage::MenuItem8Click()
{
    // Without the development form the menu entry does nothing.
    if (Form_development)
        OpenToolsWindow();
}

// The design opens only when a third-party GPU can be found; otherwise a dialog names the week to
// wait for. The scene is played up to its frame in both cases.
void TKnowledgePage::MakePlatform1Click()
{
    shell_.PlaySceneUpTo(PlatformSceneFrame);
    int32_t week = 0;
    if (FindThirdPartyGpu(world_, week)) {
        StartPlatformDesign();
        return;
    }
    // The week is shown one higher than it is held, so a value of 11 reads as week 12.
    ShowDialogBox("No GPU available",
                  "At the moment there is no 3rd party GPU chips available for you to use in the "
                  "design. A GPU will be available in week " +
                      std::to_string(week + 1),
                  false);
}
