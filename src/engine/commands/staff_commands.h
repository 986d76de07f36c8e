#pragma once
// The staff screens' changes: letting an employee go, renaming a team,
// moving a member, changing the leader, study time and faster study, and
// the office check before hiring.

#include <cstdint>
#include <string>

#include "model/command_result.h"

class TRandom;
struct TWorld;

// Lets the person go: out of every team and the publishing department, no
// longer working for the player,
// and the teams' figures recomputed. Refused for someone who does not work
// for the player (nobody selected), for the player's own record and for a
// team leader, who must be replaced first.
TCommandResult FireEmployee(TWorld& world, int32_t employee);

// Stores the first 20 characters of the name as the team's name.
TCommandResult RenameTeam(TWorld& world, int32_t team, const std::string& name);

// Whether the member may be moved out of the team: someone must be selected
// and the team's leader stays.
TCommandResult CheckMoveTeamMember(const TWorld& world, int32_t team, int32_t employee);
// Moves the member to the chosen team (1..20, not the team he is in). When
// the target's leader cannot manage one more, the move rule has told the
// player and the result is refused with an empty caption. After a move the
// source team's spirit falls by a random 0..3.
TCommandResult MoveTeamMember(TWorld& world, int32_t employee, int32_t fromTeam, int32_t toTeam);

// Makes the member of the slot (2..size; slot 1 is the leader already) the
// team's leader. When his leadership does not stretch to the team, the team
// rule has told the player and the result is refused with an empty caption.
TCommandResult ChangeTeamLeader(TWorld& world, int32_t team, int32_t slot);

// Sets the share of working time (0..100) the team spends studying.
TCommandResult SetTeamStudyTime(TWorld& world, int32_t team, int32_t percent);

// Whether the person's study can be sped up: he studies (has points left)
// and no more than half of the course is done.
TCommandResult CheckStudySpeedUp(const TWorld& world, int32_t employee);
// The percent of the remaining points an offer (0..2) takes away: 4..5,
// 13..16 or 26..33, drawn from the game's generator.
int32_t StudySpeedGain(TRandom& random, int32_t offer);
// Pays the offer's price (no funds check) and takes gain percent of the
// remaining study points away.
TCommandResult SpeedUpStudy(TWorld& world, int32_t employee, int32_t offer, int32_t gain);

// Refused with the "Office space" notice when the offices are full.
TCommandResult CheckOfficeSpace(const TWorld& world);
