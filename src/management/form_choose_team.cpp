/*
 * Runs the dialog in which the player picks a team for a task. ChooseTeam packs the task into a
 * call, Prepare turns that call into a view and fills the controls from it, and the modal loop
 * then runs until a button or key ends it. The team on show and the final choice live in the
 * world's TeamDialogs, not in the form, so the handlers write there and ChooseTeam reads the
 * answer from there. While Prepare fills the controls, a flag keeps their change handlers from
 * acting on half-set data.
 */
#include "management/form_choose_team.h"

#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/drawn_icons.h"
#include "controls/widgets/dx_container.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "model/world.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/services.h"
#include "platform/string_grid.h"

// ChooseTeam uses this pointer without a test, so the form must be created before the first call.
TForm_choose_team* Form_choose_team = nullptr;

namespace {

// The full width fits the right-hand panels: they start at 484, are 195 wide and leave a margin of
// 8, which makes 687. Prepare replaces this width with the one its view asks for.
constexpr int WideFormWidth = 687;
constexpr int ChooseTeamFormHeight = 440;
constexpr int RowHeight = 17;
constexpr int NameColumnWidth = 89;
constexpr int FigureColumnWidth = 52;
constexpr int NumberColumnWidth = 2;
// The limit holds for each spin edit on its own, so a task can be given up to 30 freelancers in
// all.
constexpr int MaxFreelancers = 10;
constexpr int AlphaValue = 245;

constexpr TColor TaskTypeBlue = 0x00C00000;
constexpr TControlStyle kChooseTeamHeading{"Arial", 10, fsBold, clWindowText};
constexpr TControlStyle kChooseTeamText{"Arial", 8};
constexpr TControlStyle kSmall{"Arial", 7};
constexpr TControlStyle kChooseTeamBold{"Arial", 8, fsBold};
constexpr TControlStyle kTaskType{"Arial", 9, fsBold, TaskTypeBlue};
constexpr TControlStyle kTimeInfo{
    .hint = "The time the selected team needs for the task. For games and software it is set by "
            "whichever of coding, graphics and design finishes last; freelancers save time on "
            "these subtasks."};
constexpr TControlStyle kExpensesInfo{
    .hint = "The selected team's wages plus the chosen extras. Hardware tasks add costs for "
            "parts."};

// The lower container repeats one block of controls every 64 pixels, in the order programming,
// design, graphics. The spin edits are numbered in that order, but the week figures beside them
// are Label7, Label10 and Label11. Places inside a panel count from the panel's own corner.
constexpr TControlSpec kChooseTeamLayout[] = {
    // kind        name           parent          left top  w    h   caption  style
    {ckKxScreenHeading, "Label1", "", 8, 8, 466, 18, "", kChooseTeamHeading,
     Member<&TForm_choose_team::Label1>},
    {ckStringGrid, "StringGrid1", "", 8, 32, 466, 360, "", kChooseTeamText,
     Member<&TForm_choose_team::StringGrid1>, Click<&TForm_choose_team::StringGrid1Click>},
    {ckLabel, "Label3", "", 8, 398, 380, 16,
     "* means that these values are not used for the current task type", kChooseTeamText},
    {ckPanel, "Panel1", "", 484, 32, 195, 146, "", kChooseTeamText,
     Member<&TForm_choose_team::Panel1>},
    {ckLabel, "Label20", "Panel1", 8, 6, 120, 16, "Task type :", kChooseTeamBold},
    {ckLabel, "Label21", "Panel1", 4, 24, 183, 32, "", kTaskType,
     Member<&TForm_choose_team::Label21>},
    {ckImage, "Image1", "Panel1", 6, 62, 16, 16, "", kTimeInfo, Member<&TForm_choose_team::Image1>},
    {ckLabel, "Label2", "Panel1", 26, 62, 90, 16, "Estimated time :", kChooseTeamBold},
    {ckLabel, "Label4", "Panel1", 116, 62, 26, 16, "", kChooseTeamBold,
     Member<&TForm_choose_team::Label4>},
    {ckLabel, "Label5", "Panel1", 144, 62, 44, 16, "Week(s)", kChooseTeamText},
    {ckLabel, "Label23", "Panel1", 8, 82, 50, 14, "(Team uses", kSmall},
    {ckLabel, "Label24", "Panel1", 58, 82, 14, 14, "", kSmall, Member<&TForm_choose_team::Label24>},
    {ckLabel, "Label25", "Panel1", 72, 82, 120, 14, "% of the time for study)", kSmall},
    {ckImage, "Image2", "Panel1", 6, 104, 16, 16, "", kExpensesInfo,
     Member<&TForm_choose_team::Image2>},
    {ckLabel, "Label17", "Panel1", 26, 104, 150, 16, "Estimated Expenses :", kChooseTeamBold},
    {ckLabel, "Label18", "Panel1", 26, 122, 10, 16, "$", kChooseTeamBold},
    {ckLabel, "Label19", "Panel1", 38, 122, 140, 16, "", kChooseTeamBold,
     Member<&TForm_choose_team::Label19>},
    {ckdxContainer, "dxContainer1", "", 484, 186, 195, 196, "", kChooseTeamText,
     Member<&TForm_choose_team::dxContainer1>},
    {ckLabel, "Label6", "dxContainer1", 8, 6, 90, 16, "Programming :", kChooseTeamBold},
    {ckLabel, "Label7", "dxContainer1", 98, 6, 40, 16, "", kChooseTeamBold,
     Member<&TForm_choose_team::Label7>},
    {ckLabel, "Label12", "dxContainer1", 142, 6, 44, 16, "Week(s)", kChooseTeamText},
    {ckLabel, "Label13", "dxContainer1", 8, 30, 100, 16, "Add Freelancers :", kChooseTeamText},
    {ckKxSpinEdit, "KxSpinEdit1", "dxContainer1", 110, 27, 60, 22, "", kChooseTeamText,
     Member<&TForm_choose_team::KxSpinEdit1>},
    {ckLabel, "Label8", "dxContainer1", 8, 70, 90, 16, "Design :", kChooseTeamBold},
    {ckLabel, "Label10", "dxContainer1", 98, 70, 40, 16, "", kChooseTeamBold,
     Member<&TForm_choose_team::Label10>},
    {ckLabel, "Label14", "dxContainer1", 142, 70, 44, 16, "Week(s)", kChooseTeamText},
    {ckLabel, "Label15", "dxContainer1", 8, 94, 100, 16, "Add Freelancers :", kChooseTeamText},
    {ckKxSpinEdit, "KxSpinEdit2", "dxContainer1", 110, 91, 60, 22, "", kChooseTeamText,
     Member<&TForm_choose_team::KxSpinEdit2>},
    {ckLabel, "Label9", "dxContainer1", 8, 134, 90, 16, "Graphics :", kChooseTeamBold},
    {ckLabel, "Label11", "dxContainer1", 98, 134, 40, 16, "", kChooseTeamBold,
     Member<&TForm_choose_team::Label11>},
    {ckLabel, "Label16", "dxContainer1", 142, 134, 44, 16, "Week(s)", kChooseTeamText},
    {ckLabel, "Label26", "dxContainer1", 8, 158, 100, 16, "Add Freelancers :", kChooseTeamText},
    {ckKxSpinEdit, "KxSpinEdit3", "dxContainer1", 110, 155, 60, 22, "", kChooseTeamText,
     Member<&TForm_choose_team::KxSpinEdit3>},
    {ckBMPButton, "BMPButton1", "", 512, 404, 78, 25, "OK", kPlainStyle,
     Member<&TForm_choose_team::BMPButton1>, Click<&TForm_choose_team::BMPButton1Click>},
    {ckBMPButton, "BMPButton2", "", 592, 404, 78, 25, "Cancel", kCancelStyle,
     Member<&TForm_choose_team::BMPButton2>, Click<&TForm_choose_team::BMPButton2Click>},
};

} // namespace

TForm_choose_team::TForm_choose_team(TWorld& world) : TForm("Form_choose_team", ""), world_(world)
{
    SetBorderStyle(TBorderStyle::bsNone);
    SetAlphaBlend(true);
    SetAlphaBlendValue(AlphaValue);
    SetPosition(TPosition::poMainFormCenter);
    resize(WideFormWidth, ChooseTeamFormHeight);
    BuildControls(*this, kChooseTeamLayout);

    Label21->SetWordWrap(true);
    Label21->setAlignment(Qt::AlignCenter);
    // Aligned right, the figures end next to the "Week(s)" labels: Label4 ends at 116 + 26 = 142
    // and its unit starts at 144.
    for (TLabel* figure : {Label4, Label7, Label10, Label11})
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label24->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (TImage* info : {Image1, Image2})
        info->SetPicture(InfoIcon(info->width()));
    StringGrid1->SetDefaultRowHeight(RowHeight);
    // The headings must fit the narrow figure columns.
    StringGrid1->horizontalHeader()->setFont(QFont("Arial", 7));
    for (TKxSpinEdit* spin : {KxSpinEdit1, KxSpinEdit2, KxSpinEdit3}) {
        spin->SetMinValue(0);
        spin->SetMaxValue(MaxFreelancers);
        spin->SetValue(0);
    }
    // Wired after the first values are set, which would run the handlers.
    KxSpinEdit1->OnChange = [this] { KxSpinEdit1Change(); };
    KxSpinEdit2->OnChange = [this] { KxSpinEdit2Change(); };
    KxSpinEdit3->OnChange = [this] { KxSpinEdit3Change(); };

    // Rows chosen with the keys show their estimate as clicked rows do.
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { StringGrid1Click(); });
}

std::span<const TControlSpec> TForm_choose_team::Layout() const
{
    return kChooseTeamLayout;
}

// Fills the dialog in a fixed order: the state for the new call, the view made from the world and
// the call, the controls, and last the row and team to open with. The form is reused between
// calls, so whatever an earlier call could have changed, such as the freelancers, the width or the
// hidden panels, is set again here.
bool TForm_choose_team::Prepare(const TTeamChoiceCall& call)
{
    // Resetting the spin edits and refilling the grid can run their handlers, which would show an
    // estimate or change the team on show too early. Both handlers return at once while this flag
    // is set.
    filling_ = true;
    BeginTeamChoice(world_.Program.TeamDialogs, call);
    for (TKxSpinEdit* spin : {KxSpinEdit1, KxSpinEdit2, KxSpinEdit3})
        spin->SetValue(0);
    view_ = TeamChoiceView(world_, call);
    resize(view_.FormWidth, ChooseTeamFormHeight);
    Label1->SetCaption(view_.Label1);
    BMPButton1->move(view_.BMPButton1Left, BMPButton1->y());
    BMPButton2->setVisible(view_.BMPButton2Visible);
    Panel1->setVisible(view_.Panel1Visible);
    dxContainer1->setVisible(view_.dxContainer1Visible);
    Label21->SetCaption(view_.Label21);
    // Read before FillGrid, because changing the grid's rows can move the current row.
    // OpenTeamChoice gets it together with the preselected team to find the row to open with.
    const int32_t previousRow = StringGrid1->Row();
    FillGrid();
    const TTeamChoiceOpening opening = OpenTeamChoice(view_, call.PreselectedTeam, previousRow);
    if (opening.Row > 0)
        StringGrid1->SetRow(opening.Row);
    // Stored by hand, because the row change made by SetRow reaches StringGrid1Click while the
    // flag still makes it return.
    world_.Program.TeamDialogs.ShownTeam = opening.ShownTeam;
    // The flag must be cleared before the estimate is asked for, or UpdateTeamEstimate would
    // return and leave the last call's figures on the labels.
    filling_ = false;
    UpdateTeamEstimate();
    // Row 0 holds the headings, so one row means no team: headings and a single team give 2 rows
    // and true.
    return view_.StringGrid1.size() > 1;
}

void TForm_choose_team::FillGrid()
{
    // The grid takes its row count from the view, headings included. Every row of the view must
    // have TeamGridColumns cells, as the loops read that many without a check.
    StringGrid1->SetColCount(TeamGridColumns);
    StringGrid1->SetRowCount(static_cast<int>(view_.StringGrid1.size()));
    for (size_t row = 0; row < view_.StringGrid1.size(); ++row)
        for (int col = 0; col < TeamGridColumns; ++col)
            StringGrid1->SetCells(col, static_cast<int>(row), view_.StringGrid1[row][col]);
    StringGrid1->SetColWidths(0, NameColumnWidth);
    // Column 0 is the name and the last one handled is the team number, so only the columns
    // between them get the figure width.
    for (int col = 1; col < TeamGridNumberColumn; ++col)
        StringGrid1->SetColWidths(col, FigureColumnWidth);
    StringGrid1->SetColWidths(TeamGridNumberColumn, NumberColumnWidth);
    StringGrid1->Refresh();
    // The team number is the row's key, not something to read.
    StringGrid1->setColumnHidden(TeamGridNumberColumn, true);
}

TFreelancerCounts TForm_choose_team::Freelancers() const
{
    // The order is programming, design, graphics. ChooseTeam takes its work amounts in another
    // order, with graphics before design, so take care when the two are matched up.
    return {FreelancerCount(KxSpinEdit1->Value()), FreelancerCount(KxSpinEdit2->Value()),
            FreelancerCount(KxSpinEdit3->Value())};
}

void TForm_choose_team::UpdateTeamEstimate()
{
    // Runs for each change of a spin edit and for each newly chosen row, but not while Prepare is
    // still filling; Prepare calls it once itself at the end.
    if (filling_)
        return;
    // The team is not passed by itself: it reaches the estimate through TeamDialogs, so ShownTeam
    // must be set before this call.
    const TTeamEstimateView estimate =
        TeamEstimateView(world_, world_.Program.TeamDialogs, Freelancers());
    Label4->SetCaption(estimate.Label4);
    Label19->SetCaption(estimate.Label19);
    Label24->SetCaption(estimate.Label24);
    Label7->SetCaption(estimate.Label7);
    Label10->SetCaption(estimate.Label10);
    Label11->SetCaption(estimate.Label11);
}

void TForm_choose_team::StringGrid1Click()
{
    if (filling_)
        return;
    const int32_t team = TeamOfRow(view_, StringGrid1->Row());
    // A row without a team, such as the headings, gives 0. The team shown before then stays on
    // show and is still the one that OK confirms.
    if (team == 0)
        return;
    world_.Program.TeamDialogs.ShownTeam = team;
    UpdateTeamEstimate();
}

void TForm_choose_team::BMPButton1Click()
{
    // The choice is recorded before the modal result ends the dialog, because ChooseTeam reads it
    // as soon as ShowModal returns.
    ConfirmTeamChoice(world_.Program.TeamDialogs, Freelancers());
    SetModalResult(mrOk);
}

void TForm_choose_team::BMPButton2Click()
{
    CancelTeamChoice(world_.Program.TeamDialogs);
    SetModalResult(mrCancel);
}

// Plain Return confirms. Plain Escape depends on the view: with Cancel it goes to the base class,
// with Confirm it acts as OK, and otherwise it steps back. Other keys, and these two with Shift,
// Ctrl or Alt, go to the base class.
void TForm_choose_team::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if (!plain || (!enter && !escape) || (escape && view_.Escape == TTeamChoiceEscape::Cancel)) {
        TForm::keyPressEvent(event); // Escape clicks the Cancel button
        return;
    }
    event->accept();
    if (enter || view_.Escape == TTeamChoiceEscape::Confirm) {
        BMPButton1Click();
        return;
    }
    // Gives the same modal result as the Cancel button, so the two ways out differ only in what is
    // recorded in TeamDialogs. A caller that must tell them apart has to look there.
    StepBackFromTeamChoice(world_.Program.TeamDialogs);
    SetModalResult(mrCancel);
}

int32_t TForm_choose_team::ChosenTeam() const
{
    return world_.Program.TeamDialogs.ChosenTeam;
}

int32_t ChooseTeam(int32_t workTotal, int32_t codingWork, int32_t graphicsWork, int32_t designWork,
                   int32_t kind, int32_t subKind, int32_t platform, bool wide,
                   int32_t preselectedTeam)
{
    // The fields are filled by position. Most are plain int32_t values, so two of them swapped
    // would still compile; keep this order in step with the struct.
    const TTeamChoiceCall call{workTotal, codingWork, graphicsWork, designWork,     kind,
                               subKind,   platform,   wide,         preselectedTeam};
    // With no team to offer, the dialog is never opened and the answer is 0, the same as after a
    // cancel; only the message tells the player which it was.
    if (!Form_choose_team->Prepare(call)) {
        ShowMessage("No teams are available. All teams are currently working on a task.");
        return 0;
    }
    Form_choose_team->ShowModal();
    // The modal result is not looked at. The answer is the team recorded by whichever handler
    // closed the dialog.
    return Form_choose_team->ChosenTeam();
}
