// The company pages' task starts (core-library upgrades, hardware research,
// application cores and peripherals) on the real screens, offscreen, in a
// seeded 1985 game: each start is clicked as a player does, and the team
// choice it opens must be the wide one, with the estimate for the selected
// team and a Cancel button inside the window; Cancel starts no task.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <QRect>

#include "app/program_world.h"
#include "engine/commands/research_commands.h"
#include "engine/views/knowledge_view.h"
#include "management/form_choose_team.h"
#include "model/code_sets.h"
#include "model/rules/team_rules.h"
#include "model/team_dialog_state.h"
#include "platform/controls/label.h"
#include "support/screens_game.h"

namespace {

// Fixture that plays a started 1985 game up to the desktop and offers snapshots of team tasks and
// projects. The one game is shared by all the start cases, which works because a cancelled choice
// is expected to leave the game unchanged for the next case.
class TeamChoiceStartsGame : public ScreensGame {
protected:
    TeamChoiceStartsGame() { ui.Keep({"ShowNotice"}); }

    void SetUp() override
    {
        ScreensGame::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be checked
        // here before the game is touched.
        if (IsSkipped())
            return;
        AnswerSkillForm();
        ASSERT_TRUE(StartFromTheStartScreen(1985));
        // Drops modal answers left from starting the game, so that none of them can answer a team
        // choice opened later.
        vxtest::ClearModalActions();
        ui.Forget();
        // A research center and a peripherals building, so every start is offered.
        World().GameState.ResearchLevel = 2;
        World().GameState.PeripheralsBuilding = 1;
    }

    static TForm& Desktop() { return *Form_main; }

    // Copies the Task of each team, keyed by its number from 1 to TeamCount, so that a map taken
    // before a click can be compared whole with one taken after it.
    static std::map<int32_t, int32_t> TeamTasks()
    {
        std::map<int32_t, int32_t> tasks;
        for (int32_t team = 1; team <= TeamCount; ++team)
            tasks[team] = World().GameState.Teams[team].Task;
        return tasks;
    }
    // Finds the first unfinished project with this name. Slots count from 1, so 0 can only mean
    // that there is none; a finished project of the same name is passed over.
    static int32_t SlotOf(const std::string& name)
    {
        for (int32_t slot = 1; slot <= MaxProjects; ++slot)
            if (World().Projects[slot].Name == name && World().Projects[slot].Finished == 0)
                return slot;
        return 0;
    }
};

// The cast is unchecked: the name must belong to a TLabel that exists on the form.
std::string TeamChoiceCaption(TForm& form, const char* name)
{
    return static_cast<TLabel*>(vxtest::FindControlOf(form, name))->Caption();
}

// How much work a week of the team does on the task.
using TWeeklyOutput = std::function<int64_t(const TTeam&)>;

int64_t TeamCodingOutput(const TTeam& team)
{
    // Widened before multiplying, so the product is computed in 64 bits. A team with Coding 35
    // does 350 a week.
    return int64_t{team.Coding} * 10;
}
int64_t TeamHardwareOutput(const TTeam& team)
{
    return team.Hardware;
}
int64_t TeamResearchOutput(const TTeam& team)
{
    // The fixture sets ResearchLevel to 2, so the factor here is 3: a team with Research 40 does
    // 120 a week.
    return int64_t{team.Research} * (World().GameState.ResearchLevel + 1);
}

// One start and what its team choice must show. Names, types and work are functions, not values,
// so they read the game when the check runs instead of when the table is built.
struct TTaskStartCase {
    const char* name;
    const char* opener;      // the desktop control that opens the page
    const char* panelOpener; // a panel on the page to open first, or nullptr
    const char* button;      // the start
    std::function<std::string()> taskName;
    std::function<std::string()> taskType;
    std::function<int32_t()> work;
    TWeeklyOutput weeklyOutput;
    std::string cancelNotice; // what the page says after Cancel; empty: nothing
};

// The platform the knowledge page's detail panel opens with.
int32_t KnowledgeDetailPlatform()
{
    // at(0) throws if the view has no rows, so an empty knowledge page fails the test instead of
    // reading past the end.
    return KnowledgeView(World()).Rows.at(0).PlatformIndex;
}

std::string StartPlatformName(int32_t platform)
{
    return World().Platforms[platform].Name.Str();
}

std::vector<TTaskStartCase> TaskStartCases()
{
    const auto fixed = [](const char* text) { return [text] { return std::string(text); }; };
    // Work that grows with the calendar year, read at the time of the call: in 1985, yearWork(250,
    // 1000) gives 15 * 250 + 1000 = 4750.
    const auto yearWork = [](int32_t perYear, int32_t base) {
        return [perYear, base] { return (World().Run.CurrentYear - 1970) * perYear + base; };
    };
    const auto library = [](TLibraryMode mode) {
        return [mode] { return CoreLibraryTask(World(), KnowledgeDetailPlatform(), mode).Work; };
    };
    const std::string noTeam =
        "No Team Choosen: No Team Chosen The task will not be created. (2000)";
    // The lambdas below outlive this function, but what they capture refers to the world's own
    // GameState, not to a local copy, so they see its current levels. With a motherboard level of
    // 0 the work is (0 + 2) * 1000 = 2000.
    const TGameState& state = World().GameState;
    return {
        {"text_library", "URLtransparantLabel24", "BBB_Company", "bbb_upgrade_txt",
         [] { return StartPlatformName(KnowledgeDetailPlatform()) + "(Txt mode)"; },
         [] { return StartPlatformName(KnowledgeDetailPlatform()) + " Text Mode core library"; },
         library(TLibraryMode::Text), TeamCodingOutput, noTeam},
        {"2d_library", "URLtransparantLabel24", "BBB_Company", "bbb_upgrade_2d",
         [] { return StartPlatformName(KnowledgeDetailPlatform()) + "(2D mode)"; },
         [] { return StartPlatformName(KnowledgeDetailPlatform()) + " 2D mode core library"; },
         library(TLibraryMode::Pixel2D), TeamCodingOutput, noTeam},
        {"motherboard", "URLtransparantLabel24", nullptr, "BMPButton38", fixed("*Res* Motherboard"),
         fixed("Motherboard"), [&state] { return (state.MotherboardQuality.Level + 2) * 1000; },
         TeamResearchOutput, ""},
        {"chip_size", "URLtransparantLabel24", nullptr, "BMPButton42", fixed("*Res* Chip Size"),
         fixed("Chip Miniaturization"),
         [&state] { return (state.Miniaturization.Level + 2) * 2000; }, TeamResearchOutput, ""},
        {"chip_speed", "URLtransparantLabel24", nullptr, "BMPButton43", fixed("*Res* Chip Size"),
         fixed("Chip Speed tweak"), [&state] { return (state.ChipSpeedTweak.Level + 2) * 2500; },
         TeamResearchOutput, ""},
        {"float_chip", "URLtransparantLabel24", nullptr, "BMPButtonbig9", fixed("*Res* Float Chip"),
         fixed("Floating point chip"), yearWork(250, 1000), TeamResearchOutput, ""},
        {"vector_chip", "URLtransparantLabel24", nullptr, "BMPButtonbig10", fixed("*Res* 3D Chip"),
         fixed("3D Vector chip"), yearWork(350, 2000), TeamResearchOutput, ""},
        {"blitter_chip", "URLtransparantLabel24", nullptr, "BMPButtonbig11", fixed("*Res* 2d Chip"),
         fixed("2D Blitter Chip"), yearWork(250, 1500), TeamResearchOutput, ""},
        {"spreadsheet", "BMPButton13", nullptr, "BMPButton92", fixed("*App* Spreadsheet"),
         fixed("Spreadsheet core"), [&state] { return (state.AppLevel[1] + 2) * 1000; },
         TeamCodingOutput, ""},
        {"painting", "BMPButton13", nullptr, "BMPButton94", fixed("*App* Paint app"),
         fixed("Painting app core"), [&state] { return (state.AppLevel[3] + 2) * 1000; },
         TeamCodingOutput, ""},
        {"controller", "BMPButton13", nullptr, "BMPButton20", fixed("*Perip* Controller"),
         fixed("Peripheral Controller"), [&state] { return (state.ControllerLevel + 3) * 1000; },
         TeamHardwareOutput, ""},
        {"casing", "BMPButton13", nullptr, "BMPButton88", fixed("*Perip* Casing"),
         fixed("Peripheral Casing"), [&state] { return (state.CasingLevel + 3) * 1000; },
         TeamHardwareOutput, ""},
    };
}

// What the wide team choice shows; checked while it is open.
void ExpectWideTeamChoice(TForm& form, const TTaskStartCase& start)
{
    // An ASSERT that fails in this function returns only from here, so the caller still goes on to
    // press Cancel and the dialog does not stay open.
    EXPECT_EQ(&form, Form_choose_team);
    EXPECT_EQ(form.width(), 687);
    QWidget& cancel = *vxtest::FindControlOf(form, "BMPButton2");
    EXPECT_TRUE(cancel.isVisible());
    // A control can count as visible while lying beyond the window's edge, so its whole rectangle
    // is mapped into the form's coordinates and tested as well.
    EXPECT_TRUE(form.rect().contains(QRect(cancel.mapTo(&form, QPoint(0, 0)), cancel.size())))
        << "Cancel lies outside the window";
    EXPECT_TRUE(vxtest::FindControlOf(form, "Panel1")->isVisible());
    EXPECT_FALSE(vxtest::FindControlOf(form, "dxContainer1")->isVisible());
    EXPECT_EQ(TeamChoiceCaption(form, "Label21"), start.taskType());

    const int32_t team = World().Program.TeamDialogs.ShownTeam;
    // Checked before the number is used as an index into Teams.
    ASSERT_TRUE(team >= 1 && team <= TeamCount);
    const int64_t output = start.weeklyOutput(World().GameState.Teams[team]);
    // Also guards the division below against zero.
    ASSERT_GT(output, 0) << "team " << team << " does no work on the task";
    // Whole weeks, rounded down: work of 4750 at 300 a week gives 15, not 16. The cost expected
    // below is based on this rounded figure.
    const int64_t weeks = start.work() / output;
    EXPECT_EQ(TeamChoiceCaption(form, "Label4"), std::to_string(weeks));
    EXPECT_EQ(TeamChoiceCaption(form, "Label19"),
              std::to_string(TeamWeeklyCost(World(), team) * weeks));
}

TEST_F(TeamChoiceStartsGame, EveryTaskStartOffersTheWideTeamChoiceAndCancelStartsNothing)
{
    for (const TTaskStartCase& start : TaskStartCases()) {
        SCOPED_TRACE(start.name);
        ASSERT_TRUE(vxtest::Click(Desktop(), start.opener));
        if (start.panelOpener) {
            ASSERT_TRUE(vxtest::Click(Desktop(), start.panelOpener));
        }
        // Taken after the page and its panel are open, so only what the start button and Cancel do
        // is compared.
        const std::map<int32_t, int32_t> tasksBefore = TeamTasks();
        const size_t noticesBefore = TimedNotices().size();
        bool asked = false;
        // Registered before the click, because the choice is answered while it is open. The flag
        // proves that it opened; without it, a start that shows no dialog would skip these checks
        // unnoticed.
        vxtest::WhenModal([&start, &asked](TForm& form) {
            asked = true;
            ExpectWideTeamChoice(form, start);
            vxtest::RenderToPng(form, std::string("team_choice_") + start.name);
            vxtest::Click(form, "BMPButton2");
        });
        ASSERT_TRUE(vxtest::Click(Desktop(), start.button));
        EXPECT_TRUE(asked);
        // The action holds references to this pass's locals, so it must not remain registered into
        // the next pass.
        vxtest::ClearModalActions();
        EXPECT_EQ(SlotOf(start.taskName()), 0);
        EXPECT_EQ(TeamTasks(), tasksBefore);
        // An empty cancelNotice is itself an expectation: Cancel must add no notice at all.
        // Otherwise exactly one is added, and it must be the last.
        if (start.cancelNotice.empty()) {
            EXPECT_EQ(TimedNotices().size(), noticesBefore);
        } else {
            ASSERT_EQ(TimedNotices().size(), noticesBefore + 1);
            EXPECT_EQ(TimedNotices().back(), start.cancelNotice);
        }
    }
}

} // namespace
