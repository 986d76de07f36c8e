#pragma once
// The weekly care of the world's people: the yearly raise of the player's
// employees on their hiring anniversary, the study that earns certifications
// for the members of studying teams, the slow self-improvement of the people
// who do not work for the player, and in week 52 the ageing, the
// retirements and the rise of the wages on the job market.

#include <cstdint>

struct TEmployee;
struct TWorld;

void CheckEmployeeContracts(TWorld& world);
void AddStudyPoints(TWorld& world);
void DriftEmployeeSkills(TWorld& world);
// Acts in week 52 only (the turn calls it after the clock advanced).
void CheckRetirements(TWorld& world);

// Study points a person needs for the next certification at the game level
// (1..3): the square of the profession's skill (tenths for the 0..100
// skills) times the level's factor, plus 200. 0 for an unknown profession.
int32_t StudyTarget(const TEmployee& person, int32_t gameLevel);
