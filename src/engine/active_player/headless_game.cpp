/*
 * Runs a whole game without screens, week after week, and checks after the turns that the world
 * still obeys its rules. RunHeadlessGame resets and seeds the world, starts or loads a game, then
 * repeats the BeforeWeek hook, the turn and the checks until the game ends or the wanted year is
 * reached. Broken rules are collected as dated texts in the result and do not stop the run, while
 * a failed set-up throws. HeadlessPlayerUi supplies the passive player, whose answers keep the
 * turn from waiting for anyone.
 */
#include "engine/active_player/headless_game.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/commands/bank_commands.h"
#include "engine/commands/publishing_commands.h"
#include "engine/commands/staff_commands.h"
#include "engine/commands/turn_commands.h"
#include "engine/database/game_database.h"
#include "engine/new_game/new_game_sequence.h"
#include "engine/saves/save_record_check.h"
#include "engine/turn/turn_driver.h"
#include "model/code_sets.h"
#include "model/file_helpers.h"
#include "model/random.h"
#include "model/rules/finance_rules.h"
#include "model/rules/team_rules.h"
#include "model/week_count.h"
#include "model/world.h"

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock does not jump when the system time is set, so a measured span cannot turn
// negative.
double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A set-up without screens: silent, but a failed database build is the
// run's fault and names the file.
class HeadlessSetupObserver : public TGameSetupObserver {
public:
    // The message is kept here because the observer is called in the middle of the set-up;
    // RunHeadlessGame looks at it afterwards and throws.
    void DatabaseFailed(const std::string& message) override { failure = message; }
    std::string failure;
};

// Everything but the start year is fixed, so two new games with the same options begin from the
// same settings.
TNewGameSettings SimSettings(const THeadlessOptions& options)
{
    TNewGameSettings settings;
    settings.PlayerName = "Sim Player";
    settings.CompanyName = "Sim Games";
    settings.GameLevel = 1;
    settings.CompanyValue = 6; // the largest start cash, so the passive player lasts longest
    settings.StartYear = options.StartYear;
    settings.Location = 1;
    return settings;
}

// A failure dated with the world's clock.
void Fail(const TWorld& world, std::vector<std::string>& failures, const std::string& text)
{
    // The text begins with year and week, as in "1985/12: week out of range".
    failures.push_back(std::to_string(world.Run.CurrentYear) + "/" +
                       std::to_string(world.Run.CurrentWeek) + ": " + text);
}

void CheckGames(const TWorld& world, std::vector<std::string>& failures)
{
    for (int32_t year = FirstGameYear; year <= LastGameYear; ++year) {
        // A count outside the table is reported and its year skipped, because the loop below uses
        // the count as its limit and would read past the rows.
        const int32_t used = world.ReleaseCount[year];
        if (used < 0 || used > GameRowsPerYear) {
            Fail(world, failures,
                 "ReleaseCount[" + std::to_string(year) + "] = " + std::to_string(used));
            continue;
        }
        for (int32_t row = 1; row <= used; ++row) {
            const TGameEntry& game = world.Games[year][row];
            // Rows without a title hold no game, so their genre and platform are not judged.
            if (game.Title.Empty())
                continue;
            if (game.Genre > MaxGenres || game.Platform > MaxPlatforms)
                Fail(world, failures,
                     "game " + std::to_string(year) + "/" + std::to_string(row) + " names genre " +
                         std::to_string(game.Genre) + " platform " + std::to_string(game.Platform));
        }
    }
}

// A person is on one company's staff at most (in as many of its slots as it
// gives him), the one his record names, and on none while he works for the
// player: a staff pays its people and counts their skills in its games, and
// a rival that hires him takes him off his record's company's staff only.
void CheckRivalStaffs(const TWorld& world, std::vector<std::string>& failures)
{
    // Remembers for each person the last company whose staff he was found on, with 0 for none. If
    // person 7 is listed by companies 3 and 5, the visit to 3 stores 3, and the visit to 5 finds
    // it and reports both.
    std::vector<int32_t> staffOf(MaxEmployees + 1, 0);
    for (int32_t company = 1; company <= MaxCompanies; ++company)
        for (const int32_t member : world.Companies[company].Staff) {
            // Free entries are passed over, and so are numbers outside the table, which
            // CheckPeople reports itself. A repeated entry within one company is allowed and
            // judged once.
            if (member < 1 || member > MaxEmployees || staffOf[member] == company)
                continue;
            const std::string person = "person " + std::to_string(member);
            const std::string onStaff = " is on the staff of company " + std::to_string(company);
            const TEmployee& employee = world.Employees[member];
            if (IsFreeCompanySlot(world, company))
                Fail(world, failures, person + onStaff + ", a free company slot");
            if (employee.Name.Empty())
                Fail(world, failures, person + onStaff + ", but the record is empty");
            if (staffOf[member] != 0)
                Fail(world, failures,
                     person + " is on the staffs of companies " + std::to_string(staffOf[member]) +
                         " and " + std::to_string(company));
            // The employer is compared for the first company found and not for a later one. A
            // person on two staffs is already reported for that, and his record could not name
            // both.
            if (employee.WorksForPlayer)
                Fail(world, failures, person + " works for the player and" + onStaff);
            else if (staffOf[member] == 0 && employee.Employer != company)
                Fail(world, failures,
                     person + onStaff + ", but his record names " +
                         (employee.Employer < 1 ? std::string("no company")
                                                : "company " + std::to_string(employee.Employer)));
            staffOf[member] = company;
        }
}

// The publishing list holds, from its first entry on and once each, the
// player's own record and people on the player's staff: the department's
// skill and size are counted up to its first free entry, and a person who
// left the staff is paid by nobody.
void CheckPublishingStaff(const TWorld& world, std::vector<std::string>& failures)
{
    const auto& staff = world.GameState.PublisherStaff;
    for (int32_t entry = staff.Low; entry <= staff.High; ++entry) {
        const int32_t member = staff[entry];
        // A free entry is no failure in itself; the gap shows when a later entry is filled.
        if (member == 0)
            continue;
        const std::string listed = "publishing entry " + std::to_string(entry) + " (person " +
                                   std::to_string(member) + ")";
        // A number outside the table ends the checks of this entry, since the next step uses it as
        // an index.
        if (member < 1 || member > MaxEmployees) {
            Fail(world, failures, listed + " names no person");
            continue;
        }
        const TEmployee& person = world.Employees[member];
        // In a list of 5, 0, 7 the third entry is reported because the one before it is free. The
        // first entry has none before it and is left out of the test.
        if (entry > 1 && staff[entry - 1] == 0)
            Fail(world, failures, listed + " follows a free entry");
        // Searches the entries in front of this one, so a repeated person is reported at his later
        // place: in 4, 9, 4 the third entry finds the first. The offsets count from a first entry
        // numbered 1.
        if (std::find(staff.begin(), staff.begin() + (entry - 1), member) !=
            staff.begin() + (entry - 1))
            Fail(world, failures, listed + " is listed twice");
        if (person.Name.Empty())
            Fail(world, failures, listed + " is an empty record");
        else if (!person.WorksForPlayer && member != world.GameState.PlayerEmployeeId)
            Fail(world, failures, listed + " is not on the player's staff");
    }
}

// Compares the staff from several sides: the person records, the staff count, the team member
// lists and the rival staffs have to agree with each other. The range checks come before the two
// detailed checks at the end.
void CheckPeople(const TWorld& world, std::vector<std::string>& failures)
{
    int32_t working = 0;
    for (int32_t index = 1; index <= MaxEmployees; ++index) {
        const TEmployee& person = world.Employees[index];
        if (person.Team > TeamCount || person.Employer > MaxCompanies)
            Fail(world, failures,
                 "person " + std::to_string(index) + " team " + std::to_string(person.Team) +
                     " employer " + std::to_string(person.Employer));
        working += person.WorksForPlayer ? 1 : 0;
    }
    // Counts the people marked as working for the player and holds that against PlayerStaffCount,
    // so a hire or departure that updates one side alone is noticed.
    if (PlayerStaffCount(world) != working)
        Fail(world, failures,
             "staff count " + std::to_string(PlayerStaffCount(world)) + " but " +
                 std::to_string(working) + " people work for the player");
    for (int32_t team = 1; team <= TeamCount; ++team) {
        const TTeam& t = world.GameState.Teams[team];
        if (t.Task < 0 || t.Task > MaxProjects)
            Fail(world, failures,
                 "team " + std::to_string(team) + " task " + std::to_string(t.Task));
        // A member of 0 is a free place. The range tests stand first in the condition, so the
        // record is looked up with a valid index; the record must then name this very team.
        for (const int32_t member : t.Members)
            if (member < 0 || member > MaxEmployees ||
                (member > 0 && world.Employees[member].Team != team))
                Fail(world, failures,
                     "team " + std::to_string(team) + " member " + std::to_string(member));
    }
    // Checks the range alone and accepts 0 as a free place. CheckRivalStaffs silently skips
    // numbers outside the range, so without this loop they would go unnoticed.
    for (int32_t company = 1; company <= MaxCompanies; ++company)
        for (const int32_t member : world.Companies[company].Staff)
            if (member < 0 || member > MaxEmployees)
                Fail(world, failures,
                     "company " + std::to_string(company) + " staff " + std::to_string(member));
    CheckRivalStaffs(world, failures);
    CheckPublishingStaff(world, failures);
}

void CheckCompany(const TWorld& world, std::vector<std::string>& failures)
{
    const TGameState& state = world.GameState;
    if (state.GameLevel < 1 || state.GameLevel > 3)
        Fail(world, failures, "game level " + std::to_string(state.GameLevel));
    if (state.Location < 1 || state.Location > RegionCount)
        Fail(world, failures, "location " + std::to_string(state.Location));
    // The limit comes to 52,000,000,000. There is no lower limit, because cash below 0 is a normal
    // state that the bank answers with a loan.
    if (state.Cash > 2000000000LL + 1000000000LL * 50)
        Fail(world, failures, "cash " + std::to_string(state.Cash));
    // The last two entries have to be equal between turns; YearSummaryLine takes the last one as
    // the current share price.
    if (state.SharePriceHistory[104] != state.SharePriceHistory[105])
        Fail(world, failures, "share price history not shifted");
    // The date kept in the game state has to match the running clock, or a save would carry the
    // wrong week.
    if (state.SavedYear != world.Run.CurrentYear || state.SavedWeek != world.Run.CurrentWeek)
        Fail(world, failures, "saved date differs from the clock");
    for (const TPlatform& platform : world.Platforms)
        if (platform.MarketRank < 0 || platform.MarketRank > MaxPlatforms || platform.Kind > 2)
            Fail(world, failures,
                 "platform " + platform.Name.Str() + " rank " +
                     std::to_string(platform.MarketRank));
}

// A platform counts while it is named, on the market and not stopped; being on the market is not
// enough by itself.
int32_t CountPlatformsOnMarket(const TWorld& world)
{
    int32_t count = 0;
    for (const TPlatform& platform : world.Platforms)
        count += !platform.Name.Empty() && platform.OnMarket && !platform.Stopped ? 1 : 0;
    return count;
}

int32_t CountNamed(const TWorld& world)
{
    int32_t count = 0;
    for (const TCompany& company : world.Companies)
        count += company.Name.Empty() ? 0 : 1;
    return count;
}

} // namespace

// Sets up the passive player: No is the standing answer to questions, and the bank and publisher
// screens get rules of their own. The lambdas and world_ refer to the world passed in, so it has
// to outlive this object.
HeadlessPlayerUi::HeadlessPlayerUi(TWorld& world) : world_(world)
{
    defaultAnswer = false;
    publishingOfferDefault = 0;
    Answer<TBankScreenRequest>([&world](const TBankScreenRequest&) {
        if (world.GameState.Cash >= 0)
            return;
        int32_t headroom = 0;
        CreditHeadroom(world, headroom);
        // Borrows the smaller of the debt and the headroom. With cash at -30,000 and a headroom of
        // 20,000 it takes 20,000 and the cash stays below 0, which leads to the bank's warning
        // instead of a larger loan.
        Borrow(world, std::min<int64_t>(-world.GameState.Cash, headroom));
    });
    Answer<TGamePublishersRequest>([&world](const TGamePublishersRequest& request) {
        PublishInHouse(world, request.Slot, FreeInHouseLine(world));
    });
}

// The answer is fixed before anything else happens and is returned unchanged. Letting someone go
// is a side effect of the "Financial" box, and it takes place only while the cash is below 0.
bool HeadlessPlayerUi::ShowDialogBox(const std::string& header, const std::string& text, bool yesNo)
{
    const bool answer = TScriptedPlayer::ShowDialogBox(header, text, yesNo);
    TWorld& world = world_;
    if (header != "Financial" || world.GameState.Cash >= 0)
        return answer;
    // Finds the best-paid person who may go, with 0 for none. The comparison is strict, so of two
    // people with the same wage the one with the lower index is chosen; if nobody qualifies,
    // nobody leaves.
    int32_t best = 0;
    for (int32_t index = 1; index <= MaxEmployees; ++index) {
        const TEmployee& person = world.Employees[index];
        if (person.WorksForPlayer && !IsPlayerRecord(person) && !IsTeamLeader(world, index) &&
            (best == 0 || person.Wage > world.Employees[best].Wage))
            best = index;
    }
    if (best != 0)
        FireEmployee(world, best);
    return answer;
}

std::string HeadlessPlayerDescription()
{
    return "The scripted player answers every question with its second button (No/Cancel):\n"
           "  it declines licence, publishing and engine offers, bug repairs and line\n"
           "  reservations, buys nothing at the games show and starts no task.\n"
           "  On the bank screen it borrows what the cash is short of 0, as far as the bank\n"
           "  lends; warned by the bank while in debt, it lets its best-paid employee go\n"
           "  (never the player or a team leader). A game waiting for a publisher is\n"
           "  published in-house on a free line; without one the game waits.\n"
           "  Waits and notices return at once; nothing blocks.\n";
}

// Collects all broken rules instead of stopping at the first; an empty list means that the world
// passed. It is meant for the time between turns, as a turn still in progress is itself reported.
std::vector<std::string> CheckWorldInvariants(const TWorld& world)
{
    std::vector<std::string> failures;
    if (world.Run.CurrentWeek < 1 || world.Run.CurrentWeek > 52)
        Fail(world, failures, "week out of range");
    if (world.Run.CurrentYear < FirstStatYear || world.Run.CurrentYear > LastStatYear)
        Fail(world, failures, "year out of range");
    if (world.Program.TurnInProgress)
        Fail(world, failures, "TurnInProgress still set between turns");
    CheckGames(world, failures);
    CheckPeople(world, failures);
    CheckCompany(world, failures);
    // Runs the check of a saved record on the live world, so a state that could be saved but not
    // loaded again shows up in the week it arises.
    if (const std::string refused = CheckSaveRecord(world); !refused.empty())
        Fail(world, failures, "a save now would be refused at loading: " + refused);
    return failures;
}

std::string YearSummaryLine(const TWorld& world, int32_t year)
{
    const TGameState& state = world.GameState;
    // A year outside the table gives 0 instead of a bad index. Apart from the release rows, the
    // figures are those of the moment of the call and not of the year named.
    const int32_t releases = TReleaseCountTable::InRange(year) ? world.ReleaseCount[year] : 0;
    return "year=" + std::to_string(year) + " cash=" + std::to_string(state.Cash) +
           " loan=" + std::to_string(state.Loan) +
           " staff=" + std::to_string(PlayerStaffCount(world)) +
           " platforms_on_market=" + std::to_string(CountPlatformsOnMarket(world)) +
           " release_rows=" + std::to_string(releases) +
           " companies=" + std::to_string(CountNamed(world)) +
           " share_price=" + std::to_string(state.SharePriceHistory[105]);
}

namespace {

void AddInvariantFailures(const TWorld& world, THeadlessResult& result)
{
    for (std::string& failure : CheckWorldInvariants(world))
        result.InvariantFailures.push_back(std::move(failure));
}

// A task on hold, as the turn holds it (TaskWaitsForMembers), and how far
// its work and its improvement's countdown had got.
struct THeldTask {
    int32_t Team;
    int32_t Slot;
    int64_t Work;
    int32_t ImproveWeeksLeft;
};

// The work a task has done, in whichever way its kind counts it: games add
// to WorkDone and count their disciplines' work down, hardware tasks count
// WorkNeeded down.
int64_t WorkProgress(const TProject& project)
{
    const TGameEntry& game = project.Game;
    // Every counter that runs down is subtracted, so progress raises the result whichever way the
    // task counts. If WorkNeeded falls from 500 to 480 with the rest unchanged, the value goes
    // from -500 to -480. It is often negative, and its use is to be compared with an earlier
    // value. The first term is widened so that the whole sum is done in 64 bits.
    return int64_t{project.WorkDone} - project.WorkNeeded - game.WorkLeftProgramming -
           game.WorkLeftDesign - game.WorkLeftGraphics;
}

// Takes a snapshot before the turn; CheckHeldTasks compares it with the world afterwards and
// relies on the slot number to find the same project.
std::vector<THeldTask> HeldTasks(const TWorld& world)
{
    std::vector<THeldTask> held;
    for (int32_t slot = 1; slot <= MaxProjects; ++slot) {
        const TProject& project = world.Projects[slot];
        if (TaskWaitsForMembers(world, project))
            held.push_back({project.Team, slot, WorkProgress(project), project.ImproveWeeksLeft});
    }
    return held;
}

// The week's turn left each held task as it was, unless someone was put into
// its team meanwhile or the task ended.
void CheckHeldTasks(const TWorld& world, const std::vector<THeldTask>& before,
                    std::vector<std::string>& failures)
{
    for (const THeldTask& task : before) {
        const TProject& project = world.Projects[task.Slot];
        // Both cases end the hold: with members the task may move again, and a slot that names
        // another team no longer holds the task that was noted.
        if (TeamSize(world, task.Team) != 0 || project.Team != task.Team)
            continue;
        const std::string held = "team " + std::to_string(task.Team) + " has nobody, but the ";
        const std::string slot = " of its task " + std::to_string(task.Slot) + " moved from ";
        const int64_t work = WorkProgress(project);
        if (work != task.Work)
            Fail(world, failures,
                 held + "work" + slot + std::to_string(task.Work) + " to " + std::to_string(work));
        if (project.ImproveWeeksLeft != task.ImproveWeeksLeft)
            Fail(world, failures,
                 held + "improvement's weeks left" + slot + std::to_string(task.ImproveWeeksLeft) +
                     " to " + std::to_string(project.ImproveWeeksLeft));
    }
}

} // namespace

// The world is emptied first, so nothing the caller had in it survives. The result tells how the
// run ended and what the checks found; exceptions are kept for a game that could not be set up.
THeadlessResult RunHeadlessGame(TWorld& world, const THeadlessOptions& options, GameUi& ui)
{
    THeadlessResult result;
    const Clock::time_point start = Clock::now();
    // Installed ahead of the set-up so that questions asked while starting or loading reach this
    // player too. A pointer is passed, so ui has to stay alive during the run.
    InstallGameUi(&ui);
    // A headless game is a fresh program run: the values a run keeps from
    // game to game start over too, so the same seed plays the same game.
    world.Reset();
    // The seed and the folder are set after Reset, which starts the world over, and before the
    // game is set up, so the set-up already draws from the seeded numbers.
    world.Random.SetSeed(options.Seed);
    world.Program.PlayTimeFolder = options.PlayTimeFolder;

    TGameDataSource source(options.ProgramDir.empty() ? AppDir()
                                                      : IncludeBackslash(options.ProgramDir));
    HeadlessSetupObserver observer;
    const TNewGameSettings settings = SimSettings(options);
    const bool started = options.LoadName.empty() ? StartNewGame(world, settings, source, observer)
                                                  : LoadGame(world, options.LoadFolder,
                                                             options.LoadName, source, observer);
    // The observer is asked before started is, because its message names the cause while the texts
    // below are general.
    if (!observer.failure.empty())
        throw std::runtime_error(observer.failure);
    if (!started)
        throw std::runtime_error(options.LoadName.empty()
                                     ? "the new game could not start"
                                     : "no saved game " + IncludeBackslash(options.LoadFolder) +
                                           options.LoadName);
    result.SetUpSeconds = SecondsSince(start);
    // A load plays its saved week before the loop below plays any: the
    // state that week leaves is checked as every week's is.
    if (!options.LoadName.empty())
        AddInvariantFailures(world, result);

    while (!world.Run.TerminateRequested) {
        // Tested before a turn, so no week of the wanted year is played by this loop, and a game
        // that begins in or after that year plays none. An UntilYear of 0 sets no limit.
        if (options.UntilYear > 0 && world.Run.CurrentYear >= options.UntilYear) {
            result.ReachedUntilYear = true;
            break;
        }
        const int32_t before = WeekCount(world.Run.CurrentYear, world.Run.CurrentWeek);
        const int32_t year = world.Run.CurrentYear;
        if (options.BeforeWeek)
            options.BeforeWeek(world);
        // The snapshot is taken after the BeforeWeek hook, so whatever the hook does to teams and
        // tasks is not mistaken for work done by the turn.
        const std::vector<THeldTask> held =
            options.CheckEveryWeek ? HeldTasks(world) : std::vector<THeldTask>{};
        PlayTurnFromTurnBar(world, TTurnTrigger::NextWeek);
        ++result.Weeks;
        if (options.CheckEveryWeek)
            CheckHeldTasks(world, held, result.InvariantFailures);
        // A turn has to move the clock by exactly one week. Week counts run on across the new
        // year, so week 52 followed by week 1 is also a step of 1. A turn that ends the game is
        // left out, as its clock need not move.
        if (!world.Run.TerminateRequested &&
            WeekCount(world.Run.CurrentYear, world.Run.CurrentWeek) != before + 1)
            Fail(world, result.InvariantFailures,
                 "the clock moved from week count " + std::to_string(before) + " to " +
                     std::to_string(WeekCount(world.Run.CurrentYear, world.Run.CurrentWeek)));
        // The year was noted before the turn, so a difference means that this turn crossed into a
        // new one. Without CheckEveryWeek, the world is checked at these points alone.
        const bool yearEnded = world.Run.CurrentYear != year;
        if (options.CheckEveryWeek || yearEnded)
            AddInvariantFailures(world, result);
        // Names the year that has just ended, although the clock already shows the next one.
        if (yearEnded && options.YearLine)
            options.YearLine(YearSummaryLine(world, year));
    }
    // The loop leaves for the wanted year only while no end is requested, so ReachedEnd and
    // ReachedUntilYear are never both set.
    result.ReachedEnd = world.Run.TerminateRequested != 0;
    result.Seconds = SecondsSince(start);
    return result;
}
