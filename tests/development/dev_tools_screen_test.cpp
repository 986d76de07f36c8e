// The tools window, the new platform form and the engine deal form on the
// real screens, offscreen, in a 1985 game started from the start screen:
// the tools window opened from the desktop's Games menu, a tool licence and
// a copy protection bought through it, and the two forms no menu reaches
// opened and driven with the game's own data.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <string>
#include <vector>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/dx_container.h"
#include "development/form_development.h"
#include "development/form_engine_deal.h"
#include "development/form_newplatform.h"
#include "engine/rules/dev_tools_rules.h"
#include "engine/rules/tool_panels_rules.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/rich_edit.h"
#include "platform/string_grid.h"
#include "support/form_controls.h"
#include "support/screens_game.h"

namespace {

// Runs the tools window, the new platform form and the engine deal form against a live game. The
// order in each test is the same: set up the World() records, queue a lambda with
// vxtest::WhenModal, then make the call that opens the window. That call does not come back until
// the window has closed, so the lambda does the clicking and checking while the window is up, and
// what follows the call checks what is left in the game. The fixture holds the shared recorder
// `ui`, whose calls are cleared once the game has started, and the popup menu hook, which is taken
// off again after each test.
class DevToolsScreens : public ScreensGame {
protected:
    DevToolsScreens() { ui.Keep({"ShowNotice", "ShowBox", "ShowDialogBox"}); }

    // A skip in the base SetUp only returns from that function, so it has to be asked for here
    // before a game is started. If StartGameIn fails, the fatal failure keeps the test body from
    // running.
    void SetUp() override
    {
        ScreensGame::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(StartGameIn(1985));
        // Starting the game goes through the same recorder. Clearing it here lets a test count its
        // own questions and notices from zero.
        ui.Forget();
    }
    void TearDown() override
    {
        // The hook is global and outlives the test that set it. Left in place, it would go on
        // triggering menu entries in the tests that follow.
        SetPopupMenuHook(nullptr);
        ScreensGame::TearDown();
    }

    // The first platform the tools panel lists whose code editor tool can
    // still be upgraded.
    static int32_t UpgradablePlatform()
    {
        // Platform indexes start at 1, so 0 can stand for "none found"; the caller asserts a value
        // above 0 before using it as an index.
        for (int32_t platform : KnownPlatforms(World()))
            if (World().GameState.CodeToolLevel[platform] < MaxToolLevel)
                return platform;
        return 0;
    }
    // Finds a list line by its record key instead of its position, so the tests do not depend on
    // the order of the list. The result is empty when the platform is not listed.
    static std::string ItemOf(const std::vector<TKeyedItem>& items, int32_t platform)
    {
        for (const TKeyedItem& item : items)
            if (item.Key == platform)
                return item.Text;
        return {};
    }

    // The questions asked, in order: "header: body" of a box, the header of
    // a dialog box.
    std::vector<std::string> Questions() const
    {
        // Boxes and dialog boxes go into one list in call order, so back() is the latest question
        // of either kind. Other recorded calls are passed over.
        std::vector<std::string> asked;
        for (const RecordingGameUi::Call& call : ui.Calls())
            if (call.name == "ShowBox" || call.name == "ShowDialogBox")
                asked.push_back(call.name == "ShowBox" ? call.Joined(2) : call.args[0]);
        return asked;
    }
};

TEST_F(DevToolsScreens, GamesMenuOpensToolsWindowWhereAToolAndAProtectionAreBought)
{
    const int32_t platform = UpgradablePlatform();
    ASSERT_GT(platform, 0);
    TGameState& state = World().GameState;
    state.Cash = 5000000;
    // Level -1 is the state the panel reports as having no protection; it is set here so that the
    // purchase below starts from a known point.
    state.AntiPiracy[platform] = {-1, 0, {}};
    const int32_t level = state.CodeToolLevel[platform];
    // Worked out before the window opens, because the level is part of the formula: after the
    // upgrade the same call would be made with level + 1 and no longer describe what was paid.
    const int32_t price = ToolUpgradePrice(
        TDevTool::Code, level,
        ToolAgeFactor(World().Run.CurrentYear, World().Platforms[platform].ReleaseYear));
    const int64_t costBefore = state.YearDevelopmentCost[World().Run.CurrentYear];
    bool opened = false;
    // Queued before the click that leads to the window. The lambda captures locals by reference,
    // which holds because the window opens and closes inside this function. A failed ASSERT in it
    // leaves only the lambda, so the steps after it, the closing one included, are skipped.
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, Form_development);
        // Expectations in a lambda that never ran would fail nothing, so this flag is checked
        // after the click to prove that the window came up.
        opened = true;
        TForm_development& tools = *Form_development;
        EXPECT_FALSE(tools.dxContainer2->isVisible());
        EXPECT_FALSE(tools.dxContainer3->isVisible());
        ASSERT_TRUE(vxtest::Click(tools, "dxButton12"));
        EXPECT_TRUE(tools.dxContainer2->isVisible());
        EXPECT_EQ(tools.ComboBox1->Text(), "Choose Platform");
        EXPECT_FALSE(tools.UpgradeButtons[0]->isEnabled());
        // The grids list every known platform under their header row.
        EXPECT_EQ(tools.ToolGrids[0]->Cells(1, 0), "Tool Level");
        // Two rows more than there are platforms, the header row being one of them: with 5 known
        // platforms the grid has 7 rows.
        EXPECT_EQ(tools.ToolGrids[0]->RowCount(),
                  static_cast<int>(KnownPlatforms(World()).size()) + 2);
        // With no platform an upgrade is refused. The button is disabled
        // then, so no player presses it: the routine is called to see that
        // it refuses on its own.
        tools.dxButton13Click();
        // Asserted first because back() on an empty vector is undefined.
        ASSERT_FALSE(Notices().empty());
        EXPECT_EQ(Notices().back(), "Choose a valid platform: You need to choose a valid platform");

        // The choice is made by the text the player sees, while the check after it compares the
        // record index the form derived from it.
        ASSERT_TRUE(
            vxtest::Choose(tools, "ComboBox1", ItemOf(ToolsPlatformItems(World()), platform)));
        EXPECT_EQ(tools.ToolsPlatform, platform);
        EXPECT_EQ(Caption(tools, "LBL_codelevel"), ToolLevelName(level));
        EXPECT_EQ(Caption(tools, "LBL_codeprice"), "Upgrade Price :" + std::to_string(price) + "$");
        vxtest::RenderToPng(tools, "Form_development_tools_before");
        // The upgrade puts no box to the player: the count of two questions further down leaves
        // room only for the two protection offers.
        ASSERT_TRUE(vxtest::Click(tools, "dxButton13"));
        EXPECT_EQ(World().GameState.CodeToolLevel[platform], level + 1);
        EXPECT_EQ(Caption(tools, "LBL_codelevel"), ToolLevelName(level + 1));
        vxtest::RenderToPng(tools, "Form_development_tools");

        ASSERT_TRUE(vxtest::Click(tools, "dxButton15"));
        EXPECT_TRUE(tools.dxContainer3->isVisible());
        EXPECT_EQ(Caption(tools, "LBL_status"), "NA");
        ASSERT_TRUE(
            vxtest::Choose(tools, "ComboBox2", ItemOf(ToolsPlatformItems(World()), platform)));
        EXPECT_EQ(Caption(tools, "LBL_status"),
                  "You have no Anti-Piracy protection for this Platform yet");
        EXPECT_TRUE(tools.Image_down->isVisible());
        // "No" to the price buys nothing.
        ui.Instead("ShowBox", [](const RecordingGameUi::Call&) { return 0; });
        const int64_t cash = World().GameState.Cash;
        ASSERT_TRUE(vxtest::Click(tools, "dxButton21"));
        EXPECT_EQ(World().GameState.Cash, cash);
        EXPECT_EQ(World().GameState.AntiPiracy[platform].Level, -1);
        ui.Instead("ShowBox", [](const RecordingGameUi::Call&) { return 1; });
        ASSERT_TRUE(vxtest::Click(tools, "dxButton21"));
        // One question from the refused offer and one from the accepted offer.
        ASSERT_EQ(Questions().size(), 2u);
        // rfind with position 0 can match only at the very start, so this is a "begins with"
        // check. The amount that follows in the text is left open.
        EXPECT_EQ(Questions().back().rfind("Buy Piracy Protection: The Piracy protection will cost "
                                           "you :",
                                           0),
                  0u);
        // The strength is held to a band of ten values, 35 to 44, not to one number. The status
        // text below is therefore built from the strength actually stored.
        const int32_t strength = World().GameState.AntiPiracy[platform].Level;
        EXPECT_GE(strength, 35);
        EXPECT_LE(strength, 44);
        EXPECT_LT(World().GameState.Cash, cash);
        EXPECT_EQ(Caption(tools, "LBL_status"),
                  "Piracy Protection is working and has not been broken yet");
        EXPECT_EQ(Caption(tools, "LBL_protection"), AntiPiracyStatusText(strength));
        EXPECT_TRUE(tools.Image_up->isVisible());
        EXPECT_FALSE(tools.dxButton21->isEnabled());
        vxtest::RenderToPng(tools, "Form_development_protection");
        // Closes the window, which lets the menu click that opened it return.
        ASSERT_TRUE(vxtest::Click(tools, "BMPButton3"));
    });
    // Stands in for the player picking from the popup menu. The entry is found by a part of its
    // text, and triggering it opens the tools window, so the queued lambda has run by the time the
    // click on the main form returns.
    SetPopupMenuHook([](QMenu& shown) {
        for (QAction* action : shown.actions())
            if (action->text().contains("Antipiracy"))
                action->trigger();
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton7"));
    EXPECT_TRUE(opened);
    EXPECT_FALSE(Form_development->isVisible());
    EXPECT_EQ(state.CodeToolLevel[platform], level + 1);
    // The year's development cost grows by exactly the tool price. The protection also took cash,
    // but it is not booked in this sum.
    EXPECT_EQ(state.YearDevelopmentCost[World().Run.CurrentYear], costBefore + price);
}

TEST_F(DevToolsScreens, ToolsAndProtectionPanelsPickThePlatformWhateverTheNameHolds)
{
    // The chosen platform's name holds ";" and another known platform's
    // index; the other one has a working protection, the chosen one none.
    const std::vector<int32_t> known = KnownPlatforms(World());
    ASSERT_GE(known.size(), 2u);
    const int32_t platform = known[0];
    const int32_t decoy = known[1];
    // If the other platform has index 7, the name becomes "Zed;7;". A form that read the index out
    // of the line's text would end up at platform 7 instead of the chosen one.
    const std::string name = "Zed;" + std::to_string(decoy) + ";";
    World().Platforms[platform].Name = name;
    // The two protection levels differ so that the status label gives away which record was
    // picked: -1 reads as no protection, 80 as a working one.
    World().GameState.AntiPiracy[platform] = {-1, 0, {}};
    World().GameState.AntiPiracy[decoy] = {80, 0, {}};
    vxtest::WhenModal([&](TForm& form) {
        TForm_development& tools = *Form_development;
        ASSERT_EQ(&form, &tools);
        // Every line is a name the player reads, and its data that name's record.
        const auto expectNamesOnly = [](const TComboBox& box) {
            // More than two lines means the prompt and at least two platforms, the chosen one and
            // the decoy.
            ASSERT_GT(box.Items().Count(), 2);
            EXPECT_EQ(box.Items().Strings(0), "Choose Platform");
            EXPECT_EQ(box.ItemData(0), 0);
            for (int i = 1; i < box.Items().Count(); ++i) {
                const auto key = static_cast<int32_t>(box.ItemData(i));
                // Has to be fatal: the key is used as an index into Platforms on the next line.
                ASSERT_TRUE(key >= 1 && key <= MaxPlatforms) << key;
                EXPECT_EQ(box.Items().Strings(i), World().Platforms[key].Name.Str());
            }
        };
        ASSERT_TRUE(vxtest::Click(tools, "dxButton12"));
        expectNamesOnly(*tools.ComboBox1);
        ASSERT_TRUE(vxtest::Choose(tools, "ComboBox1", name));
        EXPECT_EQ(tools.ToolsPlatform, platform);
        ASSERT_TRUE(vxtest::Click(tools, "dxButton15"));
        expectNamesOnly(*tools.ComboBox2);
        ASSERT_TRUE(vxtest::Choose(tools, "ComboBox2", name));
        EXPECT_EQ(Caption(tools, "LBL_status"),
                  "You have no Anti-Piracy protection for this Platform yet");
        tools.Close();
    });
    OpenToolsWindow();
    // Zero left means the queued lambda was used up, so its checks did run.
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

TEST_F(DevToolsScreens, NewPlatformFormComputesTheDesignAndStopsWithoutALeader)
{
    TForm_newplatform& form = *Form_newplatform;
    vxtest::WhenModal([&](TForm& shown) {
        ASSERT_EQ(&shown, &form);
        // The second CPU stays locked until a main CPU is chosen; the same box is checked again
        // after the choice.
        EXPECT_FALSE(form.ComboCpu2->isEnabled());
        ASSERT_GT(form.ComboCpu->Items().Count(), 1);
        ASSERT_GT(form.Cpugrid->RowCount(), 1);
        EXPECT_EQ(form.Cpugrid->Cells(0, 0), "CPU name");
        // Start without a CPU: the first check refuses.
        ASSERT_TRUE(vxtest::Click(form, "dxButton1"));
        ASSERT_FALSE(Notices().empty());
        EXPECT_EQ(Notices().back().rfind("Choose a CPU: ", 0), 0u);
        // Kept as the figure of a design without a CPU, so the test can see the cost move without
        // knowing any chip's price.
        const std::string emptyCost = Caption(form, "LBL_cost");
        ASSERT_TRUE(vxtest::Choose(form, "ComboCpu", form.ComboCpu->Items().Strings(1)));
        EXPECT_TRUE(form.ComboCpu2->isEnabled());
        EXPECT_NE(Caption(form, "LBL_cost"), emptyCost);
        // The form's stored cost must equal a fresh calculation from its current design, which
        // shows that it was updated by the choice itself.
        EXPECT_EQ(form.NewPlatformUnitCost,
                  ComputePlatformCostAndScore(World(), form.Design()).UnitCost);
        ASSERT_TRUE(vxtest::Check(form, "CheckBox1", true));
        EXPECT_EQ(form.Design().BundleController, true);
        ASSERT_TRUE(vxtest::Type(form, "Edit1", "Nova Station"));
        // No leader chosen yet.
        ASSERT_TRUE(vxtest::Click(form, "dxButton1"));
        // The start button checks in order and reports the first thing lacking: the CPU notice
        // came before, and with a CPU set the refusal moves on to the leader.
        EXPECT_EQ(Notices().back().rfind("No Team Manager choosen: ", 0), 0u);
        vxtest::RenderToPng(form, "Form_newplatform");
        // With the player as leader a simple design starts the project.
        ASSERT_GT(form.ComboLeader->Items().Count(), 1);
        ASSERT_TRUE(vxtest::Choose(form, "ComboLeader", form.ComboLeader->Items().Strings(1)));
        EXPECT_NE(Caption(form, "LBL_leader"), "None");
        // Nothing in the lambda closes the form. A successful start does that, and only then does
        // ShowModal below return.
        ASSERT_TRUE(vxtest::Click(form, "dxButton1"));
    });
    form.ShowModal();
    EXPECT_FALSE(form.isVisible());
    bool started = false;
    // The slot the project lands in is not known beforehand, so all of them are searched, counting
    // from 1. Both names must match, the second being the one typed into the form.
    for (int32_t slot = 1; slot <= MaxProjects; ++slot)
        started = started || (World().Projects[slot].Name == "New platform" &&
                              World().Projects[slot].Platform.Name == "Nova Station");
    // On failure the last notice is printed, since it usually names the check that refused the
    // start.
    EXPECT_TRUE(started) << (Notices().empty() ? "" : Notices().back());
}

TEST_F(DevToolsScreens, NewPlatformChoicesPickTheRecordWhateverTheNameHolds)
{
    // Four released chips: three made a CPU, a GPU and a sound chip whose
    // names hold ";" and another chip's index (or fill the name's length),
    // the fourth the index those names point at.
    std::vector<int32_t> chips;
    // Stops at four chips. Unreleased and nameless ones are passed over.
    for (int32_t chip = 1; chip <= MaxChips && chips.size() < 4; ++chip)
        if (World().Chips[chip].Released != 0 && !World().Chips[chip].Name.View().empty())
            chips.push_back(chip);
    ASSERT_EQ(chips.size(), 4u);
    const std::string decoy = std::to_string(chips[3]);
    struct Case {
        const char* combo;
        int32_t chip;
        uint8_t type;
        std::string name;
        // A pointer to the design field each box should fill, so one loop can check all three
        // boxes.
        int32_t TNewPlatformDesign::*field;
    };
    // With 9 as the fourth chip's index, the CPU is named "Zip;9;". Choosing it must store
    // chips[0] in MainCpu, not 9.
    const Case cases[] = {
        {"ComboCpu", chips[0], 1, "Zip;" + decoy + ";", &TNewPlatformDesign::MainCpu},
        {"ComboGpu", chips[1], 2, std::string(25, 'G'), &TNewPlatformDesign::Gpu},
        {"ComboSpu", chips[2], 4, "Beep;" + decoy + ";x", &TNewPlatformDesign::Spu},
    };
    for (const Case& c : cases) {
        World().Chips[c.chip].Name = c.name;
        World().Chips[c.chip].ChipType = c.type;
    }
    // A leader whose name points at the player's own record.
    int32_t self = 0;
    int32_t spare = 0;
    // One pass finds both records: the first named employee of the player, and the first record
    // without a name, which can be taken over for the new leader.
    for (int32_t i = 1; i <= MaxEmployees; ++i) {
        const TEmployee& person = World().Employees[i];
        if (self == 0 && person.WorksForPlayer != 0 && !person.Name.View().empty())
            self = i;
        if (spare == 0 && person.Name.View().empty())
            spare = i;
    }
    ASSERT_NE(self, 0);
    ASSERT_NE(spare, 0);
    const std::string leaderName = "Kim;" + std::to_string(self) + ";";
    World().Employees[spare].Name = leaderName;
    World().Employees[spare].WorksForPlayer = 1;
    World().Employees[spare].Hardware = 40;

    TForm_newplatform& form = *Form_newplatform;
    vxtest::WhenModal([&](TForm& shown) {
        ASSERT_EQ(&shown, &form);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.combo);
            // The line as the form writes it: the name, then the speed index in brackets, such as
            // "Zip;9; (12)".
            const std::string text =
                c.name + " (" + std::to_string(World().Chips[c.chip].SpeedIndex) + ")";
            auto* box = static_cast<TComboBox*>(vxtest::FindControlOf(form, c.combo));
            // Checked apart from the choice, so a line that is missing or cut short is told from a
            // line that picks the wrong record.
            ASSERT_NE(box->Items().IndexOf(text), -1);
            ASSERT_TRUE(vxtest::Choose(form, c.combo, text));
            EXPECT_EQ(form.Design().*c.field, c.chip);
        }
        const std::string leaderText = leaderName + " (Hardware 40)";
        ASSERT_NE(form.ComboLeader->Items().IndexOf(leaderText), -1);
        ASSERT_TRUE(vxtest::Choose(form, "ComboLeader", leaderText));
        // Had the index inside the name been followed, the label would show the player's own
        // record instead of "Kim;...".
        EXPECT_EQ(Caption(form, "LBL_leader"), leaderName);
        // Every line is what the player reads: "None" or closed by ")".
        for (TComboBox* box :
             {form.ComboLeader, form.ComboCpu, form.ComboCpu2, form.ComboGpu, form.ComboSpu})
            for (int i = 0; i < box->Items().Count(); ++i) {
                const std::string line = box->Items().Strings(i);
                EXPECT_TRUE(line == "None" || line.back() == ')') << line;
            }
        vxtest::RenderToPng(form, "Form_newplatform_keys");
        // Closed without pressing start: this test is about the choices only and leaves no project
        // behind.
        form.Close();
    });
    form.ShowModal();
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

TEST_F(DevToolsScreens, EngineDealFormNegotiatesARivalGame)
{
    // A rival game of next year on a platform and genre the player has an
    // engine for.
    int32_t year = World().Run.CurrentYear + 1;
    int32_t row = 0;
    // Takes the first rival game with a platform and a genre. The first empty title ends the
    // search, as the rows after it are taken to be unused.
    for (int32_t r = 1; r <= GameRowsPerYear && row == 0; ++r) {
        const TGameEntry& game = World().Games[year][r];
        if (game.Title.View().empty())
            break;
        if (game.IsPlayerGame == 0 && game.Platform >= 1 && game.Genre >= 1)
            row = r;
    }
    ASSERT_GT(row, 0);
    TGameEntry& game = World().Games[year][row];
    // The rating and both engine scores are fixed so that the verdicts below do not hang on the
    // game's stored data. The player's engine, at 90, is ahead of the rival one at 60.
    game.Rating = 50;
    World().GameState.Engines[game.Platform][game.Genre].Score = 90;
    World().GameState.RivalEngines[game.Platform][game.Genre].Score = 60;
    TForm_EngineDeal& deal = *Form_EngineDeal;
    vxtest::WhenModal([&](TForm& shown) {
        ASSERT_EQ(&shown, &deal);
        EXPECT_EQ(Caption(deal, "LBL_verdict"), "What is you offer ?");
        EXPECT_GT(deal.Deal.EngineDealLimit, 0);
        EXPECT_NE(deal.RichEdit1->toPlainText().toStdString().find(game.Title.Str()),
                  std::string::npos);
        // The developer's own figure is too much; the lowest price is taken.
        ASSERT_TRUE(vxtest::Click(deal, "dxButton1"));
        EXPECT_EQ(Caption(deal, "LBL_verdict"), "Not on these terms");
        EXPECT_FALSE(deal.dxButton4->isEnabled());
        deal.KxSpinEdit1->SetValue(10000);
        ASSERT_TRUE(vxtest::Click(deal, "dxButton1"));
        EXPECT_EQ(Caption(deal, "LBL_verdict"), "Great, lets make the deal.");
        EXPECT_TRUE(deal.dxButton4->isEnabled());
        EXPECT_TRUE(deal.Image_up->isVisible());
        vxtest::RenderToPng(deal, "Form_EngineDeal");
        // Leaves the window without pressing dxButton4. An accepted verdict alone binds nothing,
        // which is why UsesPlayerEngine is still 0 at the end.
        ASSERT_TRUE(vxtest::Click(deal, "dxButton2"));
    });
    deal.OpenEngineDeal(year, row, game.Platform, game.Genre);
    EXPECT_FALSE(deal.isVisible());
    EXPECT_EQ(game.UsesPlayerEngine, 0);
}

TEST_F(DevToolsScreens, HiddenPanelsShowTheEngineFunctionsSequelsAndGameOptions)
{
    // A released game of the player's, so the sequel panel lists one.
    TGameEntry& game = World().Games[1984][1];
    const std::string title = game.Title.Str();
    ASSERT_FALSE(title.empty());
    // Marks the game as the player's own, released and without a sequel so far. SequelNumber 0 is
    // what makes the suggested name end in " 1" later on.
    game.IsPlayerGame = 1;
    game.Released = 1;
    game.SequelMade = 0;
    game.SequelNumber = 0;
    vxtest::WhenModal([&](TForm& shown) {
        ASSERT_EQ(&shown, Form_development);
        TForm_development& tools = *Form_development;
        // None of the buttons that open the panels can be seen.
        for (const char* hidden : {"dxButton2", "dxButton3", "dxButton11"})
            EXPECT_FALSE(vxtest::FindControlOf(tools, hidden)->isVisible()) << hidden;

        // The panels' openers are hidden (above): no player clicks them.
        tools.dxButton2Click();
        EXPECT_TRUE(tools.dxContainer4->isVisible());
        EXPECT_FALSE(tools.dxContainer5->isEnabled());
        const TEngineFunctionLists lists =
            FillEngineFunctionLists(EngineEvolutionMemo, World().Run.CurrentYear);
        // The three lists are compared by length with a fresh calculation for the same year. The
        // checks are fatal because the steps below use row 0 of these lists.
        for (size_t list = 0; list < 3; ++list)
            ASSERT_EQ(tools.FunctionLists[list]->Items().Count(),
                      static_cast<int>(lists[list].size()));
        EXPECT_TRUE(tools.FunctionLists[0]->Checked(0));
        EXPECT_NE(Caption(tools, "LBL_enginelines"), "");
        // Ticking the advanced item of row 0 clears the simple one.
        tools.FunctionLists[2]->SetChecked(0, true);
        // The handler is called by hand with the number of the list that changed. It is what keeps
        // the simple and the advanced item of one row from both being ticked.
        tools.CheckListBoxClickCheck(2);
        EXPECT_FALSE(tools.FunctionLists[0]->Checked(0));
        ASSERT_TRUE(vxtest::Click(tools, "dxButton8"));
        EXPECT_EQ(Caption(tools, "LBL_enginecost"), "Cost 0$ weekly");
        vxtest::RenderToPng(tools, "Form_development_engine");

        tools.dxButton11Click(); // "Make Sequel..." is hidden: no player can click it
        EXPECT_TRUE(tools.dxContainer6->isVisible());
        EXPECT_EQ(tools.StringGrid4->Cells(0, 0), "Game name");
        int row = 0;
        // Row 0 is the header. The year is compared along with the title, so a game of the same
        // name from another year is not taken.
        for (int r = 1; r < tools.StringGrid4->RowCount(); ++r)
            if (tools.StringGrid4->Cells(0, r) == title && tools.StringGrid4->Cells(3, r) == "1984")
                row = r;
        ASSERT_GT(row, 0);
        vxtest::RenderToPng(tools, "Form_development_sequel");
        // The row has to be selected first: dxButton23 makes the sequel of the selected game.
        ASSERT_TRUE(vxtest::ClickCell(tools, "StringGrid4", 0, row));
        ASSERT_TRUE(vxtest::Click(tools, "dxButton23"));
        // Mode 1 is the panel opened for a sequel and 0 for a new game. In mode 1 the name is
        // derived from the title, for example "Foo" to "Foo 1", and cannot be edited.
        EXPECT_EQ(tools.SequelPanelMode, 1);
        EXPECT_FALSE(tools.dxContainer6->isVisible());
        EXPECT_TRUE(tools.dxContainer7->isVisible());
        EXPECT_EQ(tools.Edit_gamename->Text(), title + " 1");
        EXPECT_FALSE(tools.Edit_gamename->isEnabled());
        EXPECT_EQ(tools.CheckBox_network->Caption(), "Serial Network");
        EXPECT_EQ(Caption(tools, "LBL_music"), "Music Quality : Poor");
        // A click on the label moves the music quality up one step, from Poor to Low.
        ASSERT_TRUE(vxtest::Click(tools, "LBL_music"));
        EXPECT_EQ(Caption(tools, "LBL_music"), "Music Quality : Low (They get 2%)");
        // Called straight after the sequel, so anything carried over would show: the name must be
        // empty and editable again, and the music back at Poor.
        tools.dxButton3Click(); // "New Game" is hidden: no player can click it
        EXPECT_EQ(tools.SequelPanelMode, 0);
        EXPECT_EQ(tools.Edit_gamename->Text(), "");
        EXPECT_TRUE(tools.Edit_gamename->isEnabled());
        EXPECT_EQ(Caption(tools, "LBL_music"), "Music Quality : Poor");
        // In 1985: "Endorse" only; "MMO", "Actors" and "Voice" come later.
        EXPECT_FALSE(tools.OptionalExtras[0]->isVisible());
        EXPECT_FALSE(tools.OptionalExtras[1]->isVisible());
        EXPECT_FALSE(tools.OptionalExtras[2]->isVisible());
        EXPECT_TRUE(tools.OptionalExtras[3]->isVisible());
        vxtest::RenderToPng(tools, "Form_development_game");
        tools.Close();
    });
    OpenToolsWindow();
    EXPECT_FALSE(Form_development->isVisible());
}

} // namespace
