/*
 * Runs the weekly turn from the opening checks to the closing steps, and repeats it while fast
 * forward is on. A turn claims a shared flag so that a second one cannot start inside it, then
 * plays week after week and afterwards closes them in reverse order. Inside a week the clock moves
 * on in the cost step: whatever runs before it sees the week being played, whatever runs after it
 * sees the next. Stopping and ending the game work through flags in the run record, which the
 * steps test, so an ended game still finishes its turn before the application quits.
 */
#include "engine/turn/turn_driver.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/rules/asking_wages.h"
#include "engine/rules/rival_releases.h"
#include "engine/saves/save_commands.h"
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
#include "model/turn_observer.h"
#include "model/world.h"

namespace {

const std::string TurnCrLf = "\r\n";
const char* const LogSeparator = "- - - - - - - - - - - - - - - - - -";

GameUi& Ui()
{
    return CurrentGameUi();
}

TTurnObserver& Observer()
{
    return CurrentTurnObserver();
}

void Progress(int percent)
{
    Observer().Progress(percent);
}

// Catching up is tested first and so wins over a load when both hold.
TTurnPhase PhaseOf(const TGameRun& run)
{
    if (run.CatchingUp())
        return TTurnPhase::CatchUp;
    return run.Loading() ? TTurnPhase::FirstAfterLoad : TTurnPhase::Play;
}

void FinancialDialog(const std::string& text)
{
    ShowDialogBox("Financial", text, false);
}

// --- Game over and news ------------------------------------------------------------

void GameOverByCalendar(TGameRun& run)
{
    // Several steps of a week can find the end year reached; this test keeps the box and the end
    // screen to a single showing.
    if (run.GameEndShown)
        return;
    run.FastForward = 0;
    ShowBox("GAME",
            "Game is over. You managed to get to the end year, Congratulations" + TurnCrLf +
                "You can now view the result of you game. When done Choose Game options, End game",
            false, false);
    EndGameWithEndScreen(run);
}

// The last year that counts: the year tables end in 2030, so a larger end
// year behaves as 2030.
int32_t LastPlayableYear(const TProgramRun& program)
{
    return std::min<int32_t>(program.EndYear, LastStatYear);
}

void ShowPendingBreakingNews(TGameRun& run)
{
    if (!run.BreakingNewsPending)
        return;
    // The flag is cleared before the screen opens, so a call made while the news is on display
    // does not open it a second time.
    run.BreakingNewsPending = 0;
    Ui().OpenScreenFor(TBreakingNewsRequest{run.BreakingNewsHeadline, run.BreakingNewsText});
}

void AnnounceNewCompany(TWorld& world)
{
    // A game that has ended tells the player nothing more.
    if (world.Run.TerminateRequested)
        return;
    // The start-up story is written once: leaving the Starting phase here keeps later calls from
    // replacing other news with it. Pending news from elsewhere is shown by the same call.
    if (world.Run.Phase == TGamePhase::Starting) {
        SetBreakingNews(world.Run, NewCompanyHeadline, NewCompanyNewsText(world));
        world.Run.Phase = TGamePhase::Playing;
    }
    ShowPendingBreakingNews(world.Run);
}

// --- Opening the week ----------------------------------------------------------------

void CleanUpOldMail(TWorld& world)
{
    // Holds in weeks 51 and 52, from 1980 on.
    if (world.Run.CurrentWeek <= 50 || world.Run.CurrentYear <= 1979 ||
        !world.Program.DesktopCheckBoxes.chk_inbox_half_year)
        return;
    LogVerbose(world.Program, "Week 51 - Cleaning up mail box");
    StringTable& inbox = world.Run.Inbox;
    // Runs from the last row up because a deletion moves the later rows, and going down would skip
    // some. Row 0 is left out. In 1985 mail dated 1984 or earlier goes, while a row whose year
    // cannot be read is kept.
    for (int row = inbox.RowCount() - 1; row >= 1; --row) {
        const std::string year = TrimChar(GetField(inbox.Cell(InboxDateColumn, row), 1, ","), ' ');
        int64_t value = 0;
        if (!year.empty() && ParseWholeNumber(year, value) && value <= world.Run.CurrentYear - 1)
            DeleteGridRow(inbox, row);
    }
}

void ResetResearchChipYears(TGameState& state)
{
    for (THwResearch* chip : {&state.BlitterChip, &state.VectorChip, &state.CoProcessor})
        if (chip->YearMade > 5000)
            chip->YearMade = 0;
}

void SportsAndCalendar(TWorld& world)
{
    TGameState& state = world.GameState;
    if (world.Run.CatchingUp())
        return;
    // A licence is offered in week 20 of the year before the event and lapses in week 51 of the
    // event year itself.
    if (world.Run.CurrentWeek == 20) {
        if (IsYearBeforeOlympics(world.Run))
            Ui().OpenScreenFor(TLicenceOfferRequest{2, world.Run.CurrentYear});
        if (IsYearBeforeWorldCup(world.Run))
            Ui().OpenScreenFor(TLicenceOfferRequest{1, world.Run.CurrentYear});
    }
    // Reaching the end year is enough here, so outside catch-up the game is over in the first week
    // of that year. OpenWeek's own test needs a year beyond it, and it also works during catch-up,
    // when this function has already returned.
    if (LastPlayableYear(world.Program) <= world.Run.CurrentYear)
        GameOverByCalendar(world.Run);
    if (world.Run.CurrentWeek == 51) {
        if (IsOlympicYear(world.Run.CurrentYear))
            state.HasOlympicsLicence = 0;
        if (IsWorldCupYear(world.Run.CurrentYear))
            state.HasWorldCupLicence = 0;
    }
}

void OpenWeek(TWorld& world)
{
    TGameState& state = world.GameState;
    Observer().WeekStarted(PhaseOf(world.Run));
    if (LastPlayableYear(world.Program) < world.Run.CurrentYear)
        GameOverByCalendar(world.Run);
    // Spirit starts every week at 5 or more, whatever lowered it before.
    for (TTeam& team : state.Teams)
        team.Spirit = std::max(team.Spirit, 5);
    LogVerbose(world.Program, LogSeparator);
    LogVerbose(world.Program, "Next week Loop initiated....");
    LogVerbose(world.Program, "Checking numbers in research chips");
    ResetResearchChipYears(state);
    UpdateTopPlatformBits(world, 0);
    CleanUpOldMail(world);
    SportsAndCalendar(world);
    UpdateMarketUpkeep(world);
    // In the first week after a load the news waits for the closing steps, which end the loading
    // phase and then announce.
    if (!world.Run.CatchingUp() && !world.Run.Loading())
        AnnounceNewCompany(world);
}

// --- Teams, buildings and the trade show --------------------------------------------

void UpdateTeamsAndBuildings(TWorld& world)
{
    TGameState& state = world.GameState;
    Observer().WeekShown();
    LogVerbose(world.Program, "Next week initiated, Y:" + std::to_string(world.Run.CurrentYear) +
                                  "W:" + std::to_string(world.Run.CurrentWeek));
    LogVerbose(world.Program, LogSeparator);
    Progress(0);
    // The output must be current before the publishing step later in the week, which fills the
    // warehouse with it and measures offers against it.
    if (state.PublisherBuilding > 0) {
        LogVerbose(world.Program, "Updating Publisher max output...");
        UpdatePublisherMaxOutput(world);
    }
    ClampHardwareImage(world);
    world.Desktop.TurnWeek = world.Run.CurrentWeek;
    RecomputeTeamStats(world);
    Progress(5);
    if (world.Run.CurrentWeek % 5 == 0)
        DriftTeamSpirit(world);
    if (world.Run.CurrentWeek == 4 && world.Run.CurrentYear > 1980) {
        LogVerbose(world.Program, "Showing Computer E3 like show");
        if (!world.Run.CatchingUp())
            Ui().OpenScreenFor(TTradeShowRequest{});
    }
    if (world.Run.CurrentWeek % 10 == 0)
        WritePlayTimeFile(world.Program);
}

// --- Publishing, autosave and unpaid tax ------------------------------------------

void AutoSave(TWorld& world)
{
    // The first week after a load is left out, so loading a game in week 52 does not save it again
    // at once.
    if (world.Run.CurrentWeek != 52 || !world.Program.DesktopCheckBoxes.Chk_autosave ||
        world.Run.CatchingUp() || world.Run.Loading())
        return;
    ShowNotice(world.Run, "Saving Game", "Saving game...", 2000);
    Observer().Pause(TTurnPause::AfterNotice);
    LogVerbose(world.Program, "Auto save...");
    const TCommandResult saved = AutoSaveGameNow(world, world.Run.Inbox);
    if (saved.Ok)
        ShowNotice(world.Run, "Game saved", SavedGameNotice(world), 2000);
    else // stays until read: the player must not believe the game is saved
        ShowBox(saved.Caption, saved.Text, false, false);
}

void PayUnpaidTaxAtYearEnd(TWorld& world)
{
    TGameState& state = world.GameState;
    if (world.Run.CurrentWeek != 52 || state.UnpaidTax <= 0)
        return;
    // Shown in catch-up too: unlike the screens and questions of the turn,
    // this notice has no catch-up test of its own.
    ShowNotice(world.Run, "Unpaid taxes", "Unpaid taxes was paid...", 2000);
    Observer().Pause(TTurnPause::AfterNotice);
    LogVerbose(world.Program, "Paying unpaid taxes...");
    // The amount is kept because the mail and the year's figures need it while the debt itself is
    // cleared. Booking it as development cost makes it lower the year's profit, which the yearly
    // profit achievement reads. Cash may fall below zero here; the debt check at the end of the
    // week deals with that.
    const int32_t amount = state.UnpaidTax;
    state.Cash -= amount;
    AddInboxMail(world.Run, "Unpaid taxes",
                 "Unpaid taxes was paid. Amount : $" + std::to_string(amount));
    turn::AddToYear(state.YearDevelopmentCost, world.Run.CurrentYear, amount);
    state.UnpaidTax = 0;
}

void PublishSaveAndPayTax(TWorld& world)
{
    // The lines run first, so one whose deal ends this week is free again when offers are made,
    // and a deal taken now has its first week counted in the next turn. The auto save comes before
    // the tax, so the tax is still owed at the moment of saving.
    RunPublishingLines(world);
    if (world.Run.CurrentWeek <= 50)
        OfferPublishingDeals(world);
    AutoSave(world);
    PayUnpaidTaxAtYearEnd(world);
}

// --- Staff, shares, production and sales -------------------------------------------

void UpdatePlayerSharePrice(TWorld& world)
{
    if (world.Run.CurrentWeek == 1 || world.Run.CurrentWeek % 12 == 0)
        LogVerbose(world.Program, "calc company shares..");
    UpdateSharePriceHistory(world);
    auto& history = world.GameState.SharePriceHistory;
    // The price goes into the newest entry and the history then moves one week older. The loop
    // must run upward so that each entry is read before it is overwritten; entries 104 and 105
    // both end up with the new price.
    history[105] = PlayerSharePrice(world);
    LogVerbose(world.Program, "Share price setting values..");
    for (int32_t entry = 1; entry <= 104; ++entry)
        history[entry] = history[entry + 1];
}

void RunStaffSharesAndSales(TWorld& world)
{
    TGameState& state = world.GameState;
    // The level sets how often rivals look for staff: every 16 weeks on level 1, 8 on level 2 and
    // 5 on level 3. Clamping keeps a stored level of 0 from causing a division by zero.
    const int32_t level = std::clamp<int32_t>(state.GameLevel, 1, 3);
    if (world.Run.CurrentWeek % (16 / level) == 0) {
        LogVerbose(world.Program, "AI looking for employess");
        AILookingForEmployees(world);
    }
    LogVerbose(world.Program, "Checking Employees contracts..");
    CheckEmployeeContracts(world);
    LogVerbose(world.Program, "Adding study points..");
    AddStudyPoints(world);
    UpdatePlayerSharePrice(world);

    // A stop asked for outside fast forward is forgotten here; one asked for
    // while fast forward runs holds until the week's fast-forward check,
    // whatever questions and boxes the week shows before it.
    if (!world.Run.FastForward)
        world.Run.StopFastForward = 0;
    LogVerbose(world.Program, "Turn wiz ON");
    Observer().Calculating();

    // Taken before sales and costs, so the curve shows the cash the week began its calculation
    // with. The week is still 1 to 52 here, as the clock moves later.
    state.WeekCash[world.Run.CurrentWeek] = Low32(state.Cash);
    state.WeekLoan[world.Run.CurrentWeek] = state.Loan;
    Progress(10);
    PlatformBugEvent(world);
    Progress(15);
    CheckProductionLines(world);
    Progress(20);
    RankPlatformsByPower(world);
    LogVerbose(world.Program, "Calculating sales..");
    CalculateSales(world);
    Progress(30);
    // Cash is held in 64 bits, but after sales it is cut to 2000000000, which still fits the
    // 32-bit figures it is copied into.
    state.Cash = std::min<int64_t>(state.Cash, 2000000000);
    PayPublisherBuilding(world);
    ReleasePlayerPlatformPorts(world);
    Progress(40);
}

// --- Markets, releases and platforms ------------------------------------------------

// Outside catch-up the rivals release every week; while catching up they
// release less often the further the start year is.
int32_t ReleaseInterval(const TGameRun& run)
{
    if (!run.CatchingUp())
        return 1;
    // For a target year of 1990 the rivals release every 10 weeks up to 1983, every 5 from 1984 to
    // 1987, every 2 in 1988 and weekly in 1989.
    const int32_t yearsLeft = run.CatchUpTargetYear - run.CurrentYear;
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
    // The test for zero keeps the unsigned counter from wrapping round to 255. A count still above
    // 100 after the step is taken as invalid and dropped: 200 becomes 0, while 101 becomes 100 and
    // counts on.
    if (counter > 0)
        --counter;
    if (counter > 100)
        counter = 0;
}

void WeeklyProjectUpkeep(TWorld& world)
{
    // The player's tasks stand still during catch-up, while the counters of companies and
    // employees below run in every week. This comes before the week's CheckTasks, which therefore
    // sees the improvement weeks already reduced.
    if (!world.Run.CatchingUp()) {
        for (int32_t slot = 1; slot <= MaxProjects; ++slot) {
            TProject& project = world.Projects[slot];
            if (project.Name.Empty())
                continue;
            if (project.Kind == pkPlatform && project.SubKind == psNew)
                project.Platform.UnitCost = ProjectUnitCost(world, slot);
            // A held task changes nothing: its improvement waits with it.
            if (project.Improving && !TaskWaitsForMembers(world, project))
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
    // Genre interest moves in week 1 and in weeks 10, 20, 30, 40 and 50.
    if (world.Run.CurrentWeek % 10 == 0 || world.Run.CurrentWeek <= 1)
        UpdateGenreInterest(world);
    LogVerbose(world.Program, "Finding new releases..");
    if (world.Run.CurrentWeek % ReleaseInterval(world.Run) == 0)
        FindNewReleases(world, world.Program.DesktopCheckBoxes.Chk_inbox_SW);
    Progress(65);
    UpdateWorldMarket(world);
    Progress(70);
    RecordChipPriceHistory(world);
    Progress(75);
    ReleaseCpus(world);
    Progress(80);
    if (!world.Run.CatchingUp())
        UpdateAdvertisingHype(world);
    WeeklyProjectUpkeep(world);
    ReleaseAndAgePlatforms(world);
    Progress(90);
}

// --- Costs, the clock and the year end -----------------------------------------------

void StoreYearFigure(TYearFigures& figures, int32_t year, int32_t value)
{
    // A year outside the table has no figure, and its value is dropped without notice.
    if (int32_t* figure = turn::YearFigure(figures, year))
        *figure = value;
}

int64_t SumOfWeeks(const TWeekFigures& figures, int32_t lastWeek)
{
    int64_t sum = 0;
    // The limit of 52 matters at the year's end, when the clock already stands at 53 and the table
    // has no such week.
    for (int32_t week = 1; week <= std::min(lastWeek, 52); ++week)
        sum += figures[week];
    return sum;
}

// Called with the clock at week 53. The order counts: the opening cash and staff go into next
// year's entries while the old year is still current, and the loan cost is read before the year
// changes. The opening cash is therefore the amount before the year's interest is taken.
void CloseYear(TWorld& world)
{
    TGameState& state = world.GameState;
    StoreYearFigure(state.YearCash, world.Run.CurrentYear + 1, Low32(state.Cash));
    StoreYearFigure(state.YearHired, world.Run.CurrentYear + 1, StartOfYearStaff(world));
    // Interest is booked week by week but leaves the cash here, in one sum. A year outside the
    // table costs nothing.
    const int32_t* interest = turn::YearFigure(state.YearLoanCost, world.Run.CurrentYear);
    const int32_t loanCost = interest ? *interest : 0;
    state.Cash -= loanCost;
    world.Run.CurrentWeek = 1;
    if (loanCost > 0)
        AddInboxMail(world.Run, "Financial, Bank",
                     "Dear " + state.PlayerName.Str() + TurnCrLf +
                         "We have credited your account, " + std::to_string(loanCost) +
                         " to pay the interest rate of your loan");
    ++world.Run.CurrentYear;
    Observer().YearStarted(world.Run.CurrentYear);
    // The weekly tables are reused for the new year. The yearly wages and perks must have been
    // summed before this, as the caller does.
    for (int32_t week = 1; week <= 52; ++week) {
        state.WeekCash[week] = 0;
        state.WeekLoan[week] = 0;
        state.WeekPerks[week] = 0;
        state.WeekWages[week] = 0;
    }
    if (!world.Run.CatchingUp() && world.Run.CurrentYear > 1980)
        Ui().OpenScreenFor(TAnnualReportRequest{});
}

std::string WeekDateText(int32_t year, int32_t week)
{
    static const std::array<const char*, 12> months = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    // The Monday can lie in the year before: ISO week 1 of 1981 starts on 29 December 1980, so the
    // text names that year and not the one passed in. The date's own year is used for this reason.
    const TCalendarDate monday = IsoWeekMonday(year, week);
    return std::to_string(monday.Day) + ". " + months[(monday.Month - 1) % 12] + ", " +
           std::to_string(monday.Year);
}

void ShowTurnWindowDate(const TGameRun& run)
{
    Observer().Date("Week " + std::to_string(run.CurrentWeek) + ", " +
                        std::to_string(run.CurrentYear),
                    TurnDateText(run));
}

// The point where the played week turns into the next one. Costs and tasks still belong to the old
// week; skills, retirements, interest and the saved date come after the step and use the new one.
void PayCostsAndAdvanceClock(TWorld& world)
{
    TGameState& state = world.GameState;
    LogVerbose(world.Program, "Turn wiz calculating..");
    if (world.Run.CurrentWeek % 4 == 0) {
        LogVerbose(world.Program, "AI paying...");
        PayAICosts(world);
    }
    LogVerbose(world.Program, "player paying...");
    PayPlayerCosts(world);
    LogVerbose(world.Program, "Checking tasks...");
    CheckTasks(world);
    LogVerbose(world.Program, "Checking tasks DONE!");

    ++world.Run.CurrentWeek;
    LogVerbose(world.Program, "updating WEEKLY curves and stats");
    // The totals are summed afresh and replace the stored ones, so repeating this does no harm.
    // The step must stay ahead of CloseYear, which clears the weeks and changes the year.
    StoreYearFigure(state.YearWages, world.Run.CurrentYear,
                    Clamp32(SumOfWeeks(state.WeekWages, world.Run.CurrentWeek)));
    StoreYearFigure(state.YearPerks, world.Run.CurrentYear,
                    Clamp32(SumOfWeeks(state.WeekPerks, world.Run.CurrentWeek)));
    LogVerbose(world.Program, "updating YEARLY curves and stats");
    if (world.Run.CurrentWeek == 53)
        CloseYear(world);
    DriftEmployeeSkills(world);
    CheckRetirements(world);

    // This follows CloseYear, so the interest of the turn that ends a year is booked to the new
    // year and paid at that year's end.
    const int32_t rate = LoanInterestRate(world);
    if (rate > 0)
        turn::AddToYear(state.YearLoanCost, world.Run.CurrentYear,
                        WeeklyLoanInterest(rate, state.Loan));
    state.SavedYear = world.Run.CurrentYear;
    state.SavedWeek = static_cast<uint8_t>(world.Run.CurrentWeek);
    ShowTurnWindowDate(world.Run);
    LogVerbose(world.Program, "Turn wiz calculating DONE");
    CompactWarehouse(world);
    Observer().Calculated();
    if (!world.Run.CatchingUp())
        UpdateInboxCounter(world.Run);
    Observer().WeekCalculated();
}

// --- Debt, takeover and fast forward ------------------------------------------------

int32_t CreditMaximum(const TWorld& world)
{
    // Only the maximum is wanted; the headroom the rule also reports is discarded.
    int32_t headroom = 0;
    return CreditHeadroom(world, headroom);
}

// One more week in debt, up to the count a saved game may hold.
void CountDebtWeek(TGameState& state)
{
    state.DebtWeeks = std::min(state.DebtWeeks + 1, MaxDebtWeeks);
}

void Bank(TWorld& world)
{
    TGameState& state = world.GameState;
    // Less than or exactly 50000 between the loan and the credit limit counts as used up. With a
    // limit of 500000, a loan of 450000 is already in this branch.
    if (CreditMaximum(world) <= int64_t{state.Loan} + 50000) {
        CountDebtWeek(state);
        // The week is counted before the message. The reminder comes at 15, 10 and 5 weeks left
        // and then weekly, so a long debt does not interrupt every turn.
        const int32_t weeksLeft = 20 - state.DebtWeeks;
        if ((weeksLeft % 5 == 0 || weeksLeft < 5) && !world.Run.CatchingUp())
            FinancialDialog("Your Bank : You are in debt and has passed your credit max" +
                            TurnCrLf + "Please make sure you repay the bank as fast as possible" +
                            TurnCrLf + "or  the bank will take over you company" + TurnCrLf +
                            "You have " + std::to_string(weeksLeft) +
                            " Weeks to sort out your financial sitiuation");
    } else {
        if (!world.Run.CatchingUp()) {
            FinancialDialog("You are in debt and have to repay some money to the bank." + TurnCrLf +
                            "You have not yet reached you credit max so you can go to your bank "
                            "and sort this out right away." +
                            TurnCrLf + "You have " + std::to_string(20 - state.DebtWeeks) +
                            " Weeks to sort out your financial sitiuation");
            Ui().OpenScreenFor(TBankScreenRequest{});
        }
        // Counted after the dialog, so the weeks shown do not yet include this one.
        CountDebtWeek(state);
    }
    // Cash was below -50000 when the check began, so this can hold only if the money was put right
    // while the dialog or the bank screen was open. The limit is asked for again because the loan
    // may have changed too.
    if (CreditMaximum(world) > int64_t{state.Loan} + 50000 && state.Cash > 0)
        state.DebtWeeks = 0;
    Observer().FiguresChanged();
    // At 20 counted weeks the player has none left; the next one ends the game. A game already
    // over gets no second box.
    if (state.DebtWeeks >= 21 && !world.Run.TerminateRequested) {
        ShowBox("Bankrupt", "Your company was acquired by your bank to pay for your loan.", true,
                false);
        EndGameWithEndScreen(world.Run);
    }
}

void CheckTakeover(TWorld& world)
{
    // The test comes before this week's share purchase, so a block bought below cannot end the
    // game until the next check, and the player has a week to buy shares back.
    if (TakeoverReached(world) && !world.Run.TerminateRequested) {
        FinancialDialog("A company managed to buy you out, by getting more shares in your company "
                        "then you owned. Next time try to keep an eye out for these hostile "
                        "takeovers");
        EndGameWithEndScreen(world.Run);
    }
    // The clock has already moved on, so purchases happen in the turns that lead into weeks 25 and
    // 50.
    if (world.Run.CurrentWeek % 25 != 0 || world.Run.CatchingUp())
        return;
    AIBuyShares(world);
    if (TakeoverNear(world) && !world.Run.TerminateRequested) {
        FinancialDialog(
            "A company is trying to buy you out, make sure you buy back some shares next week");
        // The fast-forward check follows directly, so the run halts in this same week and the
        // player can act on the warning.
        world.Run.StopFastForward = 1;
    }
}

void StopFastForwardRun(TGameRun& run)
{
    Observer().FastForwardStopped();
    run.FastForward = 0;
}

// Returns true when fast forward goes on with the next week.
bool FastForwardContinues(TWorld& world)
{
    TGameRun& run = world.Run;
    // The stop flag is tested twice because the pause and the news below give the player time to
    // ask for a stop. It is not cleared here: the next week does that once fast forward is off.
    if (run.StopFastForward)
        StopFastForwardRun(run);
    if (!run.FastForward)
        return false;
    LogVerbose(world.Program, "Fast forwarding..");
    Observer().Pause(TTurnPause::BetweenFastForwardWeeks);
    if (!run.CatchingUp())
        ShowPendingBreakingNews(run);
    if (run.StopFastForward) {
        StopFastForwardRun(run);
        return false;
    }
    LogVerbose(world.Program, "Going to \"Next week\"..");
    return true;
}

// Returns true when fast forward continues with the next week.
bool CheckDebtTakeoverAndFastForward(TWorld& world)
{
    // The bank comes first. If it ends the game, the terminate flag suppresses the takeover box
    // and the cleared fast forward makes the last call return false.
    if (world.GameState.Cash < -50000)
        Bank(world);
    CheckTakeover(world);
    return FastForwardContinues(world);
}

// --- One week up to its fast-forward step ----------------------------------------------

// Runs one week up to its fast-forward check; true when fast forward continues.
bool RunWeek(TWorld& world)
{
    OpenWeek(world);
    UpdateTeamsAndBuildings(world);
    PublishSaveAndPayTax(world);
    // OpenWeek has already ended such a game, so no second box appears; the return is what
    // matters, as it leaves out sales, costs and the clock step.
    if (LastPlayableYear(world.Program) < world.Run.CurrentYear) {
        GameOverByCalendar(world.Run);
        return false;
    }
    // A game already over in the last week of the tables' last year skips the
    // week as a game past its end year does, so the clock never leaves 2030.
    if (world.Run.TerminateRequested && world.Run.CurrentYear >= LastStatYear &&
        world.Run.CurrentWeek == 52)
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

void CloseTurnWindowAndTicker(TWorld& world)
{
    Observer().WeekClosed();
    // Ends the special first week after a load; from the next week on, saving and announcements
    // work as in normal play.
    if (world.Run.Loading())
        world.Run.Phase = TGamePhase::Playing;
    if (!world.Run.CatchingUp())
        AnnounceNewCompany(world);
    Observer().TurnEnded();
}

// The date is that of one week, but the cash and the achievements are read from the state at the
// end of the whole run.
void RunClosingSteps(TWorld& world, const TWeekDate& date, TTurnGuard* guard)
{
    world.Run.TurnEndCash = Low32(world.GameState.Cash);
    RecordCompanyAchievements(world, date.year, date.week);
    CheckNewMedia(world, date.year, date.week);
    LogVerbose(world.Program, "Turning on Timer3..");
    world.Run.BigPanelFresh = 0;
    LogVerbose(world.Program, "Done week turn..");
    LogVerbose(world.Program, LogSeparator);
    Progress(100);
    // Only the last call of a run brings the guard. It is released before the window closes and
    // pending news opens, so the turn already counts as finished at that point.
    if (guard)
        guard->Release();
    CloseTurnWindowAndTicker(world);
}

} // namespace

// --- Public ------------------------------------------------------------------------

void RequestApplicationTerminate(TGameRun& run)
{
    // Sets a flag and nothing else. NextWeek quits the application after its closing steps, and a
    // later call refuses to start a week.
    run.TerminateRequested = 1;
}

TTurnGuard::TTurnGuard(TProgramRun& program) : program_(program)
{
    // A guard that finds a turn running stays unacquired and leaves the flag to the turn that set
    // it.
    if (program_.TurnInProgress)
        return;
    program_.TurnInProgress = 1;
    acquired_ = true;
}

TTurnGuard::~TTurnGuard()
{
    // Frees the flag however the turn is left; after an explicit release this does nothing.
    Release();
}

void TTurnGuard::Release()
{
    if (!acquired_)
        return;
    program_.TurnInProgress = 0;
    acquired_ = false;
}

void EndGameWithEndScreen(TGameRun& run)
{
    if (run.GameEndShown)
        return;
    // The flags are set before the screen opens, so a call made while it is up returns at once and
    // fast forward cannot go on behind it.
    run.GameEndShown = 1;
    run.FastForward = 0;
    run.StopFastForward = 1;
    Ui().OpenScreenFor(TEndScreenRequest{});
    RequestApplicationTerminate(run);
}

void RaiseStopEvent(TGameRun& run, bool ticked)
{
    // Clearing the tick does not take back a stop already asked for.
    if (ticked)
        run.StopFastForward = 1;
}

void NextWeek(TWorld& world, bool /*startedByPlayer*/)
{
    if (world.Run.TerminateRequested)
        return;
    TTurnGuard guard(world.Program);
    if (!guard.Acquired()) {
        LogVerbose(world.Program, "Next week Loop was already initiated by other process....");
        return;
    }
    // One entry per week of the run; the closing steps unwind them latest first.
    std::vector<TWeekDate> weeks;
    bool more = true;
    while (more) {
        more = RunWeek(world);
        // The date is read after the week has run, so it is normally the week after the one
        // played. A week cut short leaves the clock alone and is noted with its own date.
        weeks.push_back({world.Run.CurrentYear, world.Run.CurrentWeek});
        // Each week fast forward continues after gets the cash-flow figures
        // of its own state and date, as a week of the turn bar does: taken
        // as the run unwinds, every one would see the run's last state, and
        // the month figure would hold the whole run's movement.
        if (more)
            UpdateCashFlowFigures(world);
    }
    // The decrement inside the test lets an unsigned index reach 0 without wrapping. Entry 0 comes
    // last and carries the guard, so the turn stays claimed until the other weeks are closed.
    for (size_t level = weeks.size(); level-- > 0;) {
        Observer().Closing(world.Run.FastForward != 0);
        RunClosingSteps(world, weeks[level], level == 0 ? &guard : nullptr);
    }
    if (world.Run.TerminateRequested)
        Ui().QuitApplication();
}

void ShowTurnWindowWeek(const TGameRun& run)
{
    Observer().WeekShown();
    ShowTurnWindowDate(run);
}

std::string TurnDateText(const TGameRun& run)
{
    return WeekDateText(run.CurrentYear, run.CurrentWeek);
}

std::string PlayTimeFilePath(const TProgramRun& program)
{
    const std::string& folder = program.PlayTimeFolder;
    return (folder.empty() ? AppDir() : IncludeBackslash(folder)) + "Vx3.tid";
}

void WritePlayTimeFile(const TProgramRun& program)
{
    const std::string path = PlayTimeFilePath(program);
    std::string stored;
    const bool exists = ReadWholeFile(path, stored);
    int64_t total = program.SessionPlayTime;
    // The earlier total counts only while the file is there: 500 stored and 20 in this session
    // give 520, but without the file the total is 20. A file that exists but cannot be read still
    // keeps the stored time.
    if (exists || FileExists(path))
        total += program.StoredPlayTime;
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
    // A location outside the table gives an empty region instead of reading past its ends.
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
    // The tests run in rising order and the first match decides, so each year named is the last of
    // its span: 1986 still gets the second picture, 1987 the third.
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
    // The rate is a yearly percentage. At 8 percent a loan of 100000 costs 8 * 1000 / 52 = 153 a
    // week. Dividing the loan first drops its last two digits, so a loan below 100 costs nothing.
    return Clamp32(int64_t{rate} * (loan / 100) / 52);
}
