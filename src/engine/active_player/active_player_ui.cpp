/*
 * Plays the company actively in a headless game, by planned steps before each week and by rules
 * for the questions a turn asks. PlayWeek carries out the plan of PlanWeek and counts what came of
 * it, while the answers set in the constructor act on the world when the turn opens a bank,
 * publisher, distribution or finished project screen. RunActiveGame ties the two together by
 * hooking PlayWeek in before each turn of RunHeadlessGame.
 */
#include "engine/active_player/active_player_ui.h"

#include "engine/active_player/active_plan.h"
#include "engine/active_player/play_step_commands.h"
#include "engine/commands/bank_commands.h"
#include "engine/commands/distribution_commands.h"
#include "engine/commands/production_commands.h"
#include "engine/commands/project_finished_commands.h"
#include "engine/commands/publisher_choice_commands.h"
#include "engine/commands/publishing_commands.h"
#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/rules/finance_rules.h"
#include "model/world.h"

namespace {

// The headroom starts at 0, and an amount of 0 or less means that nothing is borrowed. The request
// itself carries nothing that is needed here.
void BorrowTheShortfallSteps(TWorld& world, const TBankScreenRequest&)
{
    int32_t headroom = 0;
    CreditHeadroom(world, headroom);
    if (const int64_t amount = BankBorrowAmount(world.GameState.Cash, headroom); amount > 0)
        BorrowNow(world, amount);
}

// A line of the company's own wins over a publisher. When both numbers are 0 nothing is called and
// the game stays where it is.
void PublishWithTheChosenPublisher(TWorld& world, const TGamePublishersRequest& request)
{
    const TPublisherChoice choice = ChoosePublisher(world, request.Slot);
    if (choice.Line > 0)
        PublishInHouse(world, request.Slot, choice.Line);
    else if (choice.Company > 0)
        SignPublisherDeal(world, request.Slot, choice.Company);
}

void DistributeWhereChosen(TWorld& world, const TDistributionRequest& request)
{
    DistributeGame(world, request.Slot, ChooseRegions(world, request.Slot));
}

// Answers for platform projects alone; other finished projects are left as they are. The line
// workers are recounted once the project has really become a platform, which a platform number
// other than 0 shows.
void FinishAPlatformDesign(TWorld& world, const TProjectFinishedRequest& request)
{
    const int slot = request.Slot;
    if (world.Projects[slot].Kind != pkPlatform || !FinishProjectAllowed(world, slot).Ok)
        return;
    int32_t platform = 0;
    if (FinishProject(world, slot, platform).Ok && platform != 0)
        RecountLineWorkers(world);
}

} // namespace

// The base constructor runs first and sets its own bank and publisher answers, so these rows have
// to be set after it. The lambdas keep a reference to the world, which must outlive this object.
ActivePlayerUi::ActivePlayerUi(TWorld& world) : HeadlessPlayerUi(world)
{
    Answer<TBankScreenRequest>(
        [&world](const TBankScreenRequest& request) { BorrowTheShortfallSteps(world, request); });
    Answer<TGamePublishersRequest>([&world](const TGamePublishersRequest& request) {
        PublishWithTheChosenPublisher(world, request);
    });
    Answer<TDistributionRequest>(
        [&world](const TDistributionRequest& request) { DistributeWhereChosen(world, request); });
    Answer<TProjectFinishedRequest>([&world](const TProjectFinishedRequest& request) {
        FinishAPlatformDesign(world, request);
    });
}

bool ActivePlayerUi::ShowDialogBox(const std::string& header, const std::string& text, bool yesNo)
{
    // The passive player's answer, without its firing on a "Financial"
    // warning: the screens have no such rule.
    return TScriptedPlayer::ShowDialogBox(header, text, yesNo);
}

void ActivePlayerUi::PlayWeek(TWorld& world)
{
    // The plan is made once, before its first step runs. Later steps then meet a world that
    // earlier ones have changed, for example with less cash, so a refusal is an expected result
    // and does not end the week.
    for (const TPlayStep& step : PlanWeek(world)) {
        const TCommandResult result = ApplyPlayStep(world, step);
        if (!result.Ok) {
            ++StepsRefused;
            LastRefusal = result.Caption + ": " + result.Text;
            continue;
        }
        ++StepsDone;
        // These counters sit behind the refusal test, so they count steps carried out and not
        // steps planned. Kinds without a counter of their own still show in StepsDone.
        GamesStarted += step.Kind == TPlayStepKind::StartGame ? 1 : 0;
        Hires += step.Kind == TPlayStepKind::Hire ? 1 : 0;
        PlatformsDesigned += step.Kind == TPlayStepKind::StartPlatformDesign ? 1 : 0;
        PlatformsReleased += step.Kind == TPlayStepKind::ReleasePlatform ? 1 : 0;
        Factories += step.Kind == TPlayStepKind::BuildFactory ? 1 : 0;
    }
}

int32_t PlayerGamesReleased(const TWorld& world)
{
    int32_t count = 0;
    // The second bound on the row keeps the loop inside the table even if the count of a year is
    // larger than its rows. Each match adds 1, as a bool turned into a number.
    for (int32_t year = 1979; year <= LastGameYear; ++year)
        for (int32_t row = 1; row <= world.ReleaseCount[year] && row <= GameRowsPerYear; ++row)
            count += world.Games[year][row].IsPlayerGame && !world.Games[year][row].Title.Empty();
    return count;
}

std::string ActivePlayerDescription()
{
    // The figures are plain text here and do not follow the constants of the rules, so a changed
    // rule needs its sentence changed too.
    return "The active player (--player active) answers the other questions the same way\n"
           "  but lets nobody go on the bank's warnings. Before each week it starts a game\n"
           "  with every idle team the cash allows that finishes it within three years\n"
           "  (the best-selling released platform, the genres in turn, the best core\n"
           "  design within reach), releases its ready games, hires one programmer,\n"
           "  graphic artist or designer a week (up to 8 people, as the cash grows) while\n"
           "  it has no loan, and repays the loan from cash above 500,000. While its\n"
           "  income of the past year is below its wages and its cash does not pay them\n"
           "  until 2030, it lets one member a week go (never the player or a team\n"
           "  leader; never below 4 people) and hires nobody.\n"
           "  A finished game goes to a free in-house line or the first publisher\n"
           "  listed, in the regions a quarter of the cash pays for (the first always);\n"
           "  on the bank screen it borrows the shortfall rounded up to 50,000 steps.\n";
}

THeadlessResult RunActiveGame(TWorld& world, THeadlessOptions options, ActivePlayerUi& ui)
{
    // The options are a copy, so the caller's own set keeps its hook; a BeforeWeek passed in is
    // replaced for this run. The hook refers to ui, which therefore has to live until the run
    // returns.
    options.BeforeWeek = [&ui](TWorld& played) { ui.PlayWeek(played); };
    return RunHeadlessGame(world, options, ui);
}
