/*
 * Turns the figures kept in world.Desktop, together with the current game state, into the
 * desktop's captions, colours and visibility flags. DesktopView gathers the Christmas label, the
 * region words, the platform list and the news ticker, while TurnBarView builds the three cash
 * figures on their own. The two word functions translate demand and economic levels by fixed
 * thresholds and are shared, so a changed threshold shows wherever those words appear.
 */
#include "engine/views/desktop_view.h"

#include <string_view>

#include "model/code_sets.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// Serves both to build the two-line Christmas caption and to find where the first line of a news
// text ends.
const std::string DesktopLineBreak = "\r\n";

// The first year the labels of the eastern regions (8 and 9) are shown.
constexpr int32_t EasternRegionLabelsFromYear = 1990;

// The flag only affects gains; zero and losses keep their colours either way.
uint32_t CashChangeColour(int64_t value, bool gainsWhite)
{
    if (value == 0)
        return CashChangeZeroColour;
    if (value < 0)
        return CashChangeLossColour;
    return gainsWhite ? CashChangeCatchUpGainColour : CashChangeGainColour;
}

TColouredLabelView CashChangeLabel(int64_t value, bool gainsWhite)
{
    return {std::to_string(value), CashChangeColour(value, gainsWhite)};
}

// Until the player's first turn records them the figures read "0" in grey:
// a new game's turn bar shows no movement, not what an earlier game or the
// catch-up of the years before the start year left on its labels.
void FillCashChange(const TDesktopFigures& figures, TTurnBarView& view)
{
    if (!figures.CashChangeRecorded) {
        for (TColouredLabelView* label :
             {&view.LBL_fin_change_1, &view.LBL_fin_change_2, &view.LBL_fin_change_3})
            *label = CashChangeLabel(0, false);
        return;
    }
    const bool white = figures.CashGainsWhite != 0;
    view.LBL_fin_change_1 = CashChangeLabel(figures.WeekCashChange, white);
    view.LBL_fin_change_2 = CashChangeLabel(figures.MonthCashChange, white);
    view.LBL_fin_change_3 = CashChangeLabel(figures.YearCashChange, white);
}

// The Christmas sales run in weeks 38 to 47 of the week the last turn played.
TLabelView ChristmasLabel(int32_t turnWeek)
{
    // Outside the season the label is empty and hidden. Inside it the count runs from 10 weeks
    // left in week 38 down to 1 in week 47.
    if (turnWeek < 38 || turnWeek > 47)
        return {};
    return {"Christmas sales" + DesktopLineBreak + std::to_string(48 - turnWeek) + " weeks left",
            true};
}

std::string ReplacementDemandText(const TDesktopFigures& figures)
{
    if (!figures.ReplacementDemandRecorded)
        return "";
    // Integer division drops the remainder: 205000 gives "50%" and 200000 gives "48%".
    return std::to_string(figures.ReplacementDemand / 4100) + "%";
}

std::string StatusText(const TDesktopFigures& figures, int32_t region)
{
    const int demand = figures.RegionStatusDemand[static_cast<size_t>(region - 1)];
    // A demand of 0 means nothing was recorded, so it must not reach DemandStatusWord, which would
    // answer "Very Bad".
    return demand == 0 ? "" : DemandStatusWord(demand);
}

std::string OutlookText(const TGameState& state, int32_t region)
{
    return OutlookWord(region, state.RegionMarket[region], state.RegionTrend[region]);
}

void FillRegions(const TWorld& world, TDesktopView& view)
{
    const TDesktopFigures& figures = world.Desktop;
    const TGameState& state = world.GameState;
    // The position in this table and the next is the region number minus one. Both must keep the
    // region order, or a region's word lands on another region's label.
    std::string* const status[] = {&view.LBL_world_state_USA,
                                   &view.LBL_world_state_Jap,
                                   &view.LBL_world_state_EU,
                                   &view.Label36,
                                   &view.Label144,
                                   &view.Label145,
                                   &view.Label149};
    std::string* const outlook[] = {&view.Label269, &view.Label270, &view.Label271, &view.Label281,
                                    &view.Label282, &view.Label283, &view.Label284};
    for (int32_t region = 1; region <= 7; ++region) {
        *status[region - 1] = StatusText(figures, region);
        *outlook[region - 1] = OutlookText(state, region);
    }
    const bool eastOpen = world.Run.CurrentYear >= EasternRegionLabelsFromYear;
    // The captions of regions 8 and 9 are filled even before they become visible, and the
    // distribution screen reads these captions without the flag.
    view.Label150 = {StatusText(figures, 8), eastOpen};
    view.Label151 = {StatusText(figures, 9), eastOpen};
    view.Label287 = {OutlookText(state, 8), eastOpen};
    view.Label288 = {OutlookText(state, 9), eastOpen};
}

void FillListedPlatforms(const TWorld& world, TDesktopView& view)
{
    for (size_t item = 0; item < view.ListBox3.size(); ++item) {
        const int32_t platform = world.Desktop.ListedPlatforms[item];
        // Platform 0 marks an empty place and is caught before it can be used as an index.
        view.ListBox3[item] = platform == 0 ? "#" : world.Platforms[platform].Name.Str();
    }
}

} // namespace

TDesktopView DesktopView(const TWorld& world)
{
    TDesktopView view;
    view.Label_christmas = ChristmasLabel(world.Desktop.TurnWeek);
    view.Label23 = ReplacementDemandText(world.Desktop);
    FillRegions(world, view);
    FillListedPlatforms(world, view);
    view.Newsmemo = NewsTickerLines(world);
    return view;
}

TTurnBarView TurnBarView(const TWorld& world)
{
    TTurnBarView view;
    FillCashChange(world.Desktop, view);
    return view;
}

// The bounds are exclusive: 91 is "Very good" but 90 only "Good", and 55 is already "Very Bad".
const char* DemandStatusWord(int demand)
{
    if (demand > 90)
        return "Very good";
    if (demand > 75)
        return "Good";
    if (demand > 65)
        return "OK";
    if (demand > 55)
        return "Bad";
    return "Very Bad";
}

const char* OutlookWord(int32_t region, int32_t demand, int32_t state)
{
    const bool eastern = region >= 8;
    // This word stands only for a weak economic state; the two tests below replace it as the state
    // rises. In region 3 with demand 70, state 3 gives "Not good", state 5 "No change" and state 8
    // "Good".
    const char* word = demand > 80 ? "Fair" : demand > 60 ? "Not good" : "Bad";
    if (state > (eastern ? 4 : 3))
        word = "No change";
    // Must follow the test above, because a state high enough for this one passes that one too.
    // Regions 8 and 9 need only a 7 here, the others an 8.
    if (state > (eastern ? 6 : 7))
        word = demand > 90 ? "Very good" : demand > 65 ? "Good" : "OK";
    return word;
}

std::vector<std::string> NewsTickerLines(const TWorld& world)
{
    std::vector<std::string> lines;
    for (const int kind : {nkSoftware, nkHardware, nkFinancial}) {
        for (int32_t item = 1; item <= NewsItemsPerKind; ++item) {
            const TNewsItem& news = world.GameState.NewsBoard[kind][item];
            const std::string date = news.Date.Str();
            // The year is the part of the date before its first comma. Items without a comma or
            // without a headline are skipped, though the headline itself is not printed.
            const size_t comma = date.find(',');
            if (comma == std::string::npos || news.Headline.Empty())
                continue;
            int64_t year = 0;
            // A date whose first part is not a number is dropped before the year is compared.
            if (!ParseWholeNumber(std::string_view(date).substr(0, comma), year) ||
                year != world.Run.CurrentYear)
                continue;
            std::string text = news.Text.Str();
            // Keeps the first line only. Without a line break, find returns npos and substr keeps
            // the whole text.
            text = text.substr(0, text.find(DesktopLineBreak));
            // The limit of 70 applies to the date and the text together.
            lines.push_back(TruncateWithSuffix(date + " - " + text, 70, "..."));
        }
    }
    return lines;
}
