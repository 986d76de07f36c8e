/*
 * Keeps pointers to two grids owned elsewhere and returns a shared empty table while a pointer is
 * null.
 */
#include "model/rules/database_tables.h"

namespace {

const StringTable emptyGrid;
const StringTable* companyGrid = nullptr;
const StringTable* ltdGrid = nullptr;

} // namespace

void SetCompanyGrid(const StringTable* grid)
{
    // Only the address is stored, so the grid must outlive its use here; null brings back the
    // empty table.
    companyGrid = grid;
}

const StringTable& CompanyGrid()
{
    return companyGrid ? *companyGrid : emptyGrid;
}

void SetLtdGrid(const StringTable* grid)
{
    ltdGrid = grid;
}

const StringTable& LtdGrid()
{
    return ltdGrid ? *ltdGrid : emptyGrid;
}
