/*
 * Keeps the news board and the milestone lists and supplies the texts put on them. Dates come from
 * turning a year and week into a day count, stepping to the Monday and converting back. News items
 * go through headline fitting and dating before they are stored, while milestones take the first
 * free line of the current year. The text functions pick by thresholds on a level, speed or score,
 * and the headline ones also draw from the caller's random source.
 */
#include "model/rules/news_rules.h"

#include <algorithm>
#include <array>

#include "model/code_sets.h"
#include "model/random.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr std::array<const char*, 12> shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // Counts years from March, so January and February belong to the year before and a leap day
    // falls at the year's end.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Each 400-year era has 146097 days, and the last constant moves day 0 to 1970-01-01. That
    // date gives era 4 and day 135080 in it: 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

TCalendarDate CivilFromDays(int64_t z)
{
    z += 719468;
    // Shifts negative values first so that the division rounds down; plain division would round
    // toward zero and give a negative day within the era.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    // Turns the March-based month 0..11 back into 1..12; January and February then get their year
    // back in the next line.
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2);
    return {static_cast<int32_t>(y), static_cast<int32_t>(m), static_cast<int32_t>(d)};
}

void AddMilestone(TMilestoneList& list, int32_t year, int32_t week, const std::string& text)
{
    if (!TMilestoneList::InRange(year))
        return;
    auto& lines = list[year];
    for (auto& line : lines) {
        if (line.Empty()) {
            line.Assign("Week " + std::to_string(week) + ": " + text);
            return;
        }
    }
}

using HeadlineSet = std::array<const char*, 5>;

// Levels 0..1, 2..3, 4..6, 7..8 and 9 upward each have a set. Every set has five entries, even
// where one text repeats, so a single draw of 0..4 fits any level. The sets are static, which
// keeps the returned reference valid.
const HeadlineSet& HeadlinesOfLevel(int32_t level)
{
    static const HeadlineSet crisis = {
        "Oil supply crisis. Oil prices is expected to reach its highest point since the early "
        "1970s ",
        "War !. Situation in the middle east is escalating into war. Hardware and software sales "
        "are declining",
        "Major crisis between Superpowers",
        "Natural Disaster in USA. Hardware and software sales are declining",
        "Natural Disaster in ASIA"};
    static const HeadlineSet decline = {
        "Minor crisis between Super powers. Hardware and software sales are declining a bit",
        "Peach talks in the middle east has broken down. Market unstable Hardware and software "
        "sales are declining",
        "Economic crisis in Germany Hardware and software sales are declining a bit",
        "Economic Crisis in Japan.  Hardware and software sales are declining a bit",
        "Economic Crisis in USA.  Hardware and software sales are declining a bit"};
    static const char* const good =
        "World Economics are good. Hardware/software sales might even increase a bit";
    static const HeadlineSet stable = {good, "World Economics are sable at the moment", good, good,
                                       good};
    static const char* const veryGood =
        "World Economics are very good. Hardware and software sales is increasing";
    static const HeadlineSet rising = {veryGood, veryGood, veryGood, veryGood, veryGood};
    static const char* const booming = "World Economics are booming";
    static const HeadlineSet boom = {booming, booming, booming, booming, booming};

    if (level <= 1)
        return crisis;
    if (level <= 3)
        return decline;
    if (level <= 6)
        return stable;
    if (level <= 8)
        return rising;
    return boom;
}

} // namespace

TCalendarDate IsoWeekMonday(int32_t year, int32_t week)
{
    const int64_t january4 = DaysFromCivil(year, 1, 4);
    // 1970-01-01 was a Thursday: weekday 0 = Monday.
    const int64_t weekday = ((january4 + 3) % 7 + 7) % 7;
    // For 1970, January 4th is day 3 and weekday (3 + 3) % 7 = 6, a Sunday, so the first Monday is
    // day -3, 29 December 1969. A week past the year's last simply runs on into the next year.
    const int64_t firstMonday = january4 - weekday;
    return CivilFromDays(firstMonday + 7 * (static_cast<int64_t>(week) - 1));
}

std::string NewsDateText(int32_t year, int32_t week)
{
    const TCalendarDate monday = IsoWeekMonday(year, week);
    // The month serves as an index here, so it must be 1..12, as the conversion gives it.
    std::string text = std::to_string(monday.Year) + ", " + shortMonthNames[monday.Month - 1] +
                       "  " + std::to_string(monday.Day);
    text = RemoveEveryChar(RemoveEveryChar(text, '('), ')');
    return text.substr(0, 20);
}

// The caller supplies the week, but the year is the run's current one, so an event of another year
// cannot be filed through here.
void AddCompanyMilestone(TWorld& world, int32_t week, const std::string& text)
{
    AddMilestone(world.GameState.CompanyMilestones, world.Run.CurrentYear, week, text);
}

void AddWorldMilestone(TWorld& world, int32_t week, const std::string& text)
{
    AddMilestone(world.GameState.WorldMilestones, world.Run.CurrentYear, week, text);
}

std::string FitHeadline(const std::string& headline, size_t capacity)
{
    constexpr std::string_view Ellipsis = "...";
    if (headline.size() <= capacity)
        return headline;
    // With no room for text beside the ellipsis, the headline is cut plainly.
    if (capacity <= Ellipsis.size())
        return headline.substr(0, capacity);
    const size_t room = capacity - Ellipsis.size();
    // The last whole word that leaves room for the ellipsis; a first word
    // longer than that is cut.
    const size_t blank = headline.rfind(' ', room);
    const size_t keep = blank != std::string::npos && blank > 0 ? blank : room;
    return TrimCharRight(headline.substr(0, keep), ' ') + std::string(Ellipsis);
}

void AddNews(TWorld& world, int32_t kind, const std::string& headline, const std::string& text)
{
    if (kind < nkFinancial || kind > nkHardware)
        return;
    // Slots count from 1, oldest first, and an empty headline marks a free slot. An item stored
    // with an empty headline is therefore overwritten by the next one of its kind.
    auto& items = world.GameState.NewsBoard[kind];
    int32_t slot = 0;
    for (int32_t i = 1; i <= NewsItemsPerKind && slot == 0; ++i)
        if (items[i].Headline.Empty())
            slot = i;
    if (slot == 0) {
        // Moves the items down one slot: A B C D becomes B C D D, and the new item then replaces
        // the last D.
        for (int32_t i = 1; i < NewsItemsPerKind; ++i)
            items[i] = items[i + 1];
        slot = NewsItemsPerKind;
    }
    TNewsItem& item = items[slot];
    item.Headline.Assign(FitHeadline(headline, item.Headline.Capacity));
    item.Text.Assign(text);
    item.Date.Assign(NewsDateText(world.Run.CurrentYear, world.Run.CurrentWeek));
}

std::string RandomHeadline(TRandom& random, int32_t level)
{
    return HeadlinesOfLevel(level)[static_cast<size_t>(random.Next(5))];
}

// The previous level affects only the prefix, and an unchanged level takes the same one as a rise.
// The headline follows the new level.
std::string TopStoryHeadline(TRandom& random, int32_t previousLevel, int32_t level)
{
    const std::string prefix = previousLevel > level ? "Top Story :" : "Top story : ";
    return prefix + RandomHeadline(random, level);
}

std::string CpuNewsText(const TWorld& world, int32_t speed)
{
    // Needs the top speed from before this CPU is recorded; once raised to the new speed, the lead
    // could not exceed 0. Against a top of 500, speeds of 550, 500, 400 and 399 give the four
    // texts in order.
    const int64_t lead = static_cast<int64_t>(speed) - world.GameState.TopCpuSpeed;
    if (lead >= 50)
        return "Ultra fast Cpu was released this week.\r\nPlatforms applying this CPU will set "
               "new standards for what's possible in computer entertainment";
    if (lead >= 0)
        return "Very fast Cpu was released this week.\r\nPlatforms applying this CPU will set new "
               "standards in the gaming world";
    if (lead >= -100)
        return "New Cpu was released this week.\r\nThe CPU is built on old at reliable methods. "
               "The CPU lacks a bit of speed compared to the fastest in the industry";
    return "New medium fast Cpu was released this week.\r\n";
}

// The limits are exclusive: 140 gets the second text, 125 the third and 110 none.
std::string GameReviewText(int32_t score)
{
    if (score > 140)
        return "The game offers a lot of new exciting and wonderful features and is a must have "
               "for all gamers ";
    if (score > 125)
        return "The game has some new and exciting features and will be a must have for nearly "
               "most gamers ";
    if (score > 110)
        return "The game features some new and exciting features and is must have for all gamers "
               "that like the genre ";
    return "";
}

std::string PlatformSpecText(const TWorld& world, int32_t platform)
{
    // The range check must come first, as it guards the table access; a number outside the table
    // gets the ordinary text.
    const bool highSpec =
        TPlatformTable::InRange(platform) && world.Platforms[platform].TechLevel > 700;
    return highSpec ? "The platform is very fast and generally has high specification hardware"
                    : "The platform is nothing out of the ordinary when looking at the hardware "
                      "specs.";
}
