#pragma once
// A new game's genres (twice: the names and MOD exclusions early, for the
// games step, and the full records late) and its computer-run companies.

struct TWorld;
struct TGameDatabase;
class TGameSetupObserver;

// Genre i from row i of the genre grid: name and year available, 2999 for
// a genre the active MOD excludes.
void SetupGenreMods(TWorld& world, const TGameDatabase& db, TGameSetupObserver& observer);
// The same rows with code, activity, popularity and trend.
void SetupGenres(TWorld& world, const TGameDatabase& db, TGameSetupObserver& observer);
// Company i from row i of the big-companies grid, with the game count and
// first year of its row in the company grid, starting cash and maybe debt.
void SetupAICompanies(TWorld& world, const TGameDatabase& db, TGameSetupObserver& observer);
