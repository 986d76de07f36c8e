/*
 * Weighs releasing a game now against releasing it 13 weeks later and writes each case as a pane
 * of text. For each pane the view function picks a start week and a demand adjustment, the
 * competing games in that window are scored, and the adjustment is subtracted from that score. One
 * banding step then turns the scores into wording. The world is only read, and no state is kept
 * between calls.
 */
#include "engine/views/release_analysis_view.h"

#include <algorithm>

#include "model/game_constants.h"
#include "model/rules/calendar_rules.h"
#include "model/rules/name_lookups.h"
#include "model/rules/scales.h"
#include "model/world.h"

namespace {

constexpr int32_t AnalysisWeeksPerYear = 52;
constexpr int32_t CompetitorRating = 75;
constexpr int32_t GenreRating = 70;
constexpr int32_t HighRating = 100;

int32_t DemandOfWeek(const TGameRun& run, int32_t week)
{
    return SeasonFactor[WeekPeriod(run, week)];
}

// The week and year S weeks past a week, wrapped at 52.
TAnalysisWeek Later(TAnalysisWeek start, int32_t weeks)
{
    TAnalysisWeek week{start.Year, start.Week + weeks};
    // Week 52 stays as it is: 50 + 13 = 63 becomes week 11 of the next year.
    while (week.Week > AnalysisWeeksPerYear) {
        week.Week -= AnalysisWeeksPerYear;
        ++week.Year;
    }
    return week;
}

// The two bands share their edges: 15, 25 and 50 fall in the lower band.
int32_t Band(int32_t score)
{
    // Negative scores land here too, as a strong season can subtract more than the competition
    // adds. The results 0..4 index the five-entry text tables directly.
    if (score <= 6)
        return 0;
    if (score <= 15)
        return 1;
    if (score <= 25)
        return 2;
    if (score <= 50)
        return 3;
    return 4;
}

std::string LevelText(int32_t demand)
{
    std::string text;
    LevelFiveText(demand, text);
    return text;
}

TReleaseAnalysisPane Pane(const TWorld& world, TAnalysisWeek start, int32_t demand,
                          int32_t adjustment, int32_t platform, int32_t genre)
{
    TReleaseAnalysisPane pane;
    pane.WindowStart = start;
    pane.Demand = demand;
    pane.Competition = CompetitionScore(world, start, platform, genre);
    // Demand above neutral lowers the score and demand below it raises it: competition 12 with
    // adjustment 20 gives -8, with adjustment -20 gives 32.
    pane.Score = pane.Competition.Score - adjustment;
    const auto add = [&pane](std::string text, TAnalysisFont font) {
        pane.Text.push_back({std::move(text), font});
    };
    add("Consumer Demand :", TAnalysisFont::Caption);
    add(LevelText(demand) + "\r\n\r\n", TAnalysisFont::Value);
    add("Number of Competitor games :\r\n", TAnalysisFont::Caption);
    // This line uses the raw competition score while the verdict below uses the adjusted one, so
    // the two may fall in different bands.
    add(CompetitorText(pane.Competition.Score) + "\r\n", TAnalysisFont::Value);
    add("High rated games releasing :" + std::to_string(pane.Competition.HighRated) + "\r\n\r\n",
        TAnalysisFont::Value);
    add("Recommendation :", TAnalysisFont::Value);
    add(ReleaseTimingVerdict(pane.Score) + "\r\n", TAnalysisFont::Value);
    return pane;
}

} // namespace

TCompetition CompetitionScore(const TWorld& world, TAnalysisWeek start, int32_t platform,
                              int32_t genre)
{
    TCompetition competition;
    for (int32_t offset = 0; offset < CompetitionWindowWeeks; ++offset) {
        const TAnalysisWeek week = Later(start, offset);
        // The year must be checked before it indexes ReleaseCount and Games, because a window near
        // the end of the table can run past it.
        if (!TGameTable::InRange(week.Year))
            continue;
        const int32_t rows = std::min(world.ReleaseCount[week.Year], GameRowsPerYear);
        for (int32_t row = 1; row <= rows; ++row) {
            const TGameEntry& game = world.Games[week.Year][row];
            if (game.Platform != platform || game.ReleaseWeek != week.Week)
                continue;
            // The tests add up: a game of the same genre rated 101 gives 1 + 2 + 2 = 5, one rated
            // 72 gives 2, and another genre gives at most 1.
            if (game.Rating > CompetitorRating)
                competition.Score += 1;
            if (game.Genre != genre)
                continue;
            if (game.Rating > GenreRating)
                competition.Score += 2;
            if (game.Rating > HighRating) {
                competition.Score += 2;
                ++competition.HighRated;
            }
        }
    }
    return competition;
}

std::string CompetitorText(int32_t score)
{
    static const char* const texts[] = {"No problem at all", "Properly no problem",
                                        "Could be an issue", "Issue of concern",
                                        "Grounds for great concern"};
    return texts[Band(score)];
}

std::string ReleaseTimingVerdict(int32_t score)
{
    static const char* const texts[] = {"Perfect Timing", "Good Timing", "Fair Timing",
                                        "Bad Timing", "Do not release!"};
    return texts[Band(score)];
}

TReleaseAnalysisView ReleaseAnalysisView(const TWorld& world, const std::string& title,
                                         int32_t platform, int32_t genre)
{
    TReleaseAnalysisView view;
    view.Label4 = title;
    view.Label5 = PlatformNameOf(world, platform);
    if (TGenreTable::InRange(genre))
        view.Label6 = world.Genres[genre].Name.Str();

    const int32_t week = std::clamp(world.Run.CurrentWeek, 1, AnalysisWeeksPerYear);
    // In week 52 the first window opens in week 1 of the next year, although demandNow is still
    // that of week 52.
    const TAnalysisWeek now = week == AnalysisWeeksPerYear
                                  ? TAnalysisWeek{world.Run.CurrentYear + 1, 1}
                                  : TAnalysisWeek{world.Run.CurrentYear, week};
    const int32_t demandNow = DemandOfWeek(world.Run, week);
    const int32_t soon = week + 5 > AnalysisWeeksPerYear ? 1 : week + 5;
    // The mean of two deviations from neutral, truncated toward zero: demands 80 and 65 give (20 +
    // 5) / 2 = 12.
    const int32_t adjustmentNow =
        ((demandNow - NeutralDemand) + (DemandOfWeek(world.Run, soon) - NeutralDemand)) / 2;
    view.RichEdit1 = Pane(world, now, demandNow, adjustmentNow, platform, genre);

    // Counted from the current week rather than from the shifted start above, so week 52 leads to
    // week 13 of the next year.
    const TAnalysisWeek later = Later({world.Run.CurrentYear, week}, ReleaseDelayWeeks);
    const int32_t demandLater = DemandOfWeek(world.Run, later.Week);
    view.RichEdit2 = Pane(world, later, demandLater, demandLater - NeutralDemand, platform, genre);
    return view;
}
