/*
 * Drives a job interview over state kept in the world's Hiring record, with the job market list
 * beneath and a team choice panel in front. Showing the form starts an interview with the
 * candidate stored there, so ShowHiring has to store one before it opens the form. The buttons
 * gather the offer with Terms, pass it to an engine command, show the command's notice and then
 * redraw through Refresh, which takes its texts and visible buttons from a view of that record.
 * Once the record says the candidate is hired, CloseWhenHired ends the form.
 */
#include "management/form_employees.h"

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/sw_string_grid.h"
#include "controls/widgets/tr_check_box.h"
#include "controls/widgets/url_transparant_label.h"
#include "engine/views/hiring_view.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "management/hiring_screen_parts.h"
#include "model/game_ui.h"
#include "model/hiring_state.h"
#include "model/world.h"
#include "platform/application.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/rich_edit.h"
#include "platform/string_grid.h"

// ShowHiring uses this without a check, so the form has to exist before the first interview is
// opened.
TForm_employees* Form_employees = nullptr;

namespace {

constexpr int EmployeesFormWidth = 600;
constexpr int EmployeesFormHeight = 470;
constexpr int EmployeesNoticeMs = 2000;
constexpr int MarkSize = 22;
// Where the form opens, from the main window's top-left corner.
constexpr int OffsetFromMainLeft = 312;
constexpr int OffsetFromMainTop = 60;

constexpr TControlStyle kEmployeesHeading{"Arial", 10, fsBold};
constexpr TControlStyle kEmployeesText{"Arial", 8};
constexpr TControlStyle kEmployeesBold{"Arial", 8, fsBold};
constexpr TControlStyle kEmployeesComment{"Arial", 9, fsNone, 0x00800000};
constexpr TControlStyle kMood{"Arial", 9, fsBold};
constexpr TControlStyle kHiddenLink{"Arial", 8, fsNone, clDefault, clDefault, true};
constexpr TControlStyle kHiddenButton{.hidden = true};
constexpr TControlStyle kEmployeesHidden{"Arial", 8, fsNone, clDefault, clDefault, true};
// Escape closes the interview as " X " does, and leaves the team choice
// as its "Cancel" does (the choice lies in front while it shows).
constexpr TControlStyle kCloseHint{.hint = "Close", .cancel = true};
constexpr TControlStyle kHireHint{.hint = "Arrange a job interview with this person."};

constexpr TControlStyle kEmployeesHiddenPanel{.hidden = true};

// The interview and team panels each cover the whole form, so raising one hides what lies beneath.
// Some controls share a spot on purpose: the accept and refuse marks, and the "Hire " and "Close"
// buttons BMPButton1 and BMPButton2. They start hidden, and Refresh shows them as the view's flags
// say.
constexpr TControlSpec kEmployeesLayout[] = {
    // kind           name                 parent          left top  w    h   caption  style
    {ckLabel, "Label1", "", 8, 8, 300, 18, "Job market", kEmployeesHeading},
    // The filter bar, kept hidden: the list fills only when a filter changes.
    {ckdxContainer, "dxContainer2", "", 8, 28, 584, 44, "", kEmployeesHiddenPanel,
     Member<&TForm_employees::dxContainer2>},
    {ckLabel, "Label16", "dxContainer2", 4, 2, 130, 16, "Work area :", kEmployeesText},
    {ckComboBox, "ComboBox1", "dxContainer2", 4, 18, 130, 22, "", kEmployeesText,
     Member<&TForm_employees::ComboBox1>,
     On<&TComboBox::OnChange, &TForm_employees::ComboBox1Change>},
    {ckLabel, "Label17", "dxContainer2", 142, 2, 120, 16, "Skill :", kEmployeesText},
    {ckComboBox, "ComboBox2", "dxContainer2", 142, 18, 120, 22, "", kEmployeesText,
     Member<&TForm_employees::ComboBox2>,
     On<&TComboBox::OnChange, &TForm_employees::ComboBox2Change>},
    {ckLabel, "Label18", "dxContainer2", 270, 2, 60, 16, "Level :", kEmployeesText},
    {ckComboBox, "ComboBox3", "dxContainer2", 270, 18, 60, 22, "", kEmployeesText,
     Member<&TForm_employees::ComboBox3>,
     On<&TComboBox::OnChange, &TForm_employees::ComboBox3Change>},
    {ckLabel, "Label19", "dxContainer2", 338, 2, 100, 16, "Rating :", kEmployeesText},
    {ckComboBox, "ComboBox4", "dxContainer2", 338, 18, 100, 22, "", kEmployeesText,
     Member<&TForm_employees::ComboBox4>,
     On<&TComboBox::OnChange, &TForm_employees::ComboBox4Change>},
    {ckswStringGrid, "swStringGrid1", "", 8, 76, 584, 216, "", kEmployeesText,
     Member<&TForm_employees::swStringGrid1>, Click<&TForm_employees::swStringGrid1Click>,
     On<&TswStringGrid::OnHeadClick, &TForm_employees::swStringGrid1HeadClick>},
    {ckPopupMenu, "PopupMenu1", "", 0, 0, 0, 0, "", kPlainStyle,
     Member<&TForm_employees::PopupMenu1>},
    {ckMenuItem, "Hire1", "PopupMenu1", 0, 0, 0, 0, "Hire", kPlainStyle,
     Member<&TForm_employees::Hire1>, Click<&TForm_employees::Hire1Click>},
    {ckLabel, "Label20", "", 8, 298, 250, 16, "Currently viewing", kEmployeesBold},
    {ckRichEdit, "RichEdit1", "", 8, 316, 250, 144, "", kEmployeesText,
     Member<&TForm_employees::RichEdit1>},
    {ckdxButton, "dxButton1", "", 264, 372, 72, 24, "Move to -->", kEmployeesText,
     Member<&TForm_employees::dxButton1>, Click<&TForm_employees::dxButton1Click>},
    {ckLabel, "Label21", "", 342, 298, 250, 16, "Person of interest", kEmployeesBold},
    {ckRichEdit, "RichEdit2", "", 342, 316, 250, 108, "", kEmployeesText,
     Member<&TForm_employees::RichEdit2>},
    {ckBMPButton, "But_hire", "", 514, 434, 78, 25, "Hire", kHireHint,
     Member<&TForm_employees::But_hire>, Click<&TForm_employees::But_hireClick>},

    {ckdxContainer, "dxContainer1", "", 0, 0, EmployeesFormWidth, EmployeesFormHeight, "",
     kEmployeesText, Member<&TForm_employees::dxContainer1>},
    {ckLabel, "Label2", "dxContainer1", 12, 10, 300, 18, "Job interview", kEmployeesHeading},
    {ckBMPButton, "BMPButton23", "dxContainer1", 514, 6, 78, 25, " X ", kCloseHint,
     Member<&TForm_employees::BMPButton23>, Click<&TForm_employees::BMPButton23Click>},
    {ckRichEdit, "RichEdit3", "dxContainer1", 12, 36, 270, 250, "", kEmployeesText,
     Member<&TForm_employees::RichEdit3>},
    {ckLabel, "Label3", "dxContainer1", 296, 36, 200, 16, "Employee comments :", kEmployeesBold},
    {ckLabel, "Employ_coment", "dxContainer1", 296, 56, 258, 78, "", kEmployeesComment,
     Member<&TForm_employees::Employ_coment>},
    {ckImage, "Image_accept", "dxContainer1", 562, 58, MarkSize, MarkSize, "", kEmployeesHidden,
     Member<&TForm_employees::Image_accept>},
    {ckImage, "Image_refuse", "dxContainer1", 562, 58, MarkSize, MarkSize, "", kEmployeesHidden,
     Member<&TForm_employees::Image_refuse>},
    {ckLabel, "LBL_MOOD", "dxContainer1", 296, 142, 290, 18, "", kMood,
     Member<&TForm_employees::LBL_MOOD>},
    {ckLabel, "Label4", "dxContainer1", 296, 176, 100, 16, "Previous wage :", kEmployeesText},
    {ckEdit, "edt_suggestion", "dxContainer1", 400, 173, 80, 21, "", kEmployeesText,
     Member<&TForm_employees::edt_suggestion>},
    {ckLabel, "Label5", "dxContainer1", 486, 176, 80, 16, "$ a month", kEmployeesText},

    {ckLabel, "Label6", "dxContainer1", 12, 300, 200, 16, "Your offer :", kEmployeesBold},
    {ckLabel, "Label7", "dxContainer1", 12, 326, 90, 16, "Wage :", kEmployeesText},
    {ckEdit, "Edit1", "dxContainer1", 104, 323, 80, 21, "", kEmployeesText,
     Member<&TForm_employees::Edit1>},
    {ckLabel, "Label8", "dxContainer1", 190, 326, 90, 16, "$ a month", kEmployeesText},
    {ckLabel, "Label9", "dxContainer1", 12, 354, 90, 16, "non-recurring :", kEmployeesText},
    {ckEdit, "Edit2", "dxContainer1", 104, 351, 80, 21, "0", kEmployeesText,
     Member<&TForm_employees::Edit2>},
    {ckLabel, "Label10", "dxContainer1", 190, 354, 90, 16, "$ ( one off )", kEmployeesText},
    {ckLabel, "Label11", "dxContainer1", 12, 382, 90, 16, "Raise each year", kEmployeesText},
    {ckKxSpinEdit, "KxSpinEdit1", "dxContainer1", 104, 379, 56, 22, "", kEmployeesText,
     Member<&TForm_employees::KxSpinEdit1>},
    {ckLabel, "Label12", "dxContainer1", 166, 382, 20, 16, "%", kEmployeesText},
    {ckTrCheckBox, "TrCheckBox1", "dxContainer1", 296, 323, 260, 20, "Free phone (150$ each month)",
     kEmployeesText, Member<&TForm_employees::TrCheckBox1>},
    {ckTrCheckBox, "TrCheckBox2", "dxContainer1", 296, 349, 260, 20, "Free car (750$ each month)",
     kEmployeesText, Member<&TForm_employees::TrCheckBox2>},
    {ckTrCheckBox, "TrCheckBox3", "dxContainer1", 296, 375, 260, 20,
     "Free computer (250$ each month)", kEmployeesText, Member<&TForm_employees::TrCheckBox3>},
    {ckLabel, "Label13", "dxContainer1", 296, 300, 90, 16, "Study time :", kEmployeesHidden},
    {ckURLtransparantLabel, "URLtransparantLabel2", "dxContainer1", 392, 300, 60, 16, "NO",
     kHiddenLink, Member<&TForm_employees::URLtransparantLabel2>,
     Click<&TForm_employees::URLtransparantLabel2Click>},
    {ckLabel, "Label14", "dxContainer1", 456, 300, 90, 16, "Team managing :", kEmployeesHidden},
    {ckURLtransparantLabel, "URLtransparantLabel3", "dxContainer1", 548, 300, 40, 16, "NO",
     kHiddenLink, Member<&TForm_employees::URLtransparantLabel3>,
     Click<&TForm_employees::URLtransparantLabel3Click>},
    {ckBMPButton, "BMPButton32", "dxContainer1", 296, 414, 78, 25, "Suggest", kPlainStyle,
     Member<&TForm_employees::BMPButton32>, Click<&TForm_employees::BMPButton32Click>},
    {ckBMPButton, "BMPButton1", "dxContainer1", 392, 414, 90, 27, "Hire ", kHiddenButton,
     Member<&TForm_employees::BMPButton1>, Click<&TForm_employees::BMPButton1Click>},
    {ckBMPButton, "BMPButton2", "dxContainer1", 392, 414, 90, 27, "Close", kHiddenButton,
     Member<&TForm_employees::BMPButton2>, Click<&TForm_employees::BMPButton2Click>},
    {ckdxButton, "dxButton2", "dxContainer1", 500, 438, 90, 24, "Cancel", kEmployeesText,
     Member<&TForm_employees::dxButton2>, Click<&TForm_employees::dxButton2Click>},

    {ckdxContainer, "dxContainer4", "", 0, 0, EmployeesFormWidth, EmployeesFormHeight, "",
     kEmployeesHiddenPanel, Member<&TForm_employees::dxContainer4>},
    {ckLabel, "Label15", "dxContainer4", 12, 10, 500, 18,
     "Choose which team the employee should assign to...", kEmployeesHeading},
    {ckStringGrid, "StringGrid2", "dxContainer4", 12, 36, 576, 380, "", kEmployeesText,
     Member<&TForm_employees::StringGrid2>},
    {ckBMPButton, "BMPButton3", "dxContainer4", 400, 428, 78, 25, "Assign", kPlainStyle,
     Member<&TForm_employees::BMPButton3>, Click<&TForm_employees::BMPButton3Click>},
    {ckBMPButton, "BMPButton4", "dxContainer4", 498, 428, 78, 25, "Cancel", kCancelStyle,
     Member<&TForm_employees::BMPButton4>, Click<&TForm_employees::BMPButton4Click>},
};

// Indexed by the study time and team managing levels, 0 to 3. The click handlers wrap at 4, so a
// level added here needs their modulus changed as well.
constexpr const char* ExtraTermLevels[] = {"NO", "LITTLE", "SOME", "MUCH"};

} // namespace

TForm_employees::TForm_employees(TWorld& world)
    : TForm("Form_employees", "Hire/view Employees"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    resize(EmployeesFormWidth, EmployeesFormHeight);
    // Sets the control pointers that the rest of the constructor and SetUpJobMarketList work with,
    // so it comes first.
    BuildControls(*this, kEmployeesLayout);
    SetUpJobMarketList();

    Employ_coment->SetWordWrap(true);
    Employ_coment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    edt_suggestion->SetReadOnly(true);
    RichEdit3->setReadOnly(true);
    // The marks never change, so they are drawn once here; Refresh merely shows or hides them.
    Image_accept->SetPicture(ReplyMark(true, MarkSize));
    Image_refuse->SetPicture(ReplyMark(false, MarkSize));
    // The yearly raise can be set from 1 to 10 percent, so an offer always carries some raise.
    // StartInterview doesn't reset it: the value left from one interview stands at the start of
    // the next.
    KxSpinEdit1->SetMinValue(1);
    KxSpinEdit1->SetMaxValue(10);
    KxSpinEdit1->SetValue(1);
    SetUpTeamGrid(*StringGrid2);
}

std::span<const TControlSpec> TForm_employees::Layout() const
{
    return kEmployeesLayout;
}

void TForm_employees::FormShow()
{
    StartInterview();
}

// Clears the offer left by the last candidate, starts the interview in the engine and draws the
// result. The panel is shown again here because the "Cancel" button may have hidden it during an
// earlier showing.
void TForm_employees::StartInterview()
{
    dxContainer1->show();
    dxContainer1->raise();
    // These captions are written directly because Refresh doesn't touch them; apart from this they
    // change only when the labels are clicked.
    URLtransparantLabel2->SetCaption(ExtraTermLevels[0]);
    URLtransparantLabel3->SetCaption(ExtraTermLevels[0]);
    for (TTrCheckBox* box : {TrCheckBox1, TrCheckBox2, TrCheckBox3})
        box->SetChecked(false);
    Edit2->SetText("0");
    const TCommandResult result = StartHireInterview(world_, world_.Program.Hiring);
    ShowResult(result);
    // The wage field gets an opening offer only when the talks have really begun. Otherwise it
    // keeps its text, and the result's notice has already told the player what happened.
    if (world_.Program.Hiring.Negotiating)
        Edit1->SetText(OpeningWageOffer(world_.Program.Hiring));
    Refresh();
}

// Redraws the interview and the team panel from the hiring state. The player's offer fields aren't
// written, so it can run after every command without losing what was typed. Which buttons show is
// decided by the view, so a new stage of the talks belongs there and not in the click handlers.
void TForm_employees::Refresh()
{
    const THiringView view = HiringView(world_, world_.Program.Hiring);
    WriteProfile(*RichEdit3, view.RichEdit3);
    LBL_MOOD->SetCaption(view.LBL_MOOD);
    LBL_MOOD->SetFontColor(MoodColour(view.MoodColour));
    Employ_coment->SetCaption(view.Employ_coment);
    edt_suggestion->SetText(view.edt_suggestion);
    Image_accept->setVisible(view.AcceptMarkVisible);
    Image_refuse->setVisible(view.RefuseMarkVisible);
    BMPButton32->setVisible(view.BMPButton32Visible);
    BMPButton1->setVisible(view.BMPButton1Visible);
    BMPButton2->setVisible(view.BMPButton2Visible);
    // Has to be worked out before the next line shows the panel, or it would never be true.
    // isHidden tells whether the panel itself was hidden, whatever the state of the form around
    // it.
    const bool opening = view.TeamPanelVisible && dxContainer4->isHidden();
    dxContainer4->setVisible(view.TeamPanelVisible);
    if (view.TeamPanelVisible) {
        dxContainer4->raise();
        FillTeamGrid(*StringGrid2, view.TeamGrid);
        // The first team row is selected only as the panel opens. After a failed assignment the
        // panel is refreshed while already up, and the player's row isn't set back to 1. The grid
        // is filled beforehand, so the row exists when it is chosen.
        if (opening)
            StringGrid2->SetRow(1);
    }
}

// Collects the offer as it stands on screen. Wage and one-off sum go as raw text, so reading them
// and turning down bad input is left to the commands. The study time and team managing levels are
// absent because their labels write them straight into the hiring state.
TOfferTerms TForm_employees::Terms() const
{
    TOfferTerms terms;
    terms.WageText = Edit1->Text();
    terms.OneOffText = Edit2->Text();
    terms.Raise = KxSpinEdit1->Value();
    terms.FreePhone = TrCheckBox1->Checked();
    terms.FreeCar = TrCheckBox2->Checked();
    terms.FreeComputer = TrCheckBox3->Checked();
    return terms;
}

// An empty caption means the command has nothing to announce, so no notice appears. Success or
// failure plays no part: either can carry a message.
void TForm_employees::ShowResult(const TCommandResult& result)
{
    if (!result.Caption.empty())
        ShowNotice(world_.Run, result.Caption, result.Text, EmployeesNoticeMs);
}

// Called after each command that may complete a hiring. It looks at the hiring state and not at
// the command's result, so a hire that first needs a team leaves the form open until the
// assignment has gone through.
void TForm_employees::CloseWhenHired()
{
    if (!world_.Program.Hiring.Hired)
        return;
    // Empties the profile so that the hired person isn't seen when the form is next shown. This
    // must follow Refresh, which would write the profile back.
    RichEdit3->SetText("");
    // This is the one place in the form that sets mrOk; the plain close buttons leave the result
    // alone.
    SetModalResult(mrOk);
    Close();
}

// Puts the offer to the candidate without hiring. The answer comes back through the hiring state,
// so the mood, the comment and the buttons change in Refresh.
void TForm_employees::BMPButton32Click()
{
    ShowResult(SuggestOffer(world_, world_.Program.Hiring, Terms()));
    Refresh();
}

// The terms are read afresh, so the hiring uses what the fields say now, even if they were edited
// after the last suggestion. The view may answer with the team panel instead of a finished hire,
// and then CloseWhenHired does nothing.
void TForm_employees::BMPButton1Click()
{
    ShowResult(HireCandidate(world_, world_.Program.Hiring, Terms()));
    Refresh();
    CloseWhenHired();
}

// Finishes a hiring that needs a team. The grid's row number is passed as it is, headings counted,
// so the first team arrives as 1 and the command has to allow for that.
void TForm_employees::BMPButton3Click()
{
    ShowResult(AssignCandidate(world_, world_.Program.Hiring, StringGrid2->Row(), Terms()));
    Refresh();
    CloseWhenHired();
}

// Drops just the team choice. The state is changed first and Refresh then hides the panel, since a
// panel hidden by hand would come back at the next refresh.
void TForm_employees::BMPButton4Click()
{
    CancelTeamAssignment(world_.Program.Hiring);
    Refresh();
}

void TForm_employees::BMPButton2Click()
{
    Close();
}

void TForm_employees::BMPButton23Click()
{
    Close();
}

// Unlike the two close buttons, this keeps the form open and only uncovers the job market list
// behind the interview. The hiring state isn't touched.
void TForm_employees::dxButton2Click()
{
    dxContainer1->hide();
}

// Steps through NO, LITTLE, SOME, MUCH and back to NO: from level 3, (3 + 1) % 4 gives 0. The
// level is stored in the hiring state at once, and the caption is read from it, so the two agree
// after each click.
void TForm_employees::URLtransparantLabel2Click()
{
    world_.Program.Hiring.StudyTimeLevel = (world_.Program.Hiring.StudyTimeLevel + 1) % 4;
    URLtransparantLabel2->SetCaption(ExtraTermLevels[world_.Program.Hiring.StudyTimeLevel]);
}

// Works like the study time label, on its own level: from 1, "LITTLE", a click gives 2, "SOME".
void TForm_employees::URLtransparantLabel3Click()
{
    world_.Program.Hiring.TeamManagingLevel = (world_.Program.Hiring.TeamManagingLevel + 1) % 4;
    URLtransparantLabel3->SetCaption(ExtraTermLevels[world_.Program.Hiring.TeamManagingLevel]);
}

// Stores whom the next interview is with. Zero or a negative number means no choice, and the
// candidate already stored stays.
void TForm_employees::ChooseCandidate(int32_t person)
{
    if (person > 0)
        world_.Program.Hiring.InterviewCandidate = person;
}

// Opens the interview and returns when it is closed. The candidate is stored first because showing
// the form starts the interview at once; a person of 0 or less interviews the one chosen earlier.
void ShowHiring(int32_t person)
{
    Form_employees->ChooseCandidate(person);
    // With the main window at (100, 50) the form opens at (412, 110). It is placed anew at every
    // opening, so it follows a main window that has moved; without a main window it stays where it
    // was.
    if (TApplication* app = Application(); app && app->MainForm())
        Form_employees->move(app->MainForm()->pos() +
                             QPoint(OffsetFromMainLeft, OffsetFromMainTop));
    Form_employees->ShowModal();
}
