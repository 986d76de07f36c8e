#pragma once
// The column of the staff page's grids that holds a person's id.

constexpr int StaffIdColumn = 8;
