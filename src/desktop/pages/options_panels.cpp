/*
 * Binds the option panels and keeps their check boxes in step with the flags in DesktopCheckBoxes.
 * CheckBoxFields ties a box's index to its control name and its flag, and binding, refreshing and
 * writing back all go through that table. The configuration methods move the flags, not the boxes,
 * to and from the file and list them in a hidden memo. The other handlers open and close panels,
 * save or end the game, or pass a click on to a callback.
 */
#include "desktop/pages/options_panels.h"

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/tr_check_box.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_shell.h"
#include "engine/saves/check_box_config.h"
#include "engine/saves/save_commands.h"
#include "engine/turn/turn_driver.h"
#include "imaging/widgets/texture_panel.h"
#include "model/file_helpers.h"
#include "model/game_run.h"
#include "model/game_ui.h"
#include "model/rules/inbox.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/controls/panel.h"
#include "platform/form.h"
#include "platform/screen_host.h"
#include "platform/std_controls.h"

namespace {

// Tag set on the events or inbox panel when it opens; the panel's own X button sets it back to 0.
constexpr int OptionsOpenTag = 2;
constexpr TColor OptionsLinksColour = 0x00301810;
// The texture panels are a light grey gradient: dark text stays legible.
constexpr TControlStyle kBox{"Arial", 8, fsNone, clBlack};
constexpr TControlStyle kOptionsTitle{"Arial", 10, fsBold, clBlack};
constexpr TControlStyle kOptionsLink{"Arial", 9, fsNone, 0x00FFFF00};

// The fourteen TrCheckBox rows (six events, six inbox, two options) carry no Member entry. The
// constructor binds them by the names in CheckBoxFields, so a renamed box must be renamed there
// too. DXchk_background is not one of them and has its own click handler.
constexpr TControlSpec kOptionsLayout[] = {
    // kind             name              parent         left top  w    h   caption style
    // The fast-forward stop events.
    {ckEZTexturePanel, "con_events", "", 136, 504, 300, 200, "", kHiddenStyle,
     Member<&TOptionsPanels::con_events>},
    {ckLabel, "Label_events_title", "con_events", 10, 8, 200, 18, "Stop fast forward on",
     kOptionsTitle},
    {ckBMPButton, "BMPButton17", "con_events", 214, 4, 78, 25, " X", kCancelStyle,
     Member<&TOptionsPanels::BMPButton17>, Click<&TOptionsPanels::BMPButton17Click>},
    {ckTrCheckBox, "ChkEvent_hardware", "con_events", 12, 36, 276, 20, "New hardware finished",
     kBox},
    {ckTrCheckBox, "chkEvent_HardwareResearch", "con_events", 12, 62, 276, 20,
     "Hardware research finished", kBox},
    {ckTrCheckBox, "chkEvent_warehouse", "con_events", 12, 88, 276, 20, "Warehouse full", kBox},
    {ckTrCheckBox, "chkEvent_engine", "con_events", 12, 114, 276, 20,
     "Engine Development/support Finished", kBox},
    {ckTrCheckBox, "chkEvent_software", "con_events", 12, 140, 276, 20,
     "New Game development Finished", kBox},
    {ckTrCheckBox, "ChkEvent_Employee", "con_events", 12, 166, 276, 20, "Employee changes", kBox},
    // The inbox settings.
    {ckEZTexturePanel, "EZinboxsetup", "", 136, 504, 300, 200, "", kHiddenStyle,
     Member<&TOptionsPanels::EZinboxsetup>},
    {ckLabel, "Label_inbox_setup_title", "EZinboxsetup", 10, 8, 200, 18, "Inbox settings",
     kOptionsTitle},
    {ckBMPButton, "BMPButton16", "EZinboxsetup", 214, 4, 78, 25, " X", kCancelStyle,
     Member<&TOptionsPanels::BMPButton16>, Click<&TOptionsPanels::BMPButton16Click>},
    {ckTrCheckBox, "chk_inbox_prod_stopped", "EZinboxsetup", 12, 36, 276, 20,
     "Mail on production stop", kBox},
    {ckTrCheckBox, "Chk_inbox_SW", "EZinboxsetup", 12, 62, 276, 20, "Mail on software news", kBox},
    {ckTrCheckBox, "Chk_inbox_HW", "EZinboxsetup", 12, 88, 276, 20, "Mail on Hardware news", kBox},
    {ckTrCheckBox, "chk_inbox_Emp", "EZinboxsetup", 12, 114, 276, 20,
     "Mail on Employee  wage change", kBox},
    {ckTrCheckBox, "chk_inbox_half_year", "EZinboxsetup", 12, 140, 276, 20,
     "DELETE mail older than One year", kBox},
    {ckTrCheckBox, "chk_box_publisher_deals", "EZinboxsetup", 12, 166, 276, 20,
     "Mail Publisher deals start/finish", kBox},
    // The options panel.
    {ckEZTexturePanel, "EZTexturePanel1", "", 480, 236, 270, 176, "", kHiddenStyle,
     Member<&TOptionsPanels::EZTexturePanel1>},
    {ckLabel, "Label_options_title", "EZTexturePanel1", 10, 8, 150, 18, "Options", kOptionsTitle},
    {ckBMPButton, "BMPButton5", "EZTexturePanel1", 184, 4, 78, 25, " X", kCancelStyle,
     Member<&TOptionsPanels::BMPButton5>, Click<&TOptionsPanels::BMPButton5Click>},
    {ckTrCheckBox,
     "Chk_autosave",
     "EZTexturePanel1",
     12,
     36,
     246,
     20,
     "Auto Save",
     {.fontName = "Arial",
      .fontSize = 8,
      .fontColor = clBlack,
      .hint = "Enable autosave to save the game each 10 turn."}},
    {ckTrCheckBox,
     "chk_refresh",
     "EZTexturePanel1",
     12,
     60,
     246,
     20,
     "Auto Refresh",
     {.fontName = "Arial",
      .fontSize = 8,
      .fontColor = clBlack,
      .hint = "Enable Automatically refresh of of vx3 desktop."}},
    {ckdxCheckbox,
     "DXchk_background",
     "EZTexturePanel1",
     12,
     84,
     246,
     20,
     "Run without background.",
     {.fontName = "Arial", .fontSize = 8},
     Member<&TOptionsPanels::DXchk_background>,
     Click<&TOptionsPanels::DXchk_backgroundClick>},
    {ckLabel, "Label301", "EZTexturePanel1", 12, 112, 246, 16, "", kBox,
     Member<&TOptionsPanels::Label301>},
    {ckBMPButton, "BMP_SAVEgame", "EZTexturePanel1", 12, 140, 78, 25, "Save game", kPlainStyle,
     Member<&TOptionsPanels::BMP_SAVEgame>, Click<&TOptionsPanels::BMP_SAVEgameClick>},
    {ckBMPButton, "BMPButton3", "EZTexturePanel1", 96, 140, 78, 25, " End game", kPlainStyle,
     Member<&TOptionsPanels::BMPButton3>, Click<&TOptionsPanels::BMPButton3Click>},
    {ckBMPButton, "BMPButton4", "EZTexturePanel1", 180, 140, 78, 25, " Help", kPlainStyle,
     Member<&TOptionsPanels::BMPButton4>, Click<&TOptionsPanels::BMPButton4Click>},
    {ckMemo, "Memo_save_chkbox", "", 0, 0, 10, 10, "", kHiddenStyle,
     Member<&TOptionsPanels::Memo_save_chkbox>},
    // The links of the lower left.
    {ckEZTexturePanel, "Con_options_links", "", 8, 620, 296, 40, "", {.color = OptionsLinksColour}},
    {ckBMPButton, "BMPButton1", "Con_options_links", 8, 7, 78, 25, "Options", kPlainStyle,
     Member<&TOptionsPanels::BMPButton1>, Click<&TOptionsPanels::BMPButton1Click>},
    {ckURLtransparantLabel, "URLtransparantLabel4", "Con_options_links", 100, 11, 100, 16,
     "settings", kOptionsLink, Member<&TOptionsPanels::URLtransparantLabel4>,
     Click<&TOptionsPanels::URLtransparantLabel4Click>},
    {ckBMPButton, "Close_Desktop", "Con_options_links", 210, 7, 78, 25, "End game", kPlainStyle,
     Member<&TOptionsPanels::Close_Desktop>},
};

} // namespace

std::span<const TControlSpec> TOptionsPanels::Layout()
{
    return kOptionsLayout;
}

TOptionsPanels::TOptionsPanels(TWorld& world, TDesktopShell& shell) : shell_(shell), world_(world)
{
    BindRows(*this, shell.Form(), Layout());
    // The index is the only link between a box and its flag, so CheckBoxFields needs an entry for
    // each slot of Boxes, in the same order.
    for (size_t i = 0; i < Boxes.size(); ++i) {
        Bind(Boxes[i], shell.Form(), CheckBoxFields[i].name);
        // The lambda keeps a plain pointer to this object and has no context object to end the
        // connection, so the object must stay at its address for as long as the boxes can still
        // toggle.
        QObject::connect(Boxes[i], &QCheckBox::toggled,
                         [this, i](bool ticked) { BoxChanged(i, ticked); });
    }
    URLtransparantLabel4->setCursor(Qt::PointingHandCursor);
    Refresh(world_);
}

void TOptionsPanels::Refresh(const TWorld& /*world*/)
{
    // The flags come from world_, not from the argument. If setting a box fires its toggled
    // signal, BoxChanged writes back the value just read from the same flag, so no setting changes
    // through a refresh.
    for (size_t i = 0; i < Boxes.size(); ++i)
        Boxes[i]->SetChecked(world_.Program.DesktopCheckBoxes.*CheckBoxFields[i].member);
}

void TOptionsPanels::LoadCheckboxConfig()
{
    // The free functions differ from these methods only in the capital B of "Box". On a result
    // other than Loaded the memo keeps its former lines, but the boxes are still refreshed from
    // the flags as they then stand.
    if (::LoadCheckBoxConfig(AppDir(), world_.Program.DesktopCheckBoxes) ==
        TCheckBoxConfigRead::Loaded)
        Memo_save_chkbox->Lines().Assign(CheckBoxConfigLines(world_.Program.DesktopCheckBoxes));
    Refresh(world_);
}

void TOptionsPanels::SaveCheckboxConfig()
{
    // Writes the flags without asking the boxes; that is enough because BoxChanged stores each
    // tick in them at once.
    Memo_save_chkbox->Lines().Assign(CheckBoxConfigLines(world_.Program.DesktopCheckBoxes));
    ::SaveCheckBoxConfig(AppDir(), world_.Program.DesktopCheckBoxes);
}

void TOptionsPanels::Open()
{
    SetControlTag(*con_events, OptionsOpenTag);
    // The events and inbox panels share the same rectangle at 136, 504, so opening one first hides
    // the other.
    EZinboxsetup->hide();
    ShowInFront(*con_events, 136, 504);
}

void TOptionsPanels::URLtransparantLabel4Click()
{
    SetControlTag(*EZinboxsetup, OptionsOpenTag);
    con_events->hide();
    ShowInFront(*EZinboxsetup, 136, 504);
}

void TOptionsPanels::BMPButton16Click()
{
    EZinboxsetup->hide();
    SetControlTag(*EZinboxsetup, 0);
}

void TOptionsPanels::BMPButton17Click()
{
    con_events->hide();
    SetControlTag(*con_events, 0);
}

void TOptionsPanels::BMPButton1Click()
{
    // Opening the options panel also writes the configuration file. The level caption is rebuilt
    // each time, for example "GameLevel : 2" for level 2.
    SaveCheckboxConfig();
    Label301->SetCaption("GameLevel : " + std::to_string(world_.GameState.GameLevel));
    ShowInFront(*EZTexturePanel1, 480, 236);
}

void TOptionsPanels::BMPButton5Click()
{
    // Nothing needs applying on closing: the flags were set as the boxes were ticked. The file is
    // not written here but at the next SaveCheckboxConfig.
    EZTexturePanel1->hide();
}

void TOptionsPanels::BMP_SAVEgameClick()
{
    // The cover stays up through the save and the message about its outcome. Both outcomes reach
    // the HideBetweenTurnsCover call below; a return added in between would leave the cover on the
    // desktop.
    shell_.ShowBetweenTurnsCover();
    ShowNotice(world_.Run, "Saving game", "Saving game...", 10000);
    WaitMs(100);
    const TCommandResult saved = SaveGameNow(world_, world_.Run.Inbox);
    // Runs whether or not the game was saved, so the option boxes are kept even when the save
    // fails. The result waits in saved until this is done.
    SaveCheckboxConfig();
    if (saved.Ok)
        ShowNotice(world_.Run, "Game saved", SavedGameNotice(world_), 2000);
    else // stays until read: the player must not believe the game is saved
        ShowBox(saved.Caption, saved.Text, false, false);
    shell_.HideBetweenTurnsCover();
    EZTexturePanel1->hide();
}

void TOptionsPanels::BMPButton3Click()
{
    // Comes before the question, so the boxes are written to the file even if the player then
    // decides to stay.
    SaveCheckboxConfig();
    if (!ShowBox("Quit Current Game", "Are you sure you will quit current game ?", true, false))
        return;
    // Reached only after the player agrees. The end screen is opened first, then termination is
    // requested for the run, and quitting the application comes last.
    CurrentGameUi().OpenScreenFor(TEndScreenRequest{});
    RequestApplicationTerminate(world_.Run);
    CurrentGameUi().QuitApplication();
}

void TOptionsPanels::BMPButton4Click()
{
    // Calling an empty std::function throws std::bad_function_call, so without a connected
    // callback the click does nothing.
    if (OnHelp)
        OnHelp();
}

void TOptionsPanels::DXchk_backgroundClick()
{
    // Passes true when the box is ticked, meaning without background. This setting goes only to
    // the callback and is not stored in DesktopCheckBoxes here.
    if (OnBackgroundModeChanged)
        OnBackgroundModeChanged(DXchk_background->Checked());
}

void TOptionsPanels::BoxChanged(size_t box, bool ticked)
{
    // The table entry holds a pointer to member, so box 0 writes the flag named by
    // CheckBoxFields[0]. Only memory changes; the file follows at the next save.
    world_.Program.DesktopCheckBoxes.*CheckBoxFields[box].member = ticked;
}

void TOptionsPanels::ShowInFront(TEZTexturePanel& panel, int left, int top)
{
    // Placed and raised before it is shown, so the panel does not flash up at an old position or
    // behind its siblings.
    panel.move(left, top);
    panel.raise();
    panel.show();
}
