#pragma once
// A new game's people: the job market from the people grid, the first
// programmers of the computer-run companies, the player as a person who
// leads team 1, the platform the company already knows and the two
// starting hires.

#include <cstdint>

struct TWorld;
struct TGameDatabase;
class TGameSetupObserver;

// Team, employer and flags cleared; every skill and flair, and the
// favourite platform, back to 1. Age, name, rank and favourite genre stay.
void ResetEmployee(TWorld& world, int32_t employee);

// Person i from row i of the people grid (rows 1 .. count - 1), with a
// profession and skills drawn from the rank.
void SetupEmployees(TWorld& world, const TGameDatabase& db, TGameSetupObserver& observer);
// Each company with a name gets up to seven programmers from the market.
void SetupAIEmployeeRelations(TWorld& world, const TGameDatabase& db, TGameSetupObserver& observer);
// The player's chosen platform (PlayerKnownPlatform) starts better known;
// without a chosen platform nothing changes.
void ApplyKnownPlatformBonus(TWorld& world);
// The player as the record after the last person, leader of team 1.
void AddPlayer(TWorld& world, const TGameDatabase& db);
// The best programmer and designer on the market that ask at most 5000
// join team 1.
void AddStartingHires(TWorld& world);
