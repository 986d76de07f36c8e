#pragma once
// The check of the game database that runs before the world generator
// writes anything: every number the generator reads must be a number, and
// every index it derives (platform, genre, company, person, chip) must name
// a row that exists and fit the table it is stored in. A database that
// fails is reported by a WorldDataError naming the grid, row and column,
// and the world stays as it was.

struct TGameDatabase;

void CheckGameDatabase(const TGameDatabase& db);
