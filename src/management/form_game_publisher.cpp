/*
 * Lets the player place a game either with an outside company, picked from a grid, or on one of
 * the in-house publishing lines. ShowGamePublishers has Prepare take a view of the world for one
 * project, and the click handlers then work from that stored view and project number, so Prepare
 * must run before the form is used. Both routes end in a command: a refusal shows a notice and
 * leaves the form open for another choice, while success closes it with mrOk. The line boxes
 * behave like radio buttons, and a shared flag keeps their handlers quiet while code changes the
 * ticks.
 */
#include "management/form_game_publisher.h"

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/sw_string_grid.h"
#include "engine/commands/publisher_choice_commands.h"
#include "engine/commands/publishing_commands.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"

TForm_GamePublisher* Form_GamePublisher = nullptr;

namespace {

constexpr int GamePublisherFormWidth = 820;
constexpr int GamePublisherFormHeight = 430;
constexpr int GamePublisherRowHeight = 18;
constexpr int GamePublisherNoticeMs = 2000;
// The widths add up to 450, which leaves 30 pixels spare in the 480 wide grid of the layout.
constexpr std::array<int, PublisherGridColumns> GamePublisherColumnWidths = {160, 74, 98, 82, 36};

constexpr TControlStyle kGamePublisherHeading{"Arial", 12, fsBold};
// TColor keeps blue in the high byte and red in the low one, so this is a dark blue, not a dark
// red.
constexpr TControlStyle kGamePublisherTitle{"Arial", 10, fsBold, 0x00800000};
constexpr TControlStyle kGamePublisherText{"Arial", 8};
constexpr TControlStyle kGamePublisherBold{"Arial", 9, fsBold};
constexpr TControlStyle kGamePublisherHidden{.hidden = true};
constexpr TControlStyle kGamePublisherNotice{"Arial", 10, fsBold, clWindowText};

// Box and label number N are bound to element N - 1 of LineBoxes and LineLabels, the order the
// loops below count on. KxLabel1 covers the same part of the panel as the four boxes (36 to 156
// from the top), so the notice and the boxes are meant to take turns there.
constexpr TControlSpec kGamePublisherLayout[] = {
    // kind       name          parent          left top  w    h   caption  style
    {ckLabel, "Label5", "", 12, 10, 440, 22, "Choose a publisher for your game",
     kGamePublisherHeading},
    {ckLabel, "Label6", "", 12, 34, 440, 18, "", kGamePublisherTitle,
     Member<&TForm_GamePublisher::Label6>},
    {ckLabel, "Label7", "", 12, 60, 440, 16,
     "Outside publishers (click one to make a deal) :", kGamePublisherBold},
    {ckswStringGrid, "swStringGrid1", "", 12, 80, 480, 332, "", kGamePublisherText,
     Member<&TForm_GamePublisher::swStringGrid1>, Click<&TForm_GamePublisher::swStringGrid1Click>},
    {ckdxContainer, "dxContainer1", "", 504, 80, 304, 290, "", kGamePublisherText,
     Member<&TForm_GamePublisher::dxContainer1>},
    {ckLabel, "Label8", "dxContainer1", 10, 8, 270, 18, "Inhouse publishing", kGamePublisherBold},
    {ckKxScreenHeading, "KxLabel1", "dxContainer1", 10, 36, 290, 120, "", kGamePublisherNotice,
     Member<&TForm_GamePublisher::KxLabel1>},
    {ckCheckBox, "CheckBox1", "dxContainer1", 20, 40, 80, 20, "Line 1", kGamePublisherText,
     Element<&TForm_GamePublisher::LineBoxes, 0>, Click<&TForm_GamePublisher::CheckBox1Click>},
    {ckLabel, "Label1", "dxContainer1", 110, 42, 160, 16, "", kGamePublisherText,
     Element<&TForm_GamePublisher::LineLabels, 0>},
    {ckCheckBox, "CheckBox2", "dxContainer1", 20, 72, 80, 20, "Line 2", kGamePublisherText,
     Element<&TForm_GamePublisher::LineBoxes, 1>, Click<&TForm_GamePublisher::CheckBox2Click>},
    {ckLabel, "Label2", "dxContainer1", 110, 74, 160, 16, "", kGamePublisherText,
     Element<&TForm_GamePublisher::LineLabels, 1>},
    {ckCheckBox, "CheckBox3", "dxContainer1", 20, 104, 80, 20, "Line 3", kGamePublisherText,
     Element<&TForm_GamePublisher::LineBoxes, 2>, Click<&TForm_GamePublisher::CheckBox3Click>},
    {ckLabel, "Label3", "dxContainer1", 110, 106, 160, 16, "", kGamePublisherText,
     Element<&TForm_GamePublisher::LineLabels, 2>},
    {ckCheckBox, "CheckBox4", "dxContainer1", 20, 136, 80, 20, "Line 4", kGamePublisherText,
     Element<&TForm_GamePublisher::LineBoxes, 3>, Click<&TForm_GamePublisher::CheckBox4Click>},
    {ckLabel, "Label4", "dxContainer1", 110, 138, 160, 16, "", kGamePublisherText,
     Element<&TForm_GamePublisher::LineLabels, 3>},
    {ckBMPButton, "BMPButton1", "dxContainer1", 112, 240, 78, 25, "Publish", kPlainStyle,
     Member<&TForm_GamePublisher::BMPButton1>, Click<&TForm_GamePublisher::BMPButton1Click>},
    {ckBMPButton, "BMPButton77", "", 730, 390, 78, 25, "Close", kGamePublisherHidden,
     Member<&TForm_GamePublisher::BMPButton77>, Click<&TForm_GamePublisher::BMPButton77Click>},
};

} // namespace

TForm_GamePublisher::TForm_GamePublisher(TWorld& world)
    : TForm("Form_GamePublisher", ""), world_(world)
{
    SetBorderStyle(TBorderStyle::bsNone);
    SetPosition(TPosition::poMainFormCenter);
    resize(GamePublisherFormWidth, GamePublisherFormHeight);
    BuildControls(*this, kGamePublisherLayout);

    // The text keeps the panel's width: sized to its empty caption when it
    // was made, the label takes its layout size back.
    KxLabel1->SetAutoSize(false);
    // Must match the size given for KxLabel1 in the layout table.
    KxLabel1->resize(290, 120);
    KxLabel1->SetWordWrap(true);
    KxLabel1->SetCaption(NoPublishingDepartmentText);
    swStringGrid1->SetDefaultRowHeight(GamePublisherRowHeight);
}

std::span<const TControlSpec> TForm_GamePublisher::Layout() const
{
    return kGamePublisherLayout;
}

void TForm_GamePublisher::Prepare(int32_t project)
{
    // The form is used again for each project, so ticks from the last showing are cleared. While
    // the flag is set, LineBoxClick returns at once should clearing a box run its click handler.
    unticking_ = true;
    for (TCheckBox* box : LineBoxes)
        box->SetChecked(false);
    unticking_ = false;
    GamePublisherProject = project;
    // Everything below reads view_, so it has to be renewed first. It is a snapshot: the grid,
    // captions and line states are not updated again while the form stays open.
    view_ = GamePublisherView(world_, project);
    Label6->SetCaption(view_.Label6);
    RefreshPublishingLines();
    FillGrid();
    BMPButton77->setVisible(view_.BMPButton77Visible);
    UpdatePublishButton();
}

void TForm_GamePublisher::FillGrid()
{
    const auto& rows = view_.swStringGrid1;
    swStringGrid1->SetColCount(PublisherGridColumns);
    // A grid keeps one row under its header even when no company is listed.
    swStringGrid1->SetRowCount(std::max<int>(static_cast<int>(rows.size()), 2));
    for (int col = 0; col < PublisherGridColumns; ++col) {
        swStringGrid1->SetColWidths(col, GamePublisherColumnWidths[static_cast<size_t>(col)]);
        // Runs over the grid's rows, not the view's, so that a padding row is overwritten too.
        // With only the header in the view, rows.size() is 1 but the grid has 2 rows, and row 1
        // could otherwise keep a company from an earlier project.
        for (int row = 0; row < swStringGrid1->RowCount(); ++row)
            swStringGrid1->SetCells(col, row,
                                    static_cast<size_t>(row) < rows.size()
                                        ? rows[static_cast<size_t>(row)][static_cast<size_t>(col)]
                                        : "");
    }
    swStringGrid1->Refresh();
}

void TForm_GamePublisher::RefreshPublishingLines()
{
    // Stays disabled until UpdatePublishButton, which Prepare calls last, has looked at the ticks.
    BMPButton1->setEnabled(false);
    KxLabel1->setVisible(view_.KxLabel1Visible);
    if (view_.KxLabel1Visible)
        KxLabel1->raise();
    // The same index serves boxes, labels and view_.Lines, so the view must supply an entry for
    // each box.
    for (size_t line = 0; line < LineBoxes.size(); ++line) {
        LineBoxes[line]->setVisible(view_.LineBoxesVisible);
        LineLabels[line]->setVisible(view_.LineBoxesVisible);
        LineLabels[line]->SetCaption(view_.Lines[line].Caption);
        LineBoxes[line]->setEnabled(view_.Lines[line].Enabled);
    }
    BMPButton1->setVisible(view_.LineBoxesVisible);
    BMPButton1->Showall();
}

// Gives the line number counted from 1, as PublishInHouse is passed it, or 0 when no box is
// ticked: a tick in LineBoxes[2] gives 3. The first tick found wins, which is enough because
// LineBoxClick leaves at most one.
int32_t TForm_GamePublisher::TickedLine() const
{
    for (size_t line = 0; line < LineBoxes.size(); ++line)
        if (LineBoxes[line]->Checked())
            return static_cast<int32_t>(line) + 1;
    return 0;
}

void TForm_GamePublisher::UpdatePublishButton()
{
    BMPButton1->setEnabled(TickedLine() != 0);
    BMPButton1->Showall();
}

void TForm_GamePublisher::LineBoxClick(int32_t line)
{
    if (unticking_)
        return;
    unticking_ = true;
    for (size_t other = 0; other < LineBoxes.size(); ++other)
        if (static_cast<int32_t>(other) + 1 != line)
            LineBoxes[other]->SetChecked(false);
    unticking_ = false;
    UpdatePublishButton();
}

void TForm_GamePublisher::swStringGrid1Click()
{
    const int32_t row = swStringGrid1->Row();
    // Grid rows and view rows share their numbering, so this grid must not be sorted on its own. A
    // result of 0 means the row stands for no company.
    const int32_t company = PublisherOfRow(view_, row);
    if (company == 0)
        return;
    // Asked before the question, so the player is not made to confirm a deal that would be refused
    // anyway.
    const TCommandResult check = CheckPublisherDeal(world_, GamePublisherProject, company);
    if (!check.Ok) {
        ShowNotice(world_.Run, check.Caption, check.Text, GamePublisherNoticeMs);
        return;
    }
    const bool answeredYes =
        ShowDialogBox("Publisher Deal",
                      PublisherDealQuestion(view_.swStringGrid1[static_cast<size_t>(row)]), true);
    if (!answeredYes)
        return;
    // Signing reports its own result, which is checked as well; the form closes only once the deal
    // is made.
    const TCommandResult result = SignPublisherDeal(world_, GamePublisherProject, company);
    if (!result.Ok) {
        ShowNotice(world_.Run, result.Caption, result.Text, GamePublisherNoticeMs);
        return;
    }
    SetModalResult(mrOk);
}

void TForm_GamePublisher::BMPButton1Click()
{
    // "Publish" is enabled only while a box is ticked, so a click on it passes a line from 1 to 4.
    const TCommandResult result = PublishInHouse(world_, GamePublisherProject, TickedLine());
    if (!result.Ok) {
        ShowNotice(world_.Run, result.Caption, result.Text, GamePublisherNoticeMs);
        return;
    }
    SetModalResult(mrOk);
}

void TForm_GamePublisher::BMPButton77Click()
{
    SetModalResult(mrCancel);
}

// Form_GamePublisher must already point to a form. The modal result is not passed on, so a caller
// has to look in the world to learn whether a publisher was chosen.
void ShowGamePublishers(int32_t project)
{
    Form_GamePublisher->Prepare(project);
    Form_GamePublisher->ShowModal();
}
