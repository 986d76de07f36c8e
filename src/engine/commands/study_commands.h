#pragma once
// Sending one of the player's employees to study a subject: a study task
// whose team slot holds the employee.

#include <cstdint>
#include <string>

#include "model/command_result.h"

struct TWorld;

// The study subjects in the order the study form lists them.
enum class TStudySubject { Leadership, Programming, Designing, Graphics, Hardware };

// The level the employee would study for: leadership and hardware (0..100)
// count in tens from 1, the other skills (1..10) one up.
int32_t NextStudyLevel(const TWorld& world, int32_t employee, TStudySubject subject);

// Creates the study task "Study : <subject>" of level L (work L x 1000) for
// the employee. Refused, changing nothing, for an employee who is not on
// the player's staff, a level above 10 ("Maximum level reached") and a full
// task table. Done carries the notice the player is shown: "Study Project
// started" and who was assigned.
TCommandResult StartStudy(TWorld& world, int32_t employee, TStudySubject subject);
