/*
 * Runs the page where the player manages teams and their members: a layout table creates the
 * controls, and the handlers pass the player's choices to the staff commands. The chosen team is
 * kept in the Tag of StringGrid1, and the chosen member is read from the ID cell of the current
 * row in swStringGrid1. A change follows one path: a button opens a small panel, its OK runs the
 * command on the world, a refusal becomes a short notice, and the page is redrawn.
 * StringGrid1Click does most of that redrawing, since it takes over the current row as the team,
 * rewrites the labels and marks and refills the member grid. The sort column and direction are
 * shared through world_.Run, so Open resets the column before it fills anything.
 */
#include "desktop/pages/staff_page.h"

#include <QImage>
#include <QPainter>
#include <iterator>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/sw_string_grid.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_rows.h"
#include "desktop/desktop_shell.h"
#include "engine/commands/staff_commands.h"
#include "engine/rules/study_prices.h"
#include "imaging/widgets/texture_panel.h"
#include "model/game_run.h"
#include "model/game_ui.h"
#include "model/rules/team_rules.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/rich_edit.h"
#include "platform/controls/track_bar.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/std_controls.h"

namespace {

constexpr int StaffNoticeMs = 2000;
// The last of the nine member columns, counted from 0. SelectedMember relies on MembersGridRows
// putting the employee number there.
constexpr int StaffListIdColumn = 8;
// Colours are written blue, green, red: 0x40 is blue 64, 0x28 green 40 and 0x18 red 24, a dark
// blue.
constexpr TColor StaffPageColour = 0x00402818;
constexpr TControlStyle kStaffTitle{"Arial", 12, fsBold, clWhite};
constexpr TControlStyle kStaffText{"Arial", 9, fsBold, clWhite};
constexpr TControlStyle kStaffLink{"Arial", 9, fsBold, 0xF0D8A0};
constexpr TControlStyle kStaffGrid{"Arial", 8};
constexpr TControlStyle kStaffSheet{"Arial", 9, fsNone, clBlack, clWhite};
constexpr TControlStyle kPanelText{"Arial", 9, fsBold, clWhite};

// Each row gives a control's kind, name, parent, place, caption and style, then the page member
// that receives it and the handlers to connect. The four entries of popup_employee have no member
// or handler here; ConnectHandlers looks up the three that act by name. The labels at the end are
// hidden and carry only fonts and colours, which WriteSheet reads, so a change of style there
// changes the employee sheet.
constexpr TControlSpec kStaffLayout[] = {
    // kind    name                     parent          left top  w    h  caption  style
    {ckURLtransparantLabel, "URLtransparantLabel13", "Con_navigation", 10, 254, 170, 17,
     "Manage Employees", kStaffLink, Member<&TStaffPage::URLtransparantLabel13>,
     Click<&TStaffPage::Open>},
    {ckLabel, "Lbl_staff_title", "Panel_employees", 8, 4, 300, 20, "Manage Employees", kStaffTitle},
    {ckStringGrid, "StringGrid1", "Panel_employees", 8, 28, 672, 151, "", kStaffGrid,
     Member<&TStaffPage::StringGrid1>, Click<&TStaffPage::StringGrid1Click>},
    {ckLabel, "Label42", "Panel_employees", 8, 188, 260, 18, "Team : ", kStaffText,
     Member<&TStaffPage::Label42>},
    {ckBMPButton, "BMPButton27", "Panel_employees", 270, 185, 78, 25, "Change", kPlainStyle,
     Member<&TStaffPage::BMPButton27>, Click<&TStaffPage::BMPButton27Click>},
    {ckLabel, "Label51", "Panel_employees", 8, 216, 260, 18, "Team Leader : ", kStaffText,
     Member<&TStaffPage::Label51>},
    {ckBMPButton, "BMPButton33", "Panel_employees", 270, 213, 78, 25, "Change", kPlainStyle,
     Member<&TStaffPage::BMPButton33>, Click<&TStaffPage::BMPButton33Click>},
    {ckLabel, "Label60", "Panel_employees", 8, 244, 260, 18, "Study time : ", kStaffText,
     Member<&TStaffPage::Label60>},
    {ckBMPButton, "BMPButton34", "Panel_employees", 270, 241, 78, 25, "Change", kPlainStyle,
     Member<&TStaffPage::BMPButton34>, Click<&TStaffPage::BMPButton34Click>},
    {ckLabel, "Lbl_team_wage", "Panel_employees", 8, 272, 150, 18, "Monthly team wage : $",
     kStaffText},
    {ckLabel, "Lbl_new_features", "Panel_employees", 8, 296, 150, 18,
     "Create new features :", kStaffText},
    {ckLabel, "Lbl_team_spirit", "Panel_employees", 8, 320, 150, 18, "Team Spirit :", kStaffText},
    {ckswStringGrid, "swStringGrid1", "Panel_employees", 8, 346, 420, 140, "", kStaffGrid,
     Member<&TStaffPage::swStringGrid1>, Click<&TStaffPage::swStringGrid1Click>,
     On<&TswStringGrid::OnHeadClick, &TStaffPage::swStringGrid1HeadClick>},
    {ckRichEdit, "RichEdit3", "Panel_employees", 436, 188, 244, 240, "", kStaffSheet,
     Member<&TStaffPage::RichEdit3>},
    {ckBMPButton, "BMPButton24", "Panel_employees", 8, 494, 78, 25, "Move", kPlainStyle,
     Member<&TStaffPage::BMPButton24>, Click<&TStaffPage::BMPButton24Click>},
    {ckBMPButton, "BMPButton22", "Panel_employees", 92, 494, 78, 25, "Fire", kPlainStyle,
     Member<&TStaffPage::BMPButton22>, Click<&TStaffPage::BMPButton22Click>},
    {ckBMPButton, "BMPButton39", "Panel_employees", 176, 494, 78, 25, "Study speed", kPlainStyle,
     Member<&TStaffPage::BMPButton39>, Click<&TStaffPage::BMPButton39Click>},
    {ckBMPButtonbig, "BMPButtonbig3", "Panel_employees", 436, 436, 78, 50, "Hire\\employee",
     kPlainStyle, Member<&TStaffPage::BMPButtonbig3>},
    {ckBMPButtonbig, "BMPButtonbig5", "Panel_employees", 520, 436, 78, 50,
     "Publishing \\ Employees", kPlainStyle, Member<&TStaffPage::BMPButtonbig5>},
    // Renaming the team.
    {ckEZTexturePanel,
     "Panel_team_name",
     "Panel_employees",
     8,
     288,
     340,
     100,
     "",
     {.color = StaffPageColour, .hidden = true},
     Member<&TStaffPage::Panel_team_name>},
    {ckLabel, "Label35", "Panel_team_name", 8, 8, 320, 18, "", kPanelText,
     Member<&TStaffPage::Label35>},
    {ckEdit, "Edit1", "Panel_team_name", 8, 32, 240, 22, "", fsArial10, Member<&TStaffPage::Edit1>},
    {ckBMPButton, "BMPButton28", "Panel_team_name", 8, 66, 78, 25, "OK", kPlainStyle,
     Member<&TStaffPage::BMPButton28>, Click<&TStaffPage::BMPButton28Click>},
    {ckBMPButton, "BMPButton29", "Panel_team_name", 94, 66, 78, 25, "Cancel", kCancelStyle,
     Member<&TStaffPage::BMPButton29>, Click<&TStaffPage::BMPButton29Click>},
    // Moving a member.
    {ckEZTexturePanel, "EZTexturePanel10", "Panel_employees", 436, 304, 244, 124, "", kHiddenStyle,
     Member<&TStaffPage::EZTexturePanel10>},
    {ckLabel, "Label56", "EZTexturePanel10", 8, 8, 228, 18, "", kPanelText,
     Member<&TStaffPage::Label56>},
    {ckLabel, "Label58", "EZTexturePanel10", 8, 28, 228, 18, "", kPanelText,
     Member<&TStaffPage::Label58>},
    {ckComboBox, "Combobox_team", "EZTexturePanel10", 8, 52, 228, 22, "", fsArial8,
     Member<&TStaffPage::Combobox_team>,
     On<&TComboBox::OnChange, &TStaffPage::Combobox_teamChange>},
    {ckBMPButton, "BMPButton30", "EZTexturePanel10", 8, 90, 78, 25, "OK", kPlainStyle,
     Member<&TStaffPage::BMPButton30>, Click<&TStaffPage::BMPButton30Click>},
    {ckBMPButton, "BMPButton31", "EZTexturePanel10", 94, 90, 78, 25, "Cancel", kCancelStyle,
     Member<&TStaffPage::BMPButton31>, Click<&TStaffPage::BMPButton31Click>},
    // Changing the leader.
    {ckEZTexturePanel, "EZTexturePanel11", "Panel_employees", 8, 288, 340, 110, "", kHiddenStyle,
     Member<&TStaffPage::EZTexturePanel11>},
    {ckLabel, "Label63", "EZTexturePanel11", 8, 8, 320, 18, "", kPanelText,
     Member<&TStaffPage::Label63>},
    {ckComboBox, "ComboBox_emp", "EZTexturePanel11", 8, 34, 320, 22, "", fsArial8,
     Member<&TStaffPage::ComboBox_emp>, On<&TComboBox::OnChange, &TStaffPage::ComboBox_empChange>},
    {ckBMPButton, "BMPButton25", "EZTexturePanel11", 8, 74, 78, 25, "OK", kPlainStyle,
     Member<&TStaffPage::BMPButton25>, Click<&TStaffPage::BMPButton25Click>},
    {ckBMPButton, "BMPButton35", "EZTexturePanel11", 94, 74, 78, 25, "Cancel", kCancelStyle,
     Member<&TStaffPage::BMPButton35>, Click<&TStaffPage::BMPButton35Click>},
    // The study time.
    {ckEZTexturePanel,
     "Panel_study",
     "Panel_employees",
     8,
     312,
     340,
     90,
     "",
     {.color = StaffPageColour, .hidden = true},
     Member<&TStaffPage::Panel_study>},
    {ckTrackBar, "TrackBar1", "Panel_study", 8, 8, 260, 30, "", kPlainStyle,
     Member<&TStaffPage::TrackBar1>, On<&TTrackBar::OnChange, &TStaffPage::TrackBar1Change>},
    {ckLabel, "Label69", "Panel_study", 276, 14, 56, 18, "0%", kPanelText,
     Member<&TStaffPage::Label69>},
    {ckBMPButton, "BMPButton36", "Panel_study", 8, 56, 78, 25, "OK", kPlainStyle,
     Member<&TStaffPage::BMPButton36>, Click<&TStaffPage::BMPButton36Click>},
    {ckBMPButton, "BMPButton37", "Panel_study", 94, 56, 78, 25, "Cancel", kCancelStyle,
     Member<&TStaffPage::BMPButton37>, Click<&TStaffPage::BMPButton37Click>},
    // Faster study.
    {ckEZTexturePanel, "ez_panel_study", "Panel_employees", 436, 304, 244, 124, "", kHiddenStyle,
     Member<&TStaffPage::ez_panel_study>},
    {ckComboBox, "ComboBox5", "ez_panel_study", 8, 8, 228, 22, "", fsArial8,
     Member<&TStaffPage::ComboBox5>, On<&TComboBox::OnChange, &TStaffPage::ComboBox5Change>},
    {ckLabel, "Label68", "ez_panel_study", 8, 44, 228, 18, "", kPanelText,
     Member<&TStaffPage::Label68>},
    {ckBMPButton, "BMPButton40", "ez_panel_study", 8, 90, 78, 25, "OK", kPlainStyle,
     Member<&TStaffPage::BMPButton40>, Click<&TStaffPage::BMPButton40Click>},
    {ckBMPButton, "BMPButton41", "ez_panel_study", 94, 90, 78, 25, "Cancel", kCancelStyle,
     Member<&TStaffPage::BMPButton41>, Click<&TStaffPage::BMPButton41Click>},
    {ckPopupMenu, "popup_employee", "", 0, 0, 0, 0, "", kPlainStyle,
     Member<&TStaffPage::popup_employee>},
    {ckMenuItem, "Intensi1", "popup_employee", 0, 0, 0, 0, "Intensify Study (speed up)", {}},
    {ckMenuItem, "N_employee1", "popup_employee", 0, 0, 0, 0, "-", {}},
    {ckMenuItem, "Move1", "popup_employee", 0, 0, 0, 0, "Move employee to another team", {}},
    {ckMenuItem, "Fire1", "popup_employee", 0, 0, 0, 0, "Fire employee", {}},
    // The fonts of the employee sheet.
    {ckLabel,
     "LBL_normal_bold",
     "Panel_employees",
     0,
     0,
     10,
     10,
     "",
     {"Arial", 9, fsBold, clBlack, clDefault, true}},
    {ckLabel,
     "lbl_blue",
     "Panel_employees",
     0,
     0,
     10,
     10,
     "",
     {"Courier New", 9, fsNone, 0x00800000, clDefault, true}},
    {ckLabel,
     "LBL_small",
     "Panel_employees",
     0,
     0,
     10,
     10,
     "",
     {"Arial", 8, fsNone, clBlack, clDefault, true}},
    {ckLabel,
     "LBL_green",
     "Panel_employees",
     0,
     0,
     10,
     10,
     "",
     {"Arial", 9, fsBold, 0x00008000, clDefault, true}},
    {ckLabel,
     "LBL_header",
     "Panel_employees",
     0,
     0,
     10,
     10,
     "",
     {"Arial", 10, fsBold | fsUnderline, 0x00000080, clDefault, true}},
    {ckLabel,
     "lbl_normal",
     "Panel_employees",
     0,
     0,
     10,
     10,
     "",
     {"Courier New", 9, fsNone, clBlack, clDefault, true}},
};

// Least widths; FitColumnWidths widens a column whose heading or cells need more. The number of
// entries is also the number of columns it visits, so a new grid column needs an entry here.
const int kTeamColumnWidths[] = {30, 96, 40, 40, 40, 40, 40, 30, 40, 40, 40};
const int kMemberColumnWidths[] = {110, 30, 30, 30, 30, 30, 30, 30, 30};

// The marks: a gold star for new features, a green dot for spirit.
QImage MarkIcon(bool star)
{
    // A new QImage holds undefined pixels, so it is cleared to transparent before the mark is
    // drawn.
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(40, 30, 10));
    if (star) {
        // Outer tips and inner corners take turns, starting at the top tip (8, 1) and going
        // clockwise.
        const QPointF points[] = {{8, 1},  {10, 6}, {15, 6}, {11, 9}, {13, 15},
                                  {8, 11}, {3, 15}, {5, 9},  {1, 6},  {6, 6}};
        painter.setBrush(QColor(255, 200, 40));
        painter.drawPolygon(points, 10);
    } else {
        painter.setBrush(QColor(60, 220, 90));
        painter.drawEllipse(2, 2, 12, 12);
    }
    return icon;
}

// The marks beside the team's figures: Image58..Image67 and Image78..Image87.
void BindStaffMarkers(std::vector<TImage*>& markers, const QObject& form)
{
    // The order matters: entries 0 to 9 are Image58 to Image67 for features, and entries 10 to 19
    // are Image78 to Image87 for spirit. The constructor and StringGrid1Click tell the two groups
    // apart by index alone. Bind fills the new entry at once, before another emplace_back can move
    // the vector's storage.
    for (const int first : {58, 78})
        for (int mark = 0; mark < 10; ++mark)
            Bind(markers.emplace_back(), form, ("Image" + std::to_string(first + mark)).c_str());
}

void NoticeStaffRefusal(TGameRun& run, const TCommandResult& result)
{
    // A refusal without a caption stays silent, and so does success.
    if (!result.Ok && !result.Caption.empty())
        ShowNotice(run, result.Caption, result.Text, StaffNoticeMs);
}

} // namespace

std::span<const TControlSpec> TStaffPage::Layout()
{
    return kStaffLayout;
}

TStaffPage::TStaffPage(TWorld& world, TDesktopShell& shell) : shell_(shell), world_(world)
{
    // These two controls belong to the desktop, so they are bound by name and are not part of the
    // page's own layout.
    static constexpr TControlSpec kDesktopRows[] = {
        DesktopControl("Panel_employees", Member<&TStaffPage::Panel_employees>),
        DesktopControl("Label305", Member<&TStaffPage::Label305>),
    };
    // Binding comes first, because everything below works through the bound pointers.
    BindRows(*this, shell.Form(), Layout());
    BindRows(*this, shell.Form(), kDesktopRows);
    BindStaffMarkers(StaffMarkers, shell.Form());
    styles_ = FindSheetStyleLabels(shell.Form());

    Panel_employees->SetColor(StaffPageColour);
    Label305->SetFontColor(clWhite);
    for (size_t mark = 0; mark < StaffMarkers.size(); ++mark) {
        StaffMarkers[mark]->SetPicture(MarkIcon(mark < 10));
        StaffMarkers[mark]->SetTransparent(true);
    }
    StringGrid1->SetDefaultRowHeight(18);
    swStringGrid1->SetDefaultRowHeight(18);
    swStringGrid1->PopupMenu = popup_employee;
    RichEdit3->setReadOnly(true);
    TrackBar1->SetMin(0);
    TrackBar1->SetMax(100);
    TrackBar1->SetFrequency(5);
    TrackBar1->setSingleStep(5);
    TrackBar1->setPageStep(5);
    // The position of an offer in the list is what StudySpeedPrice, StudySpeedGain and
    // SpeedUpStudy receive, so the items must keep the order of StudyOffers.
    for (const char* offer : StudyOffers)
        ComboBox5->Items().Add(offer);
    Edit1->SetMaxLength(20);
    FillTeamsGrid();
    FillEmployeesGrid();
    ConnectHandlers();
}

// Connects what the layout table leaves open. The lambdas hold a pointer to this page, so it has
// to live as long as the controls can raise events.
void TStaffPage::ConnectHandlers()
{
    // A press of any mouse button over the members does the work of a click, so the right button
    // that calls up the menu also updates the page.
    swStringGrid1->OnMouseDown = [this](TMouseButton, TShiftState, int, int) {
        swStringGrid1Click();
    };
    const auto item = [this](const char* name) {
        TMenuItem* found = nullptr;
        Bind(found, shell_.Form(), name);
        return found;
    };
    // The entries call the buttons' handlers directly, so they share the same checks and panels.
    // They do not look at whether the button is enabled; the result of the command decides.
    item("Intensi1")->OnClick = [this] { BMPButton39Click(); };
    item("Move1")->OnClick = [this] { BMPButton24Click(); };
    item("Fire1")->OnClick = [this] { BMPButton22Click(); };
    BMPButtonbig3->OnClick = [this] { shell_.OpenPage(TDesktopPage::Hiring); };
    BMPButtonbig5->OnClick = [this] { shell_.OpenPage(TDesktopPage::Publisher); };
}

// The team comes from the Tag and not from the grid's current row, so it stays the same until
// StringGrid1Click accepts another one. The teams grid is never sorted here, which is why its row
// number can serve as the team number. A Tag outside 1 to TeamCount gives 0, meaning no team.
int32_t TStaffPage::SelectedTeam() const
{
    const int row = ControlTag(*StringGrid1);
    return row >= 1 && row <= TeamCount ? row : 0;
}

// The member grid is sorted, so a row number says nothing about who stands in it; the ID cell
// does. 0 means that no member is selected.
int32_t TStaffPage::SelectedMember() const
{
    return SelectedId(*swStringGrid1, StaffListIdColumn);
}

void TStaffPage::Open()
{
    shell_.HideBigPanelPages();
    Panel_employees->move(8, 18);
    Panel_employees->show();
    Panel_employees->raise();
    // The shared sort column may still be the one chosen on another page. It goes back to column
    // 0, compared as text, before the fill below sorts by it; the direction is left as it was.
    swStringGrid1->SortType = stString;
    world_.Run.StaffSortColumn = 0;
    FillTeamsGrid();
    FillEmployeesGrid();
    // Makes the current row the selected team and refills the members for it. Only then can the
    // next call find the right member for the sheet.
    StringGrid1Click();
    swStringGrid1Click();
}

void TStaffPage::RefillGrids()
{
    FillEmployeesGrid();
    FillTeamsGrid();
}

void TStaffPage::FillTeamsGrid()
{
    // The row is read before the fill and set again after it, so refilling keeps the player's
    // place. A value below 1 would be the header or nothing, and becomes the first team.
    const int row = StringGrid1->Row();
    FillGrid(*StringGrid1, TeamsGridRows(world_));
    FitColumnWidths(*StringGrid1, kTeamColumnWidths);
    StringGrid1->SetRow(row >= 1 ? row : 1);
}

void TStaffPage::FillEmployeesGrid()
{
    SetControlTag(*RichEdit3, 0);
    FillGrid(*swStringGrid1, MembersGridRows(world_, SelectedTeam()));
    FitColumnWidths(*swStringGrid1, kMemberColumnWidths);
    // FillGrid has already shown the grid again, so it is hidden once more while the rows change
    // places.
    swStringGrid1->hide();
    SortByStaffColumn(*swStringGrid1, world_.Run);
    swStringGrid1->show();
}

void TStaffPage::StringGrid1Click()
{
    const TWorld& world = world_;
    const int row = StringGrid1->Row();
    // A header row or an empty selection leaves the Tag alone, so the last valid team stays
    // selected.
    if (row >= 1 && row <= TeamCount)
        SetControlTag(*StringGrid1, row);
    const TStaffTeamView view = StaffTeamView(world, SelectedTeam());
    Label305->SetCaption(view.Label305);
    for (size_t mark = 0; mark < StaffMarkers.size(); ++mark) {
        // Each group counts from 0 again: mark 13 is index 3 of the spirit dots and shows when
        // SpiritMarks is 4 or more. With FeatureMarks at 3, only Image58 to Image60 show.
        const int32_t index = static_cast<int32_t>(mark % 10);
        const int32_t shown = mark < 10 ? view.FeatureMarks : view.SpiritMarks;
        StaffMarkers[mark]->setVisible(index < shown);
    }
    BMPButton33->setEnabled(view.BMPButton33Enabled);
    Label42->SetCaption(view.Label42);
    Label51->SetCaption(view.Label51);
    Label60->SetCaption(view.Label60);
    BMPButton22->setEnabled(view.MemberButtonsEnabled);
    BMPButton24->setEnabled(view.MemberButtonsEnabled);
    // Comes after the Tag is set, because the member rows are taken from SelectedTeam.
    FillEmployeesGrid();
}

void TStaffPage::swStringGrid1Click()
{
    // Changing the leader needs a second member to choose, so a team of one keeps the button
    // disabled.
    BMPButton33->setEnabled(TeamSize(world_, SelectedTeam()) > 1);
    ShowSelectedMember();
    // Both panels were opened for one particular member, so choosing in the list closes them
    // without any change.
    EZTexturePanel10->hide();
    ez_panel_study->hide();
}

// Writes the sheet of the member in the current row. With nobody selected the box is not touched.
void TStaffPage::ShowSelectedMember()
{
    const int32_t member = SelectedMember();
    if (member != 0)
        WriteSheet(*RichEdit3, EmployeeSheet(world_, member), styles_);
}

void TStaffPage::swStringGrid1HeadClick(int col)
{
    SortByHeadClick(*swStringGrid1, col, world_.Run);
    // Sorting can bring another member into the current row, so the sheet is written again for
    // whoever stands there now.
    ShowSelectedMember();
}

void TStaffPage::BMPButton27Click()
{
    const int32_t team = SelectedTeam();
    if (team == 0)
        return;
    // While the name box is open the teams grid is locked, so the team that OK renames is still
    // the one whose name was put into the box. Both OK and Cancel have to unlock it.
    StringGrid1->setEnabled(false);
    const std::string name = world_.GameState.Teams[team].Name.Str();
    Label35->SetCaption(name);
    Edit1->SetText(name);
    Panel_team_name->move(8, 288);
    Panel_team_name->show();
    Panel_team_name->raise();
}

void TStaffPage::BMPButton28Click()
{
    const int32_t team = SelectedTeam();
    RenameTeam(world_, team, Edit1->Text());
    // Reads the name back from the world, so the label shows what is stored there and not simply
    // what was typed.
    if (team != 0)
        Label42->SetCaption("Team : " + world_.GameState.Teams[team].Name.Str());
    Panel_team_name->hide();
    StringGrid1->setEnabled(true);
    FillTeamsGrid();
}

void TStaffPage::BMPButton29Click()
{
    Panel_team_name->hide();
    StringGrid1->setEnabled(true);
}

void TStaffPage::BMPButton24Click()
{
    const int32_t team = SelectedTeam();
    const int32_t member = SelectedMember();
    // The check runs before the panel opens, so a move that is not allowed is refused at once and
    // nothing is remembered for it.
    if (const TCommandResult check = CheckMoveTeamMember(world_, team, member); !check.Ok) {
        NoticeStaffRefusal(world_.Run, check);
        return;
    }
    // The member and the team are noted now, the team in the combo box's Tag. OK works with these
    // two and does not look at the grids again.
    moveEmployee_ = member;
    SetControlTag(*Combobox_team, team);
    Combobox_team->Items().Clear();
    for (const std::string& choice : MoveTeamChoices(world_))
        Combobox_team->Items().Add(choice);
    Combobox_team->SetItemIndex(0);
    EZTexturePanel10->move(436, 304);
    Label56->SetCaption("Move " + world_.Employees[member].Name.Str());
    Label58->SetCaption("From : " + world_.GameState.Teams[team].Name.Str());
    // Entry 0 is preselected and is no valid target, so OK waits for Combobox_teamChange to enable
    // it.
    BMPButton30->setEnabled(false);
    EZTexturePanel10->show();
    EZTexturePanel10->raise();
    RecomputeTeamStats(world_);
}

void TStaffPage::Combobox_teamChange()
{
    const int chosen = Combobox_team->ItemIndex();
    // An entry's index is its team number. For a member of team 3, entries 0 and 3 keep OK
    // disabled, while entry 2 enables it.
    BMPButton30->setEnabled(chosen > 0 && chosen != ControlTag(*Combobox_team));
}

void TStaffPage::BMPButton30Click()
{
    NoticeStaffRefusal(world_.Run, MoveTeamMember(world_, moveEmployee_, ControlTag(*Combobox_team),
                                                  Combobox_team->ItemIndex()));
    EZTexturePanel10->hide();
    // Redraws the team after a refusal as well as after a move; the panel is closed in both cases.
    StringGrid1Click();
}

void TStaffPage::BMPButton31Click()
{
    EZTexturePanel10->hide();
}

void TStaffPage::BMPButton22Click()
{
    // Answering no leaves before anything has changed.
    if (!ShowBox("Are you sure", "Are you sure you want to fire this employee", true, true))
        return;
    NoticeStaffRefusal(world_.Run, FireEmployee(world_, SelectedMember()));
    // The team figures are worked out again before the redraw, which reads them without the
    // dismissed member.
    RecomputeTeamStats(world_);
    StringGrid1Click();
}

void TStaffPage::BMPButton33Click()
{
    const int32_t team = SelectedTeam();
    // A selected member is only a condition for opening the panel. The new leader is taken from
    // the panel's own list.
    if (team == 0 || SelectedMember() == 0) {
        ShowNotice(world_.Run, "No employee Selected",
                   "You need to select an employee from the employee list", StaffNoticeMs);
        return;
    }
    SetControlTag(*ComboBox_emp, team);
    ComboBox_emp->Items().Clear();
    for (const std::string& choice : LeaderChoices(world_, team))
        ComboBox_emp->Items().Add(choice);
    EZTexturePanel11->move(8, 288);
    Label63->SetCaption(LeaderChoiceCaption(world_, team));
    ComboBox_emp->SetItemIndex(0);
    BMPButton25->setEnabled(false);
    EZTexturePanel11->show();
    EZTexturePanel11->raise();
}

void TStaffPage::ComboBox_empChange()
{
    // Entries 0 and 1 cannot be confirmed; index 2 is the first that enables OK.
    BMPButton25->setEnabled(ComboBox_emp->ItemIndex() > 1);
}

void TStaffPage::BMPButton25Click()
{
    // The command gets the team noted in the Tag and the bare list index, so it has to count the
    // entries in the same order as LeaderChoices does.
    NoticeStaffRefusal(
        world_.Run, ChangeTeamLeader(world_, ControlTag(*ComboBox_emp), ComboBox_emp->ItemIndex()));
    EZTexturePanel11->hide();
    StringGrid1Click();
}

void TStaffPage::BMPButton35Click()
{
    EZTexturePanel11->hide();
}

void TStaffPage::BMPButton34Click()
{
    const int32_t team = SelectedTeam();
    if (team == 0)
        return;
    Panel_study->move(8, 312);
    TrackBar1->SetPosition(world_.GameState.Teams[team].StudyTime);
    // Called by hand, because a bar that already stands at this position reports no change, and
    // the percentage beside it still has to be right.
    TrackBar1Change();
    Panel_study->show();
    Panel_study->raise();
}

void TStaffPage::TrackBar1Change()
{
    Label69->SetCaption(std::to_string(TrackBar1->Position()) + "%");
}

void TStaffPage::BMPButton36Click()
{
    const int32_t team = SelectedTeam();
    NoticeStaffRefusal(world_.Run, SetTeamStudyTime(world_, team, TrackBar1->Position()));
    // Holds only until StringGrid1Click below writes the label from the team's view. After a
    // refusal the label therefore returns to the value that is really stored.
    Label60->SetCaption("Study time : " + std::to_string(TrackBar1->Position()) + "%");
    Panel_study->hide();
    StringGrid1Click();
}

void TStaffPage::BMPButton37Click()
{
    Panel_study->hide();
}

void TStaffPage::BMPButton39Click()
{
    const int32_t member = SelectedMember();
    if (const TCommandResult check = CheckStudySpeedUp(world_, member); !check.Ok) {
        NoticeStaffRefusal(world_.Run, check);
        return;
    }
    // Has to be set before ShowStudyPrice, which prices the offer for this member. The list goes
    // to its first offer before that call for the same reason.
    studyEmployee_ = member;
    ez_panel_study->move(436, 304);
    ComboBox5->SetItemIndex(0);
    ShowStudyPrice();
    ez_panel_study->show();
    // This panel lies in the same place as the move panel, which may still be open, so it is
    // brought to the front.
    ez_panel_study->raise();
}

// Prices the chosen offer for the member noted when the panel opened, not for the current row of
// the grid.
void TStaffPage::ShowStudyPrice()
{
    const int64_t price = StudySpeedPrice(world_, studyEmployee_, ComboBox5->ItemIndex());
    Label68->SetCaption("Pay : $" + std::to_string(price));
}

void TStaffPage::ComboBox5Change()
{
    ShowStudyPrice();
}

void TStaffPage::BMPButton40Click()
{
    const int offer = ComboBox5->ItemIndex();
    // The gain is worked out with the game's own random generator before the player is asked.
    // Moving this behind the answer would change when the generator is used, and with it how a
    // game goes on after a no.
    const int32_t gain = StudySpeedGain(world_.Random, offer);
    // Uses the same function as the label on the panel, so the question names the same amount. The
    // price serves the question only; SpeedUpStudy receives the offer and the gain.
    const int64_t price = StudySpeedPrice(world_, studyEmployee_, offer);
    if (MessageBox("Speed up study",
                   "Do you want to pay : " + std::to_string(price) + " to speed up study", true))
        NoticeStaffRefusal(world_.Run, SpeedUpStudy(world_, studyEmployee_, offer, gain));
    // The panel closes whether the player pays, declines or is refused.
    ez_panel_study->hide();
    StringGrid1Click();
}

void TStaffPage::BMPButton41Click()
{
    ez_panel_study->hide();
}
