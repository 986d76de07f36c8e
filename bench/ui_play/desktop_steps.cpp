/*
 * Carries out the active player's planned steps by working the desktop's controls by name.
 * DoStepOnScreens picks the routine by the step's kind and passes the kinds it does not list to
 * DoPlatformStepOnScreens. Where a click opens a modal form, the answer is queued with WhenModal
 * before that click, because the form runs inside it; DropUnaskedActions then removes an answer
 * that was not used. Hiring, firing, repaying and starting a game also check the world afterwards,
 * since a click that went through does not prove that the command did. OnScreens and Headless both
 * follow PlanWeek and count each step as done or refused.
 */
#include "ui_play/desktop_steps.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QMenu>
#include <string>

#include "app/program_world.h"
#include "desktop/form_main.h"
#include "desktop/pages/product_lists.h"
#include "development/form_product_status.h"
#include "development/vx3dev.h"
#include "engine/active_player/active_plan.h"
#include "engine/active_player/play_step_commands.h"
#include "engine/commands/product_commands.h"
#include "engine/rules/game_wizard_tables.h"
#include "engine/views/game_wizard_settings_view.h"
#include "engine/views/hiring_page_view.h"
#include "engine/views/team_choice_view.h"
#include "imaging/widgets/texture_panel.h"
#include "kxcontrols/widgets/kx_slider.h"
#include "management/form_bank.h"
#include "management/form_choose_team.h"
#include "management/form_employees.h"
#include "model/game_wizard_state.h"
#include "model/world.h"
#include "platform/controls/list_box.h"
#include "platform/controls/popup_menu.h"
#include "platform/form.h"
#include "platform/layout.h"
#include "platform/string_grid.h"
#include "ui_play/platform_steps.h"
#include "uidriver/screen_driver.h"

namespace {

// The platform grid of the wizard's first page keeps the platform number
// in its sixth column; the hiring grid keeps the person id in its last.
constexpr int WizardPlatformNumberColumn = 5;

// Null both when the form has no such control and when the control is of another type, so callers
// test the result before they use it.
TStringGrid* GridOf(TForm& form, const char* name)
{
    return dynamic_cast<TStringGrid*>(uidriver::FindControlOf(form, name));
}

// The first row under the header whose cell in the column holds the key;
// 0 when no row does.
int RowWithKey(const TStringGrid& grid, int column, const std::string& key)
{
    // The 0 for "none" is clear only while the grid has a header row: with one fixed row the
    // search starts at row 1 and can never return 0 for a match.
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        if (grid.Cells(column, row) == key)
            return row;
    return 0;
}

// Only notes the reason. The caller still has to return false itself, which is what makes the step
// count as refused.
void Fail(TPlayRecord& record, const std::string& what)
{
    record.stepFailures.push_back(what);
}

// An answer queued for a screen that never showed would answer the next
// one: it is dropped with the rest, and the turn's screens get their rules
// back. True when there was one.
bool DropUnaskedActions(TPlayRecord& record)
{
    if (uidriver::PendingModalActions() == 0)
        return false;
    uidriver::ClearModalActions();
    // The handler keeps a reference to the record, so the record has to live for as long as the
    // handler is installed.
    uidriver::WhenAnyModal([&record](TForm& form) { AnswerTurnScreen(form, record); });
    return true;
}

// The team dialog: the row of the team (its hidden number column), then OK.
bool ChooseTeamOnDialog(TForm& dialog, int32_t team)
{
    TStringGrid* grid = GridOf(dialog, "StringGrid1");
    if (!grid)
        return false;
    const int row = RowWithKey(*grid, TeamGridNumberColumn, std::to_string(team));
    // A missing team gives row 0 and ends the chain before any click, so OK is not pressed on
    // whatever row was selected when the dialog opened.
    return row > 0 && ClickGridRow(*grid, row) && uidriver::Click(dialog, "BMPButton1");
}

// ---- Hire: the hiring page's interview ----

bool HireOnScreens(TForm_main& desktop, const TPlayStep& step, TPlayRecord& record)
{
    // The page opens on programmers of any wage: the plan's profession and
    // wage filter are chosen first.
    if (!uidriver::Click(desktop, "URLtransparantLabel22") ||
        !uidriver::Choose(desktop, "ComboBox1", WorkAreaItems[step.WorkArea - 1]) ||
        !uidriver::Choose(desktop, "ComboBox2", std::to_string(HireWageFilter)))
        return false;
    ShotOfScreen(desktop, "desktop_hiring_page");
    TStringGrid* grid = GridOf(desktop, "swStringGrid2");
    if (!grid)
        return false;
    // A person whom the two filters leave out has no row, so a plan that does not match them fails
    // here, before any interview is opened.
    const int row = RowWithKey(*grid, grid->ColCount() - 1, std::to_string(step.Person));
    if (row == 0 || !ClickGridRow(*grid, row)) {
        Fail(record, "hire: person " + std::to_string(step.Person) + " is not on the hiring page");
        return false;
    }
    // The handler writes these locals through references while the click on the desktop's
    // BMPButton32 below runs the interview. If it never ran, DropUnaskedActions removes it before
    // they go out of scope.
    bool hired = false;
    std::string why;
    uidriver::WhenModal([&](TForm& form) {
        // The buttons shown tell how the talk stands: BMPButton32 when he will hear an offer, then
        // BMPButton1 when he takes it. Each early exit closes the form, because a modal form left
        // open would keep the desktop's click from returning.
        if (!uidriver::IsShown(form, "BMPButton32")) {
            why = "he would not talk";
            form.Close();
            return;
        }
        uidriver::Type(form, "Edit1", std::to_string(step.Wage));
        uidriver::Click(form, "BMPButton32");
        if (!uidriver::IsShown(form, "BMPButton1")) {
            why = "he did not take the offer";
            form.Close();
            return;
        }
        uidriver::Click(form, "BMPButton1");
        TStringGrid* teams = GridOf(form, "StringGrid2");
        // Team n is clicked as row n, without the search by number that the team dialog uses, so
        // this relies on the grid listing the teams in order from row 1.
        if (!teams || !ClickGridRow(*teams, step.Team)) {
            why = "no row of team " + std::to_string(step.Team);
            form.Close();
            return;
        }
        hired = uidriver::Click(form, "BMPButton3");
    });
    const bool clicked = uidriver::Click(desktop, "BMPButton32");
    // Comes before the test of clicked, so that the queued answer is removed on the failing path
    // too.
    if (DropUnaskedActions(record))
        why = "the interview did not open";
    if (!clicked)
        return false;
    // The last button having been clicked is not enough: the person must also work for the player
    // in the world, which is read only after the interview has ended.
    const TEmployee& person = World().Employees[step.Person];
    if (!hired || person.WorksForPlayer != 1) {
        Fail(record, "hire of " + std::to_string(step.Person) + ": " + why);
        return false;
    }
    return true;
}

// ---- StartGame: the game wizard from the desktop's "Games" ----

bool ChooseIn(TForm& form, const char* combo, std::string_view item)
{
    // The wizard's type and object names come as string views; the copy into a std::string is made
    // here once for all the combo boxes.
    return uidriver::Choose(form, combo, std::string(item));
}

// The wizard's three pages clicked through with the planned choices; the
// team dialog of "Create Game" picks the planned team again.
bool DesignOnTheWizard(TVx3dev& wizard, const TGameWizardState& plan, std::string& why)
{
    // The pages are filled in order, as each one's button leads on to the next. On a refusal why
    // names the choice that failed and the wizard may still be open; closing it is left to
    // StartGameOnScreens.
    const TCoreDesignChoice& core = plan.Core;
    // Platform page: the filter, the row of the platform, "Company".
    if (!ChooseIn(wizard, "ComboBox7", WizardFilterNames.at(size_t(plan.PlatformFilter)))) {
        why = "platform filter";
        return false;
    }
    // Looked up only after the filter is set, since the filter decides which platforms are listed
    // and so on which row the planned one stands.
    const int row = RowWithKey(*wizard.sg_company_knowledge, WizardPlatformNumberColumn,
                               std::to_string(plan.WizardSelectedPlatform));
    if (row == 0 || !ClickGridRow(*wizard.sg_company_knowledge, row)) {
        why = "platform " + std::to_string(plan.WizardSelectedPlatform) + " not listed";
        return false;
    }
    ShotOfScreen(wizard, "Vx3dev_platform_page");
    if (!uidriver::Click(wizard, "BBB_Company")) {
        why = "platform " + std::to_string(plan.WizardSelectedPlatform) + " not listed";
        return false;
    }
    // Core design page.
    const TWizardGenre* genre = WizardGenreAt(core.Genre);
    // Tested before the tables are read: a theme or mode of -1 would turn into a huge index when
    // cast to size_t.
    if (!genre || core.Theme < 0 || size_t(core.Theme) >= genre->Themes.size() || core.Mode < 0) {
        why = "no genre, theme or mode planned";
        return false;
    }
    const std::vector<std::string_view> types = WizardTypeNames(core.Mode);
    // The chain stops at the first choice that fails, and its order counts: themes are looked up
    // under the genre and types under the mode, so each comes after the choice it depends on. The
    // size test also catches a type of -1, which the cast makes larger than any list.
    bool chosen = ChooseIn(wizard, "ComboBox5", genre->Name) &&
                  ChooseIn(wizard, "ComboBox6", genre->Themes[size_t(core.Theme)].Name) &&
                  ChooseIn(wizard, "ComboBox1", WizardModeNames.at(size_t(core.Mode))) &&
                  size_t(core.Type) < types.size() &&
                  ChooseIn(wizard, "ComboBox2", types[size_t(core.Type)]);
    // In text mode the plan's objects, border and special effects are not entered at all. In the
    // other modes the list of objects depends on the current year, so the planned index has a
    // meaning only for a plan made in that same year.
    if (chosen && core.Mode != wmText) {
        const std::vector<std::string_view> objects = WizardObjectNames(World().Run.CurrentYear);
        chosen = size_t(core.Objects) < objects.size() &&
                 ChooseIn(wizard, "ComboBox3", objects[size_t(core.Objects)]) &&
                 ChooseIn(wizard, "ComboBox4", WizardBorderNames.at(size_t(core.Border))) &&
                 uidriver::Check(wizard, "chk_specialeff", core.SpecialEffects);
    }
    if (chosen)
        ShotOfScreen(wizard, "Vx3dev_core_page");
    if (!chosen || !uidriver::Click(wizard, "BMPButtonbig1")) {
        why = "core design";
        return false;
    }
    // Settings page: the extra platforms' panel, the extras, music and
    // sound, the sliders and the name.
    if (wizard.Ez_more_platforms->isVisible()) {
        // Item i is taken to be line i of CheckListBox1, so both must list the platforms in the
        // same order.
        const std::vector<TExtraPlatformItem> items =
            ExtraPlatformItems(World(), World().Program.GameWizard);
        for (size_t i = 0; i < items.size(); ++i) {
            const bool wanted =
                std::find(plan.TickedExtraPlatforms.begin(), plan.TickedExtraPlatforms.end(),
                          items[i].Platform) != plan.TickedExtraPlatforms.end();
            // Only lines that differ from the plan are touched. The click handler is called by
            // hand after SetChecked, so that the wizard takes in the new tick as it does after a
            // player's click.
            if (wizard.CheckListBox1->Checked(int(i)) != wanted) {
                wizard.CheckListBox1->SetChecked(int(i), wanted);
                wizard.CheckListBox1ClickCheck();
            }
        }
        if (!uidriver::Click(wizard, "BMPButton6")) {
            why = "extra platforms";
            return false;
        }
    }
    // Pairs each check box with its extra, because the number in the box's name does not give it:
    // dxCheckbox10 is weGenreExtra1 while dxCheckbox2 is weActors.
    static constexpr std::pair<const char*, TWizardExtra> Extras[] = {
        {"dxCheckbox1", weGameEditor},       {"dxCheckbox3", weModEditor},
        {"dxCheckbox10", weGenreExtra1},     {"dxCheckbox11", weGenreExtra2},
        {"dxCheckbox4", weMultiplayer},      {"dxCheckbox5", weSerialNetwork},
        {"dxCheckbox9", weLocalAreaNetwork}, {"dxCheckbox6", weMmo},
        {"dxCheckbox2", weActors},           {"dxCheckbox7", weVoice},
        {"dxCheckbox8", weEndorse},
    };
    // A box that already agrees with the plan is left alone, so a box that cannot be clicked fails
    // the step only when the plan needs it changed. The wizard's settings are read afresh for each
    // box, so a change caused by an earlier one is seen.
    for (const auto& [box, extra] : Extras)
        if (World().Program.GameWizard.Settings.Extras[size_t(extra)] !=
                plan.Settings.Extras[size_t(extra)] &&
            !uidriver::Check(wizard, box, plan.Settings.Extras[size_t(extra)])) {
            why = std::string("extra ") + box;
            return false;
        }
    if (!ChooseIn(wizard, "ComboBox8", WizardQualityNames.at(size_t(plan.Settings.Music))) ||
        !ChooseIn(wizard, "ComboBox9", WizardQualityNames.at(size_t(plan.Settings.Sound)))) {
        why = "music or sound";
        return false;
    }
    // A slider's value written fires its change, as the player's drag does.
    if (wizard.KxSlider1->Value() != plan.Settings.GameplayFocus)
        wizard.KxSlider1->SetValue(plan.Settings.GameplayFocus);
    if (wizard.KxSlider3->Value() != plan.Settings.Scale)
        wizard.KxSlider3->SetValue(plan.Settings.Scale);
    if (!uidriver::Type(wizard, "Edit1", plan.GameName)) {
        why = "game name";
        return false;
    }
    ShotOfScreen(wizard, "Vx3dev_settings_page");
    bool teamChosen = false;
    uidriver::WhenModal([&](TForm& dialog) {
        teamChosen = ChooseTeamOnDialog(dialog, plan.WizardTeam);
        if (!teamChosen)
            dialog.Close();
    });
    // The click's own result is not used. teamChosen says more: it turns true only when the dialog
    // opened, listed the team and had its OK clicked.
    uidriver::Click(wizard, "BMPButtonbig2");
    if (!teamChosen && uidriver::PendingModalActions() > 0) {
        // The team dialog did not show: its answer must not take another.
        why = "Create Game asked for no team";
        return false;
    }
    if (!teamChosen) {
        why = "team " + std::to_string(plan.WizardTeam) + " at Create Game";
        return false;
    }
    return true;
}

// A slot with an empty name is free, and slots count from 1. Names in slots 1 and 3 alone give 2.
int32_t ProjectCount(const TWorld& world)
{
    int32_t count = 0;
    for (int32_t slot = 1; slot <= MaxProjects; ++slot)
        count += !world.Projects[slot].Name.Empty();
    return count;
}

bool StartGameOnScreens(TForm_main& desktop, const TPlayStep& step, TPlayRecord& record)
{
    const TGameWizardState& plan = step.Wizard;
    // Taken before the first click: success means exactly one more named project afterwards, say 4
    // after 3, so a wizard that closes without creating anything is a failure.
    const int32_t before = ProjectCount(World());
    bool teamChosen = false;
    bool designed = false;
    std::string why;
    // Answers are used in the order they are queued, so the team dialog's comes first and the
    // wizard's second.
    uidriver::WhenModal([&](TForm& dialog) {
        teamChosen = ChooseTeamOnDialog(dialog, plan.WizardTeam);
        if (!teamChosen)
            dialog.Close();
    });
    uidriver::WhenModal([&](TForm& form) {
        // Compared by address, so a null Vx3dev fails too and the pointer is used only when it is
        // the very form that opened.
        if (&form != Vx3dev) {
            why = "the wizard did not open";
            form.Close();
            return;
        }
        designed = DesignOnTheWizard(*Vx3dev, plan, why);
        // After a refusal the wizard's own BMPButton4 is tried first. Close below is the fallback
        // for a wizard that still shows, because the click on "Games" returns only when the modal
        // form is gone.
        if (!designed && Vx3dev->isVisible())
            uidriver::Click(form, "BMPButton4");
        if (Vx3dev->isVisible())
            Vx3dev->Close();
    });
    // Has to be set before the click that shows the menu. The text is compared exactly, so it must
    // keep the menu's own spelling; without a match nothing is triggered and the step fails for
    // want of a dialog.
    SetPopupMenuHook([](QMenu& games) {
        for (QAction* action : games.actions())
            if (action->text() == "Develope new game")
                action->trigger();
    });
    const bool clicked = uidriver::Click(desktop, "BMPButton7"); // "Games"
    // Taken out at once, or the next pop-up menu of the desktop would be answered as if it were
    // this one.
    SetPopupMenuHook(nullptr);
    // A reason given from inside the wizard is more exact than this general one, so it is kept
    // when there is one.
    if (DropUnaskedActions(record))
        why = why.empty() ? "the team dialog or the wizard did not show" : why;
    if (!clicked || !teamChosen || !designed || ProjectCount(World()) != before + 1) {
        Fail(record, "game \"" + plan.GameName + "\": " + (why.empty() ? "not created" : why));
        return false;
    }
    return true;
}

// ---- ReleaseGame: the products panel's ready game, its "Release" ----

// An open page reaches over the top of the products panel, where the ready
// games are listed: the player closes it with its " X". The statistics
// window (which the year's annual report opens) covers that " X" with its
// own, so it is closed first.
bool ClosePageArea(TForm_main& desktop)
{
    if (!uidriver::IsShown(desktop, "big_panel"))
        return true;
    if (uidriver::IsShown(desktop, "Con_graphreport") && !uidriver::Click(desktop, "BMPButton76"))
        return false;
    // The panel is tested again because the click above may have changed what is shown: with the
    // panel gone there is no " X" to click, and the page counts as closed.
    return !uidriver::IsShown(desktop, "big_panel") || uidriver::Click(desktop, "BMPButton23");
}

bool ReleaseOnScreens(TForm_main& desktop, const TPlayStep& step, TPlayRecord& record)
{
    TProductLists& lists = *desktop.ProductLists;
    if (!ClosePageArea(desktop))
        return false;
    if (!uidriver::IsShown(desktop, "EZ_Main_products") && !uidriver::Click(desktop, "BMPButton51"))
        return false;
    ShotOfScreen(desktop, "desktop_products_panel");
    // The ready labels carry their line of the ready list, whose line
    // names the product.
    std::string ready;
    // Stops at the first label that leads to the product, so ready holds one name at most and
    // stays empty when none of the twelve fits.
    for (int number = 1; number <= 12 && ready.empty(); ++number) {
        // The first label's name is written in small letters and the others in capitals:
        // Ready_lbl_1, then Ready_LBL_2 up to Ready_LBL_12.
        const std::string name =
            number == 1 ? "Ready_lbl_1" : "Ready_LBL_" + std::to_string(number);
        if (!uidriver::IsShown(desktop, name))
            continue;
        // The label's text is not compared. Its tag leads to a line and the line to a product: a
        // tag of 2 is checked through ItemData(2). A tag outside the list is passed over, so that
        // no line beyond the end is read.
        const int line = ControlTag(*uidriver::FindControlOf(desktop, name));
        if (line >= 0 && line < lists.ListBox2->Items().Count() &&
            lists.ListBox2->ItemData(line) == step.Product)
            ready = name;
    }
    if (ready.empty() || !uidriver::Click(desktop, ready)) {
        Fail(record, "product " + std::to_string(step.Product) + " is not among the ready games");
        return false;
    }
    const bool shown = Form_product_status && Form_product_status->isVisible();
    if (shown)
        ShotOfScreen(*Form_product_status, "Form_product_status");
    // Tells that the button was shown and clicked; it is not read back from the product in the
    // world.
    const bool released = shown && ClickReleaseOnProductStatus();
    // The window is closed and the tasks are brought back before the outcome is judged, so a
    // refused release leaves the desktop in the same state as a successful one.
    CloseProductStatus();
    uidriver::Click(desktop, "BMPButton50"); // the tasks back in their place
    if (!released) {
        Fail(record, "product " + std::to_string(step.Product) +
                         (shown ? ": no Release button" : ": no status window"));
        return false;
    }
    return true;
}

// ---- LetGo: the staff page's "Fire" ----

// The staff page keeps the person id in the members grid's ninth column;
// the teams grid lists team n on row n.
constexpr int StaffIdColumn = 8;

bool LetGoOnScreens(TForm_main& desktop, const TPlayStep& step, TPlayRecord& record)
{
    if (!uidriver::Click(desktop, "URLtransparantLabel13"))
        return false;
    TStringGrid* teams = GridOf(desktop, "StringGrid1");
    TStringGrid* members = GridOf(desktop, "swStringGrid1");
    if (!teams || !members || !ClickGridRow(*teams, step.Team)) {
        Fail(record, "let go of " + std::to_string(step.Person) + ": no row of team " +
                         std::to_string(step.Team));
        return false;
    }
    // Searched only after the team's row is clicked, because the members grid is expected to show
    // the people of the chosen team.
    const int row = RowWithKey(*members, StaffIdColumn, std::to_string(step.Person));
    if (row == 0 || !ClickGridRow(*members, row)) {
        Fail(record, "let go of " + std::to_string(step.Person) + ": not in team " +
                         std::to_string(step.Team));
        return false;
    }
    ShotOfScreen(desktop, "desktop_staff_page");
    // Queued before "Fire" is clicked, since the question is answered while that click is still
    // running.
    uidriver::WhenModal([](TForm& question) { uidriver::Click(question, "BMPButton1"); });
    const bool clicked = uidriver::Click(desktop, "BMPButton22"); // "Fire"
    // The result is not needed: if the question never came, the person is still on the staff and
    // the test of the world below fails the step.
    DropUnaskedActions(record);
    ClosePageArea(desktop);
    if (!clicked || World().Employees[step.Person].WorksForPlayer != 0) {
        Fail(record, "let go of " + std::to_string(step.Person) + ": still on the staff");
        return false;
    }
    return true;
}

// ---- Repay: the bank's "Repay now" ----

// The repay spin's upper half raises the amount one step, its lower half
// lowers it.
void SpinRepay(TForm& bank, bool up)
{
    QWidget* spin = uidriver::FindControlOf(bank, "KxSpinButton2");
    if (!spin)
        return;
    // Hits three pixels inside the upper left corner for up and the lower right corner for down.
    // On a spin 20 wide and 30 high, down lands on (17, 27).
    uidriver::ClickAt(bank, "KxSpinButton2",
                      up ? QPoint(3, 3) : QPoint(spin->width() - 3, spin->height() - 3));
}

bool RepayOnScreens(TForm_main& desktop, const TPlayStep& step, TPlayRecord& record)
{
    // No answer is queued for the bank: the click returns with the form open, and the form is then
    // worked directly.
    if (!uidriver::Click(desktop, "URLtransparantLabel11") || !form_bank->isVisible())
        return false;
    TForm& bank = *form_bank;
    // Spun one way only, until the amount is reached, passed or stops
    // moving: an amount between two steps is never reached.
    const bool up = form_bank->Amounts().Repay < step.Amount;
    // No amount has been seen yet, and -1 lets the first pass through. With steps of 1000 and a
    // wish for 2500 the spin goes 0, 1000, 2000, 3000 and stops, as 3000 is no longer below the
    // wish; set is then false.
    int64_t before = -1;
    while (form_bank->Amounts().Repay != step.Amount && form_bank->Amounts().Repay != before &&
           (form_bank->Amounts().Repay < step.Amount) == up &&
           uidriver::IsEnabled(bank, "KxSpinButton2")) {
        // Remembered before the spin, so an amount that the click leaves unchanged ends the loop
        // instead of repeating it forever.
        before = form_bank->Amounts().Repay;
        SpinRepay(bank, up);
    }
    const int64_t loan = World().GameState.Loan;
    const bool set = form_bank->Amounts().Repay == step.Amount;
    // "Repay now" is clicked only on the exact amount; otherwise the player would pay back a sum
    // the plan did not ask for.
    if (set)
        uidriver::Click(bank, "BMPButton2");
    // The loan must have fallen by exactly the amount, measured against the value read before the
    // click.
    const bool repaid = World().GameState.Loan == loan - step.Amount;
    uidriver::Click(bank, "dxButton6");
    if (!set || !repaid) {
        Fail(record, "repay of " + std::to_string(step.Amount) + ": the spin reached " +
                         std::to_string(form_bank->Amounts().Repay));
        return false;
    }
    return true;
}

} // namespace

bool ClickReleaseOnProductStatus()
{
    if (!Form_product_status || !Form_product_status->isVisible())
        return false;
    TForm& status = *Form_product_status;
    // The big button goes first when it shows. The small one is only assumed here, so the return
    // line still tests that the chosen button is shown.
    const char* button =
        uidriver::IsShown(status, "BMPButtonbig2") ? "BMPButtonbig2" : "BMPButton2";
    return uidriver::IsShown(status, button) && uidriver::Click(status, button);
}

// Does nothing when the window is missing or hidden, so callers may use it on their failing paths
// without a test.
void CloseProductStatus()
{
    if (Form_product_status && Form_product_status->isVisible())
        uidriver::Click(*Form_product_status, "BMPButton1");
}

bool DoStepOnScreens(TForm_main& desktop, const TPlayStep& step, TPlayRecord& record)
{
    switch (step.Kind) {
    case TPlayStepKind::Hire:
        return HireOnScreens(desktop, step, record);
    case TPlayStepKind::StartGame:
        return StartGameOnScreens(desktop, step, record);
    case TPlayStepKind::ReleaseGame:
        return ReleaseOnScreens(desktop, step, record);
    case TPlayStepKind::Repay:
        return RepayOnScreens(desktop, step, record);
    case TPlayStepKind::LetGo:
        return LetGoOnScreens(desktop, step, record);
    // A kind that the platform steps do not know either comes back false and is counted as
    // refused, with no text in stepFailures.
    default:
        return DoPlatformStepOnScreens(desktop, step, record);
    }
}

void TActiveDesktopSteps::OnScreens(TForm_main& desktop, TPlayRecord& record)
{
    // PlanWeek is called once, before the first step, so the later steps follow a plan made from
    // the world as it was before the earlier ones changed it.
    for (const TPlayStep& step : PlanWeek(World())) {
        if (DoStepOnScreens(desktop, step, record))
            ++record.stepsDone;
        else
            ++record.stepsRefused;
        // Catches answers left by a step that returned early, so they cannot reach a form of the
        // next step.
        DropUnaskedActions(record);
    }
}

void TActiveDesktopSteps::Headless(TWorld& world, TRulesPlayerUi& player)
{
    for (const TPlayStep& step : PlanWeek(world)) {
        // Repay alone goes through the player object instead of ApplyPlayStep. Both give a
        // TCommandResult, so the counting below is the same for every kind.
        const TCommandResult result = step.Kind == TPlayStepKind::Repay
                                          ? player.RepayOnTheBankScreen(world, step.Amount)
                                          : ApplyPlayStep(world, step);
        if (result.Ok) {
            ++player.Record().stepsDone;
        } else {
            // Counted as OnScreens does, so the totals of a headless run and a run on the screens
            // can be compared; the failure texts differ, being the command's own caption and text
            // here.
            ++player.Record().stepsRefused;
            player.Record().stepFailures.push_back(result.Caption + ": " + result.Text);
        }
    }
}
