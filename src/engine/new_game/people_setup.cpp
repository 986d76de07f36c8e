/*
 * Fills the employee table for a new game and adds the player to it. Row i of the people grid
 * becomes record i, its rank steers profession, skills and rating, and the record after the last
 * row is kept for the player. SetupEmployees wipes the whole table, so it has to run before the
 * other steps that write people. The hiring for computer-run companies takes programmers whose
 * Employer is still 0, and needs the companies' names and game counts in place. The platform bonus
 * touches no person: it raises the company's knowledge and reads platforms that must be set up
 * already.
 */
#include "engine/new_game/people_setup.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/database/database_cells.h"
#include "engine/database/game_database.h"
#include "engine/new_game/player_access.h"
#include "engine/new_game/setup_observer.h"
#include "engine/rules/asking_wages.h"
#include "model/random.h"
#include "model/rules/team_rules.h"
#include "model/session_log.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr int32_t ProgrammerProfession = 1;

// Keeps the lowest eight bits for the single-byte fields. A larger value wraps instead of stopping
// at the top: 260 becomes 4, so a formula that goes through here has to stay within 0 to 255 by
// itself.
uint8_t LowByte(int32_t value)
{
    return static_cast<uint8_t>(value & 0xFF);
}

int32_t DrawProfession(TRandom& random, int32_t rank)
{
    // The highest ranks return before any draw. This also puts them in the pool the computer-run
    // companies hire from, which takes programmers only.
    if (rank >= 16)
        return ProgrammerProfession;
    // A first draw of 5 or 6 stands in two cases of five; otherwise it is replaced by a draw from
    // 1 to 4. That leaves 5 and 6 a chance of 1 in 15 each, and 1 to 4 a chance of 13 in 60 each.
    int32_t profession = 1 + random.Next(6);
    // Publishers and leaders are rarer than the others.
    if (profession >= 5 && random.Next(5) >= 2)
        profession = 1 + random.Next(4);
    return profession;
}

// A person's starting level in his discipline. (random(rank) + 2) div 2 + 1
// reaches 11 for the two highest ranks, a level no sheet or grid has words
// for; no one starts above the top level 10.
uint8_t StartingLevel(TRandom& random, int32_t rank)
{
    constexpr int32_t TopLevel = 10;
    // The draw runs from 0 to rank - 1, so the lowest level is 2, and rank 10 gives at most (9 +
    // 2) / 2 + 1 = 6.
    return LowByte(std::min((random.Next(rank) + 2) / 2 + 1, TopLevel));
}

// Sets only what belongs to the profession; the other skills keep the 1 from ResetEmployee, so the
// reset has to come first. In professions 1 to 3 the flair of the trade starts at 44 instead of
// 34: at rank 10 a programmer gets 44 to 63 for coding and 34 to 53 for design.
void DrawSkills(TRandom& random, TEmployee& person, int32_t profession, int32_t rank,
                int32_t genreRows)
{
    const int32_t r = rank;
    switch (profession) {
    case 1:
        person.Leadership = LowByte(34 + random.Next(2 * r));
        // Replaces the genre SetupPerson drew; professions 4 to 6 keep that first one.
        person.FavouriteGenre = LowByte(1 + random.Next(genreRows - 2));
        person.FlairDesign = LowByte(34 + random.Next(2 * r));
        person.FlairGraphics = LowByte(34 + random.Next(2 * r));
        person.FlairCoding = LowByte(44 + random.Next(2 * r));
        person.Programming = StartingLevel(random, r);
        break;
    case 2:
        person.Leadership = LowByte(34 + random.Next(2 * r));
        person.FavouriteGenre = LowByte(1 + random.Next(genreRows - 2));
        person.FlairDesign = LowByte(44 + random.Next(2 * r));
        person.Design = StartingLevel(random, r);
        break;
    case 3:
        person.Leadership = LowByte(34 + random.Next(2 * r));
        person.FavouriteGenre = LowByte(1 + random.Next(genreRows - 2));
        person.FlairGraphics = LowByte(44 + random.Next(2 * r));
        person.Graphics = StartingLevel(random, r);
        break;
    case 4:
        person.Leadership = LowByte(34 + random.Next(2 * r));
        person.FlairHardware = LowByte(34 + random.Next(4 * r));
        // Builds on age, so Age must be final before the skills are drawn. Age 20 at rank 10 gives
        // 20 to 49.
        person.Hardware = LowByte(person.Age + random.Next(3 * r));
        person.Research = LowByte(person.Age + random.Next(3 * r));
        break;
    case 5:
        person.Leadership = LowByte(34 + random.Next(2 * r));
        person.FlairLeadership = LowByte(34 + random.Next(2 * r));
        person.Publishing = LowByte(person.Age + random.Next(3 * r));
        break;
    // Reached by profession 6, the one value of DrawProfession without a case of its own.
    default:
        person.FlairLeadership = LowByte(34 + random.Next(2 * r));
        person.Leadership = LowByte(40 + random.Next(3 * r));
        break;
    }
}

void SetupPerson(TWorld& world, const StringTable& grid, int32_t i, int32_t genreRows)
{
    const int32_t rank = CellInt(grid, "list_people", 1, i);
    const int32_t profession = DrawProfession(world.Random, rank);
    TEmployee& person = world.Employees[i];
    person.FavouriteGenre = LowByte(1 + world.Random.Next(genreRows - 2));
    person.Rank = LowByte(rank);
    // The integer division puts two ranks in one band: 6 and 7 both give 34 to 43.
    person.Rating = world.Random.Next(10) + 10 + 8 * (rank / 2);
    person.Age = LowByte(17 + world.Random.Next(20));
    person.Name = grid.Cell(0, i);
    // The later rows are the next generations: young, and on the market
    // only years after the start.
    if (i < 1700) {
        // With the clock at 1980 these rows arrive in 1980 to 1984, the next block in 1990 to 1999
        // and the last in 2010 to 2029.
        person.MarketYear = world.Run.CurrentYear + world.Random.Next(5);
    } else if (i < 2500) {
        person.MarketYear = world.Run.CurrentYear + 10 + world.Random.Next(10);
        person.Age = LowByte(17 + world.Random.Next(6));
    } else {
        person.MarketYear = world.Run.CurrentYear + 30 + world.Random.Next(20);
        person.Age = LowByte(17 + world.Random.Next(6));
    }
    // Has to stand before DrawSkills, whose results it would wipe. Name, age, rank, rating and
    // market year set above survive it.
    ResetEmployee(world, i);
    person.Profession = LowByte(profession);
    DrawSkills(world.Random, person, profession, rank, genreRows);
    // Asked for last, when rank, age, profession and skills are all in the record.
    person.Wage = ComputeAskingWage(world, i);
    person.CoolDown = 0;
    person.Refuses = 0;
}

void LogProfessionCounts(const TWorld& world, int32_t people)
{
    std::array<int32_t, 7> counts{};
    for (int32_t i = 1; i <= people && i <= MaxEmployees; ++i) {
        // Records without a profession from 1 to 6, such as those of skipped rows, are not
        // counted, so the six figures can add up to less than the total logged.
        const int32_t profession = world.Employees[i].Profession;
        if (profession >= 1 && profession <= 6)
            ++counts[static_cast<size_t>(profession)];
    }
    LogWrite("Total Number of people : " + std::to_string(people));
    static constexpr const char* labels[7] = {"",
                                              "Programmer  : ",
                                              "Designer    : ",
                                              "Graphics    : ",
                                              "Hardware    : ",
                                              "Publisher   : ",
                                              "Leader      : "};
    for (size_t profession = 1; profession <= 6; ++profession)
        LogWrite(labels[profession] + std::to_string(counts[profession]));
}

} // namespace

// Rating, wage, profession and market year are left alone too, so a caller that needs them fresh
// has to set them itself.
void ResetEmployee(TWorld& world, int32_t employee)
{
    TEmployee& person = world.Employees[employee];
    person.Team = 0;
    person.WorksForPlayer = 0;
    person.Employer = 0;
    person.CoolDown = 0;
    person.Refuses = 0;
    for (uint8_t* skill : {&person.Leadership, &person.FlairLeadership, &person.FlairHardware,
                           &person.FlairDesign, &person.FlairGraphics, &person.FlairCoding,
                           &person.Programming, &person.Design, &person.Graphics, &person.Hardware,
                           &person.Publishing, &person.Research, &person.FavouritePlatform})
        *skill = 1;
}

void SetupEmployees(TWorld& world, const TGameDatabase& db, TGameSetupObserver& observer)
{
    const StringTable& grid = db.list_people;
    const int32_t rows = grid.RowCount();
    const int32_t genreRows = db.list_genre.RowCount();
    // The people of an earlier game of the run go first: the records the
    // grid does not fill (its rows vary with the extra people drawn) would
    // keep them, the earlier player and his staff among them.
    std::fill(world.Employees.begin(), world.Employees.end(), TEmployee{});
    world.Random.Randomize();
    observer.SetUpStatus(" Setting up Employees.... ");
    observer.SetUpProgress(rows, 0);
    // Ends at rows - 1 because AddPlayer uses the record at index rows.
    for (int32_t i = 1; i <= rows - 1 && i <= MaxEmployees; ++i) {
        if (i % 100 == 0)
            observer.SetUpProgress(rows, i);
        // A row without a name or rank leaves its record cleared and the later people do not move
        // up, so the limits 1700 and 2500 in SetupPerson count grid rows, not people.
        if (CellFilled(grid, 0, i) && CellFilled(grid, 1, i))
            SetupPerson(world, grid, i, genreRows);
    }
    LogProfessionCounts(world, rows - 1);
}

void SetupAIEmployeeRelations(TWorld& world, const TGameDatabase& db, TGameSetupObserver& observer)
{
    const int32_t rows = db.list_people.RowCount();
    observer.SetUpStatus(" Setting up AI Company and employee relations ");
    observer.SetUpProgress(MaxCompanies, 0);
    for (int32_t c = 1; c <= MaxCompanies; ++c) {
        observer.SetUpProgress(MaxCompanies, c);
        TCompany& company = world.Companies[c];
        if (TrimChar(company.Name.View(), ' ').empty())
            continue;
        // One programmer for every 25 games, within 1 to 7: 10 games give 1, 110 give 4 and 400
        // give 7.
        const int32_t staff = std::clamp(company.GameCount / 25, 1, 7);
        for (int32_t k = 1; k <= staff; ++k) {
            // Random tries instead of a search, with a limit so that the loop ends when free
            // programmers run out. If no try succeeds, Staff[k] is not written.
            for (int draw = 0; draw < 5001; ++draw) {
                const int32_t e = 1 + world.Random.Next(rows - 2);
                TEmployee& person = world.Employees[e];
                // Setting Employer right after this test keeps a person from being hired twice, by
                // this company or a later one.
                if (person.Employer == 0 && person.Profession == ProgrammerProfession) {
                    person.Employer = c;
                    company.Staff[k] = e;
                    // Replaces the drawn market year, so the programmer's date fits the company's
                    // first year.
                    person.MarketYear = company.FirstYear;
                    break;
                }
            }
        }
    }
}

void ApplyKnownPlatformBonus(TWorld& world)
{
    const int32_t p = world.Run.PlayerKnownPlatform;
    if (p < 1 || p > MaxPlatforms || world.Platforms[p].Name.Empty())
        return;
    // Levels 1, 2 and 3 give 30, 20 and 10. On level 1 text mode therefore gains 60, 2D 50 and 3D
    // 40. The amounts are added to what is there, so a second call would count them twice.
    const int32_t bonus = (4 - world.GameState.GameLevel) * 10;
    TPlatformKnowledge& knowledge = world.GameState.Knowledge[p];
    knowledge.TextMode += bonus + 30;
    knowledge.Pixel2D += bonus + 20;
    // Tests the release year SetupPlatforms drew, which can be one year before the listed one: a
    // platform listed for 1982 may come out in 1981 and get no 3D bonus.
    if (world.Platforms[p].ReleaseYear > 1981)
        knowledge.Vector3D += bonus + 10;
}

void AddPlayer(TWorld& world, const TGameDatabase& db)
{
    const int32_t p = db.list_people.RowCount();
    // Checked before anything is written, so the failure leaves the player's fields as they were.
    if (p < 1 || p > MaxEmployees)
        throw WorldDataError("Game database: list_people leaves no record for the player");
    const int32_t genreRows = db.list_genre.RowCount();
    TGameState& state = world.GameState;
    // Gives 6, 4 and 3 for levels 1, 2 and 3. Rank and most skills below scale with it, so a
    // harder level means a weaker player.
    const int32_t g = 12 / (state.GameLevel + 1);
    state.PlayerEmployeeId = p;
    state.PublisherStaff[1] = p;
    TEmployee& player = world.Employees[p];
    player.Rank = LowByte(g);
    player.Team = 1;
    player.Age = LowByte(world.Run.PlayerStartAge);
    player.Name = "*you* (" + state.PlayerName.Str() + ")";
    AddEmployeeToTeam(world, 1, p, true);
    player.WorksForPlayer = 1;
    // 58, 50 or 46 by level, and 15 more with special skill 4.
    player.Leadership = LowByte(4 * g + 34 + (world.Run.PlayerSpecialSkill == 4 ? 15 : 0));
    player.FlairLeadership = LowByte(34 + world.Random.Next(4 * g));
    player.FavouriteGenre = LowByte(1 + world.Random.Next(genreRows - 2));
    player.FlairHardware = LowByte(34 + world.Random.Next(4 * g));
    player.FlairDesign = LowByte(34 + world.Random.Next(4 * g));
    player.FlairGraphics = LowByte(34 + world.Random.Next(4 * g));
    player.FlairCoding = LowByte(34 + world.Random.Next(4 * g));
    player.Hardware = LowByte(player.Age + world.Random.Next(3 * g));
    if (world.Run.PlayerSpecialSkill == 3) {
        player.Hardware = LowByte(player.Hardware + 10);
        player.Research = LowByte(player.Research + 10);
    }
    player.FavouritePlatform = LowByte(1 + world.Random.Next(20));
    player.Publishing = LowByte(player.Age + world.Random.Next(3 * g));
    // Starts at 3, 2 or 1 by level. Special skills 0, 1 and 2 then add 2 to one of the three, so
    // the best possible start is 5.
    player.Programming = player.Design = player.Graphics = LowByte(g / 2);
    if (world.Run.PlayerSpecialSkill == 0)
        player.Programming = LowByte(player.Programming + 2);
    else if (world.Run.PlayerSpecialSkill == 1)
        player.Design = LowByte(player.Design + 2);
    else if (world.Run.PlayerSpecialSkill == 2)
        player.Graphics = LowByte(player.Graphics + 2);
    player.MarketYear = world.Run.CurrentYear - 1;
    player.Profession = ProgrammerProfession;
    player.Employer = 0;
    player.Wage = 0;
    player.CoolDown = 0;
    player.Refuses = 0;
}

void AddStartingHires(TWorld& world)
{
    for (int32_t profession : {1, 2}) {
        const int32_t c = FindBestCandidate(world, profession, 5000, 2, true);
        // Without a match nobody is hired for that profession, and the loop goes on to the next
        // one.
        if (c > 0) {
            world.Employees[c].WorksForPlayer = 1;
            AddEmployeeToTeam(world, 1, c, false);
        }
    }
}
