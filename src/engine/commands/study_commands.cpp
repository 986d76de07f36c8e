/*
 * Turns a chosen subject into a study task for one employee. StartStudy checks the employee, works
 * out the level from his present skill, makes sure a task slot is free and only then creates the
 * project, so a refusal writes nothing.
 */
#include "engine/commands/study_commands.h"

#include "model/code_sets.h"
#include "model/rules/project_rules.h"
#include "model/world.h"

namespace {

constexpr int32_t MaxStudyLevel = 10;
constexpr int32_t WorkPerLevel = 1000;

struct TSubjectInfo {
    const char* taskName;
    uint8_t subKind;
};

// Hardware leaves the switch and is answered by the last return, which also gives a value outside
// the enumeration a result.
TSubjectInfo InfoOf(TStudySubject subject)
{
    switch (subject) {
    case TStudySubject::Leadership:
        return {"Study : Leadership", psStudyLeadership};
    case TStudySubject::Programming:
        return {"Study : Programming", psStudyProgramming};
    case TStudySubject::Designing:
        return {"Study : Design", psStudyDesign};
    case TStudySubject::Graphics:
        return {"Study : Graphics", psStudyGraphics};
    case TStudySubject::Hardware:
        break;
    }
    return {"Study : Hardware", psStudyHardware};
}

bool OnPlayersStaff(const TWorld& world, int32_t employee)
{
    return TEmployeeTable::InRange(employee) && world.Employees[employee].WorksForPlayer != 0;
}

} // namespace

// Reads the employee record without a range test, so the index must be valid; StartStudy tests it
// first.
int32_t NextStudyLevel(const TWorld& world, int32_t employee, TStudySubject subject)
{
    const TEmployee& e = world.Employees[employee];
    switch (subject) {
    case TStudySubject::Leadership:
        // On the 0 to 100 scale the division drops the units: 0 to 9 gives level 1, 37 gives 47 /
        // 10 = 4, and 100 gives 11, which StartStudy refuses.
        return (e.Leadership + 10) / 10;
    case TStudySubject::Programming:
        return e.Programming + 1;
    case TStudySubject::Designing:
        return e.Design + 1;
    case TStudySubject::Graphics:
        return e.Graphics + 1;
    case TStudySubject::Hardware:
        break;
    }
    return (e.Hardware + 10) / 10;
}

TCommandResult StartStudy(TWorld& world, int32_t employee, TStudySubject subject)
{
    if (!OnPlayersStaff(world, employee))
        return TCommandResult::Refused("No employee", "Choose one of your employees to study.");
    const int32_t level = NextStudyLevel(world, employee, subject);
    if (level > MaxStudyLevel)
        return TCommandResult::Refused("Maximum level reached", "Maximum study level reached");
    if (!HasFreeProjectSlot(world))
        return TCommandResult::Refused(TaskTableFullCaption, TaskTableFullText);
    const TSubjectInfo info = InfoOf(subject);
    // The employee number goes in the argument where StartTask passes a team. Level 4 asks for 4 x
    // 1000 = 4000 work.
    CreateProject(world, info.taskName, pkStudy, info.subKind, level * WorkPerLevel, 0, employee);
    TCommandResult done;
    done.Caption = "Study Project started";
    done.Text = world.Employees[employee].Name.Str() + " is assigned to a study project";
    return done;
}
