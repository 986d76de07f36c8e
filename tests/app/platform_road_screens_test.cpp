// A platform's whole road on the real screens, offscreen, in a 1990 game
// started from the start screen: the wizard opened from the desktop's
// factory menu, chips clicked in their grids, the chips dragged on the
// board to a layout that passes the paid board test, the platform named on
// the overview and the project created; weeks played with "Next Week" until
// the design is done and released to the market on the status screen the
// turn opens. The same choices through the core's commands, with no screen,
// save the same game byte for byte.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <fstream>
#include <iterator>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/sw_string_grid.h"
#include "development/form_factory_assembly.h"
#include "development/form_hw_design.h"
#include "development/form_project_finished.h"
#include "development/platform_wizard/board_step.h"
#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "engine/active_player/active_platform.h"
#include "engine/active_player/scripted_player.h"
#include "engine/commands/board_test_commands.h"
#include "engine/commands/platform_design_commands.h"
#include "engine/commands/production_commands.h"
#include "engine/commands/project_finished_commands.h"
#include "engine/commands/turn_commands.h"
#include "engine/database/game_database.h"
#include "engine/platform_design/board_connections.h"
#include "engine/platform_design/board_test.h"
#include "engine/platform_design/chip_choice.h"
#include "engine/platform_design/motherboard.h"
#include "engine/platform_design/platform_overview.h"
#include "engine/saves/saved_game.h"
#include "engine/views/factory_assembly_view.h"
#include "imaging/widgets/dib_image_control.h"
#include "management/form_platform_publisher.h"
#include "model/code_sets.h"
#include "platform/controls/list_box.h"
#include "platform/controls/memo.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/radio_group.h"
#include "platform/string_grid.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"
#include "uidriver/screen_driver.h"

namespace {

constexpr uint64_t PlatformRoadSeed = 23;
constexpr int PlatformRoadMaxWeeks = 120;
constexpr int32_t ShortWork = 100;
constexpr const char* PlatformName = "Orbit";
constexpr const char* ProjectName = "New platform";

int32_t ChipOfRow(const TswStringGrid& grid, int row)
{
    return std::stoi(grid.Cells(3, row));
}

// Where the player drags the chips of a plain design at miniature level 10:
// the places the active player uses, far apart and inside the checked area.
QPoint TidyPlace(int chip)
{
    const TBoardPlace place = TidyBoardPlace(chip);
    return {place.Left, place.Top};
}

// The slot of the platform design task, 0 once it has left the table.
int32_t PlatformSlot(const TWorld& world)
{
    for (int32_t slot = 1; slot <= MaxProjects; ++slot)
        if (world.Projects[slot].Kind == pkPlatform &&
            world.Projects[slot].Name.Str() == ProjectName)
            return slot;
    return 0;
}

// What the player chose on the screens, replayed as commands headless.
struct TPlatformChoices {
    int32_t team = 0;
    int32_t gpu = 0, cpu1 = 0, cpu2 = 0, spu = 0;
    uint8_t type = 0;
    TPlatformDesign board;     // the board step's options as Continue read them
    TMotherboard places;       // the chips as the passed test saw them
    int tests = 0;             // paid board tests
    TPlatformDesign committed; // the design as the overview committed it
    int32_t gamesRows = 0;
    bool assigned = false; // an assembly line was given the platform
};

// Puts the platform of the finished task on the first assembly line, when
// the factory has a line to show.
bool AssignFirstLine(TWorld& world)
{
    const TFactoryAssemblyView view = FactoryAssemblyView(world);
    if (!view.Lines[0].Visible)
        return false;
    for (const TAssemblyProductItem& item : view.ListBox1)
        if (item.Entry > 0 && item.Text.find(PlatformName) != std::string::npos)
            return AssignAssemblyLine(world, 1, item.Entry).Ok;
    return false;
}

// The headless player's answer to a finished project: the finished design
// released to the market, the assembly lines' count taken, a line assigned
// and the count taken again, as on the screens.
void FinishAsOnTheScreens(int slot, const TPlatformChoices& choices)
{
    if (!FinishProjectAllowed(World(), slot).Ok)
        return;
    int32_t platform = 0;
    ASSERT_TRUE(FinishProject(World(), slot, platform).Ok);
    if (platform == 0)
        return;
    RecountLineWorkers(World());
    if (choices.assigned) {
        EXPECT_TRUE(AssignFirstLine(World()));
        // The lines screen counts again once the line has the platform.
        RecountLineWorkers(World());
    }
}

class PlatformRoadScreens : public ScreensGame {
protected:
    // The headless player finishes projects as on the screens; every other
    // screen is closed, every question answered with its first button (a
    // scripted player answers "No" unless told otherwise).
    PlatformRoadScreens()
    {
        twinScript.defaultAnswer = true;
        twin.After("ShowProjectFinished", [this](const RecordingGameUi::Call& call) {
            FinishAsOnTheScreens(call.Number(0), choices);
        });
    }

    // The chip step as a player clicks it: the second rows of the graphics
    // and sound grids, the first primary CPU, "Console", then "Continue".
    void ChooseChips(TForm_hw_design& wizard)
    {
        ASSERT_TRUE(wizard.DxStartContainer->isVisible());
        ASSERT_GT(wizard.Gpugrid->RowCount(), 2);
        ASSERT_GT(wizard.sfxgrid->RowCount(), 2);
        ClickGridRow(*wizard.Gpugrid, wizard.Gpugrid->RowCount() > 3 ? 2 : 1);
        ClickGridRow(*wizard.CPU1grid, 1);
        ClickGridRow(*wizard.sfxgrid, wizard.sfxgrid->RowCount() > 3 ? 2 : 1);
        wizard.RadioGroup1->Button(1)->click(); // "Console"
        EXPECT_EQ(wizard.RadioGroup1->ItemIndex(), 1);
        const TPlatformDesign& design = World().Program.PlatformDesign;
        choices.gpu = design.DesignGpu;
        choices.cpu1 = design.DesignCpu1;
        choices.cpu2 = design.DesignCpu2;
        choices.spu = design.DesignSpu;
        EXPECT_EQ(choices.gpu, ChipOfRow(*wizard.Gpugrid, wizard.Gpugrid->Row()));
        EXPECT_EQ(choices.spu, ChipOfRow(*wizard.sfxgrid, wizard.sfxgrid->Row()));
        ASSERT_TRUE(wizard.BMPButton4->isEnabled());
        vxtest::RenderToPng(wizard, "platform_road_chips");
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton4"));
        choices.type = design.DesignPlatformType;
        EXPECT_EQ(choices.type, 2);
    }

    // The board step: the smallest chips, the chips dragged apart, "Run
    // Check" until the board works, "Test Done" and "Continue".
    void LayOutTheBoard(TForm_hw_design& wizard)
    {
        THwBoardStep& step = *wizard.BoardStep();
        ASSERT_TRUE(vxtest::FindControlOf(wizard, "dxContainer5")->isVisible());
        vxtest::RenderToPng(wizard, "platform_road_board_entry");
        ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox1", "10"));
        for (int chip = 0; chip < BoardChipCount; ++chip) {
            if (!step.Board()[chip].OnBoard)
                continue;
            const QPoint place = TidyPlace(chip);
            ASSERT_GE(place.x(), 0) << "no place for chip " << chip;
            ASSERT_TRUE(uidriver::DragTo(wizard, BoardChipInfo(chip).control, place));
            EXPECT_EQ(step.Board()[chip].Left, place.x()) << BoardChipInfo(chip).control;
            EXPECT_EQ(step.Board()[chip].Top, place.y()) << BoardChipInfo(chip).control;
        }
        const int64_t cash = World().GameState.Cash;
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton3")); // "Run Check"
        ++choices.tests;
        EXPECT_EQ(World().GameState.Cash, cash - BoardTestCost(World().Run.CurrentYear));
        ASSERT_TRUE(step.LastTest().Passed) << step.LastTest().Memo.back();
        EXPECT_TRUE(vxtest::FindControlOf(wizard, "BMPButton7")->isEnabled());
        QApplication::processEvents();
        vxtest::RenderToPng(wizard, "platform_road_board_passed");
        ASSERT_TRUE(vxtest::Click(wizard, "KxSpeedButton1")); // "Test Done"
        choices.places = step.Board();
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton7")); // "Continue"
        choices.board = World().Program.PlatformDesign;
    }

    // The overview: the name typed, "Continue" creates the project.
    void NameAndCommit(TForm_hw_design& wizard)
    {
        ASSERT_TRUE(wizard.dxContainer6->isVisible());
        ASSERT_TRUE(vxtest::Type(wizard, "Edit1", PlatformName));
        vxtest::RenderToPng(wizard, "platform_road_overview");
        choices.committed = World().Program.PlatformDesign;
        choices.gamesRows = World().Database.List_games.RowCount();
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton8"));
        EXPECT_FALSE(wizard.isVisible());
    }

    // The turn's screens as a player answers them: the finished design
    // released ("Finish project", Yes), a line of the assembly lines given
    // the platform when the factory has one; every question's first button;
    // any other screen closed.
    void AnswerTheTurnsScreens()
    {
        vxtest::AnswerEveryModal([this](TForm& form) {
            if (&form == Form_project_finished) {
                vxtest::RenderToPng(form, "platform_road_finished");
                ++finishedShown;
                vxtest::Click(form, Form_project_finished->BMPButtonbig2->isEnabled()
                                        ? "BMPButtonbig2"
                                        : "BMPButton1");
                if (form.isVisible())
                    form.Close();
            } else if (&form == Form_factory_assembly) {
                vxtest::RenderToPng(form, "platform_road_assembly");
                AssignOnTheScreen(*Form_factory_assembly);
                form.Close();
            } else {
                return vxtest::AnswerYes(form);
            }
            return true;
        });
    }

    void AssignOnTheScreen(TForm_factory_assembly& lines)
    {
        if (!FactoryAssemblyView(World()).Lines[0].Visible)
            return;
        ASSERT_TRUE(vxtest::Click(lines, "lbl_line1"));
        TListBox& list = *lines.ListBox1;
        for (int i = 0; i < list.Items().Count(); ++i)
            if (list.Items().Strings(i).find(PlatformName) != std::string::npos) {
                const QRect item = list.visualItemRect(list.item(i));
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item.center());
                choices.assigned = true;
                return;
            }
    }

    // The same platform headless: a new world from the same settings and
    // seed, the screens' choices as commands, the same weeks.
    void PlayHeadless(int weeks)
    {
        ASSERT_TRUE(StartHeadlessTwin(PlatformRoadSeed, twin));
        TWorld& world = World();
        world.GameState.FactoryLevel = 1;

        TPlatformDesign design;
        design.DesignTeam = choices.team;
        design.DesignTeamHardware = world.GameState.Teams[choices.team].Hardware;
        ASSERT_TRUE(ChooseDesignChip(world, design, TDesignChipSlot::Gpu, choices.gpu).Ok);
        ASSERT_TRUE(ChooseDesignChip(world, design, TDesignChipSlot::Cpu1, choices.cpu1).Ok);
        ASSERT_TRUE(ChooseDesignChip(world, design, TDesignChipSlot::Spu, choices.spu).Ok);
        if (choices.cpu2 > 0) {
            ASSERT_TRUE(ChooseDesignChip(world, design, TDesignChipSlot::Cpu2, choices.cpu2).Ok);
        }
        ChipChoiceSummary(world, design);
        design.DesignPlatformType = choices.type;

        const TPlatformDesign& b = choices.board;
        design.MiniatureLevel = b.MiniatureLevel;
        design.MemoryIndex = b.MemoryIndex;
        design.BoardQualityIndex = b.BoardQualityIndex;
        design.MainCpuSpeed = b.MainCpuSpeed;
        design.SecondCpuSpeed = b.SecondCpuSpeed;
        design.SoundChip = b.SoundChip;
        design.VectorChip = b.VectorChip;
        design.BltChip = b.BltChip;
        design.CoProcessor = b.CoProcessor;
        design.SecondCpuInstalled = b.SecondCpuInstalled;
        TMotherboard board;
        SetUpBoard(board, design);
        for (int chip = 0; chip < BoardChipCount; ++chip) {
            board[chip].Left = choices.places[chip].Left;
            board[chip].Top = choices.places[chip].Top;
        }
        for (int test = 0; test < choices.tests; ++test) {
            ASSERT_TRUE(PayForBoardTest(world, design).Ok);
            EXPECT_TRUE(RunBoardTest(board, design, PlainBoardPicture()).Passed);
        }
        ComputeConnections(board, design);

        EnterPlatformOverview(design);
        UpdatePlatformOverview(world, design, world.Run.CurrentYear);
        // The design as the screen committed it.
        const TPlatformDesign& s = choices.committed;
        EXPECT_EQ(design.DesignWork, s.DesignWork);
        EXPECT_EQ(design.ChipsPrice, s.ChipsPrice);
        EXPECT_EQ(design.BoardAndExtrasPrice, s.BoardAndExtrasPrice);
        EXPECT_EQ(design.ConnectionCost, s.ConnectionCost);
        EXPECT_EQ(design.AverageTiming, s.AverageTiming);
        EXPECT_EQ(design.ChipDesignScore, s.ChipDesignScore);
        EXPECT_EQ(design.PlatformBits, s.PlatformBits);
        EXPECT_EQ(design.DesignMemory, s.DesignMemory);
        EXPECT_EQ(design.DesignBoardQuality, s.DesignBoardQuality);
        int32_t slot = 0;
        ASSERT_TRUE(CommitPlatformDesign(world, design, PlatformName, choices.gamesRows,
                                         world.Run.CurrentWeek, slot)
                        .Ok);
        world.Projects[slot].WorkNeeded = ShortWork;

        for (int week = 0; week < weeks; ++week)
            ASSERT_TRUE(PlayTurnFromTurnBar(world, TTurnTrigger::NextWeek));
        SaveGame(world, world.Run.Inbox, temp.file("headless"), "game.sav");
        InstallGameUi(nullptr);
    }

    TPlatformChoices choices;
    int finishedShown = 0;
    TScriptedPlayer twinScript;
    RecordingGameUi twin{&twinScript};
};

TEST_F(PlatformRoadScreens, FromTheDesktopToAReleasedPlatformAsHeadless)
{
    SetInstantWaits(true);
    World().Random.SetSeed(PlatformRoadSeed);
    AnswerSkillForm();
    ASSERT_TRUE(StartFromTheStartScreen(1990));
    vxtest::AnswerEveryModal();
    ASSERT_EQ(World().Run.CurrentYear, 1990);
    // The factory menu needs a factory, and building one takes the company
    // far beyond this road: both runs are given the first factory level.
    ASSERT_EQ(World().GameState.FactoryLevel, 0);
    World().GameState.FactoryLevel = 1;
    RefreshDesktop();

    // The factory menu's "Make Platform": the team dialog, then the wizard.
    vxtest::WhenModal([](TForm& team) { vxtest::Click(team, "BMPButton1"); });
    vxtest::WhenModal([this](TForm& form) {
        ASSERT_EQ(&form, Form_hw_design);
        TForm_hw_design& wizard = *Form_hw_design;
        choices.team = World().Program.PlatformDesign.DesignTeam;
        ChooseChips(wizard);
        LayOutTheBoard(wizard);
        NameAndCommit(wizard);
    });
    SetPopupMenuHook([](QMenu& menu) {
        for (QAction* action : menu.actions())
            if (action->text() == "Make Platform")
                action->trigger();
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton8"));
    SetPopupMenuHook(nullptr);
    ASSERT_EQ(vxtest::PendingModalActions(), 0);
    vxtest::ClearModalActions();
    const int32_t slot = PlatformSlot(World());
    ASSERT_GT(slot, 0) << "the platform project is in the task table";
    EXPECT_EQ(World().Projects[slot].Platform.Name.Str(), PlatformName);
    EXPECT_EQ(World().Projects[slot].Team, choices.team);
    EXPECT_EQ(World().Projects[slot].WorkNeeded, choices.committed.DesignWork);
    // A starting team's hardware skill needs hundreds of years for a 1990
    // design: both runs shorten the work left to a few weeks.
    World().Projects[slot].WorkNeeded = ShortWork;

    // Weeks until the design has left the task table, released.
    AnswerTheTurnsScreens();
    int weeks = 0;
    while (PlatformSlot(World()) != 0 && weeks < PlatformRoadMaxWeeks) {
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel19")); // Next Week
        ++weeks;
    }
    ASSERT_LT(weeks, PlatformRoadMaxWeeks)
        << "the platform design is finished; work left " << World().Projects[slot].WorkNeeded
        << " of " << choices.committed.DesignWork << ", team " << World().Projects[slot].Team;
    EXPECT_GE(finishedShown, 1);
    int32_t released = 0;
    for (int32_t p = 1; p <= MaxPlatforms; ++p)
        if (World().Platforms[p].Name.Str() == PlatformName && World().Platforms[p].PlayerMade)
            released = p;
    ASSERT_GT(released, 0) << "the platform is in the platform table";
    // The factory's first line makes it.
    EXPECT_TRUE(choices.assigned);
    EXPECT_EQ(World().GameState.AssemblyLines[1].Platform, released);
    SaveGame(World(), World().Run.Inbox, temp.file("screens"), "game.sav");

    PlayHeadless(weeks);
    ExpectSameSaves("screens", "headless");
}

} // namespace
