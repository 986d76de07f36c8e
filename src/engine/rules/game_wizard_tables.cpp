/*
 * Supplies the wizard's fixed choices and turns a position, mode or year into the entries that go
 * with it. The genre table is one shared constant, reached whole or through a bounds-checked
 * lookup. The type and object lists are built anew on each call, but their views point at string
 * literals and stay valid. The filter rule turns a list position into a year counted back from the
 * current one.
 */
#include "engine/rules/game_wizard_tables.h"

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. A row's index is the genre's position: reordering rows changes
// which genre a position means.
const std::array<TWizardGenre, WizardGenreCount>& WizardGenres()
{
    // The three work shares of each row add up to 100, such as 34 + 33 + 33 for Strategy. Racing /
    // Driving and Strategy have four themes and the others five, so loops must use the vector's
    // size.
    static const std::array<TWizardGenre, WizardGenreCount> genres = {{
        {"Action",
         {{"Arcade", 15},
          {"Shooter", 10},
          {"Fighting", 5},
          {"Martial Arts", -5},
          {"Puzzle-Solving", -10}},
         35,
         25,
         40,
         {-3, 1, 2},
         "Hidden levels",
         5,
         "Deluxe packing",
         3},
        {"Adventure",
         {{"Puzzle-Solving", -10},
          {"Horror", 0},
          {"Medieval / Fantasy", 0},
          {"Sci-Fi / Futuristic", 0},
          {"Turn-based", -10}},
         25,
         40,
         35,
         {2, 0, 0},
         "Scripting languages",
         7,
         "Paper Maps/art",
         3},
        {"Educational",
         {{"Puzzle-Solving", 0},
          {"Managerial", 0},
          {"Game-show", 10},
          {"Real-Time", 20},
          {"Turn-based", 0}},
         40,
         40,
         20,
         {1, 1, 0},
         "Extra Minigames",
         3,
         "Mini Board game",
         3},
        {"Racing / Driving",
         {{"Arcade", 0}, {"Shooter", 0}, {"Sci-Fi / Futuristic", 0}, {"Managerial", -20}},
         35,
         25,
         40,
         {-3, 0, 1},
         "Realistic Environments",
         7,
         "Special controller",
         5},
        {"Role-Playing (RPG)",
         {{"Arcade", 15},
          {"Fighting", 5},
          {"Puzzle-Solving", -10},
          {"Medieval / Fantasy", 0},
          {"Sci-Fi / Futuristic", 0}},
         25,
         35,
         40,
         {0, 0, 0},
         "Charactor Buider",
         4,
         "Paper Map",
         3},
        {"Simulation",
         {{"Flight", 0}, {"Helicopter", 0}, {"Managerial", -20}, {"Naval", 0}, {"Tank", 0}},
         40,
         20,
         40,
         {-3, -1, 1},
         "Advanced AI",
         5,
         "Special conroller",
         7},
        {"Sports",
         {{"Football (American)", 0},
          {"Soccer / Football (European)", 0},
          {"Olympiad", 0},
          {"Baseball", 0},
          {"Basketball", 0}},
         25,
         25,
         50,
         {-2, 1, 0},
         "Extended Realism",
         5,
         "Detailed manual",
         3},
        {"Strategy",
         {{"Managerial", -10}, {"Real-Time", 20}, {"Turn-based", -15}, {"Puzzle-Solving", -20}},
         34,
         33,
         33,
         {-1, 1, 0},
         "Advanced AI",
         5,
         "Paper techtree/maps",
         3},
    }};
    return genres;
}

const TWizardGenre* WizardGenreAt(int32_t position)
{
    // The check comes before the cast, since a negative position would turn into a huge index.
    if (position < 0 || position >= WizardGenreCount)
        return nullptr;
    return &WizardGenres()[static_cast<size_t>(position)];
}

std::vector<std::string_view> WizardTypeNames(int32_t mode)
{
    switch (mode) {
    case wmText:
        return {"MonoCrome", "color", "Color+custom char", "color+extended char",
                "Color+interlaced"};
    case wmPixel:
        return {"Still image", "Scroll", "Parallax scrolling", "Isometric designs"};
    case wmVector:
        return {"Wireframe", "Filled",         "Filled+shaded",
                "textured",  "textured+Light", "Textured+aa+light"};
    default:
        return {};
    }
}

std::vector<std::string_view> WizardObjectNames(int32_t year)
{
    std::vector<std::string_view> names = {"None", "Small objects", "Medium objects",
                                           "Large objects"};
    // The extra item goes at the end, so positions 0 to 3 mean the same in every year.
    if (year >= 1990)
        names.push_back("Massive Objects");
    return names;
}

int32_t WizardFilterYear(int32_t filter, int32_t currentYear)
{
    // With 1990 as the current year, positions 1, 2 and 3 give 1988, 1985 and 1982. Position 0 and
    // unknown ones fall back to the fixed 1960.
    switch (filter) {
    case 1:
        return currentYear - 2;
    case 2:
        return currentYear - 5;
    case 3:
        return currentYear - 8;
    default:
        return 1960;
    }
}
