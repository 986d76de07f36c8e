// The platform design wizard on the real screens, offscreen, in a 1985 game
// started from the start screen: opened as the desktop opens it, chips
// chosen by clicking grid rows, the overview entered with the board's
// options set, a name refused and one taken, and the project it writes.

#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/mx_combo_box.h"
#include "controls/widgets/sw_string_grid.h"
#include "controls/widgets/url_transparant_label.h"
#include "development/form_hw_design.h"
#include "development/platform_wizard/board_step.h"
#include "engine/active_player/active_platform.h"
#include "engine/platform_design/chip_choice.h"
#include "engine/platform_design/motherboard.h"
#include "model/code_sets.h"
#include "model/game_run.h"
#include "model/rules/name_lookups.h"
#include "model/rules/team_rules.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/radio_group.h"
#include "platform/string_grid.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"
#include "uidriver/screen_driver.h"

namespace {

int PlatformProjects()
{
    int count = 0;
    for (int32_t i = 1; i <= MaxProjects; ++i)
        count += World().Projects[i].Kind == pkPlatform && !World().Projects[i].Name.Empty();
    return count;
}

int32_t ChipOfRow(const TswStringGrid& grid, int row)
{
    return std::stoi(grid.Cells(3, row));
}

// Where the player puts a chip of the board at miniature level 10: far
// enough from the others for the heat test on each of the board pictures,
// with a second CPU and four memory chips too.
TBoardPlace PassingPlace(int chip)
{
    switch (chip) {
    case bcRam3:
        return {100, 200};
    case bcRam4:
        return {1, 200};
    case bcSecondCpu:
        return {1, 121};
    default:
        return TidyBoardPlace(chip);
    }
}

// Lays the board's chips out at level 10, runs the check and, once the
// board passed, closes the test and goes on with "Continue".
void PassTheBoardStep(TForm_hw_design& wizard)
{
    ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox1", "10"));
    const THwBoardStep& board = *wizard.BoardStep();
    for (int chip = 0; chip < BoardChipCount; ++chip) {
        if (!board.Board()[chip].OnBoard)
            continue;
        const TBoardPlace place = PassingPlace(chip);
        ASSERT_GE(place.Left, 0) << BoardChipInfo(chip).control;
        ASSERT_TRUE(
            uidriver::DragTo(wizard, BoardChipInfo(chip).control, QPoint(place.Left, place.Top)));
    }
    ASSERT_TRUE(vxtest::Click(wizard, "BMPButton3")); // "Run Check"
    ASSERT_TRUE(board.LastTest().Passed) << board.LastTest().Memo.back();
    ASSERT_TRUE(vxtest::Click(wizard, "KxSpeedButton1")); // "Test Done"
    ASSERT_TRUE(vxtest::Click(wizard, "BMPButton7"));     // "Continue"
}

// Saves what the wizard shows when a folder for pictures is named.
void SavePicture(TForm& form, const char* name)
{
    const char* folder = std::getenv("VX_SCREEN_PNG_DIR");
    if (folder && *folder)
        form.grab().save(QDir(folder).filePath(name));
}

class PlatformWizardScreen : public ScreensGame {
protected:
    PlatformWizardScreen() { ui.Keep({"ShowNotice", "ShowBox"}); }

    void StartGame()
    {
        ASSERT_TRUE(StartGameIn(1985));
        vxtest::AnswerEveryModal();
        ui.Forget();
    }

    static void AnswerTeamDialog(bool ok)
    {
        vxtest::WhenModal([ok](TForm& form) {
            ASSERT_EQ(FromQt(form.objectName()), "Form_choose_team");
            if (ok)
                vxtest::Click(form, "BMPButton1");
            else if (vxtest::FindControlOf(form, "BMPButton2")->isVisible())
                vxtest::Click(form, "BMPButton2");
            else
                form.Close();
        });
    }
};

TEST_F(PlatformWizardScreen, ChipsClickedToAPlatformProjectInTheTaskTable)
{
    StartGame();
    ASSERT_TRUE(HasIdleTeam(World()));
    TPlatformDesign& design = World().Program.PlatformDesign;
    int32_t secondCpu = 0;
    int32_t expectedPrice = 0;
    int32_t expectedWork = 0;
    bool reachedOverview = false;
    AnswerTeamDialog(true);
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, Form_hw_design);
        TForm_hw_design& wizard = *Form_hw_design;
        EXPECT_EQ(wizard.size(), QSize(1024, 768));
        EXPECT_TRUE(wizard.DxStartContainer->isVisible());
        EXPECT_FALSE(wizard.dxContainer6->isVisible());
        EXPECT_EQ(wizard.Gpugrid->Cells(0, 0), "GPU name");
        EXPECT_EQ(wizard.CPU1grid->Cells(1, 0), "Speed Index");
        ASSERT_GT(wizard.CPU2grid->RowCount(), 3);
        ASSERT_GT(wizard.sfxgrid->RowCount(), 2);
        // One blank row after the last chip.
        const int blank = wizard.CPU2grid->RowCount() - 1;
        EXPECT_EQ(wizard.CPU2grid->Cells(0, blank), "");
        // The graphics, primary CPU and sound grids' first rows stand chosen.
        EXPECT_EQ(design.DesignGpu, ChipOfRow(*wizard.Gpugrid, 1));
        EXPECT_EQ(design.DesignCpu1, ChipOfRow(*wizard.CPU1grid, 1));
        EXPECT_EQ(design.DesignSpu, ChipOfRow(*wizard.sfxgrid, 1));
        EXPECT_EQ(design.DesignCpu2, 0);
        EXPECT_TRUE(wizard.BMPButton4->isEnabled());
        EXPECT_NE(wizard.Label32->Caption(), "NA");
        // Neighbouring grids are sorted by speed in opposite directions.
        const auto ascending = [](const TswStringGrid& grid) {
            return std::stoi(grid.Cells(1, 1)) <= std::stoi(grid.Cells(1, grid.RowCount() - 2));
        };
        EXPECT_NE(ascending(*wizard.CPU1grid), ascending(*wizard.CPU2grid));
        EXPECT_EQ(ascending(*wizard.Gpugrid), ascending(*wizard.CPU2grid));

        // A clicked sound row, a clicked second CPU, the blank row ignored.
        ClickGridRow(*wizard.sfxgrid, 2);
        EXPECT_EQ(design.DesignSpu, ChipOfRow(*wizard.sfxgrid, 2));
        EXPECT_EQ(wizard.Label25->Caption(), DesignChipLine(World(), design.DesignSpu, false));
        ClickGridRow(*wizard.CPU2grid, 3);
        secondCpu = ChipOfRow(*wizard.CPU2grid, 3);
        EXPECT_EQ(design.DesignCpu2, secondCpu);
        EXPECT_EQ(wizard.Label28->Caption(), DesignChipLine(World(), secondCpu, true));
        const std::string price = wizard.Label32->Caption();
        ClickGridRow(*wizard.CPU2grid, blank);
        EXPECT_EQ(design.DesignCpu2, secondCpu);
        EXPECT_EQ(wizard.Label32->Caption(), price);
        // "Clear" drops the second CPU and its price.
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton6"));
        EXPECT_EQ(design.DesignCpu2, 0);
        EXPECT_EQ(wizard.Label28->Caption(), " None Choosen");
        EXPECT_EQ(std::stoi(wizard.Label32->Caption()),
                  std::stoi(price) - World().Chips[secondCpu].Price);
        ClickGridRow(*wizard.CPU2grid, 3);
        wizard.RadioGroup1->SetItemIndex(1); // "Console"
        SavePicture(wizard, "Form_hw_design_chips.png");

        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton4"));
        EXPECT_FALSE(wizard.DxStartContainer->isVisible());
        EXPECT_TRUE(vxtest::FindControlOf(wizard, "dxContainer5")->isVisible());
        EXPECT_EQ(design.DesignPlatformType, 2);

        // The board's options: the second CPU and the sound chip in, the
        // second memory size, the plainest board.
        ASSERT_TRUE(vxtest::Check(wizard, "dxCheckbox1", true));
        ASSERT_TRUE(vxtest::Check(wizard, "dxCheckbox3", true));
        auto* memory = qobject_cast<TComboBox*>(vxtest::FindControlOf(wizard, "ComboBox2"));
        ASSERT_NE(memory, nullptr);
        ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox2", memory->Items().Strings(1)));
        PassTheBoardStep(wizard);
        EXPECT_EQ(design.SecondCpuInstalled, 1);
        EXPECT_TRUE(design.SoundChip);
        EXPECT_EQ(design.MemoryIndex, 1);
        EXPECT_EQ(design.BoardQualityIndex, 0);
        ASSERT_GT(design.ConnectionCost, 0);
        reachedOverview = wizard.dxContainer6->isVisible();
        EXPECT_TRUE(reachedOverview);
        EXPECT_EQ(wizard.Label62->Caption(), "Concole");
        // (2 + 1 + 2) x 5 and the board's connections
        const int32_t hardware = 25 + design.ConnectionCost;
        EXPECT_EQ(wizard.Label98->Caption(), "$" + std::to_string(hardware));
        EXPECT_EQ(wizard.Label60->Caption(), "$10"); // the low-quality casing
        EXPECT_EQ(wizard.Label87->Caption(), "$0");
        EXPECT_EQ(wizard.Label52->Caption(), DesignChipLine(World(), secondCpu, true));
        // Before 1996 there is no e-mail reader or browser to bundle.
        EXPECT_FALSE(wizard.BundleLists[6]->isVisible());
        EXPECT_FALSE(wizard.BundleLists[7]->isVisible());
        EXPECT_TRUE(wizard.BundleLists[2]->isVisible());

        ASSERT_TRUE(vxtest::Choose(wizard, "MxComboBox3", "Avarage Quality 3rd party ($15)"));
        EXPECT_EQ(wizard.Label87->Caption(), "$15");
        ASSERT_TRUE(vxtest::Choose(wizard, "MxComboBox1", "Low Quality 3rd party ($5)"));
        EXPECT_EQ(wizard.Label60->Caption(), "$15");
        ASSERT_TRUE(vxtest::Choose(wizard, "MxComboBox1", "None"));
        EXPECT_EQ(wizard.Label60->Caption(), "$10");
        EXPECT_EQ(Boxes(),
                  std::vector<std::string>{
                      "No controller selected: No controller will be bundled with the system"});
        SavePicture(wizard, "Form_hw_design_overview.png");

        // A reserved name is refused and the wizard stays open.
        ASSERT_TRUE(vxtest::Type(wizard, "Edit1", "new PLATFORM"));
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton8"));
        ASSERT_EQ(Notices().size(), 1u);
        EXPECT_EQ(Notices()[0].rfind("Invalid Platform name: ", 0), 0u);
        EXPECT_TRUE(wizard.isVisible());

        expectedPrice = design.ChipsPrice + hardware + 15 + 10 + 300;
        expectedWork = design.DesignWork;
        ASSERT_TRUE(vxtest::Type(wizard, "Edit1", "Nova"));
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton8"));
    });
    StartPlatformDesign();
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
    ASSERT_TRUE(reachedOverview);
    EXPECT_FALSE(Form_hw_design->isVisible());

    int32_t slot = 0;
    for (int32_t i = 1; i <= MaxProjects && slot == 0; ++i)
        if (World().Projects[i].Name == "New platform")
            slot = i;
    ASSERT_GT(slot, 0);
    const TProject& project = World().Projects[slot];
    EXPECT_EQ(project.Kind, pkPlatform);
    EXPECT_EQ(project.SubKind, psNew);
    EXPECT_EQ(project.Team, design.DesignTeam);
    EXPECT_EQ(World().GameState.Teams[design.DesignTeam].Task, slot);
    EXPECT_EQ(project.WorkNeeded, expectedWork);
    EXPECT_GT(expectedWork, 0);
    const TPlatform& platform = project.Platform;
    EXPECT_EQ(platform.Name.Str(), "Nova");
    EXPECT_EQ(platform.Kind, 1);
    EXPECT_EQ(platform.MainCpu, design.DesignCpu1);
    EXPECT_EQ(platform.SecondCpu, secondCpu);
    EXPECT_EQ(platform.Spu, design.DesignSpu);
    EXPECT_EQ(platform.Ram, 2);
    EXPECT_EQ(platform.Price, expectedPrice);
    EXPECT_EQ(platform.PlayerMade, 1);
}

// Whether a grid's chips run from the slowest to the fastest.
bool SlowestFirst(const TswStringGrid& grid)
{
    return std::stoi(grid.Cells(1, 1)) <= std::stoi(grid.Cells(1, grid.RowCount() - 2));
}

// The chip grids share their sort direction with the desktop's staff grids:
// the direction those left decides which way each grid is filled, and every
// sort, filling or header click, flips it for all of them.
TEST_F(PlatformWizardScreen, GridSortsShareTheDesktopsDirectionAndHeaderClicksFlipIt)
{
    StartGame();
    std::vector<std::vector<bool>> openings;
    for (const uint8_t otherScreens : {uint8_t{0}, uint8_t{1}}) {
        World().Run.GridSortAscending = otherScreens;
        AnswerTeamDialog(true);
        vxtest::WhenModal([&](TForm&) {
            TForm_hw_design& wizard = *Form_hw_design;
            openings.push_back({SlowestFirst(*wizard.Gpugrid), SlowestFirst(*wizard.CPU1grid),
                                SlowestFirst(*wizard.CPU2grid), SlowestFirst(*wizard.sfxgrid)});
            // Four fillings flipped it four times.
            EXPECT_EQ(World().Run.GridSortAscending, otherScreens);
            if (openings.size() == 1) {
                wizard.Close();
                return;
            }
            const bool before = SlowestFirst(*wizard.CPU1grid);
            wizard.GridHeadClick(*wizard.CPU1grid, 1);
            EXPECT_NE(SlowestFirst(*wizard.CPU1grid), before);
            EXPECT_NE(World().Run.GridSortAscending, otherScreens);
            // A text column sorts by name.
            wizard.GridHeadClick(*wizard.CPU1grid, 0);
            const std::string first = wizard.CPU1grid->Cells(0, 1);
            const std::string last = wizard.CPU1grid->Cells(0, wizard.CPU1grid->RowCount() - 2);
            wizard.GridHeadClick(*wizard.CPU1grid, 0);
            EXPECT_EQ(wizard.CPU1grid->Cells(0, 1), last);
            EXPECT_EQ(wizard.CPU1grid->Cells(0, wizard.CPU1grid->RowCount() - 2), first);
            EXPECT_EQ(wizard.CPU1grid->Cells(0, wizard.CPU1grid->RowCount() - 1), "");
            wizard.Close();
        });
        StartPlatformDesign();
    }
    ASSERT_EQ(openings.size(), 2u);
    for (size_t grid = 0; grid < openings[0].size(); ++grid)
        EXPECT_NE(openings[0][grid], openings[1][grid]) << "grid " << grid;
    // Alternating: graphics and second CPU one way, primary CPU and sound the other.
    EXPECT_EQ(openings[0][0], openings[0][2]);
    EXPECT_EQ(openings[0][1], openings[0][3]);
    EXPECT_NE(openings[0][0], openings[0][1]);
}

TEST_F(PlatformWizardScreen, AChipWithBitsThatAreNoNumberIsRefused)
{
    StartGame();
    // Every graphics chip on the market with a broken bit width.
    for (int32_t i = 1; i <= MaxChips; ++i)
        if (World().Chips[i].ChipType == dcGpu)
            World().Chips[i].Bits = "x6";
    AnswerTeamDialog(true);
    vxtest::WhenModal([&](TForm&) {
        TForm_hw_design& wizard = *Form_hw_design;
        const TPlatformDesign& design = World().Program.PlatformDesign;
        EXPECT_EQ(design.DesignGpu, 0);
        EXPECT_NE(design.DesignCpu1, 0);
        EXPECT_EQ(wizard.Label23->Caption(), "None choosen");
        EXPECT_FALSE(wizard.BMPButton4->isEnabled());
        EXPECT_EQ(FromQt(wizard.BMPButton4->toolTip()), "Choose Graphics chip. ");
        ui.Forget();
        ClickGridRow(*wizard.Gpugrid, 2);
        EXPECT_EQ(design.DesignGpu, 0);
        ASSERT_EQ(Notices().size(), 1u);
        EXPECT_EQ(Notices()[0].rfind("Unknown chip width: ", 0), 0u);
        wizard.Close();
    });
    StartPlatformDesign();
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

TEST_F(PlatformWizardScreen, AGameOfTheTopListIsBundledAndRemoved)
{
    StartGame();
    AnswerTeamDialog(true);
    vxtest::WhenModal([&](TForm&) {
        TForm_hw_design& wizard = *Form_hw_design;
        TPlatformDesign& design = World().Program.PlatformDesign;
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton4"));
        PassTheBoardStep(wizard);
        ASSERT_TRUE(wizard.dxContainer6->isVisible());
        const int32_t workBefore = design.DesignWork;
        ASSERT_TRUE(vxtest::Click(wizard, "URLtransparantLabel1"));
        EXPECT_TRUE(wizard.dxContainer8->isVisible());
        EXPECT_EQ(wizard.StringGrid3->Cells(2, 0), "# per unit");
        // The seeded market has more top games than the list holds.
        EXPECT_EQ(wizard.StringGrid3->RowCount(), 100);
        // "OK" without a pick keeps the choice open.
        boxes.clear();
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton13"));
        EXPECT_EQ(boxes, std::vector<std::string>{"no game choosen: No game choosen"});
        EXPECT_TRUE(wizard.dxContainer8->isVisible());

        const TBundleGameEntry entry = design.TopBundleGames[1];
        ASSERT_GT(entry.Year, 0);
        const TGameEntry& game = World().Games[entry.Year][entry.Row];
        EXPECT_GT(game.ReviewScore, 90);
        EXPECT_EQ(entry.Fee, (game.ReviewScore - 80) / 2);
        const std::string shown =
            game.Title.Str() + "(" + PlatformNameOf(World(), game.Platform) + ")";
        EXPECT_EQ(wizard.StringGrid3->Cells(0, 2), shown);
        EXPECT_EQ(wizard.StringGrid3->Cells(2, 2), std::to_string(entry.Fee));
        ClickGridRow(*wizard.StringGrid3, 2);
        EXPECT_EQ(wizard.Label101->Caption(), "Bundled game : " + shown);
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton13"));
        EXPECT_FALSE(wizard.dxContainer8->isVisible());
        EXPECT_EQ(wizard.URLtransparantLabel1->Caption(), "Bundled game : " + shown);
        EXPECT_EQ(design.BundleGameYear, entry.Year);
        EXPECT_EQ(design.BundleGameRow, entry.Row);
        EXPECT_EQ(wizard.Label87->Caption(), "$" + std::to_string(entry.Fee));
        EXPECT_EQ(design.DesignWork - workBefore, 100 * (World().Run.CurrentYear - 1974));

        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton12")); // " X"
        EXPECT_EQ(design.BundleGameYear, 0);
        EXPECT_EQ(wizard.Label87->Caption(), "$0");
        EXPECT_EQ(wizard.URLtransparantLabel1->Caption(), "Click here to bundle a game");
        EXPECT_EQ(design.DesignWork, workBefore);
        wizard.Close();
    });
    StartPlatformDesign();
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

TEST_F(PlatformWizardScreen, CancelAsksAndCreatesNothing)
{
    StartGame();
    const int platformsBefore = PlatformProjects();
    int asked = 0;
    bool answer = false;
    SetMessageBoxHook([&](const std::string&, const std::string& title, const std::string& text) {
        EXPECT_EQ(title, "Cancel");
        EXPECT_EQ(text, "Are you sure you want to cancel ?");
        ++asked;
        return answer;
    });
    bool stayedOpen = false;
    AnswerTeamDialog(true);
    vxtest::WhenModal([&](TForm& wizard) {
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton5"));
        stayedOpen = wizard.isVisible();
        answer = true;
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton5"));
    });
    StartPlatformDesign();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(Form_hw_design->isVisible());
    EXPECT_EQ(PlatformProjects(), platformsBefore);
}

TEST_F(PlatformWizardScreen, WithoutATeamTheWizardDoesNotOpen)
{
    StartGame();
    // The team dialog answered without a team.
    AnswerTeamDialog(false);
    StartPlatformDesign();
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
    EXPECT_FALSE(Form_hw_design->isVisible());

    // Every team busy: the notice, and no dialog at all.
    for (int32_t team = 1; team <= TeamCount; ++team)
        World().GameState.Teams[team].Task = 99;
    ui.Forget();
    StartPlatformDesign();
    EXPECT_EQ(Notices(),
              std::vector<std::string>{
                  "No teams available: All of your teams are working on task. You need to free "
                  "some of the existing teams or hire employees for a new team before you can "
                  "start making a game."});
    EXPECT_FALSE(Form_hw_design->isVisible());
}

} // namespace
