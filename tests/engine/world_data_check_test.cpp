// The database check that runs before a world is generated: cells that are
// not numbers and indexes outside their tables are reported by grid, row
// and column, and the world is left as it was.

#include "world_test_support.h"

#include <cstring>
#include <functional>

#include "engine/database/database_cells.h"
#include "engine/new_game/world_data_check.h"

namespace {

using worldtest::SmallDatabase;
using worldtest::WorldFixture;

// Checks that InitGameData refuses a spoiled database before it writes to the world. Each case
// holds a function that spoils a new small database and a part of the message expected for it.
// DataCheck runs the generator once per case, expects a WorldDataError with that text, and
// compares three tables with those of a world that was not generated. A separate test shows that
// the unspoiled database passes, so an error in a case comes from what the case changed.
struct BadCell {
    const char* name;
    std::function<void(TGameDatabase&)> spoil;
    const char* message; // part of the expected message
};

// WithParamInterface adds only the parameter, because WorldFixture already is a gtest fixture.
class DataCheck : public WorldFixture, public ::testing::WithParamInterface<BadCell> {};

TEST_F(WorldFixture, TheSmallDatabasePassesTheCheckAndGivesAWorld)
{
    TGameDatabase db = SmallDatabase();
    EXPECT_NO_THROW(CheckGameDatabase(db));
    world->Random.SetSeed(3);
    InitGameData(*world, db, 1985, setup);
    EXPECT_EQ(world->Platforms[2].Name.Str(), "NES");
    EXPECT_EQ(world->Platforms[6].Name.Str(), "Windows 8");
    EXPECT_EQ(world->Platforms[19].Name.Str(), "Google Xgamer 3");
    // The named platforms end at row 19, and the next row must stay empty.
    EXPECT_TRUE(world->Platforms[20].Name.Empty());
    EXPECT_EQ(world->GameState.PlayerEmployeeId, 22);
}

TEST_P(DataCheck, ABadCellIsNamedAndTheWorldStaysUntouched)
{
    TGameDatabase db = SmallDatabase();
    GetParam().spoil(db);
    // The reference world gets the same choices as the fixture's world. Otherwise GameState would
    // differ because of the choices and not because of a write by the generator.
    auto before = TWorld::Create();
    SetChoices(*before, 1, 3);
    world->Random.SetSeed(3);
    try {
        InitGameData(*world, db, 1980, setup);
        // Reached only when nothing was thrown. FAIL also returns from the test, so the
        // comparisons below run only after the expected error.
        FAIL() << "no error for " << GetParam().name;
    } catch (const WorldDataError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
    // Compares raw bytes, padding included, so a write to any field of these tables shows up.
    EXPECT_EQ(std::memcmp(&world->Platforms, &before->Platforms, sizeof world->Platforms), 0);
    EXPECT_EQ(std::memcmp(&world->GameState, &before->GameState, sizeof world->GameState), 0);
    EXPECT_EQ(std::memcmp(&world->ReleaseCount, &before->ReleaseCount, sizeof world->ReleaseCount),
              0);
    // The skill form must not open either: the check has to fail before the player is asked
    // anything.
    EXPECT_EQ(player.Count("PlayerBonus"), 0);
}

std::vector<BadCell> BadCells()
{
    // SetCell takes the column first, while the messages name the row first: SetCell(4, 3, ...) is
    // reported as row 3, column 4. A platform cell can hold a list, and each part is checked, so
    // "3,x" fails on "x" alone. The player takes the id equal to the row count of the people, so
    // 5001 rows leave no place.
    return {
        {"PlatformPastGrid", [](TGameDatabase& db) { db.List_games.SetCell(4, 3, "2,9"); },
         "List_games row 3, column 4"},
        {"PlatformNotANumber", [](TGameDatabase& db) { db.List_games.SetCell(4, 1, "3,x"); },
         "\"x\" names no platform"},
        {"GenrePastGrid", [](TGameDatabase& db) { db.List_games.SetCell(3, 2, "4"); },
         "names no genre"},
        {"GenreZero", [](TGameDatabase& db) { db.List_games.SetCell(3, 2, "0"); },
         "names no genre"},
        {"CompanyPastGrid", [](TGameDatabase& db) { db.List_games.SetCell(2, 5, "3"); },
         "names no company"},
        {"YearNotANumber", [](TGameDatabase& db) { db.List_games.SetCell(1, 5, "19x3"); },
         "List_games row 5, column 1"},
        {"BigCompanyPastGrid", [](TGameDatabase& db) { db.List_LTDs.SetCell(1, 1, "7"); },
         "List_LTDs row 1, column 1"},
        {"PayerPastCompanies", [](TGameDatabase& db) { db.List_Company.SetCell(4, 2, "501"); },
         "List_Company row 2, column 4"},
        {"RankNotANumber", [](TGameDatabase& db) { db.list_people.SetCell(1, 4, "high"); },
         "list_people row 4, column 1"},
        {"ChipTypeUnknown", [](TGameDatabase& db) { db.List_cpus.SetCell(6, 3, "9"); },
         "List_cpus row 3, column 6"},
        {"TooManyPlatformsForTheEngineGrids",
         [](TGameDatabase& db) { db.list_platforms.SetCell(0, 137, "Far Away"); },
         "list_platforms has platforms up to row 137"},
        {"TooManyGenres",
         [](TGameDatabase& db) {
             // Both cells are filled, since a genre row counts only with a text in column 0 and in
             // column 2.
             db.list_genre.SetCell(0, 31, "9");
             db.list_genre.SetCell(2, 31, "Extra");
         },
         "list_genre has genres up to row 31"},
        {"NoRoomForThePlayer", [](TGameDatabase& db) { db.list_people.SetRowCount(5001); },
         "no room for the player"},
    };
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cells, DataCheck, ::testing::ValuesIn(BadCells()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
