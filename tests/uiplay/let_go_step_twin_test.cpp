// The active player's let-go step on the real staff page, opened from the
// desktop, and through the commands: the same member leaves the same team,
// and a team leader, whom the page refuses, stays on both and the step
// says why on the screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms.h"
#include "app/program_world.h"
#include "app/qt_game_ui.h"
#include "desktop/form_main.h"
#include "engine/active_player/play_step.h"
#include "engine/active_player/play_step_commands.h"
#include "fresh_world.h"
#include "model/game_ui.h"
#include "model/rules/team_rules.h"
#include "model/world.h"
#include "platform/services.h"
#include "ui_play/desktop_steps.h"
#include "ui_play/play_rules.h"
#include "uidriver/screen_driver.h"

namespace {

// Team 2 of three: 11 leads, 12 and 13 work for him; team 1 is the
// player's alone.
void SetUpLetGoStaff()
{
    FreshWorld();
    TWorld& world = World();
    const auto join = [&world](int32_t person, int32_t team, int32_t slot, const char* name) {
        TEmployee& p = world.Employees[person];
        p.Name.Assign(name);
        p.WorksForPlayer = 1;
        p.Team = static_cast<uint8_t>(team);
        p.Wage = 5000;
        p.Leadership = 3;
        world.GameState.Teams[team].Members[slot] = person;
    };
    join(10, 1, 1, "*YOU*");
    join(11, 2, 1, "Lead,Anna");
    join(12, 2, 2, "Second,Bo");
    join(13, 2, 3, "Third,Cy");
    RecomputeTeamStats(world);
}

TPlayStep LetGoStep(int32_t person)
{
    TPlayStep step;
    step.Kind = TPlayStepKind::LetGo;
    step.Person = person;
    step.Team = 2;
    return step;
}

struct TLetGoOutcome {
    std::vector<bool> done;
    std::vector<int32_t> staff; // working for the player after each step
    std::vector<int32_t> teamSize;
};

void RecordStaff(TLetGoOutcome& outcome, bool done)
{
    outcome.done.push_back(done);
    int32_t staff = 0;
    for (const TEmployee& person : World().Employees)
        staff += person.WorksForPlayer ? 1 : 0;
    outcome.staff.push_back(staff);
    outcome.teamSize.push_back(TeamSize(World(), 2));
}

const std::vector<int32_t> LetGoPeople = {13, 11}; // a member, then the leader

TEST(LetGoStep, LetsTheSameMemberGoOnTheStaffPageAndHeadless)
{
    SetUpLetGoStaff();
    SetInstantWaits(true);
    CreateAllForms();
    QtGameUi ui;
    InstallGameUi(&ui);
    Form_main->Show();
    TPlayRecord record;
    uidriver::WhenAnyModal([&record](TForm& form) { AnswerTurnScreen(form, record); });
    TLetGoOutcome screens;
    for (const int32_t person : LetGoPeople)
        RecordStaff(screens, DoStepOnScreens(*Form_main, LetGoStep(person), record));
    uidriver::ClearModalActions();
    InstallGameUi(nullptr);
    DestroyAllForms();
    SetInstantWaits(false);

    EXPECT_EQ(screens.done, (std::vector<bool>{true, false}));
    EXPECT_EQ(screens.staff, (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(screens.teamSize, (std::vector<int32_t>{2, 2}));
    ASSERT_EQ(record.stepFailures.size(), 1u);
    EXPECT_EQ(record.stepFailures[0], "let go of 11: still on the staff");

    SetUpLetGoStaff();
    TLetGoOutcome headless;
    for (const int32_t person : LetGoPeople)
        RecordStaff(headless, ApplyPlayStep(World(), LetGoStep(person)).Ok);
    EXPECT_EQ(headless.done, screens.done);
    EXPECT_EQ(headless.staff, screens.staff);
    EXPECT_EQ(headless.teamSize, screens.teamSize);
    FreshWorld();
}

} // namespace
