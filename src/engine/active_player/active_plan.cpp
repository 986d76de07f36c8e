#include "engine/active_player/active_plan.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/active_player/active_platform.h"
#include "engine/commands/bank_commands.h"
#include "engine/commands/hiring_commands.h"
#include "engine/commands/product_commands.h"
#include "engine/commands/publisher_choice_commands.h"
#include "engine/commands/publishing_commands.h"
#include "engine/commands/staff_commands.h"
#include "engine/rules/distribution_costs.h"
#include "engine/rules/game_core_rules.h"
#include "engine/rules/game_settings_rules.h"
#include "engine/rules/game_titles.h"
#include "engine/rules/game_wizard_tables.h"
#include "engine/rules/platform_flops.h"
#include "engine/views/game_publisher_view.h"
#include "engine/views/game_wizard_platform_view.h"
#include "engine/views/hiring_page_view.h"
#include "model/code_sets.h"
#include "model/rules/finance_rules.h"
#include "model/rules/project_rules.h"
#include "model/rules/team_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

TGameSettingsChoice ActiveSettings(int32_t year)
{
    TGameSettingsChoice settings;
    // The years expect better music and sound; below that a game loses
    // quality.
    settings.Music = year > 1990 ? 3 : year > 1985 ? 2 : 1;
    settings.Sound = year > 1989 ? 3 : year > 1984 ? 2 : 1;
    settings.GameplayFocus = ActiveGameplayFocus;
    settings.NewFeaturesFocus = 100 - ActiveGameplayFocus;
    settings.Scale = 50;
    return settings;
}

bool IsIdle(const TWorld& world, int32_t team)
{
    return ValidTeam(team) && TeamSize(world, team) > 0 && world.GameState.Teams[team].Task == 0;
}

// The games the player has made or is making: release rows of his games and
// game tasks.
int32_t PlayerGameCount(const TWorld& world)
{
    int32_t count = 0;
    for (int32_t year = FirstGameYear; year <= LastGameYear; ++year)
        for (int32_t row = 1; row <= world.ReleaseCount[year] && row <= GameRowsPerYear; ++row)
            count += world.Games[year][row].IsPlayerGame && !world.Games[year][row].Title.Empty();
    for (int32_t slot = 1; slot <= MaxProjects; ++slot)
        count += world.Projects[slot].Kind == pkGame && !world.Projects[slot].Name.Empty();
    return count;
}

std::string GenreKey(std::string_view name)
{
    return UpperCaseText(TrimChar(name, ' '));
}

// The wizard's genre cross reference as opening the wizard makes it.
void CrossReference(const TWorld& world, TGameWizardState& state)
{
    for (int32_t wizard = WizardGenreCount; wizard >= 1; --wizard)
        for (int32_t row = 9; row >= 1; --row)
            if (GenreKey(world.Genres[row].Name.View()) ==
                GenreKey(WizardGenres()[static_cast<size_t>(wizard - 1)].Name)) {
                state.WizGenreToGenre[wizard] = row;
                state.GenreToWizGenre[row] = wizard;
            }
}

// The released platforms on the market among the wizard's rows, the most
// units sold first (equals in the rows' order).
std::vector<int32_t> GamePlatformsBySales(const TWorld& world)
{
    const int64_t now = int64_t{world.Run.CurrentYear} * 52 + world.Run.CurrentWeek;
    std::vector<int32_t> platforms;
    for (const TWizardPlatformRow& row : WizardPlatformRows(world, ActivePlatformFilter)) {
        const TPlatform& platform = world.Platforms[row.Number];
        if (platform.OnMarket && !platform.Stopped &&
            int64_t{platform.ReleaseYear} * 52 + platform.ReleaseWeek <= now)
            platforms.push_back(row.Number);
    }
    std::stable_sort(platforms.begin(), platforms.end(), [&world](int32_t a, int32_t b) {
        return world.Platforms[a].UnitsSold > world.Platforms[b].UnitsSold;
    });
    return platforms;
}

int32_t ChooseGenre(const TWorld& world, const TGameWizardState& state)
{
    const int32_t start = PlayerGameCount(world) % WizardGenreCount;
    for (int32_t step = 0; step < WizardGenreCount; ++step) {
        const int32_t genre = (start + step) % WizardGenreCount;
        if (state.WizGenreToGenre[genre + 1] != 0 && WizardGenreAt(genre) &&
            !WizardGenreAt(genre)->Themes.empty())
            return genre;
    }
    return -1;
}

// The settings' share of the quality: the bonus of the chosen music and
// sound (no extras), as the settings page adds it to the core's quality.
int32_t SettingsBonus(const TWorld& world, TGameWizardState state)
{
    state.CoreQuality = 0;
    return UpdateGameSettings(world, state).QualityBonus;
}

// The weeks the wizard's team needs for the core's work, the slowest of
// its three areas.
int32_t CoreWeeks(const TWorld& world, const TGameWizardState& state)
{
    const TCoreWork work = CoreWork(world, state);
    const auto weeks = [](int32_t amount, int32_t skill) { return amount / std::max(skill, 1); };
    return std::max({weeks(work.Programming, state.WizardTeamCoding),
                     weeks(work.Design, state.WizardTeamDesign),
                     weeks(work.Graphics, state.WizardTeamGraphics)});
}

// The core design with the highest score among the creatable ones whose
// expected quality stays within MaxPlannedQuality, in the lists' order
// (mode, type, objects, border, effects off before on); the first of equals.
bool ChooseCore(const TWorld& world, TGameWizardState& state)
{
    TGameWizardState trial = state;
    trial.Settings = ActiveSettings(world.Run.CurrentYear);
    const int32_t bonus = SettingsBonus(world, trial);
    bool found = false;
    int32_t bestScore = 0;
    TCoreDesignChoice best;
    const int32_t objectCount =
        static_cast<int32_t>(WizardObjectNames(world.Run.CurrentYear).size());
    const int32_t borderCount = static_cast<int32_t>(WizardBorderNames.size());
    for (int32_t mode = wmText; mode <= wmVector; ++mode) {
        const bool details = mode != wmText;
        const int32_t typeCount = static_cast<int32_t>(WizardTypeNames(mode).size());
        for (int32_t type = 0; type < typeCount; ++type)
            for (int32_t objects = 0; objects < (details ? objectCount : 1); ++objects)
                for (int32_t border = 0; border < (details ? borderCount : 1); ++border)
                    for (int32_t effects = 0; effects < (details ? 2 : 1); ++effects) {
                        trial.Core.Mode = mode;
                        trial.Core.Type = type;
                        trial.Core.Objects = objects;
                        trial.Core.Border = border;
                        trial.Core.SpecialEffects = effects != 0;
                        const TCoreEvaluation evaluation = EvaluateGameCore(trial);
                        if (!evaluation.CreateCoreEnabled ||
                            evaluation.CoreQuality + bonus > MaxPlannedQuality)
                            continue;
                        if (!found || evaluation.Score > bestScore) {
                            found = true;
                            bestScore = evaluation.Score;
                            best = trial.Core;
                        }
                    }
    }
    if (found)
        state.Core = best;
    return found;
}

std::string GameTitle(const TGameRun& run, const TGameWizardState& state, int32_t team)
{
    std::string title = std::string(WizardGenreAt(state.Core.Genre)->Name) + " " +
                        std::to_string(run.CurrentYear) + " " + std::to_string(run.CurrentWeek);
    if (team != 1)
        title += " " + std::to_string(team);
    return title;
}

int32_t AreaSkill(const TEmployee& person, int32_t area)
{
    switch (area) {
    case 1:
        return person.Programming;
    case 2:
        return person.Design;
    case 3:
        return person.Graphics;
    case 4:
        return person.Hardware;
    default:
        return 0;
    }
}

int64_t MonthlyWages(const TWorld& world)
{
    int64_t wages = 0;
    for (int32_t index = 1; index <= MaxEmployees; ++index)
        if (world.Employees[index].WorksForPlayer)
            wages += world.Employees[index].Wage;
    return wages;
}

// The years until the game ends, at least one.
int64_t YearsLeft(const TWorld& world)
{
    return std::max(LastGameYear - world.Run.CurrentYear, 1);
}

// The team a hire joins: the first with room under TeamTarget and its
// leader's limit; an empty team only when no team with members has room.
int32_t HireTeam(const TWorld& world)
{
    for (int32_t team = 1; team <= TeamCount; ++team) {
        const int32_t size = TeamSize(world, team);
        if (size > 0 && size < TeamTarget &&
            size < MaxTeamSize(world.GameState.Teams[team].Leadership))
            return team;
    }
    for (int32_t team = 1; team <= TeamCount; ++team)
        if (TeamSize(world, team) == 0)
            return team;
    return 0;
}

// The platform team's next hire: while it has fewer than TeamTarget members
// and room under its leader's limit.
bool PlatformTeamHasRoom(const TWorld& world)
{
    const int32_t size = TeamSize(world, PlatformTeam);
    return size < TeamTarget &&
           (size == 0 || size < MaxTeamSize(world.GameState.Teams[PlatformTeam].Leadership));
}

void PlanHire(const TWorld& world, std::vector<TPlayStep>& steps)
{
    const bool forPlatform = PlatformTeamWanted(world) && PlatformTeamHasRoom(world);
    const int64_t staffAllowed =
        std::min<int64_t>(MaxActiveStaff, 2 + world.GameState.Cash / CashPerExtraPerson) +
        (forPlatform ? TeamTarget : 0);
    if (PlayerStaffCount(world) >= staffAllowed || world.GameState.Loan > 0 ||
        !CheckOfficeSpace(world).Ok)
        return;
    const int32_t team = forPlatform ? PlatformTeam : HireTeam(world);
    if (team == 0)
        return;
    static constexpr std::array<int32_t, TeamTarget> Areas = {1, 3, 2, 1};
    const int32_t area =
        forPlatform ? 4 : Areas[static_cast<size_t>(TeamSize(world, team) % TeamTarget)];
    TCandidateFilter filter;
    filter.WorkArea = area;
    filter.MaxWage = HireWageFilter;
    int32_t best = 0;
    int32_t bestWage = 0;
    const TGridRows rows = CandidateRows(world, filter);
    for (size_t row = 1; row < rows.size(); ++row) {
        const std::string& id = rows[row].back();
        if (id.empty())
            continue;
        const int32_t person = std::stoi(id);
        // The platform team's first hire leads it: he must be able to lead
        // a full team.
        if (forPlatform && TeamSize(world, team) == 0 &&
            MaxTeamSize(world.Employees[person].Leadership) < TeamTarget)
            continue;
        const int32_t wage = HireOfferWage(world, person);
        if (wage == 0 || wage > MaxHireWage)
            continue;
        if (best == 0 ||
            AreaSkill(world.Employees[person], area) > AreaSkill(world.Employees[best], area)) {
            best = person;
            bestWage = wage;
        }
    }
    const int64_t wagesWithHire = MonthlyWages(world) + bestWage;
    const int64_t income = IncomeOfPastYear(world);
    // A hire the company would let go again at once is not made.
    if (best == 0 || world.GameState.Cash < HireCashReserve + 24 * wagesWithHire ||
        !IncomeCarriesHire(PlayerStaffCount(world), wagesWithHire, income, world.GameState.Cash) ||
        WagesOutrunCompany(PlayerStaffCount(world) + 1, 12 * wagesWithHire, income,
                           world.GameState.Cash - world.GameState.Loan, YearsLeft(world)))
        return;
    TPlayStep step;
    step.Kind = TPlayStepKind::Hire;
    step.Person = best;
    step.Wage = bestWage;
    step.Team = team;
    step.WorkArea = area;
    steps.push_back(step);
}

// A team's weekly work on a game: its coding, design and graphics.
int32_t TeamGameWork(const TTeam& team)
{
    return team.Coding + team.Design + team.Graphics;
}

// The member the company misses least: not the player, no team leader (the
// staff page refuses both); from the team that does the least game work a
// week, the least skilled in the game areas, the best paid of equals, then
// the first.
int32_t LeastNeededMember(const TWorld& world)
{
    int32_t chosen = 0;
    std::pair<int32_t, int32_t> chosenRank;
    for (int32_t index = 1; index <= MaxEmployees; ++index) {
        const TEmployee& person = world.Employees[index];
        if (!person.WorksForPlayer || IsPlayerRecord(person) || IsTeamLeader(world, index) ||
            !ValidTeam(person.Team))
            continue;
        const std::pair<int32_t, int32_t> rank = {TeamGameWork(world.GameState.Teams[person.Team]),
                                                  person.Programming + person.Design +
                                                      person.Graphics};
        if (chosen == 0 || rank < chosenRank ||
            (rank == chosenRank && person.Wage > world.Employees[chosen].Wage)) {
            chosen = index;
            chosenRank = rank;
        }
    }
    return chosen;
}

void PlanLetGo(const TWorld& world, std::vector<TPlayStep>& steps)
{
    const TGameState& state = world.GameState;
    const int64_t yearWages = 12 * MonthlyWages(world);
    if (!WagesOutrunCompany(PlayerStaffCount(world), yearWages, IncomeOfPastYear(world),
                            state.Cash - state.Loan, YearsLeft(world)))
        return;
    const int32_t person = LeastNeededMember(world);
    if (person == 0)
        return;
    TPlayStep step;
    step.Kind = TPlayStepKind::LetGo;
    step.Person = person;
    step.Team = world.Employees[person].Team;
    steps.push_back(step);
}

// Every ready game of the products page, unless a game the company
// publishes itself has too few units in stock yet (the page would ask).
void PlanReleases(const TWorld& world, std::vector<TPlayStep>& steps)
{
    for (int32_t product = 1; product <= MaxProducts; ++product) {
        const TProductRef& entry = world.GameState.Products[product];
        if (entry.Released || entry.Kind != ptGame || entry.Year < FirstGameYear ||
            entry.Year > LastGameYear || entry.Game < 1 || entry.Game > GameRowsPerYear ||
            world.Games[entry.Year][entry.Game].Title.Empty())
            continue;
        if (ReleaseStockQuestion(world, product).Kind != TReleaseQuestion::TKind::None)
            continue;
        TPlayStep step;
        step.Kind = TPlayStepKind::ReleaseGame;
        step.Product = product;
        steps.push_back(step);
    }
}

// The wizard on the platform's core page with the best core design for
// it; false when no core within reach can be created on it.
bool ChoosePlatformCore(const TWorld& world, int32_t platform, TGameWizardState& state)
{
    const TPlatformFlops flops = PlatformFlops(world, platform);
    const TPlatformKnowledge& known = world.GameState.Knowledge[platform];
    state.WizardSelectedPlatform = platform;
    state.ShownCpuFlops = flops.Cpu;
    state.ShownGpuFlops = flops.Gpu;
    state.CoreGpuFlops = flops.Gpu;
    state.CoreCpuFlops = flops.Cpu;
    state.CoreTextKnowledge = known.TextMode;
    state.CorePixelKnowledge = known.Pixel2D;
    state.CoreVectorKnowledge = known.Vector3D;
    state.CoreYear = world.Run.CurrentYear;
    state.CoreDesignLevel =
        WizardDesignLevel(world.GameState.GameLevel, world.Platforms[platform].ReleaseYear);
    state.Page = wpCore;
    const int32_t genre = state.Core.Genre;
    state.Core = {};
    state.Core.Genre = genre;
    state.Core.Theme = 0;
    return ChooseCore(world, state);
}

} // namespace

std::optional<TGameWizardState> PlanGame(const TWorld& world, int32_t team)
{
    if (!IsIdle(world, team))
        return std::nullopt;
    TGameWizardState state;
    CrossReference(world, state);
    state.WizardTeam = team;
    const TTeam& chosen = world.GameState.Teams[team];
    state.WizardTeamCoding = chosen.Coding;
    state.WizardTeamDesign = chosen.Design;
    state.WizardTeamGraphics = chosen.Graphics;
    state.PlatformFilter = ActivePlatformFilter;
    state.Core.Genre = ChooseGenre(world, state);
    if (state.Core.Genre < 0)
        return std::nullopt;
    // The best-selling platform first; one too weak for any core gives way
    // to the next.
    const std::vector<int32_t> platforms = GamePlatformsBySales(world);
    if (std::none_of(platforms.begin(), platforms.end(),
                     [&](int32_t platform) { return ChoosePlatformCore(world, platform, state); }))
        return std::nullopt;

    // The settings page as creating the core opens it.
    const TCoreEvaluation evaluation = EvaluateGameCore(state);
    state.CoreMode = static_cast<uint8_t>(state.Core.Mode);
    state.CoreQuality = evaluation.CoreQuality;
    const TCoreWork work = CoreWork(world, state);
    state.WorkTotal = work.Total;
    state.WorkProgramming = work.Programming;
    state.WorkDesign = work.Design;
    state.WorkGraphics = work.Graphics;
    state.Page = wpSettings;
    state.Settings = ActiveSettings(world.Run.CurrentYear);
    CollectExtraPlatforms(world, state);
    ApplyGameSettings(world, state);
    state.GameName = GameTitle(world.Run, state, team);
    if (!IsGameTitleFree(world, state.GameName))
        return std::nullopt;
    return state;
}

int32_t HireOfferWage(const TWorld& world, int32_t person)
{
    if (person < 1 || person > MaxEmployees)
        return 0;
    const TEmployee& p = world.Employees[person];
    if (p.WorksForPlayer || p.Name.Empty() || p.Rating > HiringRatingCap(world.GameState.HqLevel) ||
        p.Refuses != 0 || p.CoolDown != 0)
        return 0;
    const int32_t asking = OpeningAskingWage(p.Wage, p.Employer);
    const int32_t budget = ComputeWageBudget(world);
    const TOfferTerms terms;
    const int32_t first = std::max(100, asking / 100 * 100);
    for (int64_t wage = first; wage <= 2LL * asking; wage += 100) {
        const auto offer = static_cast<int32_t>(wage);
        if (offer > LegalMinimumWage(world.Run.CurrentYear) &&
            OfferAccepted(OfferValue(offer, 0, terms, 0, 0), budget, asking))
            return offer;
    }
    return 0;
}

std::vector<TPlayStep> PlanWeek(const TWorld& world)
{
    std::vector<TPlayStep> steps;
    // A member let go first, and then nobody hired: the wages outrun the
    // company.
    PlanLetGo(world, steps);
    // The hire first: the candidate weighs the company's cash as it is.
    if (steps.empty())
        PlanHire(world, steps);
    // The factory, a platform design, its assembly line and its release:
    // the design's team makes no game this week.
    PlanPlatformSteps(world, steps);
    const int32_t designTeam = PlannedDesignTeam(steps);
    int64_t cash = world.GameState.Cash;
    int32_t games = 0;
    for (int32_t team = 1; team <= TeamCount; ++team) {
        if (team == designTeam || (team == PlatformTeam && PlatformTeamWanted(world)))
            continue;
        std::optional<TGameWizardState> game = PlanGame(world, team);
        // A team too weak to finish the game within MaxGameWeeks makes none:
        // the game's costs would buy a game that is out of date or never done.
        if (!game || cash - game->GameExternalCosts < GameCashReserve ||
            CoreWeeks(world, *game) > MaxGameWeeks)
            continue;
        // Two teams starting in one week take free task slots in turn.
        int32_t freeSlots = 0;
        for (int32_t slot = 1; slot <= MaxProjects; ++slot)
            freeSlots += world.Projects[slot].Name.Empty() ? 1 : 0;
        if (games >= freeSlots)
            break;
        cash -= game->GameExternalCosts;
        ++games;
        TPlayStep step;
        step.Kind = TPlayStepKind::StartGame;
        step.Wizard = std::move(*game);
        steps.push_back(std::move(step));
    }
    PlanReleases(world, steps);
    if (const int64_t repay = RepayAmount(world.GameState.Cash, world.GameState.Loan); repay > 0) {
        TPlayStep step;
        step.Kind = TPlayStepKind::Repay;
        step.Amount = repay;
        steps.push_back(step);
    }
    return steps;
}

int64_t IncomeOfPastYear(const TWorld& world)
{
    const TGameState& state = world.GameState;
    const int32_t year = world.Run.CurrentYear;
    const int32_t week = std::clamp(world.Run.CurrentWeek, 1, 52);
    const int64_t thisYear = TYearFigures::InRange(year) ? state.YearIncome[year] : 0;
    const int64_t lastYear = TYearFigures::InRange(year - 1) ? state.YearIncome[year - 1] : 0;
    return thisYear + lastYear * (52 - week) / 52;
}

bool IncomeCarriesHire(int32_t staff, int64_t monthlyWagesWithHire, int64_t pastYearIncome,
                       int64_t cash)
{
    const int64_t yearWages = 12 * monthlyWagesWithHire;
    return staff < StaffBeforeIncome || yearWages * WageShareOfIncome <= pastYearIncome ||
           yearWages * YearsOfWagesInCash <= cash;
}

bool WagesOutrunCompany(int32_t staff, int64_t yearWages, int64_t pastYearIncome, int64_t netCash,
                        int64_t yearsLeft)
{
    return staff > StaffBeforeIncome && pastYearIncome < yearWages &&
           netCash < yearWages * yearsLeft;
}

int64_t BankBorrowAmount(int64_t cash, int64_t headroom)
{
    if (cash >= 0 || headroom <= BankStep)
        return 0;
    const int64_t shortBy = -cash;
    const int64_t rounded = (shortBy + BankStep - 1) / BankStep * BankStep;
    return std::min({rounded, headroom, BankClickLimit});
}

int64_t RepayAmount(int64_t cash, int64_t loan)
{
    if (loan < BankStep || cash - RepayCashReserve < BankStep)
        return 0;
    const int64_t spare = (cash - RepayCashReserve) / BankStep * BankStep;
    return std::min({spare, BankClickLimit, loan});
}

TPublisherChoice ChoosePublisher(const TWorld& world, int32_t slot)
{
    TPublisherChoice choice;
    const TGamePublisherView view = GamePublisherView(world, slot);
    if (view.LineBoxesVisible) {
        for (int32_t line = 1; line <= static_cast<int32_t>(view.Lines.size()); ++line)
            if (view.Lines[static_cast<size_t>(line - 1)].Enabled &&
                view.Lines[static_cast<size_t>(line - 1)].Caption == "Available") {
                choice.Line = line;
                return choice;
            }
    }
    for (int32_t row = 1; row < static_cast<int32_t>(view.swStringGrid1.size()); ++row) {
        const int32_t company = PublisherOfRow(view, row);
        if (company > 0 && CheckPublisherDeal(world, slot, company).Ok) {
            choice.Company = company;
            return choice;
        }
    }
    return choice;
}

uint16_t ChooseRegions(const TWorld& world, int32_t slot)
{
    const uint16_t offered = OfferedRegions(world.Run.CurrentYear);
    uint16_t chosen = 0;
    for (int32_t region = 1; region <= 9; ++region) {
        const auto bit = static_cast<uint16_t>(1u << (region - 1));
        if ((offered & bit) == 0)
            continue;
        const auto tried = static_cast<uint16_t>(chosen | bit);
        if (chosen == 0 || DistributionCostOf(world, slot, tried).Cost <=
                               world.GameState.Cash / DistributionCashShare)
            chosen = tried;
    }
    return chosen;
}
