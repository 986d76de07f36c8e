/*
 * Turns platform, company and genre numbers into display names. The world forms of the company
 * lookups pass the matching database grid to the grid forms, which read the cell. Genre lists are
 * split, checked field by field and joined again from the fixed name table.
 */
#include "model/rules/name_lookups.h"

#include <stdexcept>

#include "model/text_helpers.h"
#include "model/world.h"

const std::array<std::string_view, 10> GenreNameTable = {
    "",           "Action", "Adventure", "Educational",    "Racing / Driving", "Role-Playing (RPG)",
    "Simulation", "Sports", "Strategy",  "Puzzle/solving",
};

namespace {

int32_t ToInteger(const std::string& field)
{
    const std::string trimmed = TrimChar(field, ' ');
    // std::stoi alone would accept "12abc" as 12, so the whole field is checked first.
    if (!IsIntegerText(trimmed))
        throw std::invalid_argument("'" + field + "' is not a valid integer value");
    try {
        return std::stoi(trimmed);
    } catch (const std::out_of_range&) {
        // A number too large for int is reported like any other bad field, so callers have one
        // exception type to handle.
        throw std::invalid_argument("'" + field + "' is not a valid integer value");
    }
}

} // namespace

void PlatformNameOf(const TWorld& world, int32_t platform, std::string& text)
{
    if (!TPlatformTable::InRange(platform))
        return;
    text = TrimChar(world.Platforms[platform].Name.View(), ' ');
}

std::string PlatformNameOf(const TWorld& world, int32_t platform)
{
    // Starts empty, which is what an out-of-range platform returns, since the other form then
    // writes nothing.
    std::string name;
    PlatformNameOf(world, platform, name);
    return name;
}

void CompanyName(const TWorld& world, int32_t row, std::string& text)
{
    CompanyName(world.Database.List_Company, row, text);
}

void CompanyName(const StringTable& companyGrid, int32_t row, std::string& text)
{
    text = companyGrid.Cell(0, row);
}

void LtdCompanyName(const TWorld& world, int32_t row, std::string& text)
{
    LtdCompanyName(world.Database.List_LTDs, row, text);
}

void LtdCompanyName(const StringTable& ltdGrid, int32_t row, std::string& text)
{
    text = ltdGrid.Cell(0, row);
}

void GenreNamesOfList(const std::string& list, std::string& text)
{
    std::string names;
    if (!TrimChar(list, ' ').empty()) {
        const int fields = CountFields(list, ",");
        for (int field = 1; field <= fields; ++field) {
            const int32_t number = ToInteger(GetField(list, field, ","));
            if (number >= 0 && number < static_cast<int32_t>(GenreNameTable.size()))
                names += GenreNameTable[static_cast<size_t>(number)];
            names += ",";
        }
    }
    // Drops the comma left after the last name. The text is assigned only here, so a bad field
    // that throws leaves the caller's text as it was.
    text = TrimCharRight(names, ',');
}
