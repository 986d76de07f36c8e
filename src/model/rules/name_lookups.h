#pragma once
// Lookups of platform, company and genre names for the screens and the
// turn's texts. Each writes its result into the out text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class StringTable;
struct TWorld;

// The genre names of the game database by genre number: 0 empty, 1 "Action"
// .. 9 "Puzzle/solving".
extern const std::array<std::string_view, 10> GenreNameTable;

// The platform's name without surrounding blanks; a number outside the
// table leaves the text unchanged.
void PlatformNameOf(const TWorld& world, int32_t platform, std::string& text);
// The same name returned; empty for a platform out of range.
std::string PlatformNameOf(const TWorld& world, int32_t platform);

// Column 0 of the row of the database's company grid (List_Company); empty
// for a row the grid does not have. The first form reads the world's
// database.
void CompanyName(const TWorld& world, int32_t row, std::string& text);
void CompanyName(const StringTable& companyGrid, int32_t row, std::string& text);
// The same from the big-companies grid (List_LTDs).
void LtdCompanyName(const TWorld& world, int32_t row, std::string& text);
void LtdCompanyName(const StringTable& ltdGrid, int32_t row, std::string& text);

// The names of a comma-separated list of genre numbers, joined by ",":
// "1,7" gives "Action,Sports". A number past the table adds an empty name.
// Throws std::invalid_argument for a field that is not an integer.
void GenreNamesOfList(const std::string& list, std::string& text);
