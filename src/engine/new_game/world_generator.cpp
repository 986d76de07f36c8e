/*
 * Builds the world for a new game, or readies the parts that a saved record does not bring. Both
 * ways begin in CommonStart and finish in CommonEnd; a new game also checks the database first and
 * runs NewGameBranch between them. That branch clears the game state, then fills the tables in a
 * fixed order, as later steps use earlier results: games need the platforms, and the skill form
 * needs the platform names and years. World and its random generator are shared by the steps,
 * while the observer is told of progress.
 */
#include "engine/new_game/world_generator.h"

#include <cstring>
#include <string>

#include "engine/database/database_cells.h"
#include "engine/database/game_database.h"
#include "engine/new_game/company_setup.h"
#include "engine/new_game/future_games.h"
#include "engine/new_game/game_history.h"
#include "engine/new_game/people_setup.h"
#include "engine/new_game/platform_setup.h"
#include "engine/new_game/player_access.h"
#include "engine/new_game/player_setup_choices.h"
#include "engine/new_game/setup_observer.h"
#include "engine/new_game/world_data_check.h"
#include "engine/rules/rival_releases.h"
#include "engine/turn/turn_driver.h"
#include "model/file_helpers.h"
#include "model/game_constants.h"
#include "model/game_ui.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/rules/inbox.h"
#include "model/rules/news_rules.h"
#include "model/rules/team_rules.h"
#include "model/session_log.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// Overwrites the raw bytes, so it may be used only on plain data; a type that owns memory, such as
// one with a std::string member, would be corrupted.
template <typename T> void Zero(T& value)
{
    std::memset(static_cast<void*>(&value), 0, sizeof value);
}

// The play-time file holds the seconds played in earlier runs; a missing
// or unreadable file counts as none. It is read where the turn writes it.
void ReadStoredPlayTime(TProgramRun& program)
{
    // Both counters are cleared before the file is looked at, so each early return leaves a play
    // time of zero instead of a value from an earlier set-up.
    program.SessionPlayTime = 0;
    program.StoredPlayTime = 0;
    const std::string path = PlayTimeFilePath(program);
    if (!FileExists(path))
        return;
    std::string text;
    if (!ReadWholeFile(path, text))
        return;
    // Only the first line counts, with either kind of line ending: "3600\r\n" gives 3600. Without
    // a line break the whole text is taken, and text that is no whole number leaves the zero.
    const std::string firstLine = text.substr(0, text.find_first_of("\r\n"));
    int32_t seconds = 0;
    if (ParseWholeNumber(firstLine, seconds))
        program.StoredPlayTime = seconds;
}

// The start of both set-ups: what a saved game does not hold. The base
// genres are not saved, the play time is the program's, and the building
// prices follow the game's level (not saved either: it is derived).
void CommonStart(TWorld& world, int32_t gameLevel, TGameSetupObserver& observer)
{
    observer.SetUpStatus(" Initializing... ");
    LogWrite("Init of game data...");
    ReadStoredPlayTime(world.Program);
    SetBaseGenres(world.BaseGenres);
    // Set from the base price each time, so a second set-up in one run does
    // not scale it twice.
    world.Run.BuildingBasePrice = BuildingBasePriceLevel1 * gameLevel;
}

// The company's holdings, licences, platform knowledge and hardware
// research of a new game; a saved record brings its own.
void ResetCompanyKnowledge(TGameState& state)
{
    for (TShareHolding& holding : state.ShareHoldings)
        Zero(holding);
    state.HasWorldCupLicence = 0;
    state.HasOlympicsLicence = 0;
    for (TPlatformKnowledge& knowledge : state.Knowledge)
        knowledge = {50, 50, 50};
    for (THwResearch* research :
         {&state.Miniaturization, &state.MotherboardQuality, &state.ChipSpeedTweak})
        research->Level = 0;
    // These three also carry the date they were made, which has to go with the level; the three
    // above are reset by level alone.
    for (THwResearch* research : {&state.BlitterChip, &state.VectorChip, &state.CoProcessor}) {
        research->Level = 0;
        research->YearMade = 0;
        research->WeekMade = 0;
    }
}

void ResetTeams(TGameState& state)
{
    // Teams are numbered from 1, and the number goes into the default name, so the first is "Team
    // 1".
    for (int t = 1; t <= TeamCount; ++t) {
        TTeam& team = state.Teams[t];
        for (int32_t& member : team.Members)
            member = 0;
        team.Name = "Team " + std::to_string(t);
        team.Leadership = team.Coding = team.Design = team.Graphics = team.Hardware =
            team.Research = 0;
        team.Spirit = 50;
        team.Task = 0;
        team.StudyTime = 10;
    }
}

void ResetYearFigures(TGameState& state)
{
    // Clears the milestone lines along with the figures, so it has to run before
    // SetFacilitiesAndMarkets records the founding of the company. YearCash is not touched here.
    for (int year = FirstStatYear; year <= LastStatYear; ++year) {
        state.YearHired[year] = state.YearLoanCost[year] = state.YearIncome[year] = 0;
        state.YearPublisherIncome[year] = state.YearPublishingCost[year] = 0;
        state.YearWages[year] = state.YearPerks[year] = 0;
        for (auto& line : state.CompanyMilestones[year])
            line.Clear();
        for (auto& line : state.WorldMilestones[year])
            line.Clear();
    }
}

void SetFacilitiesAndMarkets(TWorld& world)
{
    TGameState& state = world.GameState;
    state.HwTestCenterLevel = state.GameTestCenterLevel = 0;
    state.SoundStudioLevel = state.PackagingCenterLevel = 0;
    state.DebtWeeks = 0;
    state.ReplacementDemand = 50000 + world.Random.Next(25000);
    for (int r = 1; r <= RegionCount; ++r)
        state.RegionMarket[r] = static_cast<uint8_t>(75 + world.Random.Next(16) - 8);
    for (int r = 1; r <= RegionCount; ++r)
        state.RegionTrend[r] = 5;
    state.RetireFactor = 100;
    for (int r = 1; r <= RegionCount; ++r)
        state.HardwareImage[r] = 10;
    // A company in region 1 keeps the 10 set just above; the upper bound keeps a location outside
    // the regions from writing past them.
    if (state.Location > 1 && state.Location <= RegionCount)
        state.HardwareImage[state.Location] = 50;
    // A home region above 2 starts at 95. The others, and a home in region 1 or 2, depend on the
    // level: 66 at level 1, 58 at level 3.
    for (int r = 1; r <= RegionCount; ++r)
        state.SoftwareImage[r] =
            static_cast<uint8_t>(r == state.Location && r > 2 ? 95 : 70 - 4 * state.GameLevel);
    state.TopCpuSpeed = 10;
    state.TopGpuSpeed = 5;
    state.TopSoundSpeed = 5;
    state.WorldEventScore = 0;
    state.WorldEventYear = world.Run.CurrentYear;
    state.AssemblyValue = 0;
    state.FactoryLineLevel = 1;
    state.OpenLines = 1;
    state.PublisherLevel = 1;
    state.PressLevel = 1;
    for (int32_t& person : state.PublisherStaff)
        person = 0;
    for (TPublishingLine& line : state.PublishingLines) {
        line.Year = 0;
        line.Running = 0;
        line.Game = 0;
        // An idle line holds -1 here, which keeps it apart from a line with zero weeks left.
        line.WeeksLeft = -1;
    }
    state.Loan = 0;
    state.SharesOwned = 40;
    // The yearly figures cover FirstStatYear to LastStatYear only, so a game that starts outside
    // them records no opening cash.
    if (world.Run.CurrentYear >= FirstStatYear && world.Run.CurrentYear <= LastStatYear)
        state.YearCash[world.Run.CurrentYear] = Low32(state.Cash);
    const std::string company = state.CompanyName.Str();
    // The company name, the owner's name and the cash above are read from the state, so they have
    // to be in place before this runs.
    AddCompanyMilestone(world, 1, "Company " + company + " formed");
    AddNews(world, 1, "New company",
            "New company, " + company + " is a reality. Owner " + state.PlayerName.Str() +
                ".........................");
}

void VerboseListings(const TWorld& world)
{
    if (!world.Program.VerboseLog)
        return;
    // The listing shows the tables as they stand at the call, so calls before and after
    // AddFutureGames show what that step changed.
    for (int year = FirstGameYear; year <= LastGameYear; ++year)
        LogWrite("Game releases : " + std::to_string(year) + " --> " +
                 std::to_string(world.ReleaseCount[year]));
    for (int p = 1; p <= MaxPlatforms; ++p) {
        const TPlatform& platform = world.Platforms[p];
        if (!platform.Name.Empty())
            LogWrite(std::to_string(p) + " Platform : " + platform.Name.Str() + " --> " +
                     std::to_string(platform.ReleaseYear) + "/" +
                     std::to_string(platform.ReleaseWeek));
    }
}

void AskPlayerSkill(TWorld& world, int32_t startYear, TGameSetupObserver& observer)
{
    observer.SetUpStatus("Choose Skill and knowledge...");
    ResetPlayerBonus(world.Run);
    // The entries are built from the world's platforms, so SetupPlatforms must have run; on an
    // empty table the form would have no platform to offer.
    const TPlayerBonusRequest request{startYear, KnownPlatformEntries(world.Platforms, startYear)};
    // The form only gives answers the command takes; a script may not, and
    // then the untouched form's answer stands.
    if (!ChoosePlayerSkill(world, AskScreen(request)).Ok)
        ChoosePlayerSkill(world, UntouchedAnswer(request));
    // Has to follow the stored choice, since PlayerKnownPlatform is settled only by then. A
    // refused first answer wrote nothing, so the untouched answer starts from the reset values.
    ApplyKnownPlatformBonus(world);
    observer.SetUpStatus("Done");
}

void NewGameBranch(TWorld& world, TGameDatabase& db, int32_t startYear,
                   TGameSetupObserver& observer)
{
    TGameState& state = world.GameState;
    ResetTeams(state);
    // Level 1 starts the board at 30, and each further level adds 10.
    state.BoardOpinion = 10 * state.GameLevel + 20;
    for (int32_t& price : state.SharePriceHistory)
        price = 0;
    ResetYearFigures(state);
    LogWrite("Init competitor & player engines");
    ClearEngines(state);
    for (uint8_t& level : state.AppLevel)
        level = 0;
    LogWrite("Init Platforms...");
    for (int p = 1; p <= MaxPlatforms; ++p) {
        state.AntiPiracy[p].Level = -1;
        state.AntiPiracy[p].Cracked = 0;
        state.GfxToolLevel[p] = state.CodeToolLevel[p] = state.EditorToolLevel[p] = 1;
    }
    SetFacilitiesAndMarkets(world);
    // The base rises by 500 every 40 weeks through whole-number division: weeks 1 to 39 start from
    // 2500, weeks 40 to 79 from 3000, each with a random part added.
    for (int w = 1; w <= 2600; ++w)
        state.WeeklyMarketBase[w] = 500 * (w / 40 + 5) + world.Random.Next(2000);
    LogWrite("Init Released products...");
    for (TProductRef& product : state.Products)
        Zero(product);
    for (TStockItem& item : state.Warehouse)
        Zero(item);
    for (int year = FirstGameYear; year <= LastGameYear; ++year)
        world.ReleaseCount[year] = 1;

    // The returned index marks where the database's platforms end and the fantasy ones begin; both
    // steps that add games take it, so it must come from this same set-up.
    const int32_t firstFantasy = SetupPlatforms(world, db, observer);
    SetupChips(world, db, observer);
    SetupGenreMods(world, db, observer);
    AddDatabaseGames(world, db, firstFantasy, observer);
    observer.SetUpStatus("Game DB finished ");
    if (world.Program.VerboseLog)
        LogWrite("GAME DB finished");
    VerboseListings(world);
    VerboseListings(world);
    AddFutureGames(world, db, firstFantasy, observer);
    observer.SetUpStatus("Done");
    VerboseListings(world);

    LogWrite("Sort employess...");
    SetupEmployees(world, db, observer);
    LogWrite("Sort Companys...");
    SetupAICompanies(world, db, observer);
    LogWrite("AI hiring...");
    SetupAIEmployeeRelations(world, db, observer);
    // Comes after the platforms are filled in, which the form lists, and before AddPlayer, so that
    // the player is added with the age and skill already chosen.
    AskPlayerSkill(world, startYear, observer);
    LogWrite("Add player...");
    AddPlayer(world, db);
    LogWrite("Sort genres...");
    SetupGenres(world, db, observer);
    LogWrite("Find releases Begin...");
    observer.SetUpStatus(" Populating Releases.... ");
    // The callback turns the count of years and the years done into the progress bar's maximum and
    // position. It holds the observer by reference, which is sound as long as it is used only
    // during this call.
    PopulateReleases(world, db.List_Company, [&observer](int32_t years, int32_t done) {
        observer.SetUpProgress(years, done);
    });
    observer.SetUpStatus(" Ready ");
    LogWrite("Find releases DONE");
    // Only platforms from years before the current one are put on the market here; one released in
    // the current year is left as it is, whatever its week.
    for (TPlatform& platform : world.Platforms) {
        if (platform.Name.Empty() || platform.ReleaseYear >= world.Run.CurrentYear)
            continue;
        platform.OnMarket = 1;
        platform.TechLevel -= 62 + world.Random.Next(104);
    }
}

void CommonEnd(TWorld& world, bool newGame, const std::string& company,
               TGameSetupObserver& observer)
{
    LogWrite("Finding computer pics...");
    observer.PreparingForPlay();
    LogWrite("Updating Inbox...");
    UpdateInboxCounter(world.Run);
    LogWrite("Assign startup employees...");
    // A saved record brings its teams with their figures.
    if (newGame) {
        // The loaded teams must not go through these two steps, as starting hires would be added
        // to a staff that the record already settles.
        RecomputeTeamStats(world);
        AddStartingHires(world);
    }
    AddInboxMail(world.Run, "Good Luck", "Good luck on your business\r\nKind regards, Your bank");
    // The shares named in this text match the 40 that SetFacilitiesAndMarkets puts in SharesOwned;
    // the text is fixed, so a change to one needs the other. Both letters are posted on a load as
    // well.
    AddInboxMail(world.Run, "Stock Exchange",
                 "We have issued 60% of your companies stocks. You still own 40% of " + company);
    LogWrite("Init done,Ready");
}

} // namespace

// The level, location, cash, names and current year must be set by the caller, as the steps read
// them from the world. The check stands first because it throws on a bad database, and after
// CommonStart the world would already be changed. The start year serves only to pick the platforms
// offered on the skill form; the other steps here go by the run's CurrentYear.
void InitGameData(TWorld& world, TGameDatabase& db, int32_t startYear, TGameSetupObserver& observer)
{
    CheckGameDatabase(db);
    CommonStart(world, world.GameState.GameLevel, observer);
    ResetCompanyKnowledge(world.GameState);
    LogWrite("NEW game started");
    NewGameBranch(world, db, startYear, observer);
    CommonEnd(world, true, world.GameState.CompanyName.Str(), observer);
}

// The level and company name come in as choices and are not read from the world's game state, so
// this does not depend on the saved record being there already. Teams, platforms and the other
// game tables are not reset here.
void SetUpForSavedGame(TWorld& world, const TSavedGameChoices& choices,
                       TGameSetupObserver& observer)
{
    CommonStart(world, choices.GameLevel, observer);
    LogWrite("Loading game...");
    CommonEnd(world, false, choices.CompanyName, observer);
}
