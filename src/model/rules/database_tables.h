#pragma once
// The game database's grids that the shared name lookups read. The database
// lives in the engine, which the model may not include; it registers its
// grids here when it creates them, and the lookups read them from here.
// Until a grid is registered the lookups see an empty table.

#include "model/string_table.h"

// The company grid (List_Company: column 0 the company name).
void SetCompanyGrid(const StringTable* grid);
const StringTable& CompanyGrid();

// The big-companies grid (List_LTDs: column 0 the company name).
void SetLtdGrid(const StringTable* grid);
const StringTable& LtdGrid();
