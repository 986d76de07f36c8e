/*
 * Turns genre and platform records into the rows of two market reports. For genres, trend and
 * activity give a sales value that is then worded, while popularity drives the meter. For
 * platforms, a score is computed for each one on the market, worded together with its strengths
 * and weaknesses, and used to rank the rows. Everything is recomputed from the world on each call
 * and nothing is stored back.
 */
#include "engine/views/market_reports_view.h"

#include <algorithm>
#include <vector>

#include "model/rules/scales.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// The lower the trend number, the higher the base: -3 and below give 35, -2 and -1 give 15, 0 and
// 1 give 9, and anything above gives 0.
int32_t TrendBase(int32_t trend)
{
    if (trend <= -3)
        return 35;
    if (trend <= -1)
        return 15;
    if (trend <= 1)
        return 9;
    return 0;
}

} // namespace

int32_t GenreSalesValue(const TGenre& genre)
{
    // A trend of -2 with activity 80 gives 15 + 20 = 35, which GenreSalesText words as "OK sales".
    const int64_t value = int64_t{TrendBase(genre.Trend)} + genre.Activity / 4;
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, 100));
}

std::string GenreSalesText(const TGenre& genre)
{
    const int32_t value = GenreSalesValue(genre);
    if (value <= 10)
        return "Low Sales";
    if (value <= 17)
        return "Uncertain";
    if (value <= 28)
        return "Fair sales";
    if (value <= 45)
        return "OK sales";
    if (value <= 65)
        return "Good sales";
    return "Superb sales";
}

std::vector<TGenreDemandRow> GenreDemandView(const TWorld& world)
{
    std::vector<TGenreDemandRow> rows;
    for (int32_t index = 1; index <= GenreDemandGenres; ++index) {
        const TGenre& genre = world.Genres[index];
        if (world.Run.CurrentYear < genre.YearAvailable ||
            TrimChar(genre.Name.View(), ' ').empty() || genre.YearAvailable == 0)
            continue;
        TGenreDemandRow row;
        row.Genre = index;
        row.Name = genre.Name.Str();
        row.Prognosis = GenreSalesText(genre);
        // The meter starts at popularity 40, so popularity 100 lands on GenreMeterMaximum, 60.
        row.MeterPosition = genre.Popularity - 40;
        GenreInterestText(genre.Popularity, row.MeterCaption);
        rows.push_back(row);
    }
    return rows;
}

// Worked example: tech level 1000 gives 100. 150000 units over 50 weeks add (150000 / 20) / 250 =
// 30, making 130. Piracy of 10 takes off 13, leaving 117, and with StillInUse at 99 the next step
// changes nothing. Sales under 200000 take off 5, so the result is 112, worded "fair". The order
// matters, because each percentage is taken from the score left by the step before.
int32_t PlatformAnalysisScore(const TPlatform& platform)
{
    // Wide arithmetic, so extreme table values cannot overflow; the divisions
    // truncate toward zero as the rules ask.
    int64_t s = platform.TechLevel / 10;
    const int64_t weeksDivisor = int64_t{platform.WeeksOnMarket} / 5 + 10;
    // WeeksOnMarket from -54 to -50 would make the divisor 0, so the sales part is skipped then.
    if (weeksDivisor != 0)
        s += (platform.UnitsSold / weeksDivisor) / 250;
    s -= (int64_t{platform.Piracy} * s) / 100;
    s -= (s / 100) * (int64_t{platform.StillInUse} - 99);
    if (platform.UnitsSold < 200000)
        s -= (s * 5) / 100;
    // Sales below 100000 also met the previous test, so both cuts apply in turn: 200 becomes 190,
    // then 171.
    if (platform.UnitsSold < 100000)
        s -= (s * 10) / 100;
    if (s < 1)
        s = 1;
    return static_cast<int32_t>(std::min<int64_t>(s, INT32_MAX));
}

std::string PlatformStrengthsText(const TPlatform& platform)
{
    std::string text;
    if (platform.TechLevel >= 1000)
        text += "High specs,";
    if (platform.Appeal > 50)
        text += "Public opinion,";
    if (platform.Price < 300)
        text += "Low Price,";
    if (platform.WeeksOnMarket < 20)
        text += "New,";
    // Each phrase ends in a comma, so the last one is trimmed off; with no strengths the text
    // stays empty.
    return TrimCharRight(text, ',');
}

// The limits leave a gap to those of the strengths: an appeal of 35 to 50, for example, appears in
// neither text.
std::string PlatformWeaknessesText(const TPlatform& platform)
{
    std::string text;
    if (platform.TechLevel < 750)
        text += "Low specs,";
    if (platform.Appeal < 35)
        text += "Public opinion,";
    if (platform.Price > 500)
        text += "High Price,";
    if (platform.WeeksOnMarket > 208)
        text += "Old,";
    return TrimCharRight(text, ',');
}

std::string AnalysisScoreText(int32_t score)
{
    if (score < 81)
        return "Very Bad";
    if (score <= 96)
        return "Bad";
    if (score <= 120)
        return "fair";
    if (score <= 141)
        return "OK";
    if (score <= 162)
        return "Good";
    if (score <= 10000)
        return "Very good";
    return "NA";
}

TPlatformAnalysisView PlatformAnalysisView(const TWorld& world)
{
    TPlatformAnalysisView view;
    view.Label2 = "Week " + std::to_string(world.Run.CurrentWeek) + ", " +
                  std::to_string(world.Run.CurrentYear);
    std::vector<TAnalysisRow> rated;
    for (int32_t index = 1; index <= MaxPlatforms; ++index) {
        const TPlatform& platform = world.Platforms[index];
        if (platform.OnMarket == 0)
            continue;
        TAnalysisRow row;
        row.Platform = index;
        row.Score = PlatformAnalysisScore(platform);
        row.Name = platform.Name.Str();
        row.Strengths = PlatformStrengthsText(platform);
        row.Weaknesses = PlatformWeaknessesText(platform);
        row.ScoreText = AnalysisScoreText(row.Score);
        rated.push_back(row);
    }
    // Counted before the cut to AnalysisRows, so it can exceed the number of rows shown.
    view.PlatformsOnMarket = static_cast<int32_t>(rated.size());
    // Higher scores first; on equal scores the lower table index. Gathered in
    // index order, so a stable sort keeps that order among equals.
    std::stable_sort(rated.begin(), rated.end(), [](const TAnalysisRow& a, const TAnalysisRow& b) {
        return a.Score > b.Score;
    });
    // With fewer platforms than rows, the remaining rows keep their defaults, with Platform 0.
    for (size_t rank = 0; rank < rated.size() && rank < AnalysisRows; ++rank)
        view.Rows[rank] = rated[rank];
    return view;
}
