#include "engine/turn/turn_driver.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/commands/save_commands.h"
#include "engine/rules/asking_wages.h"
#include "engine/rules/rival_releases.h"
#include "engine/turn/bug_events.h"
#include "engine/turn/cash_flow_figures.h"
#include "engine/turn/contracts_step.h"
#include "engine/turn/game_sales.h"
#include "engine/turn/market_globals.h"
#include "engine/turn/market_step.h"
#include "engine/turn/payroll_step.h"
#include "engine/turn/production_step.h"
#include "engine/turn/project_progress_step.h"
#include "engine/turn/publishing_step.h"
#include "engine/turn/share_prices.h"
#include "engine/turn/turn_helpers.h"
#include "engine/turn/world_events.h"
#include "model/code_sets.h"
#include "model/file_helpers.h"
#include "model/game_constants.h"
#include "model/game_globals.h"
#include "model/game_ui.h"
#include "model/money_format.h"
#include "model/rules/calendar_rules.h"
#include "model/rules/finance_rules.h"
#include "model/rules/genre_rules.h"
#include "model/rules/inbox.h"
#include "model/rules/news_rules.h"
#include "model/rules/platform_rules.h"
#include "model/rules/team_rules.h"
#include "model/rules/warehouse_rules.h"
#include "model/session_log.h"
#include "model/string_table.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

const std::string TurnCrLf = "\r\n";
const char* const LogSeparator = "- - - - - - - - - - - - - - - - - -";


GameUi& Ui()
{
    return CurrentGameUi();
}

void Progress(int percent)
{
    Ui().SetTurnProgress(percent);
}

void FinancialDialog(const std::string& text)
{
    ShowDialogBox("Financial", text, false);
}

// --- Game over and news ------------------------------------------------------------

void GameOverByCalendar()
{
    if (GameEndShown)
        return;
    FastForward = 0;
    ShowBox("GAME",
            "Game is over. You managed to get to the end year, Congratulations" + TurnCrLf +
                "You can now view the result of you game. When done Choose Game options, End game",
            false, false);
    EndGameWithEndScreen();
}

// The last year that counts: the year tables end in 2030, so a larger end
// year behaves as 2030.
int32_t LastPlayableYear()
{
    return std::min<int32_t>(EndYear, LastStatYear);
}

void ShowPendingBreakingNews()
{
    if (!BreakingNewsPending)
        return;
    BreakingNewsPending = 0;
    Ui().OpenScreenFor(TBreakingNewsRequest{BreakingNewsHeadline, BreakingNewsText});
}

void AnnounceNewCompany(const TWorld& world)
{
    if (FirstTurn) {
        SetBreakingNews(NewCompanyHeadline, NewCompanyNewsText(world));
        FirstTurn = 0;
    }
    ShowPendingBreakingNews();
}

// --- Opening the week ----------------------------------------------------------------

void CleanUpOldMail()
{
    if (CurrentWeek <= 50 || CurrentYear <= 1979 || !DesktopCheckBoxes.chk_inbox_half_year)
        return;
    LogVerbose("Week 51 - Cleaning up mail box");
    StringTable& inbox = InboxGrid();
    for (int row = inbox.RowCount() - 1; row >= 1; --row) {
        const std::string year = TrimChar(GetField(inbox.Cell(InboxDateColumn, row), 1, ","), ' ');
        int64_t value = 0;
        if (!year.empty() && ParseWholeNumber(year, value) && value <= CurrentYear - 1)
            DeleteGridRow(inbox, row);
    }
}

void ResetResearchChipYears(TGameState& state)
{
    for (THwResearch* chip : {&state.BlitterChip, &state.VectorChip, &state.CoProcessor})
        if (chip->YearMade > 5000)
            chip->YearMade = 0;
}

void SportsAndCalendar(TGameState& state)
{
    if (CatchUpMode)
        return;
    if (CurrentWeek == 20) {
        if (IsYearBeforeOlympics())
            Ui().OpenScreenFor(TLicenceOfferRequest{2, CurrentYear});
        if (IsYearBeforeWorldCup())
            Ui().OpenScreenFor(TLicenceOfferRequest{1, CurrentYear});
    }
    if (LastPlayableYear() <= CurrentYear)
        GameOverByCalendar();
    if (CurrentWeek == 51) {
        if (IsOlympicYear(CurrentYear))
            state.HasOlympicsLicence = 0;
        if (IsWorldCupYear(CurrentYear))
            state.HasWorldCupLicence = 0;
    }
}

void OpenWeek(TWorld& world)
{
    TGameState& state = world.GameState;
    Ui().DesktopTurnStarts();
    if (LastPlayableYear() < CurrentYear)
        GameOverByCalendar();
    for (TTeam& team : state.Teams)
        team.Spirit = std::max(team.Spirit, 5);
    LogVerbose(LogSeparator);
    LogVerbose("Next week Loop initiated....");
    LogVerbose("Checking numbers in research chips");
    ResetResearchChipYears(state);
    UpdateTopPlatformBits(world, 0);
    CleanUpOldMail();
    SportsAndCalendar(state);
    UpdateMarketUpkeep(world);
    if (!CatchUpMode && !LoadingGame)
        AnnounceNewCompany(world);
}

// --- Teams, buildings and the trade show --------------------------------------------

void UpdateTeamsAndBuildings(TWorld& world)
{
    TGameState& state = world.GameState;
    if (LoadingGame) {
        FirstTurn = 0;
        Ui().ShowTurnCover(true);
    }
    Ui().TurnWindow(GameUi::TurnWindowAction::TurnLayout);
    LogVerbose("Next week initiated, Y:" + std::to_string(CurrentYear) +
               "W:" + std::to_string(CurrentWeek));
    LogVerbose(LogSeparator);
    Progress(0);
    if (state.PublisherBuilding > 0) {
        LogVerbose("Updating Publisher max output...");
        UpdatePublisherMaxOutput(world);
    }
    ClampHardwareImage(world);
    world.Desktop.TurnWeek = CurrentWeek;
    RecomputeTeamStats(world);
    Progress(5);
    if (CurrentWeek % 5 == 0)
        DriftTeamSpirit(world);
    if (CurrentWeek == 4 && CurrentYear > 1980) {
        LogVerbose("Showing Computer E3 like show");
        if (!CatchUpMode)
            Ui().OpenScreenFor(TTradeShowRequest{});
    }
    if (CurrentWeek % 10 == 0)
        WritePlayTimeFile();
}

// --- Publishing, autosave and unpaid tax ------------------------------------------

void AutoSave(TWorld& world)
{
    if (CurrentWeek != 52 || !DesktopCheckBoxes.Chk_autosave || CatchUpMode || LoadingGame)
        return;
    ShowNotice("Saving Game", "Saving game...", 2000);
    WaitMs(0);
    LogVerbose("Auto save...");
    const TCommandResult saved = SaveGameNow(world, InboxGrid());
    if (saved.Ok)
        ShowNotice("Game saved", "Game has been saved", 2000);
    else // stays until read: the player must not believe the game is saved
        ShowBox(saved.Caption, saved.Text, false, false);
}

void PayUnpaidTaxAtYearEnd(TGameState& state)
{
    if (CurrentWeek != 52 || state.UnpaidTax <= 0)
        return;
    // Shown in catch-up too: unlike the screens and questions of the turn,
    // this notice has no catch-up test of its own.
    ShowNotice("Unpaid taxes", "Unpaid taxes was paid...", 2000);
    WaitMs(0);
    LogVerbose("Paying unpaid taxes...");
    const int32_t amount = state.UnpaidTax;
    state.Cash -= amount;
    AddInboxMail("Unpaid taxes", "Unpaid taxes was paid. Amount : $" + std::to_string(amount));
    turn::AddToYear(state.YearDevelopmentCost, CurrentYear, amount);
    state.UnpaidTax = 0;
}

void PublishSaveAndPayTax(TWorld& world)
{
    RunPublishingLines(world);
    if (CurrentWeek <= 50)
        OfferPublishingDeals(world);
    AutoSave(world);
    PayUnpaidTaxAtYearEnd(world.GameState);
}

// --- Staff, shares, production and sales -------------------------------------------

void UpdatePlayerSharePrice(TWorld& world)
{
    if (CurrentWeek == 1 || CurrentWeek % 12 == 0)
        LogVerbose("calc company shares..");
    UpdateSharePriceHistory(world);
    auto& history = world.GameState.SharePriceHistory;
    history[105] = PlayerSharePrice(world);
    LogVerbose("Share price setting values..");
    for (int32_t entry = 1; entry <= 104; ++entry)
        history[entry] = history[entry + 1];
}

void RunStaffSharesAndSales(TWorld& world)
{
    TGameState& state = world.GameState;
    const int32_t level = std::clamp<int32_t>(state.GameLevel, 1, 3);
    if (CurrentWeek % (16 / level) == 0) {
        LogVerbose("AI looking for employess");
        AILookingForEmployees(world);
    }
    LogVerbose("Checking Employees contracts..");
    CheckEmployeeContracts(world);
    LogVerbose("Adding study points..");
    AddStudyPoints(world);
    UpdatePlayerSharePrice(world);

    StopFastForward = 0;
    Ui().TurnWindow(GameUi::TurnWindowAction::BusyCursor);
    LogVerbose("Turn wiz ON");
    Ui().TurnWindow(GameUi::TurnWindowAction::TimerOn);

    state.WeekCash[CurrentWeek] = Low32(state.Cash);
    state.WeekLoan[CurrentWeek] = state.Loan;
    Progress(10);
    PlatformBugEvent(world);
    Progress(15);
    CheckProductionLines(world);
    Progress(20);
    RankPlatformsByPower(world);
    LogVerbose("Calculating sales..");
    CalculateSales(world);
    Progress(30);
    state.Cash = std::min<int64_t>(state.Cash, 2000000000);
    PayPublisherBuilding(world);
    ReleasePlayerPlatformPorts(world);
    Progress(40);
}

// --- Markets, releases and platforms ------------------------------------------------

// Outside catch-up the rivals release every week; while catching up they
// release less often the further the start year is.
int32_t ReleaseInterval()
{
    if (!CatchUpMode)
        return 1;
    const int32_t yearsLeft = CatchUpTargetYear - CurrentYear;
    if (yearsLeft >= 7)
        return 10;
    if (yearsLeft >= 3)
        return 5;
    if (yearsLeft == 2)
        return 2;
    return 1;
}

void CountDown(uint8_t& counter)
{
    if (counter > 0)
        --counter;
    if (counter > 100)
        counter = 0;
}

void WeeklyProjectUpkeep(TWorld& world)
{
    if (!CatchUpMode) {
        for (int32_t slot = 1; slot <= MaxProjects; ++slot) {
            TProject& project = world.Projects[slot];
            if (project.Name.Empty())
                continue;
            if (project.Kind == pkPlatform && project.SubKind == psNew)
                project.Platform.UnitCost = ProjectUnitCost(world, slot);
            if (project.Improving)
                project.ImproveWeeksLeft = std::max(0, project.ImproveWeeksLeft - 1);
        }
    }
    for (TCompany& company : world.Companies)
        CountDown(company.PublisherBusyWeeks);
    for (TEmployee& person : world.Employees)
        CountDown(person.CoolDown);
}

void UpdateMarketsAndReleases(TWorld& world)
{
    UpdateReplacementDemand(world);
    UpdateStillInUse(world);
    Progress(50);
    UpdatePiracy(world);
    UpdateReplacementTrend(world);
    Progress(60);
    if (CurrentWeek % 10 == 0 || CurrentWeek <= 1)
        UpdateGenreInterest(world);
    LogVerbose("Finding new releases..");
    if (CurrentWeek % ReleaseInterval() == 0)
        FindNewReleases(world, DesktopCheckBoxes.Chk_inbox_SW);
    Progress(65);
    UpdateWorldMarket(world);
    Progress(70);
    RecordChipPriceHistory(world);
    Progress(75);
    ReleaseCpus(world);
    Progress(80);
    if (!CatchUpMode)
        UpdateAdvertisingHype(world);
    WeeklyProjectUpkeep(world);
    ReleaseAndAgePlatforms(world);
    Progress(90);
}

// --- Costs, the clock and the year end -----------------------------------------------

void StoreYearFigure(TYearFigures& figures, int32_t year, int32_t value)
{
    if (int32_t* figure = turn::YearFigure(figures, year))
        *figure = value;
}

int64_t SumOfWeeks(const TWeekFigures& figures, int32_t lastWeek)
{
    int64_t sum = 0;
    for (int32_t week = 1; week <= std::min(lastWeek, 52); ++week)
        sum += figures[week];
    return sum;
}

void CloseYear(TWorld& world)
{
    TGameState& state = world.GameState;
    StoreYearFigure(state.YearCash, CurrentYear + 1, Low32(state.Cash));
    StoreYearFigure(state.YearHired, CurrentYear + 1, StartOfYearStaff(world));
    const int32_t* interest = turn::YearFigure(state.YearLoanCost, CurrentYear);
    const int32_t loanCost = interest ? *interest : 0;
    state.Cash -= loanCost;
    CurrentWeek = 1;
    if (loanCost > 0)
        AddInboxMail("Financial, Bank", "Dear " + state.PlayerName.Str() + TurnCrLf +
                                            "We have credited your account, " +
                                            std::to_string(loanCost) +
                                            " to pay the interest rate of your loan");
    ++CurrentYear;
    if (!CatchUpMode)
        Ui().SetDesktopTheme(DesktopThemeFile(CurrentYear));
    for (int32_t week = 1; week <= 52; ++week) {
        state.WeekCash[week] = 0;
        state.WeekLoan[week] = 0;
        state.WeekPerks[week] = 0;
        state.WeekWages[week] = 0;
    }
    if (!CatchUpMode && CurrentYear > 1980)
        Ui().OpenScreenFor(TAnnualReportRequest{});
}

std::string WeekDateText(int32_t year, int32_t week)
{
    static const std::array<const char*, 12> months = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    const TCalendarDate monday = IsoWeekMonday(year, week);
    return std::to_string(monday.Day) + ". " + months[(monday.Month - 1) % 12] + ", " +
           std::to_string(monday.Year);
}

void ShowTurnWindowDate()
{
    Ui().SetTurnDate("Week " + std::to_string(CurrentWeek) + ", " + std::to_string(CurrentYear),
                     WeekDateText(CurrentYear, CurrentWeek));
}

void PayCostsAndAdvanceClock(TWorld& world)
{
    TGameState& state = world.GameState;
    LogVerbose("Turn wiz calculating..");
    if (CurrentWeek % 4 == 0) {
        LogVerbose("AI paying...");
        PayAICosts(world);
    }
    LogVerbose("player paying...");
    PayPlayerCosts(world);
    LogVerbose("Checking tasks...");
    CheckTasks(world);
    LogVerbose("Checking tasks DONE!");

    ++CurrentWeek;
    LogVerbose("updating WEEKLY curves and stats");
    StoreYearFigure(state.YearWages, CurrentYear,
                    Clamp32(SumOfWeeks(state.WeekWages, CurrentWeek)));
    StoreYearFigure(state.YearPerks, CurrentYear,
                    Clamp32(SumOfWeeks(state.WeekPerks, CurrentWeek)));
    LogVerbose("updating YEARLY curves and stats");
    if (CurrentWeek == 53)
        CloseYear(world);
    DriftEmployeeSkills(world);
    CheckRetirements(world);

    const int32_t rate = LoanInterestRate(world);
    if (rate > 0)
        turn::AddToYear(state.YearLoanCost, CurrentYear, WeeklyLoanInterest(rate, state.Loan));
    state.SavedYear = CurrentYear;
    state.SavedWeek = static_cast<uint8_t>(CurrentWeek);
    ShowTurnWindowDate();
    LogVerbose("Turn wiz calculating DONE");
    CompactWarehouse(world);
    Ui().TurnWindow(GameUi::TurnWindowAction::IdleCursor);
    if (!CatchUpMode) {
        UpdateInboxCounter();
        Ui().RefreshOpenReports();
        RefreshDesktop();
    }
}

// --- Debt, takeover and fast forward ------------------------------------------------

int32_t CreditMaximum(const TWorld& world)
{
    int32_t headroom = 0;
    return CreditHeadroom(world, headroom);
}

void Bank(TWorld& world)
{
    TGameState& state = world.GameState;
    if (CreditMaximum(world) <= int64_t{state.Loan} + 50000) {
        ++state.DebtWeeks;
        const int32_t weeksLeft = 20 - state.DebtWeeks;
        if ((weeksLeft % 5 == 0 || weeksLeft < 5) && !CatchUpMode)
            FinancialDialog("Your Bank : You are in debt and has passed your credit max" +
                            TurnCrLf + "Please make sure you repay the bank as fast as possible" +
                            TurnCrLf + "or  the bank will take over you company" + TurnCrLf +
                            "You have " + std::to_string(weeksLeft) +
                            " Weeks to sort out your financial sitiuation");
    } else {
        if (!CatchUpMode) {
            FinancialDialog("You are in debt and have to repay some money to the bank." + TurnCrLf +
                            "You have not yet reached you credit max so you can go to your bank "
                            "and sort this out right away." +
                            TurnCrLf + "You have " + std::to_string(20 - state.DebtWeeks) +
                            " Weeks to sort out your financial sitiuation");
            Ui().OpenScreenFor(TBankScreenRequest{});
        }
        ++state.DebtWeeks;
    }
    if (CreditMaximum(world) > int64_t{state.Loan} + 50000 && state.Cash > 0)
        state.DebtWeeks = 0;
    if (!CatchUpMode)
        RefreshDesktop();
    if (state.DebtWeeks >= 21 && !TerminateRequested) {
        ShowBox("Bankrupt", "Your company was acquired by your bank to pay for your loan.", true,
                false);
        EndGameWithEndScreen();
    }
}

void CheckTakeover(TWorld& world)
{
    if (TakeoverReached(world) && !TerminateRequested) {
        FinancialDialog("A company managed to buy you out, by getting more shares in your company "
                        "then you owned. Next time try to keep an eye out for these hostile "
                        "takeovers");
        EndGameWithEndScreen();
    }
    if (CurrentWeek % 25 != 0 || CatchUpMode)
        return;
    AIBuyShares(world);
    if (TakeoverNear(world)) {
        FinancialDialog(
            "A company is trying to buy you out, make sure you buy back some shares next week");
        StopFastForward = 1;
    }
}

void StopFastForwardRun()
{
    Ui().TurnWindow(GameUi::TurnWindowAction::TimerOff);
    Ui().TurnWindow(GameUi::TurnWindowAction::SendToBack);
    Ui().ShowTurnCover(false);
    FastForward = 0;
}

// Returns true when fast forward goes on with the next week.
bool FastForwardContinues()
{
    if (StopFastForward)
        StopFastForwardRun();
    if (!FastForward)
        return false;
    LogVerbose("Fast forwarding..");
    WaitMs(100);
    if (!CatchUpMode)
        ShowPendingBreakingNews();
    if (StopFastForward) {
        StopFastForwardRun();
        return false;
    }
    LogVerbose("Going to \"Next week\"..");
    return true;
}

// Returns true when fast forward continues with the next week.
bool CheckDebtTakeoverAndFastForward(TWorld& world)
{
    if (world.GameState.Cash < -50000)
        Bank(world);
    CheckTakeover(world);
    return FastForwardContinues();
}

// --- One week up to its fast-forward step ----------------------------------------------

// Runs one week up to its fast-forward check; true when fast forward continues.
bool RunWeek(TWorld& world)
{
    OpenWeek(world);
    UpdateTeamsAndBuildings(world);
    PublishSaveAndPayTax(world);
    if (LastPlayableYear() < CurrentYear) {
        GameOverByCalendar();
        return false;
    }
    // A game already over in the last week of the tables' last year skips the
    // week as a game past its end year does, so the clock never leaves 2030.
    if (TerminateRequested && CurrentYear >= LastStatYear && CurrentWeek == 52)
        return false;
    RunStaffSharesAndSales(world);
    UpdateMarketsAndReleases(world);
    PayCostsAndAdvanceClock(world);
    return CheckDebtTakeoverAndFastForward(world);
}

// --- Closing steps -----------------------------------------------------------------

struct TWeekDate {
    int32_t year;
    int32_t week;
};

void CloseTurnWindowAndTicker(const TWorld& world)
{
    Ui().TurnWindow(GameUi::TurnWindowAction::Close);
    if (LoadingGame) {
        Ui().ShowTurnCover(false);
        LoadingGame = 0;
    }
    if (!CatchUpMode)
        AnnounceNewCompany(world);
    Ui().DesktopTurnEnds();
}

void RunClosingSteps(TWorld& world, const TWeekDate& date, TTurnGuard* guard)
{
    TurnEndCash = Low32(world.GameState.Cash);
    RecordCompanyAchievements(world, date.year, date.week);
    CheckNewMedia(world, date.year, date.week);
    LogVerbose("Turning on Timer3..");
    BigPanelFresh = 0;
    LogVerbose("Done week turn..");
    LogVerbose(LogSeparator);
    Progress(100);
    if (guard)
        guard->Release();
    CloseTurnWindowAndTicker(world);
}

} // namespace

// --- Public ------------------------------------------------------------------------

void RequestApplicationTerminate()
{
    TerminateRequested = 1;
}

TTurnGuard::TTurnGuard()
{
    if (TurnInProgress)
        return;
    TurnInProgress = 1;
    acquired_ = true;
}

TTurnGuard::~TTurnGuard()
{
    Release();
}

void TTurnGuard::Release()
{
    if (!acquired_)
        return;
    TurnInProgress = 0;
    acquired_ = false;
}

void EndGameWithEndScreen()
{
    if (GameEndShown)
        return;
    GameEndShown = 1;
    FastForward = 0;
    StopFastForward = 1;
    Ui().OpenScreenFor(TEndScreenRequest{});
    RequestApplicationTerminate();
}

void RaiseStopEvent(bool ticked)
{
    if (ticked)
        StopFastForward = 1;
}

void NextWeek(bool startedByPlayer)
{
    NextWeek(World(), startedByPlayer);
}

void NextWeek(TWorld& world, bool /*startedByPlayer*/)
{
    if (TerminateRequested)
        return;
    TTurnGuard guard;
    if (!guard.Acquired()) {
        LogVerbose("Next week Loop was already initiated by other process....");
        return;
    }
    // One entry per week of the run; the closing steps unwind them latest first.
    std::vector<TWeekDate> weeks;
    bool more = true;
    while (more) {
        more = RunWeek(world);
        weeks.push_back({CurrentYear, CurrentWeek});
    }
    for (size_t level = weeks.size(); level-- > 0;) {
        if (level + 1 < weeks.size())
            UpdateCashFlowFigures(world);
        if (!FastForward)
            Ui().TurnWindow(GameUi::TurnWindowAction::TimerOff);
        RunClosingSteps(world, weeks[level], level == 0 ? &guard : nullptr);
    }
    if (TerminateRequested)
        Ui().QuitApplication();
}

void ShowTurnWindowWeek()
{
    Ui().TurnWindow(GameUi::TurnWindowAction::TurnLayout);
    ShowTurnWindowDate();
}

std::string PlayTimeFilePath()
{
    const std::string folder = PlayTimeFolder.empty() ? AppDir() : IncludeBackslash(PlayTimeFolder);
    return folder + "Vx3.tid";
}

void WritePlayTimeFile()
{
    const std::string path = PlayTimeFilePath();
    std::string stored;
    const bool exists = ReadWholeFile(path, stored);
    int64_t total = SessionPlayTime;
    if (exists || FileExists(path))
        total += StoredPlayTime;
    const std::string text = std::to_string(total) + "\r\n";
    // The total rarely moves between writes (never during a catch-up), and
    // reading the small file is much cheaper than writing and renaming it.
    if (exists && stored == text)
        return;
    WriteFileAtomically(path, text, false);
}

std::string NewCompanyNewsText(const TWorld& world)
{
    const TGameState& state = world.GameState;
    const int location = state.Location;
    const std::string region =
        location >= 1 && location <= RegionCount ? std::string(LocationTable[location][0]) : "";
    const std::string player = state.PlayerName.Str();
    return " A new exciting company named " + state.CompanyName.Str() +
           " just started up in the software industry." + "The company is based in " + region +
           TurnCrLf + " The owner " + player +
           " knows what it takes to break into the software industry due to his background in "
           "Development at one of the industries biggest companies." +
           player +
           " says his main aim is to make the best games the world have ever seen and is hiring "
           "the best and brightest in the industry" +
           TurnCrLf +
           "Expert says the new company might be in for a though ride as the software is very "
           "competitive at the moment.";
}

std::string DesktopThemeFile(int32_t year)
{
    if (year <= 1980)
        return "dows_1977.jpg";
    if (year <= 1986)
        return "csf_1981.jpg";
    if (year <= 1990)
        return "amg_1987.jpg";
    if (year <= 1995)
        return "vind_1991.jpg";
    if (year <= 1999)
        return "vind_1996.jpg";
    return "vind_2000.jpg";
}

int32_t WeeklyLoanInterest(int32_t rate, int32_t loan)
{
    return Clamp32(int64_t{rate} * (loan / 100) / 52);
}
