// The new-game and load sequence on an empty world (no database, no
// generator): the company record, the catch-up to the start year, the cash
// and inbox afterwards, and the load path.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "engine/active_player/headless_game.h"
#include "engine/commands/turn_commands.h"
#include "engine/database/game_database.h"
#include "engine/new_game/new_game_sequence.h"
#include "engine/saves/saved_game.h"
#include "engine/views/market_reports_view.h"
#include "engine/views/statistics_view.h"
#include "model/code_sets.h"
#include "model/file_helpers.h"
#include "model/world.h"
#include "turn_world_fixture.h"

namespace {

// The world the sequence starts from: no database, and a generator that
// runs what a test put in its place. The build reports one status line and
// fails with buildFailure when that is set.
class SmallWorldSource : public TWorldSource {
public:
    void BuildDatabase(TWorld&, const std::function<void(int, const std::string&)>& status) override
    {
        ++builds;
        status(1, "Working...");
        if (!buildFailure.empty())
            throw DatabaseError("data.zip", 0, buildFailure);
    }
    void GenerateWorld(TWorld& world, int32_t startYear, TGameSetupObserver&) override
    {
        ++generations;
        if (generate)
            generate(world, startYear);
    }

    std::function<void(TWorld&, int32_t)> generate;
    std::string buildFailure;
    int builds = 0;
    int generations = 0;
};

// Notes each call of the sequence in order, and runs what a test put on it.
class RecordingObserver : public TGameSetupObserver {
public:
    void DatabaseStatus(int panel, const std::string& text) override
    {
        calls.push_back("status " + std::to_string(panel) + " " + text);
    }
    void DatabaseBuilt() override { calls.push_back("built"); }
    void DatabaseFailed(const std::string& message) override
    {
        calls.push_back("failed " + message);
    }
    void SettingUpWorld() override { calls.push_back("setting up"); }
    void WorldSetUp() override { calls.push_back("set up"); }
    void SetUpStatus(const std::string& text) override { calls.push_back("line " + text); }
    void CatchUpWeek(int32_t year, int32_t target) override
    {
        calls.push_back("week " + std::to_string(year) + "/" + std::to_string(target));
        if (onCatchUpWeek)
            onCatchUpWeek(year, target);
    }
    void CatchUpWeekDone() override
    {
        calls.push_back("week done");
        if (onCatchUpWeekDone)
            onCatchUpWeekDone();
    }
    void WorldReady() override
    {
        calls.push_back("ready");
        if (onWorldReady)
            onWorldReady();
    }

    std::vector<std::string> calls;
    std::function<void(int32_t year, int32_t target)> onCatchUpWeek;
    std::function<void()> onCatchUpWeekDone;
    std::function<void()> onWorldReady;
};

class NewGame : public TurnWorld {
protected:
    void SetUp() override
    {
        TurnWorld::SetUp();
        W().Run.CurrentYear = 1980;
        W().Run.CurrentWeek = 1;
        settings.PlayerName = "Ada";
        settings.CompanyName = "Engines Unlimited Incorporated Worldwide"; // over 30 characters
        settings.Location = 2;
        settings.CompanyValue = 1;
        source.generate = [this](TWorld&, int32_t startYear) {
            generatedAt = W().Run.CurrentYear;
            chosenYear = startYear;
            AddInboxMail(W().Run, "World", "generated");
        };
        observer.onCatchUpWeek = [this](int32_t year, int32_t target) {
            lastProgressYear = year;
            progressTarget = target;
            ++catchUpWeeks;
        };
    }

    // The consistency check's faults of the rivals' staffs.
    std::vector<std::string> StaffFaults()
    {
        std::vector<std::string> faults;
        for (const std::string& failure : CheckWorldInvariants(W()))
            if (failure.find("on the staff") != std::string::npos)
                faults.push_back(failure);
        return faults;
    }

    TNewGameSettings settings;
    SmallWorldSource source;
    RecordingObserver observer;
    int32_t generatedAt = 0;
    int32_t chosenYear = 0;
    int32_t lastProgressYear = 0;
    int32_t progressTarget = 0;
    int catchUpWeeks = 0;
};

TEST_F(NewGame, StartCashAndLoanFollowTheChoices)
{
    struct Case {
        int32_t year;
        int32_t value;
        int64_t cash;
    };
    const Case cases[] = {{1980, 1, 1000000},
                          {1985, 2, 2500000},
                          {1990, 1, 1500000},
                          {1995, 1, 2000000},
                          {1995, 6, 12000000}};
    for (const Case& c : cases) {
        settings.StartYear = c.year;
        settings.CompanyValue = c.value;
        EXPECT_EQ(StartCash(settings), c.cash) << c.year;
    }
    EXPECT_EQ(StartLoan(settings), 0);
    settings.StartWithPublisher = settings.StartWithWarehouse = settings.StartWithFactory = true;
    settings.StartWithResearchCenter = settings.StartWithPeripheralsFactory = true;
    EXPECT_EQ(StartLoan(settings), 8600000);
}

TEST_F(NewGame, WithoutALocationNothingStarts)
{
    settings.Location = 0;
    EXPECT_FALSE(StartNewGame(W(), settings, source, observer));
    EXPECT_EQ(player.Count("ShowNotice"), 1);
    EXPECT_EQ(player.Events().back().caption, "No start location");
    EXPECT_EQ(generatedAt, 0);
    EXPECT_TRUE(S().CompanyName.Empty());
}

TEST_F(NewGame, In1980ThereIsNoCatchUp)
{
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    EXPECT_EQ(generatedAt, 1980);
    EXPECT_EQ(W().Run.CurrentYear, 1980);
    EXPECT_EQ(W().Run.CurrentWeek, 1);
    EXPECT_EQ(catchUpWeeks, 0);
    EXPECT_EQ(S().Loan, 0);
    EXPECT_EQ(S().HqLevel, 1);
    EXPECT_EQ(S().FactoryLevel, 0);
    EXPECT_EQ(S().CompanyName.Str(), "Engines Unlimited Incorporated");
    EXPECT_EQ(S().Cash, 1000000);
    EXPECT_EQ(S().Location, 2);
    EXPECT_EQ(S().ComputerShare + S().ConsoleShare, 100);
    EXPECT_GE(S().HandheldShare, 15);
    EXPECT_EQ(W().Run.Inbox.RowCount(), 2); // the generator's mail is gone
    EXPECT_EQ(W().Run.Phase, TGamePhase::Starting);
}

// A world as the generator leaves it: six people working for the player
// (the player among them) and a genre holding the database's count of all
// its games, with three good games coming out this year.
TEST_F(NewGame, TheFirstYearCountsItsStaffAndItsGenresRecentGames)
{
    source.generate = [](TWorld& world, int32_t) {
        for (int32_t person = 1; person <= 6; ++person)
            world.Employees[person].WorksForPlayer = 1;
        TGenre& genre = world.Genres[1];
        genre.Name = "Action";
        genre.YearAvailable = 1980;
        genre.Activity = 400;
        for (int32_t year = 1980; year <= 1990; ++year)
            for (const uint8_t score : {95, 91, 75}) {
                TGameEntry& game = world.Games[year][++world.ReleaseCount[year]];
                game.Title = "Game";
                game.Genre = 1;
                game.ReleaseWeek = 30;
                game.ReviewScore = score;
            }
    };
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    ASSERT_EQ(W().Run.CurrentYear, 1980);
    EXPECT_EQ(S().YearHired[1980], 5);
    // 1980 to 1982 hold a 95 and a 91 (2 each); a 75 is not a good game.
    EXPECT_EQ(W().Genres[1].Activity, 12);
    // Trend 0: 9 + 12 div 4.
    EXPECT_EQ(GenreSalesText(W().Genres[1]), "Uncertain");
}

TEST_F(NewGame, ALaterStartCatchesUpWithTheCashHeld)
{
    settings.StartYear = 1985;
    settings.StartWithFactory = true;
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    EXPECT_EQ(generatedAt, 1980); // the world is made for the clock's year
    EXPECT_EQ(chosenYear, 1985);
    EXPECT_EQ(W().Run.CurrentYear, 1985);
    EXPECT_EQ(W().Run.CurrentWeek, 1);
    EXPECT_EQ(catchUpWeeks, 4 * 52);
    EXPECT_EQ(lastProgressYear, 1984);
    EXPECT_EQ(progressTarget, 1985);
    EXPECT_FALSE(W().Run.CatchingUp());
    EXPECT_EQ(S().Cash, StartCash(settings));
    EXPECT_EQ(S().Loan, 4000000);
    EXPECT_EQ(S().FactoryLevel, 1);
    EXPECT_EQ(W().Run.Inbox.RowCount(), 2);
    EXPECT_EQ(player.Count("ShowBox") + player.Count("ShowDialogBox") + player.Count("TradeShow"),
              0);
}

TEST_F(NewGame, TheFounderOfALateStartIsTheAgeChosen)
{
    // The world is made in 1980 with the founder's record; the catch-up
    // years age the job market, not the founder.
    source.generate = [this](TWorld&, int32_t) {
        Hire(1, "*you* (Ada)", epLeader, 0).Age = 20;
        W().Employees[2].Age = 20;
    };
    settings.StartYear = 1995;
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    EXPECT_EQ(W().Employees[1].Age, 20);
    EXPECT_EQ(W().Employees[2].Age, 20 + 14);
}

TEST_F(NewGame, TheWorldIsReadyAfterTheCatchUpAndBeforeTheClosingSteps)
{
    struct Seen {
        int32_t year = 0;
        bool catchUpMode = true;
        int32_t inboxRows = 0;
        int64_t cash = 0;
    };
    std::vector<Seen> ready;
    int weeksDone = 0;
    int32_t yearAfterFirstWeek = 0;
    observer.onCatchUpWeekDone = [&] {
        if (++weeksDone == 1)
            yearAfterFirstWeek = W().Run.CurrentYear;
    };
    observer.onWorldReady = [&] {
        ready.push_back(
            {W().Run.CurrentYear, W().Run.CatchingUp(), W().Run.Inbox.RowCount(), S().Cash});
        S().Cash = 1; // the closing steps put the start cash back
    };
    settings.StartYear = 1985;
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    EXPECT_EQ(weeksDone, catchUpWeeks); // one call after each week
    EXPECT_EQ(yearAfterFirstWeek, 1981);
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0].year, 1985);
    EXPECT_FALSE(ready[0].catchUpMode);
    EXPECT_EQ(ready[0].inboxRows, 3); // the generator's mail is still there
    EXPECT_EQ(S().Cash, StartCash(settings));
    EXPECT_EQ(W().Run.Inbox.RowCount(), 2);
}

TEST_F(NewGame, LoadingRunsOneTurnAndReadsTheInbox)
{
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    W().Run.CurrentWeek = 30;
    S().SavedWeek = 30;
    S().SavedYear = 1980;
    S().PlayerEmployeeId = 1; // a saved game names the player's own record
    Hire(1, "*you* (Ada)", epLeader, 0);
    AddInboxMail(W().Run, "Kept", "in the save");
    SaveGame(W(), W().Run.Inbox, temp.path(), "game.sav");
    const int64_t savedCash = S().Cash;

    W().Reset();
    W().Run.Inbox = EmptyInbox();
    W().Run.CurrentYear = 1980;
    W().Run.CurrentWeek = 1;
    EXPECT_FALSE(LoadGame(W(), temp.path(), "missing.sav", source, observer));
    EXPECT_EQ(player.Events().back().caption, "No file selected");

    int32_t readyWeek = 0;
    int readyMails = -1;
    observer.onWorldReady = [&] {
        readyWeek = W().Run.CurrentWeek;
        readyMails = MailCount("Kept");
    };
    ASSERT_TRUE(LoadGame(W(), temp.path(), "game.sav", source, observer));
    EXPECT_EQ(readyWeek, 30); // the saved clock, before the first turn
    EXPECT_EQ(readyMails, 0); // before the saved inbox is read
    EXPECT_EQ(W().Run.CurrentYear, 1980);
    EXPECT_EQ(W().Run.CurrentWeek, 31); // the saved week and one turn
    EXPECT_FALSE(W().Run.Loading());
    EXPECT_EQ(MailCount("Kept"), 1);
    EXPECT_EQ(W().Program.SaveGameName, "game.sav");
    EXPECT_LE(S().Cash, savedCash);
    EXPECT_EQ(player.Count("BreakingNews"), 0);
}

// Older builds left a person the player hired on his rival's staff, and a
// second rival that took him on had him on its staff too: loaded, no person
// is on two staffs or on a rival's while he works for the player, and a
// rival keeps its own people.
TEST_F(NewGame, ASaveWithAHireStillOnARivalsStaffLoadsWithTheStaffsSettled)
{
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    S().PlayerEmployeeId = 1; // a saved game names the player's own record
    Hire(1, "*you* (Ada)", epLeader, 0);
    Hire(2, "Hired From Rival", epProgrammer, 2000).Employer = 3;
    TEmployee& poached = W().Employees[4];
    poached.Name = "Poached Twice";
    poached.Employer = 5;
    TEmployee& own = W().Employees[6];
    own.Name = "Own Person";
    own.Employer = 3;
    W().Companies[3].Name = "Rival Three";
    W().Companies[5].Name = "Rival Five";
    W().Companies[3].Staff[2] = 2;
    W().Companies[3].Staff[3] = 4;
    W().Companies[3].Staff[4] = 6;
    W().Companies[5].Staff[1] = 4;
    ASSERT_FALSE(StaffFaults().empty());
    SaveGame(W(), W().Run.Inbox, temp.path(), "game.sav");

    W().Reset();
    W().Run.Inbox = EmptyInbox();
    ASSERT_TRUE(LoadGame(W(), temp.path(), "game.sav", source, observer));
    EXPECT_EQ(StaffFaults(), std::vector<std::string>{});
    EXPECT_EQ(W().Employees[2].WorksForPlayer, 1);
    // The poached person stays with the rival his record names, and rival
    // 3 keeps its own person.
    EXPECT_EQ(W().Companies[5].Staff[1], 4);
    EXPECT_EQ(W().Companies[3].Staff[3], 0);
    EXPECT_EQ(W().Companies[3].Staff[4], 6);
}

TEST_F(NewGame, AGameSavedBeforeItsFirstTurnLoadsAtItsFirstWeek)
{
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    S().PlayerEmployeeId = 1; // a saved game names the player's own record
    Hire(1, "*you* (Ada)", epLeader, 0);
    EXPECT_EQ(S().SavedYear, 1980);
    EXPECT_EQ(S().SavedWeek, 1);
    SaveGame(W(), W().Run.Inbox, temp.path(), "early.sav");

    W().Reset();
    W().Run.Inbox = EmptyInbox();
    ASSERT_TRUE(LoadGame(W(), temp.path(), "early.sav", source, observer));
    EXPECT_EQ(W().Run.CurrentYear, 1980);
    EXPECT_EQ(W().Run.CurrentWeek, 2); // the first week and the load's turn
}

// A new or a loaded company's turn bar starts from its own cash with
// nothing recorded: neither the last game, nor the catch-up before its start
// year, nor a program just started (which recorded no cash at all, so the
// first week showed the whole cash as a gain) shows on it.
TEST_F(NewGame, TheTurnBarStartsFromTheCompanysOwnCash)
{
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    S().PlayerEmployeeId = 1; // a saved game names the player's own record
    Hire(1, "*you* (Ada)", epLeader, 0);
    SaveGame(W(), W().Run.Inbox, temp.path(), "game.sav");
    struct Case {
        const char* what;
        int32_t recordedBefore; // what the program run recorded before
        std::function<bool()> start;
    };
    const Case cases[] = {
        {"a new game after another", 123456,
         [this] { return StartNewGame(W(), settings, source, observer); }},
        {"a game loaded after another", 123456,
         [this] { return LoadGame(W(), temp.path(), "game.sav", source, observer); }},
        {"a game loaded on a program just started", 0,
         [this] { return LoadGame(W(), temp.path(), "game.sav", source, observer); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        W().Program.CashChange = c.recordedBefore;
        W().Program.CashChangeTotal = c.recordedBefore == 0 ? 0 : 777;
        W().Desktop.WeekCashChange = c.recordedBefore == 0 ? 0 : -42;
        W().Desktop.CashChangeRecorded = c.recordedBefore == 0 ? 0 : 1;
        ASSERT_TRUE(c.start());
        EXPECT_EQ(W().Desktop.WeekCashChange, 0);
        EXPECT_EQ(W().Desktop.CashChangeRecorded, 0);

        S().Cash -= 5000;         // a week's wages after the start
        W().Run.CurrentWeek = 10; // no month restart
        ASSERT_TRUE(PlayTurnFromTurnBar(W(), TTurnTrigger::NextWeek));
        EXPECT_EQ(W().Desktop.WeekCashChange, -5000);
        EXPECT_EQ(W().Desktop.MonthCashChange, -5000);
    }
}

TEST_F(NewGame, TheYearFigureOfALateStartCountsFromTheStartCash)
{
    // The catch-up resets the cash every tenth week; what its last weeks
    // spend before the year end records the start year's cash must not show
    // as the company's first loss.
    settings.StartYear = 1985;
    observer.onCatchUpWeekDone = [this] {
        if (W().Run.CurrentYear == 1984 && W().Run.CurrentWeek == 51)
            S().Cash -= 130000;
    };
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    EXPECT_EQ(S().YearCash[1985], StartCash(settings));

    S().Cash -= 5000; // the first week's spending
    W().Run.CurrentWeek = 2;
    ASSERT_TRUE(PlayTurnFromTurnBar(W(), TTurnTrigger::NextWeek));
    EXPECT_EQ(W().Desktop.WeekCashChange, -5000);
    EXPECT_EQ(W().Desktop.MonthCashChange, -5000);
    EXPECT_EQ(W().Desktop.YearCashChange, -5000);
}

TEST_F(NewGame, ADamagedSaveIsRefusedBeforeAnyTurn)
{
    vxtest::WriteTextFile(temp.file("bad.sav"), "not a saved game");
    EXPECT_THROW(LoadGame(W(), temp.path(), "bad.sav", source, observer), SaveGameError);
    EXPECT_FALSE(W().Run.Loading());
    EXPECT_EQ(W().Run.CurrentWeek, 1);
}

// A load that is refused, however late its fault shows, leaves the running
// game exactly as it was: no set-up, no company record, clock or inbox
// touched. An inbox file that is there but cannot be read refuses the load:
// loading without it would drop every mail at the next save.
TEST_F(NewGame, ARefusedLoadLeavesTheRunningGameAsItWas)
{
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    S().PlayerEmployeeId = 1; // a saved game names the player's own record
    Hire(1, "*you* (Ada)", epLeader, 0);
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        std::function<void(const std::string& recordPath)> spoil;
    } cases[] = {
        {"a record changed after its check",
         [](const std::string& record) { fs::resize_file(record, fs::file_size(record) - 1); }},
        {"no check file", [](const std::string& record) { fs::remove(record + ".tem"); }},
        {"an inbox that cannot be read",
         [](const std::string& record) {
             fs::remove(record + "_INbox.txt");
             ASSERT_EQ(::mkfifo((record + "_INbox.txt").c_str(), 0600), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveGame(W(), W().Run.Inbox, temp.path(), "spoilt.sav");
        c.spoil(temp.file("spoilt.sav"));

        // The running game: its own company, cash, date, mail and save name.
        S().CompanyName = "Running Games";
        S().Cash = 4242;
        W().Run.CurrentYear = 1983;
        W().Run.CurrentWeek = 17;
        W().Run.Inbox = EmptyInbox();
        AddInboxMail(W().Run, "Running", "kept");
        W().Program.SaveGameName = "running.sav";
        const int setUpsBefore = source.builds + source.generations;

        EXPECT_THROW(LoadGame(W(), temp.path(), "spoilt.sav", source, observer), SaveGameError);
        EXPECT_EQ(source.builds + source.generations, setUpsBefore);
        EXPECT_EQ(S().CompanyName.Str(), "Running Games");
        EXPECT_EQ(S().Cash, 4242);
        EXPECT_EQ(W().Run.CurrentYear, 1983);
        EXPECT_EQ(W().Run.CurrentWeek, 17);
        EXPECT_EQ(MailCount("Running"), 1);
        EXPECT_EQ(W().Program.SaveGameName, "running.sav");
        EXPECT_FALSE(W().Run.Loading());
        fs::remove(temp.file("spoilt.sav_INbox.txt"));
    }
}

// A new game and a load start from a fresh run of the world they are given:
// what the game played in it before left behind (the staff grids' sort
// column, the end screen shown) does not carry over.
TEST_F(NewGame, ANewGameAndALoadStartFromAFreshRunOfTheirWorld)
{
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    S().PlayerEmployeeId = 1; // a saved game names the player's own record
    Hire(1, "*you* (Ada)", epLeader, 0);
    SaveGame(W(), W().Run.Inbox, temp.path(), "game.sav");
    const struct {
        const char* what;
        std::function<bool()> start;
    } cases[] = {
        {"new game", [&] { return StartNewGame(W(), settings, source, observer); }},
        {"load", [&] { return LoadGame(W(), temp.path(), "game.sav", source, observer); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        W().Run.StaffSortColumn = 3;
        W().Run.GameEndShown = 1;
        ASSERT_TRUE(c.start());
        EXPECT_EQ(W().Run.StaffSortColumn, 0);
        EXPECT_EQ(W().Run.GameEndShown, 0);
    }
}

// The observer hears the set-up in the order the screens show it: the
// database's status and build, the world's generation, each catch-up week
// and its end, and the world ready; a load the same without a catch-up,
// from the save it was handed, reading nothing again.
TEST_F(NewGame, ANewGameAndALoadTellTheObserverInOrder)
{
    settings.StartYear = 1985;
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    std::vector<std::string> expected = {"status 1 Working...", "built", "setting up", "set up"};
    for (int32_t year = 1981; year < 1985; ++year)
        for (int week = 0; week < 52; ++week) {
            expected.push_back("week " + std::to_string(year) + "/1985");
            expected.push_back("week done");
        }
    expected.push_back("ready");
    EXPECT_EQ(observer.calls, expected);

    S().PlayerEmployeeId = 1; // a saved game names the player's own record
    Hire(1, "*you* (Ada)", epLeader, 0);
    SaveGame(W(), W().Run.Inbox, temp.path(), "game.sav");
    TSaveToLoad save;
    ASSERT_TRUE(ReadSaveToLoad(temp.path(), "game.sav", save).ok);
    std::filesystem::remove(temp.file("game.sav")); // a load that read it again would fail
    W().Reset();
    W().Run.Inbox = EmptyInbox();
    observer.calls.clear();
    ASSERT_TRUE(LoadGame(W(), "game.sav", save, source, observer));
    EXPECT_EQ(observer.calls,
              (std::vector<std::string>{"status 1 Working...", "built", "setting up",
                                        "line  Initializing... ", "set up", "ready"}));
    EXPECT_EQ(W().Program.SaveGameName, "game.sav");
    EXPECT_EQ(S().CompanyName.Str(), "Engines Unlimited Incorporated");
}

// A load builds the database (the turns read its grids) but generates no
// world: the saved record replaces the company and the tables. It sets up
// only what the record does not hold: the base genres, the building prices
// of the saved game's level, and the opening mails, which name the saved
// company and which a save without an inbox file keeps.
TEST_F(NewGame, ALoadSetsUpOnlyWhatTheSavedRecordDoesNotHold)
{
    settings.GameLevel = 2;
    settings.CompanyName = "Saved Soft";
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    S().PlayerEmployeeId = 1; // a saved game names the player's own record
    Hire(1, "*you* (Ada)", epLeader, 0);
    S().Knowledge[4].TextMode = 7;
    S().HasOlympicsLicence = 1;
    SaveGame(W(), W().Run.Inbox, temp.path(), "game.sav");
    std::filesystem::remove(temp.file("game.sav_INbox.txt"));
    TSaveToLoad save;
    ASSERT_TRUE(ReadSaveToLoad(temp.path(), "game.sav", save).ok);

    W().Reset();
    W().Run.Inbox = EmptyInbox();
    W().Run.BuildingBasePrice = 1;
    const int builds = source.builds;
    const int generations = source.generations;
    bool knowledgeKeptAtReady = false;
    observer.onWorldReady = [&] {
        knowledgeKeptAtReady = S().Knowledge[4].TextMode == 7 && S().HasOlympicsLicence == 1;
    };
    ASSERT_TRUE(LoadGame(W(), "game.sav", save, source, observer));
    EXPECT_EQ(source.builds, builds + 1);
    EXPECT_EQ(source.generations, generations);
    EXPECT_TRUE(knowledgeKeptAtReady);
    EXPECT_EQ(S().GameLevel, 2);
    EXPECT_EQ(W().Run.BuildingBasePrice, 2 * 200000);
    EXPECT_FALSE(W().BaseGenres[1].Name.Empty());
    EXPECT_EQ(MailCount("Good Luck"), 1);
    ASSERT_EQ(MailCount("Stock Exchange"), 1);
    EXPECT_EQ(W().Run.Inbox.Cell(InboxBodyColumn, 2),
              "We have issued 60% of your companies stocks. You still own 40% of Saved Soft");
}

// The yearly graphs of a game show the same years before and after it is
// saved and loaded: a zero in 1979, then every year from 1980.
TEST_F(NewGame, TheYearlyGraphsAreTheSameAfterALoad)
{
    settings.StartYear = 1985;
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    S().PlayerEmployeeId = 1; // a saved game names the player's own record
    Hire(1, "*you* (Ada)", epLeader, 0);
    const TCompanyGraphView before = CompanyGraph(W(), 2);
    SaveGame(W(), W().Run.Inbox, temp.path(), "game.sav");
    W().Reset();
    W().Run.Inbox = EmptyInbox();
    ASSERT_TRUE(LoadGame(W(), temp.path(), "game.sav", source, observer));
    ASSERT_EQ(W().Run.CurrentYear, 1985); // the load's turn stays in the year
    const TCompanyGraphView after = CompanyGraph(W(), 2);
    ASSERT_EQ(before.Points.size(), size_t{1985 - 1979 + 1});
    ASSERT_EQ(after.Points.size(), before.Points.size());
    for (size_t i = 0; i < before.Points.size(); ++i) {
        EXPECT_EQ(after.Points[i].X, 1979 + static_cast<int32_t>(i));
        EXPECT_EQ(after.Points[i].X, before.Points[i].X);
        EXPECT_EQ(after.Points[i].Y, before.Points[i].Y) << after.Points[i].X;
    }
}

// A database that cannot be built stops a new game and a load before the
// company or the world is touched; the observer hears why. A load handed
// no save shows "No file selected" and sets nothing up.
TEST_F(NewGame, NoSetUpRunsWithoutADatabaseOrASave)
{
    ASSERT_TRUE(StartNewGame(W(), settings, source, observer));
    S().PlayerEmployeeId = 1; // a saved game names the player's own record
    Hire(1, "*you* (Ada)", epLeader, 0);
    SaveGame(W(), W().Run.Inbox, temp.path(), "game.sav");
    TSaveToLoad save;
    ASSERT_TRUE(ReadSaveToLoad(temp.path(), "game.sav", save).ok);
    const TSaveToLoad none;
    struct Case {
        const char* what;
        std::string buildFailure;
        std::function<bool()> start;
        std::vector<std::string> calls;
    };
    const std::string failed =
        std::string("failed ") + DatabaseError("data.zip", 0, "no archive").what();
    const Case cases[] = {
        {"a new game",
         "no archive",
         [this] { return StartNewGame(W(), settings, source, observer); },
         {"status 1 Working...", failed}},
        {"a load",
         "no archive",
         [&] { return LoadGame(W(), "game.sav", save, source, observer); },
         {"status 1 Working...", failed}},
        {"a load of nothing", "", [&] { return LoadGame(W(), "", none, source, observer); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        W().Reset();
        observer.calls.clear();
        source.buildFailure = c.buildFailure;
        const int generations = source.generations;
        EXPECT_FALSE(c.start());
        EXPECT_EQ(observer.calls, c.calls);
        EXPECT_EQ(source.generations, generations);
        EXPECT_TRUE(S().CompanyName.Empty());
        EXPECT_FALSE(W().Run.Loading());
    }
    EXPECT_EQ(player.Events().back().caption, "No file selected");
}

} // namespace
