/*
 * Shows one task of the player in a window that is not modal and turns clicks into commands on
 * that task. A redraw asks ProjectView for a finished view of the slot in
 * world_.Run.ProjectScreens.ViewedProject and copies its texts, ranges and visibility into the
 * controls. ShowProject must store the slot before the window shows, because the redraw and the
 * handlers read it from there. While the window is open a timer repeats the redraw, and the
 * copying_ flag keeps those redraws from being taken for slider moves by the player.
 */
#include "development/form_project_progress.h"

#include <QPalette>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dd_led_bar.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/q_progress_bar.h"
#include "engine/views/project_view.h"
#include "management/form_advertising.h"
#include "management/form_preview.h"
#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/project_screens_state.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/rich_edit.h"
#include "platform/controls/track_bar.h"
#include "platform/timer.h"

// Null until the form is created and assigned. ShowProjectView uses it without a check, so the
// form must exist before the first call.
TForm_Project_progress* Form_Project_progress = nullptr;

namespace {

constexpr int ProgressClientWidth = 382;
constexpr int ProgressClientHeight = 452;
// On the usual scale of 0 to 255 this leaves the window about 94 percent opaque.
constexpr int ProgressTranslucent = 240;
// Two redraws a second, so a change in the world shows here at most about half a second late.
constexpr int TimerMs = 500;
constexpr int ProgressNoticeMs = 3000;
// The bytes run blue, green, red from high to low: 0x402010 is blue 0x40, green 0x20, red 0x10, a
// dark blue.
constexpr TColor ProgressBackgroundColour = 0x00402010;
constexpr TColor ProgressPanelColour = 0x00301808;
constexpr TColor ProgressCaptionColour = 0x00E0E0E0;
constexpr TColor ProgressValueColour = 0x0060E0FF;

constexpr TControlStyle kProgressText{"Arial", 9, fsNone, ProgressCaptionColour};
constexpr TControlStyle kSmall{"Arial", 8, fsNone, 0x00B0B0B0};
constexpr TControlStyle kProgressName{"Arial", 12, fsBold, clWhite};
constexpr TControlStyle kProgressValue{"Arial", 9, fsBold, ProgressValueColour};
constexpr TControlStyle kProgressVerdict{"Arial", 8, fsBold, ProgressValueColour};
constexpr TControlStyle kProgressBox{"Courier New", 9, fsNone, ProgressCaptionColour,
                                     ProgressPanelColour};

// Positions count from the parent's corner: Label2 at 6, 8 inside Con_game_stats at 16, 70 lands
// at 22, 78 of the window. That container reaches from 70 to 336, so it lies over QProgressBar1
// and RichEdit1 and ends just above RichEdit2 at 338. LBL_text and LBL_value are hidden and serve
// only as font samples for CopyOverview. Rows without a Member are fixed captions that no code
// here changes.
constexpr TControlSpec kProgressLayout[] = {
    // kind            name                   parent           left top  w    h  caption style
    {ckLabel, "Label1", "", 16, 8, 350, 14, "Current Progress", kSmall,
     Member<&TForm_Project_progress::Label1>},
    {ckLabel, "Label_projectName", "", 16, 24, 350, 20, "", kProgressName,
     Member<&TForm_Project_progress::Label_projectName>},
    {ckLabel, "Label_project_subname", "", 16, 46, 350, 16, "", kProgressText,
     Member<&TForm_Project_progress::Label_project_subname>},
    {ckQProgressBar, "QProgressBar1", "", 16, 68, 350, 16, "", kPlainStyle,
     Member<&TForm_Project_progress::QProgressBar1>},
    {ckRichEdit, "RichEdit1", "", 16, 92, 350, 240, "", kProgressBox,
     Member<&TForm_Project_progress::RichEdit1>},
    {ckRichEdit, "RichEdit2", "", 16, 338, 350, 54, "", kProgressBox,
     Member<&TForm_Project_progress::RichEdit2>},
    {ckLabel, "Label12", "", 16, 397, 80, 14, "Hype-meter", kProgressText,
     Member<&TForm_Project_progress::Label12>},
    {ckQProgressBar, "QProgressBar2_hypemeter", "", 100, 397, 266, 14, "", kPlainStyle,
     Member<&TForm_Project_progress::QProgressBar2_hypemeter>},
    {ckLabel,
     "LBL_text",
     "",
     16,
     0,
     60,
     14,
     "Text",
     {"Courier New", 9, fsNone, ProgressCaptionColour, clDefault, true},
     Member<&TForm_Project_progress::LBL_text>},
    {ckLabel,
     "LBL_value",
     "",
     80,
     0,
     60,
     14,
     "Value",
     {"Courier New", 9, fsBold, ProgressValueColour, clDefault, true},
     Member<&TForm_Project_progress::LBL_value>},
    {ckdxContainer,
     "Con_game_stats",
     "",
     16,
     70,
     350,
     266,
     "",
     {.color = ProgressPanelColour, .hidden = true},
     Member<&TForm_Project_progress::Con_game_stats>},
    {ckLabel, "Label2", "Con_game_stats", 6, 8, 110, 16, "Programming left :", kProgressText},
    {ckDDLedBar, "DDLedBar1", "Con_game_stats", 118, 9, 116, 14, "", kPlainStyle,
     Member<&TForm_Project_progress::DDLedBar1>},
    {ckLabel, "LBL_Weeks_prog", "Con_game_stats", 240, 8, 108, 16, "", kProgressValue,
     Member<&TForm_Project_progress::LBL_Weeks_prog>},
    {ckLabel, "Label3", "Con_game_stats", 6, 28, 110, 16, "Designing Left :", kProgressText},
    {ckDDLedBar, "DDLedBar2", "Con_game_stats", 118, 29, 116, 14, "", kPlainStyle,
     Member<&TForm_Project_progress::DDLedBar2>},
    {ckLabel, "LBL_Weeks_design", "Con_game_stats", 240, 28, 108, 16, "", kProgressValue,
     Member<&TForm_Project_progress::LBL_Weeks_design>},
    {ckLabel, "Label4", "Con_game_stats", 6, 48, 110, 16, "Graphics Left :", kProgressText},
    {ckDDLedBar, "DDLedBar3", "Con_game_stats", 118, 49, 116, 14, "", kPlainStyle,
     Member<&TForm_Project_progress::DDLedBar3>},
    {ckLabel, "LBL_Weeks_gfx", "Con_game_stats", 240, 48, 108, 16, "", kProgressValue,
     Member<&TForm_Project_progress::LBL_Weeks_gfx>},
    {ckLabel, "Label5", "Con_game_stats", 6, 80, 110, 16, "Gameplay quality:", kProgressText},
    {ckDDLedBar, "DDLedBar4", "Con_game_stats", 118, 81, 116, 14, "", kPlainStyle,
     Member<&TForm_Project_progress::DDLedBar4>},
    {ckLabel, "Label10", "Con_game_stats", 240, 80, 108, 16, "", kProgressVerdict,
     Member<&TForm_Project_progress::Label10>},
    {ckLabel, "Label6", "Con_game_stats", 6, 100, 110, 16, "New features :", kProgressText},
    {ckDDLedBar, "DDLedBar5", "Con_game_stats", 118, 101, 116, 14, "", kPlainStyle,
     Member<&TForm_Project_progress::DDLedBar5>},
    {ckLabel, "Label8", "Con_game_stats", 240, 100, 108, 16, "", kProgressVerdict,
     Member<&TForm_Project_progress::Label8>},
    {ckLabel, "Label7", "Con_game_stats", 6, 140, 110, 16, "Gameplay focus", kProgressText},
    {ckTrackBar, "TrackBar4", "Con_game_stats", 114, 135, 124, 26, "", kPlainStyle,
     Member<&TForm_Project_progress::TrackBar4>},
    {ckLabel, "LBL_TrackBar4", "Con_game_stats", 244, 140, 40, 16, "", kProgressValue,
     Member<&TForm_Project_progress::LBL_TrackBar4>},
    {ckLabel, "Label9", "Con_game_stats", 6, 172, 110, 16, "New_features focus", kProgressText},
    {ckTrackBar, "TrackBar5", "Con_game_stats", 114, 167, 124, 26, "", kPlainStyle,
     Member<&TForm_Project_progress::TrackBar5>},
    {ckLabel, "LBL_TrackBar5", "Con_game_stats", 244, 172, 40, 16, "", kProgressValue,
     Member<&TForm_Project_progress::LBL_TrackBar5>},
    {ckLabel,
     "Label11",
     "Con_game_stats",
     6,
     204,
     340,
     16,
     "100 weeks until lock of core",
     {"Arial", 9, fsBold, clLime},
     Member<&TForm_Project_progress::Label11>},
    {ckdxButton, "dxButton6", "Con_game_stats", 6, 230, 120, 26, "Preview game", kPlainStyle,
     Member<&TForm_Project_progress::dxButton6>, Click<&TForm_Project_progress::dxButton6Click>},
    {ckBMPButton, "BMPButton1", "", 16, 419, 78, 25, "Close", kCancelStyle,
     Member<&TForm_Project_progress::BMPButton1>, Click<&TForm_Project_progress::BMPButton1Click>},
    {ckBMPButton, "BMPButton2", "", 100, 419, 78, 25, "Details", kPlainStyle,
     Member<&TForm_Project_progress::BMPButton2>, Click<&TForm_Project_progress::BMPButton2Click>},
    {ckdxButton, "dxbutton4", "", 182, 419, 88, 25, "Advertising", kPlainStyle,
     Member<&TForm_Project_progress::dxbutton4>, Click<&TForm_Project_progress::dxButton4Click>},
    {ckdxButton, "dxbutton3", "", 274, 419, 92, 25, "Publishers ", kPlainStyle,
     Member<&TForm_Project_progress::dxbutton3>, Click<&TForm_Project_progress::dxButton3Click>},
    {ckTimer,
     "Timer1",
     "",
     0,
     0,
     0,
     0,
     "",
     {.disabled = true},
     Member<&TForm_Project_progress::Timer1>,
     On<&TTimer::OnTimer, &TForm_Project_progress::Timer1Timer>},
};

// Copies the range first and the position second, so the position is set against the maximum it
// was worked out for.
void CopyLedBar(TDDLedBar& bar, const TLedBarView& view)
{
    bar.SetMaxValue(view.Max);
    bar.SetPosition(view.Position);
    // A view with LowToMid at 0 brings no colour zones of its own; the bar then keeps the limits
    // it already has.
    if (view.LowToMid > 0) {
        bar.SetLowToMidPos(view.LowToMid);
        bar.SetMidToHiPos(view.MidToHi);
    }
}

// Takes the plain QWidget so that both button classes of this window fit. Visible and enabled are
// set apart, so a button can be shown yet greyed out.
void CopyButton(QWidget& button, const TButtonView& view)
{
    button.setVisible(view.Visible);
    button.setEnabled(view.Enabled);
}

} // namespace

TForm_Project_progress::TForm_Project_progress(TWorld& world)
    : TForm("Form_Project_progress", "Project properties"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsNone);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poMainFormCenter);
    SetAlphaBlend(true);
    SetAlphaBlendValue(ProgressTranslucent);
    resize(ProgressClientWidth, ProgressClientHeight);
    SetColor(ProgressBackgroundColour);
    // Fills in the member pointers named in the layout. The setup below uses them, so it has to
    // stay after this call.
    BuildControls(*this, kProgressLayout);

    for (TDDLedBar* bar : {DDLedBar1, DDLedBar2, DDLedBar3, DDLedBar4, DDLedBar5}) {
        // The size from the layout, such as 116 by 14, is kept and put back after the switch, so
        // that turning the bar to horizontal can't leave it with other bounds.
        const QRect bounds = bar->geometry();
        bar->SetOrientation(trHorizontal);
        bar->setGeometry(bounds);
    }
    for (TTrackBar* bar : {TrackBar4, TrackBar5}) {
        bar->SetMin(FocusMin);
        bar->SetMax(FocusMax);
    }
    dxbutton3->SetWordWrap(false);
    dxbutton4->SetWordWrap(false);
    RichEdit1->setReadOnly(true);
    RichEdit2->setReadOnly(true);
    Timer1->SetInterval(TimerMs);

    // The change handlers are attached after the range is set. copying_ is still false here, so a
    // slider moved by SetMin or SetMax would otherwise send a focus command before the player has
    // opened a task.
    TrackBar4->OnChange = [this] { TrackBar4Change(); };
    TrackBar5->OnChange = [this] { TrackBar5Change(); };
}

std::span<const TControlSpec> TForm_Project_progress::Layout() const
{
    return kProgressLayout;
}

void TForm_Project_progress::Refresh()
{
    // The view is built once and handed on to both helpers, so the parts of the window show the
    // same state of the task.
    const TProjectView view = ProjectView(world_, world_.Run.ProjectScreens.ViewedProject);
    Label_projectName->SetCaption(view.Label_projectName);
    Label_project_subname->SetCaption(view.Label_project_subname);
    Label1->SetCaption(view.Label1);
    Label1->setVisible(view.ProgressVisible);
    QProgressBar1->setVisible(view.ProgressVisible);
    QProgressBar1->SetMaximum(view.QProgressBar1.Max);
    QProgressBar1->SetPosition(view.QProgressBar1.Position);
    Label12->setVisible(view.HypeVisible);
    QProgressBar2_hypemeter->setVisible(view.HypeVisible);
    QProgressBar2_hypemeter->SetMaximum(view.QProgressBar2_hypemeter.Max);
    QProgressBar2_hypemeter->SetPosition(view.QProgressBar2_hypemeter.Position);
    CopyOverview(view);
    CopyGameStats(view);
    CopyButton(*BMPButton2, view.BMPButton2);
    // The view supplies this caption as well as the button state, while dxbutton4 keeps the
    // caption from the layout.
    dxbutton3->SetCaption(view.dxbutton3.Caption);
    CopyButton(*dxbutton3, view.dxbutton3);
    CopyButton(*dxbutton4, view.dxbutton4);
}

void TForm_Project_progress::CopyOverview(const TProjectView& view)
{
    // The pieces below are appended, so without this the overview would grow by a full copy with
    // every timer tick.
    RichEdit1->SetText("");
    // The two fonts come from the hidden sample labels; changing the style of those labels in the
    // layout changes the overview.
    const TFontSpec caption = FontSpecOf(*LBL_text);
    const TFontSpec value = FontSpecOf(*LBL_value);
    // A line may consist of several pieces in different fonts. A caption piece "Type: " without
    // EndsLine, followed by a value piece "Action" with it, gives one line with the value in the
    // second font.
    for (const TOverviewPiece& piece : view.RichEdit1)
        RichEditWrite(*RichEdit1, piece.Text + (piece.EndsLine ? "\r\n" : ""),
                      piece.Value ? value : caption, TRichEditWriteMode::Append);
    std::string team;
    // The break goes in front of a line, not after it: "Ann" and "Bob" become "Ann\nBob" with no
    // empty line at the end. The test looks at the text gathered so far, so empty lines at the
    // very start add no break.
    for (const std::string& line : view.RichEdit2)
        team += (team.empty() ? "" : "\n") + line;
    RichEdit2->SetText(team);
}

void TForm_Project_progress::CopyGameStats(const TProjectView& view)
{
    Con_game_stats->setVisible(view.Con_game_stats);
    // With the container hidden its children are hidden too, so their old values can stay; the
    // next view that shows the container overwrites them.
    if (!view.Con_game_stats)
        return;
    LBL_Weeks_prog->SetCaption(view.LBL_Weeks_prog);
    LBL_Weeks_design->SetCaption(view.LBL_Weeks_design);
    LBL_Weeks_gfx->SetCaption(view.LBL_Weeks_gfx);
    CopyLedBar(*DDLedBar1, view.DDLedBar1);
    CopyLedBar(*DDLedBar2, view.DDLedBar2);
    CopyLedBar(*DDLedBar3, view.DDLedBar3);
    CopyLedBar(*DDLedBar4, view.DDLedBar4);
    CopyLedBar(*DDLedBar5, view.DDLedBar5);
    Label10->SetCaption(view.Label10);
    Label8->SetCaption(view.Label8);
    // Moving a slider from code can call its change handler. Without the flag a plain redraw would
    // send a focus command, and FocusMoved would call Refresh again from inside Refresh. Both
    // moves must stay between the two assignments, since after the first one the second slider
    // still holds its old value.
    copying_ = true;
    TrackBar4->SetPosition(view.TrackBar4);
    TrackBar5->SetPosition(view.TrackBar5);
    copying_ = false;
    TrackBar4->setEnabled(view.FocusEnabled);
    TrackBar5->setEnabled(view.FocusEnabled);
    LBL_TrackBar4->SetCaption(view.LBL_TrackBar4);
    LBL_TrackBar5->SetCaption(view.LBL_TrackBar5);
    Label11->SetCaption(view.Label11);
    // The colour is part of the view, so it has to be copied together with the text it belongs to.
    Label11->SetFontColor(view.Label11Color);
}

// Draws before the timer starts; otherwise the window would show the previous task or empty
// controls until the first tick after 500 ms.
void TForm_Project_progress::FormShow()
{
    Refresh();
    Timer1->SetEnabled(true);
}

// Stops the redraws, so a closed window doesn't go on building views of a task nobody looks at.
void TForm_Project_progress::FormClose()
{
    Timer1->SetEnabled(false);
}

// The view is not modal, so a week may pass while it shows.
void TForm_Project_progress::Timer1Timer()
{
    Refresh();
}

void TForm_Project_progress::TrackBar4Change()
{
    FocusMoved(TFocusSlider::Gameplay, TrackBar4->Position());
}

void TForm_Project_progress::TrackBar5Change()
{
    FocusMoved(TFocusSlider::NewFeatures, TrackBar5->Position());
}

// Shared end of both slider handlers: tells the engine which slider moved and to what value, and
// leaves the effect on the task to SetDevelopmentFocus.
void TForm_Project_progress::FocusMoved(TFocusSlider slider, int value)
{
    if (copying_)
        return;
    const TCommandResult result =
        SetDevelopmentFocus(world_, world_.Run.ProjectScreens.ViewedProject, slider, value);
    if (!result.Ok)
        ShowNotice(world_.Run, result.Caption, result.Text, ProgressNoticeMs);
    // Runs after a refusal as well as after a success. It sets both sliders and their labels to
    // what the world now holds, so the window doesn't keep a position that was only dragged.
    Refresh();
}

// Goes from permission through question and command to the preview window. Each early return comes
// before PrepareGamePreview, so a refusal or a "no" leaves the task as it was.
void TForm_Project_progress::dxButton6Click()
{
    // Read once, so the check, the command and the preview concern the same task even if
    // ViewedProject changes while the question is open.
    const int32_t slot = world_.Run.ProjectScreens.ViewedProject;
    const TCommandResult allowed = GamePreviewAllowed(world_, slot);
    if (!allowed.Ok) {
        ShowNotice(world_.Run, allowed.Caption, allowed.Text, ProgressNoticeMs);
        return;
    }
    if (!ShowBox("Prepare game preview",
                 "Do you want your employees to prepare the game for a playable preview "
                 "version. The total development time of the game will increase.",
                 true, true))
        return;
    PrepareGamePreview(world_, slot);
    Refresh();
    // Taken after PrepareGamePreview, so the preview window gets the title, platform, genre and
    // score as the command left them.
    const TGameEntry& game = world_.Projects[slot].Game;
    ShowPreview(game.Title.Str(), game.Platform, game.Genre, game.ReviewScore);
}

// Opens the publisher deals, but only for a task that PlatformDesignTask accepts; otherwise the
// player gets its reason as a notice.
void TForm_Project_progress::dxButton3Click()
{
    const TCommandResult result =
        PlatformDesignTask(world_, world_.Run.ProjectScreens.ViewedProject);
    if (!result.Ok) {
        ShowNotice(world_.Run, result.Caption, result.Text, ProgressNoticeMs);
        return;
    }
    CurrentGameUi().OpenScreenFor(
        TPlatformPublishersRequest{world_.Run.ProjectScreens.ViewedProject});
    // The request may have changed the deals of this platform, so the window is redrawn without
    // waiting for the timer.
    Refresh();
}

// Uses the same gate as the publishers button. There is no redraw here; the running timer picks up
// what a campaign changes.
void TForm_Project_progress::dxButton4Click()
{
    const TCommandResult result =
        PlatformDesignTask(world_, world_.Run.ProjectScreens.ViewedProject);
    if (!result.Ok) {
        ShowNotice(world_.Run, result.Caption, result.Text, ProgressNoticeMs);
        return;
    }
    // The view stays on top: the campaign window it opens stays on top as
    // well, or it would open hidden behind the view.
    form_advertising->SetFormStyle(TFormStyle::fsStayOnTop);
    form_advertising->ShowAdvertising(ptPlatform, world_.Run.ProjectScreens.ViewedProject, 0, 0);
}

void TForm_Project_progress::BMPButton1Click()
{
    Close();
}

// Hands the viewed slot to the status screen, where the player can change the task, and then
// redraws from the world.
void TForm_Project_progress::BMPButton2Click()
{
    CurrentGameUi().OpenScreenFor(TProjectFinishedRequest{world_.Run.ProjectScreens.ViewedProject});
    Refresh();
}

void TForm_Project_progress::ShowProject(int32_t slot)
{
    world_.Run.ProjectScreens.ViewedProject = slot;
    // An open window is closed first so that Show runs FormShow again. The new task then appears
    // at once, and the timer is stopped and started in step with the window.
    if (Visible())
        Close();
    Show();
}

void ShowProjectView(int32_t slot)
{
    Form_Project_progress->ShowProject(slot);
}
