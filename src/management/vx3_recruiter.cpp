/*
 * Runs the recruitment agency's dialog as a set of panels over one form. Each button hands the
 * shared hiring state to an agency command and passes the outcome to Finish, which redraws, closes
 * the dialog when the state says the agency is done, and shows any message. Refresh derives what
 * is visible from RecruiterView, so the panels follow the state and not the clicks. OpenRecruiter
 * stores the terms through Prepare before it shows the form modally.
 */
#include "management/vx3_recruiter.h"

#include <QKeyEvent>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_container.h"
#include "engine/commands/hiring_commands.h"
#include "engine/views/recruiter_view.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "management/hiring_screen_parts.h"
#include "model/game_ui.h"
#include "model/hiring_state.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/rich_edit.h"
#include "platform/string_grid.h"

Tvx3_recruiter* vx3_recruiter = nullptr;

namespace {

constexpr int RecruiterFormWidth = 600;
constexpr int RecruiterFormHeight = 520;
constexpr int RecruiterNoticeMs = 2000;

constexpr TControlStyle kRecruiterHeading{"Arial", 10, fsBold, clWindowText};
constexpr TControlStyle kPanelHeading{"Arial", 9, fsBold};
constexpr TControlStyle kRecruiterText{"Arial", 8};
constexpr TControlStyle kTerm{"Arial", 9, fsBold, 0x00800000};
// Dark green: only the middle byte, 0x60, is set.
constexpr TControlStyle kDeal{"Arial", 10, fsBold, 0x00006000};
constexpr TControlStyle kRecruiterHiddenPanel{"Arial", 8, fsNone, clDefault, clDefault, true};
constexpr TControlStyle kHiddenDeal{"Arial", 9, fsBold, 0x00006000, clDefault, true};

constexpr TControlStyle kRecruiterHiddenButton{.hidden = true};

// The search, result and empty-result panels share the corner (12, 112), so only one of them
// should be visible at a time; Refresh sees to that. The team panel spans the whole form. Each
// container is listed ahead of the controls that name it as their parent.
constexpr TControlSpec kRecruiterLayout[] = {
    // kind         name            parent         left top  w    h   caption  style
    {ckKxScreenHeading, "Label1", "", 12, 10, 400, 22, "Recruitment Agency :", kRecruiterHeading},
    {ckLabel, "Label2", "", 12, 38, 536, 70,
     "We can help you find the best qualified person. \r\nWe will help your company getting the "
     "best possible deal regarding the employee wage.\r\n\r\nBelow is the information we will "
     "use in our search.",
     kRecruiterText},

    {ckdxContainer, "dxContainer1", "", 12, 112, 536, 160, "", kRecruiterText,
     Member<&Tvx3_recruiter::dxContainer1>},
    {ckLabel, "Label3", "dxContainer1", 10, 8, 300, 18, "Search Information :", kPanelHeading},
    {ckLabel, "Label4", "dxContainer1", 20, 36, 110, 16, "Work Area :", kRecruiterText},
    {ckLabel, "Label8", "dxContainer1", 140, 35, 200, 18, "", kTerm,
     Member<&Tvx3_recruiter::Label8>},
    {ckLabel, "Label5", "dxContainer1", 20, 58, 110, 16, "Maximum wage :", kRecruiterText},
    {ckLabel, "Label9", "dxContainer1", 140, 57, 200, 18, "", kTerm,
     Member<&Tvx3_recruiter::Label9>},
    {ckLabel, "Label6", "dxContainer1", 20, 80, 110, 16, "Minimum rating :", kRecruiterText},
    {ckLabel, "Label10", "dxContainer1", 140, 79, 200, 18, "", kTerm,
     Member<&Tvx3_recruiter::Label10>},
    {ckdxCheckbox, "dxCheckbox1", "dxContainer1", 20, 106, 300, 20,
     "Only include persons who are between jobs.", kRecruiterText,
     Member<&Tvx3_recruiter::dxCheckbox1>},
    {ckBMPButton, "BMPButton2", "dxContainer1", 400, 96, 78, 25, "Search...", kPlainStyle,
     Member<&Tvx3_recruiter::BMPButton2>, Click<&Tvx3_recruiter::BMPButton2Click>},
    {ckLabel, "Label7", "dxContainer1", 400, 128, 130, 16, "Search costs $5.000", kRecruiterText},

    {ckdxContainer, "dxContainer2", "", 12, 112, 536, 350, "", kRecruiterHiddenPanel,
     Member<&Tvx3_recruiter::dxContainer2>},
    {ckLabel, "Label11", "dxContainer2", 10, 8, 516, 70,
     "We search our database and found the following person who best fit your company and the "
     "work area.\r\n\r\nWe hope you are satisfied with the deal we manage to agree on. Look "
     "below for the details of the agreement.",
     kRecruiterText},
    {ckRichEdit, "RichEdit1", "dxContainer2", 10, 82, 320, 258, "", kRecruiterText,
     Member<&Tvx3_recruiter::RichEdit1>},
    {ckLabel, "Label12", "dxContainer2", 344, 90, 60, 18, "Wage : ", kPanelHeading},
    {ckLabel, "Label16", "dxContainer2", 410, 88, 110, 20, "", kDeal,
     Member<&Tvx3_recruiter::Label16>},
    {ckLabel, "Label15", "dxContainer2", 344, 122, 110, 18, "Raise each year", kPanelHeading},
    {ckLabel, "Label17", "dxContainer2", 460, 120, 60, 20, "", kDeal,
     Member<&Tvx3_recruiter::Label17>},
    {ckLabel, "Label18", "dxContainer2", 344, 154, 60, 18, "Extra :", kPanelHeading},
    {ckLabel, "Label14", "dxContainer2", 360, 176, 160, 18, "Free Phone ($150)", kHiddenDeal,
     Member<&Tvx3_recruiter::Label14>},
    {ckLabel, "Label13", "dxContainer2", 360, 198, 160, 18, "Free car ($750)", kHiddenDeal,
     Member<&Tvx3_recruiter::Label13>},

    {ckdxContainer, "dxContainer3", "", 12, 112, 536, 160, "", kRecruiterHiddenPanel,
     Member<&Tvx3_recruiter::dxContainer3>},
    {ckLabel, "Label19", "dxContainer3", 10, 20, 516, 60,
     "We searched our database and could not find a person who fit your company and the work "
     "area.",
     kPanelHeading},

    {ckdxContainer, "dxContainer6", "", 0, 0, RecruiterFormWidth, RecruiterFormHeight, "",
     kRecruiterHiddenPanel, Member<&Tvx3_recruiter::dxContainer6>},
    {ckLabel, "Label20", "dxContainer6", 12, 10, 500, 18,
     "Choose which team the employee should assign to...", kPanelHeading},
    {ckStringGrid, "StringGrid1", "dxContainer6", 12, 36, 576, 430, "", kRecruiterText,
     Member<&Tvx3_recruiter::StringGrid1>},
    {ckBMPButton, "BMPButton4", "dxContainer6", 400, 480, 78, 25, "Assign", kPlainStyle,
     Member<&Tvx3_recruiter::BMPButton4>, Click<&Tvx3_recruiter::BMPButton4Click>},
    // Not Escape's button: this "Cancel" drops the person the fee paid for.
    {ckBMPButton, "BMPButton5", "dxContainer6", 498, 480, 78, 25, "Cancel", kPlainStyle,
     Member<&Tvx3_recruiter::BMPButton5>, Click<&Tvx3_recruiter::BMPButton5Click>},

    {ckBMPButton, "BMPButton3", "", 360, 480, 90, 27, "Hire", kRecruiterHiddenButton,
     Member<&Tvx3_recruiter::BMPButton3>, Click<&Tvx3_recruiter::BMPButton3Click>},
    {ckBMPButton, "BMPButton1", "", 458, 480, 78, 25, "Cancel", kCancelStyle,
     Member<&Tvx3_recruiter::BMPButton1>, Click<&Tvx3_recruiter::BMPButton1Click>},
};

} // namespace

Tvx3_recruiter::Tvx3_recruiter(TWorld& world) : TForm("vx3_recruiter", ""), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(RecruiterFormWidth, RecruiterFormHeight);
    BuildControls(*this, kRecruiterLayout);
    // These labels have no member pointer, so they are looked up by name; the names must match the
    // table. Their long texts need wrapping and have to start at the top of their boxes.
    for (const char* wrapped : {"Label2", "Label11", "Label19"}) {
        TLabel* label = nullptr;
        Bind(label, *this, wrapped);
        label->SetWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The profile is for reading only; Refresh rewrites it from the view each time.
    RichEdit1->setReadOnly(true);
    SetUpTeamGrid(*StringGrid1);
}

std::span<const TControlSpec> Tvx3_recruiter::Layout() const
{
    return kRecruiterLayout;
}

void Tvx3_recruiter::Prepare(int32_t area, int32_t maxWage, int32_t minLevel)
{
    // Has to come before Refresh, which reads the terms back from the hiring state to fill the
    // labels.
    BeginAgencySearch(world_.Program.Hiring, area, maxWage, minLevel);
    RichEdit1->SetText("");
    Refresh();
}

// Copies the hiring state to the controls and changes nothing in that state, so it can be called
// after any command.
void Tvx3_recruiter::Refresh()
{
    const TRecruiterView view = RecruiterView(world_, world_.Program.Hiring);
    Label8->SetCaption(view.Label8);
    Label9->SetCaption(view.Label9);
    Label10->SetCaption(view.Label10);
    // The search terms show only while there is neither a person found nor an empty result.
    dxContainer1->setVisible(!view.dxContainer2Visible && !view.dxContainer3Visible);
    dxContainer2->setVisible(view.dxContainer2Visible);
    dxContainer3->setVisible(view.dxContainer3Visible);
    WriteProfile(*RichEdit1, view.RichEdit1);
    Label16->SetCaption(view.Label16);
    Label17->SetCaption(view.Label17);
    Label14->setVisible(view.Label14Visible);
    Label13->setVisible(view.Label13Visible);
    BMPButton3->setVisible(view.BMPButton3Visible);
    // Must be read before setVisible below changes it. isHidden tells the panel's own setting even
    // while the form itself is not on screen, where isVisible would be false in any case.
    const bool opening = view.dxContainer6Visible && dxContainer6->isHidden();
    dxContainer6->setVisible(view.dxContainer6Visible);
    // The form's own "Cancel" gives way to the one on the team panel.
    BMPButton1->setVisible(!view.dxContainer6Visible);
    if (view.dxContainer6Visible) {
        // The "Hire" and "Cancel" buttons come later in the table and are siblings of this panel,
        // so it is raised to cover them.
        dxContainer6->raise();
        FillTeamGrid(*StringGrid1, view.TeamGrid);
        // Row 0 is the header, so the choice starts at the first row below it. This happens only
        // as the panel opens: if an assignment is refused with row 3 selected, the next Refresh
        // leaves row 3 selected, as FillTeamGrid restores it.
        if (opening)
            StringGrid1->SetRow(1);
    }
}

// The common end of the button commands that act on the hiring state. The redraw comes first, so
// the panels already match the new state when the dialog closes or a message appears.
void Tvx3_recruiter::Finish(const TCommandResult& result)
{
    Refresh();
    if (world_.Program.Hiring.AgencyDone) {
        // Set before Close, so that the modal call ends with this result.
        SetModalResult(mrOk);
        Close();
    }
    // A plain Done() has an empty caption and shows nothing. The test is on the caption and not on
    // Ok, so a command that succeeds can carry a message too.
    if (!result.Caption.empty())
        ShowNotice(world_.Run, result.Caption, result.Text, RecruiterNoticeMs);
}

void Tvx3_recruiter::BMPButton2Click()
{
    // The check box is read at the click, so its last setting before the search is the one that
    // counts.
    Finish(AgencySearch(world_, world_.Program.Hiring, dxCheckbox1->Checked()));
}

void Tvx3_recruiter::BMPButton3Click()
{
    Finish(AgencyHire(world_, world_.Program.Hiring));
}

void Tvx3_recruiter::BMPButton4Click()
{
    // The grid's row number is passed as it is, with the header counted as row 0; the first row
    // below it is 1.
    Finish(AgencyAssign(world_, world_.Program.Hiring, StringGrid1->Row()));
}

void Tvx3_recruiter::BMPButton5Click()
{
    // Unlike Escape, which calls AgencyLeaveTeamPanel, this gives up the person. Going through
    // Finish lets the dialog close if the agency is then done.
    AgencyCancelTeam(world_.Program.Hiring);
    Finish(TCommandResult::Done());
}

void Tvx3_recruiter::keyPressEvent(QKeyEvent* event)
{
    // Only a plain Escape over the visible team panel is treated here; other keys, and Escape
    // elsewhere, go to the base form.
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier ||
        !dxContainer6->isVisible()) {
        TForm::keyPressEvent(event);
        return;
    }
    // Accepting the event keeps it from travelling on to a parent widget.
    event->accept();
    AgencyLeaveTeamPanel(world_.Program.Hiring);
    // Refresh is enough here: stepping back carries no message and is not meant to end the dialog,
    // so Finish is not used.
    Refresh();
}

void Tvx3_recruiter::BMPButton1Click()
{
    // Leaves the hiring state as it is and only reports mrCancel to the modal call.
    SetModalResult(mrCancel);
    Close();
}

void OpenRecruiter(int32_t area, int32_t maxWage, int32_t minLevel)
{
    // The form must have been created by now, as the pointer is used without a test. Preparing
    // first means the dialog opens with the new terms.
    vx3_recruiter->Prepare(area, maxWage, minLevel);
    vx3_recruiter->ShowModal();
}
