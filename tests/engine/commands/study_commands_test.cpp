// Sending an employee to study: the level of each subject and its limit,
// the study task it creates, and the refusals that change nothing.

#include <gtest/gtest.h>

#include <functional>

#include "command_fixture.h"
#include "engine/commands/study_commands.h"
#include "model/code_sets.h"
#include "model/rules/project_rules.h"

namespace {

// Runs the study commands against a fresh world in which SetUp has made employee 7 the player's,
// with known skills. The accepted cases ask NextStudyLevel for a level, then StartStudy for the
// task, and read the result back from the project table. The refused cases compare byte snapshots
// of the project and employee tables taken around the call.
class StudyCommandsTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        TEmployee& e = world->Employees[7];
        e.Name.Assign("Ada Byte");
        e.WorksForPlayer = 1;
        e.Leadership = 45;
        e.Programming = 6;
        e.Design = 3;
        e.Graphics = 10;
        e.Hardware = 99;
    }
};

TEST_F(StudyCommandsTest, EachSubjectCreatesItsTaskForTheEmployee)
{
    struct Case {
        TStudySubject subject;
        const char* name;
        uint8_t subKind;
        int32_t level;
    };
    // Leadership and hardware gain ten points and are divided by ten, dropping the remainder: 45
    // gives 55 / 10 = 5. Programming and design just go up by one, 6 to 7 and 3 to 4. Hardware 99
    // gives 10, the highest level still accepted.
    const Case cases[] = {
        {TStudySubject::Leadership, "Study : Leadership", psStudyLeadership, 5},    // 55 / 10
        {TStudySubject::Programming, "Study : Programming", psStudyProgramming, 7},
        {TStudySubject::Designing, "Study : Design", psStudyDesign, 4},
        {TStudySubject::Hardware, "Study : Hardware", psStudyHardware, 10},         // 109 / 10
    };
    // The world is kept between cases, so the tasks pile up in slots 1 to 4. A study already under
    // way does not stop the same employee from starting another.
    int32_t slot = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(NextStudyLevel(*world, 7, c.subject), c.level) << c.name;
        const TCommandResult result = StartStudy(*world, 7, c.subject);
        ASSERT_TRUE(result.Ok) << c.name;
        EXPECT_EQ(result.Caption, "Study Project started");
        EXPECT_EQ(result.Text, "Ada Byte is assigned to a study project");
        const TProject& task = world->Projects[++slot];
        EXPECT_EQ(task.Name.Str(), c.name);
        EXPECT_EQ(task.Kind, pkStudy) << c.name;
        EXPECT_EQ(task.SubKind, c.subKind) << c.name;
        EXPECT_EQ(task.WorkNeeded, c.level * 1000) << c.name;
        // For a study task, Team holds the employee's index.
        EXPECT_EQ(task.Team, 7) << c.name;
    }
}

TEST_F(StudyCommandsTest, RefusalsChangeNothing)
{
    struct Case {
        const char* what;
        int32_t employee;
        TStudySubject subject;
        std::function<void(TWorld&)> prepare;
        const char* caption;
    };
    const Case cases[] = {
        // Graphics 10 would study for 11.
        {"graphics at the top", 7, TStudySubject::Graphics, [](TWorld&) {}, "Maximum level reached"},
        {"leadership 100", 7, TStudySubject::Leadership, [](TWorld& w) { w.Employees[7].Leadership = 100; },
         "Maximum level reached"},
        {"no employee chosen", 0, TStudySubject::Programming, [](TWorld&) {}, "No employee"},
        {"beyond the table", 5001, TStudySubject::Programming, [](TWorld&) {}, "No employee"},
        {"someone else's employee", 7, TStudySubject::Programming,
         [](TWorld& w) { w.Employees[7].WorksForPlayer = 0; }, "No employee"},
        {"task table full", 7, TStudySubject::Programming,
         [](TWorld& w) {
             // A name alone marks a slot as taken.
             for (int32_t slot = 1; slot <= 500; ++slot)
                 w.Projects[slot].Name.Assign("Busy");
         },
         TaskTableFullCaption},
    };
    for (const Case& c : cases) {
        // Restores employee 7, or WorksForPlayer = 0 would carry over and the full table case
        // would be refused with "No employee".
        SetUp();
        c.prepare(*world);
        // Taken after prepare, so that its own edits do not count as changes.
        const auto projects = BytesOf(world->Projects);
        const auto employees = BytesOf(world->Employees);
        const TCommandResult result = StartStudy(*world, c.employee, c.subject);
        EXPECT_FALSE(result.Ok) << c.what;
        EXPECT_EQ(result.Caption, c.caption) << c.what;
        EXPECT_EQ(BytesOf(world->Projects), projects) << c.what;
        EXPECT_EQ(BytesOf(world->Employees), employees) << c.what;
    }
}

} // namespace
