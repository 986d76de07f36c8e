#include "engine/new_game/new_game_sequence.h"

#include <algorithm>

#include "engine/database/game_database_build.h"
#include "engine/new_game/world_generator.h"
#include "engine/saves/save_game_record.h"
#include "engine/saves/saved_game.h"
#include "engine/turn/cash_flow_figures.h"
#include "engine/turn/turn_driver.h"
#include "engine/turn/turn_helpers.h"
#include "engine/turn/turn_trigger.h"
#include "model/file_helpers.h"
#include "model/game_constants.h"
#include "model/game_run.h"
#include "model/game_ui.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/rules/genre_rules.h"
#include "model/rules/inbox.h"
#include "model/rules/team_rules.h"
#include "model/rules/warehouse_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

int32_t StartBonus(int32_t startYear)
{
    int32_t bonus = 0;
    if (startYear > 1980)
        bonus += 250000;
    if (startYear > 1985)
        bonus += 250000;
    if (startYear > 1990)
        bonus += 500000;
    return bonus;
}

void ClearAchievements(TGameState& state)
{
    for (TAchievement& achievement : state.Achievements) {
        achievement.Reached = 0;
        achievement.Year = 0;
        achievement.Week = 0;
        achievement.Value = 0;
        achievement.Product = "";
    }
}

// The company record from the start screen's choices, before the world is
// generated around it.
void SetUpCompany(TGameState& state, const TNewGameSettings& settings)
{
    state.GameLevel = static_cast<uint8_t>(std::clamp<int32_t>(settings.GameLevel, 1, 3));
    state.StartupPoints = static_cast<uint8_t>(std::clamp<int32_t>(settings.StartupPoints, 0, 255));
    state.CompanyValue = Clamp32(int64_t{settings.CompanyValue} * 1500000);
    state.PlayerName = std::string_view(settings.PlayerName).substr(0, StartNameLength);
    state.CompanyName = std::string_view(settings.CompanyName).substr(0, StartNameLength);
    state.Cash = StartCash(settings);
    state.HqLevel = 1;
    state.OfficesLevel = 0;
    state.FactoryLevel = 0;
    state.PublisherBuilding = 0;
    state.WarehouseLevel = 0;
    state.ResearchLevel = 0;
    state.ChipCenterLevel = 0;
    state.PeripheralsBuilding = 0;
    ClearAchievements(state);
    if (settings.StartWithPublisher)
        state.PublisherBuilding = 1;
    state.BoardMeeting = settings.BoardMeeting ? 1 : 0;
    if (settings.StartWithWarehouse)
        state.WarehouseLevel = 1;
    if (settings.StartWithFactory)
        state.FactoryLevel = 1;
    if (settings.StartWithResearchCenter)
        state.ResearchLevel = 1;
    if (settings.StartWithPeripheralsFactory)
        state.PeripheralsBuilding = 1;
}

// The start of both paths: the database is built and the random generator
// seeded. False, with the world untouched, when the database could not be
// built.
bool BuildDatabaseAndSeed(TWorld& world, TWorldSource& source, TGameSetupObserver& observer)
{
    try {
        source.BuildDatabase(world, [&observer](int panel, const std::string& text) {
            observer.DatabaseStatus(panel, text);
        });
    } catch (const DatabaseError& error) {
        observer.DatabaseFailed(error.what());
        return false;
    }
    observer.DatabaseBuilt();
    world.Random.Randomize();
    return true;
}

// A new game's database, company record and world.
bool SetUpNewWorld(TWorld& world, const TNewGameSettings& settings, TWorldSource& source,
                   TGameSetupObserver& observer)
{
    if (!BuildDatabaseAndSeed(world, source, observer))
        return false;
    SetUpCompany(world.GameState, settings);
    observer.SettingUpWorld();
    source.GenerateWorld(world, settings.StartYear, observer);
    observer.WorldSetUp();
    return true;
}

// A load's database and the world made ready for the saved record, which
// replaces the company record and the generated tables: none is generated.
// The building prices and the opening mails follow the saved game, whatever
// the start screen shows.
bool SetUpWorldForSave(TWorld& world, const TSaveToLoad& save, TWorldSource& source,
                       TGameSetupObserver& observer)
{
    if (!BuildDatabaseAndSeed(world, source, observer))
        return false;
    observer.SettingUpWorld();
    const TGameState& saved = save.Record->GameState;
    TSavedGameChoices choices;
    choices.GameLevel = std::clamp<int32_t>(saved.GameLevel, 1, 3);
    choices.CompanyName = saved.CompanyName.Str();
    SetUpForSavedGame(world, choices, observer);
    observer.WorldSetUp();
    return true;
}

// The location's taxes and the market split of a new game; set after the
// catch-up, so the simulated years ran with the values they had before.
void SetUpMarket(TRandom& random, TGameState& state, int32_t location)
{
    state.Location = static_cast<uint8_t>(location);
    state.TaxPercent = static_cast<uint8_t>(turn::TableNumber(LocationTable[location][1]));
    state.VatPercent = static_cast<uint8_t>(turn::TableNumber(LocationTable[location][2]));
    state.UnpaidTax = 0;
    state.ComputerShare = 50;
    state.ConsoleShare = 50;
    state.HandheldShare = 10;
    const int32_t swing = 10 + random.Next(20);
    state.ComputerShare = static_cast<uint8_t>(state.ComputerShare - swing);
    state.ConsoleShare = static_cast<uint8_t>(state.ConsoleShare + swing);
    state.HandheldShare = static_cast<uint8_t>(state.HandheldShare + 5 + random.Next(10));
    state.ComputerBoomFrom = 1979 + random.Next(3);
    state.ComputerBoomTo = state.ComputerBoomFrom + 2 + random.Next(2);
}

// The figures a year end records for the next year, for the year the game
// starts in: the annual report counts the staff the company starts with,
// and the genre demand's prognosis reads the genre's coming good games, as
// after every later update, rather than the database's count of all its games.
void RecordFirstYearFigures(TWorld& world)
{
    // The catch-up's year end recorded whatever cash its last weeks left;
    // the company's first year starts from its start cash.
    if (TYearFigures::InRange(world.Run.CurrentYear)) {
        world.GameState.YearHired[world.Run.CurrentYear] = StartOfYearStaff(world);
        world.GameState.YearCash[world.Run.CurrentYear] = Low32(world.GameState.Cash);
    }
    RecountGenreActivity(world);
}

} // namespace

void TGameDataSource::BuildDatabase(TWorld& world,
                                    const std::function<void(int, const std::string&)>& status)
{
    TDatabaseBuildRequest request;
    request.ProgramDir = programDir_;
    request.ForceRebuild = forceRebuild_;
    request.Status = status;
    InstallGameDatabase(BuildGameDatabase(request, world.Random), world.Database,
                        world.DatabaseGamesPerYear);
}

void TGameDataSource::GenerateWorld(TWorld& world, int32_t startYear, TGameSetupObserver& observer)
{
    InitGameData(world, world.Database, startYear, observer);
}

int64_t StartCash(const TNewGameSettings& settings)
{
    return int64_t{settings.CompanyValue} * (1000000 + StartBonus(settings.StartYear));
}

int32_t StartLoan(const TNewGameSettings& settings)
{
    int32_t loan = 0;
    if (settings.StartWithPublisher)
        loan += 1500000;
    if (settings.StartWithWarehouse)
        loan += 800000;
    if (settings.StartWithFactory)
        loan += 4000000;
    if (settings.StartWithResearchCenter)
        loan += 1500000;
    if (settings.StartWithPeripheralsFactory)
        loan += 800000;
    return loan;
}

void RunCatchUp(TWorld& world, int64_t startCash, TGameSetupObserver& observer)
{
    world.Run.Phase = TGamePhase::CatchUp;
    world.Run.FastForward = 0;
    world.Run.CatchUpTargetYear = world.Run.CurrentYear;
    world.Run.CurrentYear = 1981;
    world.GameState.SavedYear = 1981;
    do {
        if (world.Run.CurrentWeek % 10 == 0)
            world.GameState.Cash = startCash;
        observer.CatchUpWeek(world.Run.CurrentYear, world.Run.CatchUpTargetYear);
        PlayTurnFromTurnBar(world, TTurnTrigger::CatchUp);
        observer.CatchUpWeekDone();
    } while (world.Run.CurrentYear != world.Run.CatchUpTargetYear && !world.Run.TerminateRequested);
    world.Run.Phase = TGamePhase::Starting;
}

TCommandResult CheckStartNames(const TNewGameSettings& settings)
{
    if (TrimChar(settings.PlayerName, ' ').empty())
        return TCommandResult::Refused("No player name", "You need to enter your name");
    if (TrimChar(settings.CompanyName, ' ').empty())
        return TCommandResult::Refused("No company name", "You need to enter a company name");
    return TCommandResult::Done();
}

bool StartNewGame(TWorld& world, const TNewGameSettings& settings, TWorldSource& source,
                  TGameSetupObserver& observer)
{
    if (settings.Location < 1 || settings.Location > RegionCount) {
        ShowNotice(world.Run, "No start location", "You need to choose start location", 2000);
        return false;
    }
    if (const TCommandResult names = CheckStartNames(settings); !names.Ok) {
        ShowNotice(world.Run, names.Caption, names.Text, 2000);
        return false;
    }
    world.Run = TGameRun{}; // in the Starting phase
    world.GameState.Location = static_cast<uint8_t>(settings.Location);
    if (!SetUpNewWorld(world, settings, source, observer))
        return false;
    world.GameState.Loan = StartLoan(settings);
    world.Run.CurrentYear = settings.StartYear;
    world.GameState.SavedYear = settings.StartYear;
    RecomputeTeamStats(world);
    const int64_t startCash = StartCash(settings);
    if (world.Run.CurrentYear > 1980)
        RunCatchUp(world, startCash, observer);
    observer.WorldReady();
    world.GameState.Cash = startCash;
    RecordFirstYearFigures(world);
    StartCashFlowFigures(world);
    ShowTurnWindowWeek(world.Run);
    // The record holds the clock from the start, so a game saved before its
    // first turn loads back at its first week.
    world.GameState.SavedYear = world.Run.CurrentYear;
    world.GameState.SavedWeek = static_cast<uint8_t>(world.Run.CurrentWeek);
    world.Run.Inbox = EmptyInbox();
    observer.GameShown();
    SetUpMarket(world.Random, world.GameState, settings.Location);
    world.Run.GameName = NewGameName(world);
    return true;
}

bool LoadGame(TWorld& world, const std::string& name, const TSaveToLoad& save, TWorldSource& source,
              TGameSetupObserver& observer)
{
    if (!save.Record) {
        ShowNotice(world.Run, "No file selected", "No file was selected", 2000);
        return false;
    }
    world.Run = TGameRun{};
    world.Run.Phase = TGamePhase::Loading;
    if (!SetUpWorldForSave(world, save, source, observer)) {
        world.Run.Phase = TGamePhase::Starting;
        return false;
    }
    ApplySaveToLoad(save, world);
    SettleRivalStaffs(world);
    SettlePublishingStaff(world);
    world.Program.SaveGameName = name;
    observer.WorldReady();
    ApplySavedInbox(save, world.Run.Inbox);
    observer.BeforeFirstTurn();
    NextWeek(world, true);
    // The turn bar measures from the cash the player first sees, not from
    // what the game played before (or nothing, on the start screen) left.
    StartCashFlowFigures(world);
    observer.GameShown();
    return true;
}

bool LoadGame(TWorld& world, const std::string& folder, const std::string& name,
              TWorldSource& source, TGameSetupObserver& observer)
{
    if (name.empty() || !FileExists(SavedGamePath(folder, name))) {
        ShowNotice(world.Run, "No file selected", "No file was selected", 2000);
        return false;
    }
    // The whole save is read and checked before the running game is touched,
    // so a refused load leaves that game exactly as it was.
    TSaveToLoad save;
    if (const SaveCheck check = ReadSaveToLoad(folder, name, save); !check.ok)
        throw SaveGameError(check.message);
    return LoadGame(world, name, save, source, observer);
}
