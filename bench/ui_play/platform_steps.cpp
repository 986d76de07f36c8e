/*
 * Clicks through the steps for the player's own platforms: building the factory, designing a
 * platform, giving it an assembly line and releasing it. DoPlatformStepOnScreens picks the routine
 * and records one fixed text when it fails. Pop-up menus are answered by a hook and modal forms by
 * queued handlers; both are set before the click that brings them up and removed after it.
 * Construction and release are confirmed from the world, while a design or a line counts as done
 * when its clicks went through.
 */
#include "ui_play/platform_steps.h"

#include <QAction>
#include <QMenu>
#include <string>

#include "app/program_world.h"
#include "controls/widgets/sw_string_grid.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/form_main.h"
#include "desktop/pages/product_lists.h"
#include "desktop/pages/products_page.h"
#include "development/form_factory_assembly.h"
#include "development/form_hw_design.h"
#include "development/form_product_status.h"
#include "development/platform_wizard/board_step.h"
#include "engine/commands/building_commands.h"
#include "engine/views/team_choice_view.h"
#include "management/form_choose_team.h"
#include "model/world.h"
#include "platform/controls/list_box.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/radio_group.h"
#include "ui_play/desktop_steps.h"
#include "ui_play/ui_play.h"
#include "uidriver/screen_driver.h"

namespace {

// The row of a chip grid whose index column holds the chip; 0 for none.
int ChipRow(const TswStringGrid& grid, int32_t chip)
{
    // Starts below the header in row 0, which is why 0 can stand for "none". Column 3 holds the
    // chip's index as text.
    for (int row = 1; row < grid.RowCount(); ++row)
        if (grid.Cells(3, row) == std::to_string(chip))
            return row;
    return 0;
}

// Triggers the item of the next pop-up menu shown with this text.
void ChooseFromNextMenu(const std::string& item)
{
    // The text is captured by value because the hook outlives this call. The caller has to remove
    // it with SetPopupMenuHook(nullptr) after its click, or later menus would be answered too.
    SetPopupMenuHook([item](QMenu& menu) {
        for (QAction* action : menu.actions())
            if (action->text().toStdString() == item)
                action->trigger();
    });
}

// The construction question is a message box, which the play answers Yes.
bool BuildFactory(TForm_main& desktop)
{
    if (!uidriver::Click(desktop, "URLtransparantLabel12")) // "New Buildings & upgrade"
        return false;
    ShotOfScreen(desktop, "desktop_buildings_page");
    // The click alone does not count; the world must show the factory under construction.
    return uidriver::Click(desktop, "dxButton_upgrade_fac") &&
           ConstructionRunning(World(), TBuilding::Factory);
}

// The team dialog: the row of the step's team, then its OK button.
void ChooseTheTeam(TForm& form, int32_t team, bool& ok)
{
    // ok becomes true only through the OK button, so the caller starts it as false. A form of
    // another type, or a team that is not listed, gets the form closed, which lets the waiting
    // click return.
    auto* dialog = dynamic_cast<TForm_choose_team*>(&form);
    if (!dialog) {
        form.Close();
        return;
    }
    TStringGrid& grid = *dialog->StringGrid1;
    for (int row = 1; row < grid.RowCount(); ++row)
        if (grid.Cells(TeamGridNumberColumn, row) == std::to_string(team)) {
            ClickGridRow(grid, row);
            ok = uidriver::Click(form, "BMPButton1");
            return;
        }
    form.Close();
}

void DesignPlatformOnTheWizard(TForm& form, const TPlayStep& step, bool& ok)
{
    auto* wizard = dynamic_cast<TForm_hw_design*>(&form);
    if (!wizard) {
        form.Close();
        return;
    }
    const TPlatformDesign& d = step.Design;
    const struct {
        TswStringGrid* grid;
        int32_t chip;
    } chips[] = {{wizard->Gpugrid, d.DesignGpu},
                 {wizard->CPU1grid, d.DesignCpu1},
                 {wizard->sfxgrid, d.DesignSpu}};
    // All three chips need a row. If one is missing from its grid the design is given up and ok
    // stays false.
    for (const auto& c : chips) {
        const int row = ChipRow(*c.grid, c.chip);
        if (row == 0) {
            form.Close();
            return;
        }
        ClickGridRow(*c.grid, row);
    }
    // The type counts from 1 and the buttons from 0: type 1 presses Button(0), "Computer", and
    // type 2 presses Button(1), "Console".
    wizard->RadioGroup1->Button(d.DesignPlatformType - 1)->click(); // "Computer", "Console"
    ShotOfScreen(form, "Form_hw_design_chips");
    if (!uidriver::Click(form, "BMPButton4")) { // "Continue"
        form.Close();
        return;
    }
    THwBoardStep& board = *wizard->BoardStep();
    uidriver::Choose(form, "ComboBox1", std::to_string(d.MiniatureLevel));
    for (int chip = 0; chip < BoardChipCount; ++chip) {
        if (!board.Board()[chip].OnBoard)
            continue;
        // One index serves the board's state, the chip's control and the planned place, so the
        // three must keep the same order of chips.
        uidriver::DragTo(form, BoardChipInfo(chip).control,
                         QPoint(step.Board[chip].Left, step.Board[chip].Top));
    }
    // A click that went through only means the check ran; Passed tells whether the layout holds.
    // It is read after the click, as before it the result would be that of an earlier test.
    if (!uidriver::Click(form, "BMPButton3") || !board.LastTest().Passed) { // "Run Check"
        form.Close();
        return;
    }
    ShotOfScreen(form, "Form_hw_design_board");
    // Each click depends on the one before, so the chain stops at the first that fails, and the
    // last "Continue" is not pressed without a name.
    ok = uidriver::Click(form, "KxSpeedButton1") && // "Test Done"
         uidriver::Click(form, "BMPButton7") &&     // "Continue"
         uidriver::Type(form, "Edit1", step.PlatformName);
    if (ok)
        ShotOfScreen(form, "Form_hw_design_overview");
    ok = ok && uidriver::Click(form, "BMPButton8"); // "Continue": the project is created
    if (form.isVisible())
        form.Close();
}

bool StartPlatformDesign(TForm_main& desktop, const TPlayStep& step)
{
    bool teamChosen = false;
    bool designed = false;
    // Queued in the order the forms appear: the team dialog, then the design wizard.
    uidriver::WhenModal(
        [&](TForm& form) { ChooseTheTeam(form, step.Design.DesignTeam, teamChosen); });
    uidriver::WhenModal([&](TForm& form) { DesignPlatformOnTheWizard(form, step, designed); });
    ChooseFromNextMenu("Make Platform");
    const bool clicked = uidriver::Click(desktop, "BMPButton8"); // the factory menu
    SetPopupMenuHook(nullptr);
    // An answer that was not used holds references to the locals above, so it must be gone before
    // this function returns.
    uidriver::ClearModalActions();
    return clicked && teamChosen && designed;
}

bool AssignLine(TForm_main& desktop, const TPlayStep& step)
{
    ChooseFromNextMenu("Production lines");
    const bool opened = uidriver::Click(desktop, "BMPButton8"); // the factory menu
    SetPopupMenuHook(nullptr);
    if (!opened || !Form_factory_assembly || !Form_factory_assembly->isVisible())
        return false;
    TForm& lines = *Form_factory_assembly;
    bool assigned = false;
    if (uidriver::Click(lines, "lbl_line" + std::to_string(step.Line))) {
        // The product's Year is used here as the index into Platforms, and the platform found
        // there gives the name to look for.
        const std::string name =
            World().Platforms[World().GameState.Products[step.Product].Year].Name.Str();
        TListBox& list = *Form_factory_assembly->ListBox1;
        // A line matches when it begins with the name and a space, so "Nova" does not take a line
        // that begins with "Nova2". The first match ends the search.
        for (int i = 0; i < list.Items().Count() && !assigned; ++i)
            if (list.Items().Strings(i).rfind(name + " ", 0) == 0)
                assigned = uidriver::Choose(lines, "ListBox1", list.Items().Strings(i));
    }
    ShotOfScreen(lines, "Form_factory_assembly_line");
    uidriver::Click(lines, "BMPButton2"); // close
    return assigned;
}

bool ReleasePlatform(TForm_main& desktop, const TPlayStep& step)
{
    if (!uidriver::Click(desktop, "BMPButton51")) // the products panel
        return false;
    ShotOfScreen(desktop, "desktop_products_panel_platform");
    bool released = false;
    for (TURLtransparantLabel* ready : desktop.ProductLists->ReadyLabels) {
        if (!ready->isVisible())
            continue;
        // The label is clicked first and the page then asked which product it shows; with another
        // product the search goes on to the next label.
        if (!uidriver::Click(desktop, ready->objectName().toStdString()) ||
            desktop.ProductsPage->ShownProduct() != step.Product)
            continue;
        // The status window's "Release" asks to open production when no
        // unit is made yet; the player says yes.
        uidriver::WhenModal([](TForm& question) { uidriver::Click(question, "BMPButton1"); });
        ClickReleaseOnProductStatus();
        // The question comes only when no unit is made yet, so its answer may be left over and
        // would otherwise go to the next modal form.
        uidriver::ClearModalActions();
        // The click's result is passed over in favour of the product's own Released mark.
        released = World().GameState.Products[step.Product].Released != 0;
        break;
    }
    CloseProductStatus();
    uidriver::Click(desktop, "BMPButton50"); // the tasks back
    return released;
}

} // namespace

bool DoPlatformStepOnScreens(TForm_main& desktop, const TPlayStep& step, TPlayRecord& record)
{
    // Hands ok through unchanged and adds the text only on failure, so each case below can return
    // it directly.
    const auto done = [&record](bool ok, const char* what) {
        if (!ok)
            record.stepFailures.push_back(what);
        return ok;
    };
    switch (step.Kind) {
    case TPlayStepKind::BuildFactory:
        return done(BuildFactory(desktop), "factory: the construction did not start");
    case TPlayStepKind::StartPlatformDesign:
        return done(StartPlatformDesign(desktop, step), "platform design: not started");
    case TPlayStepKind::AssignLine:
        return done(AssignLine(desktop, step), "assembly line: the platform was not assigned");
    case TPlayStepKind::ReleasePlatform:
        return done(ReleasePlatform(desktop, step), "platform release: not released");
    default:
        return false;
    }
}
