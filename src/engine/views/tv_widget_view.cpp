/*
 * Works out what a small TV display shows and keeps no state between calls: the tag returned by
 * one tick has to be passed in on the next. The graph builder copies figures from the world into
 * point lists, and the tips search takes its random source as a parameter, so a fixed one gives a
 * repeatable line.
 */
#include "engine/views/tv_widget_view.h"

#include <algorithm>

#include "model/world.h"

namespace {

constexpr int32_t GraphsTick = 20;
constexpr int32_t RetroTvTick = 40;
constexpr int32_t CycleTicks = 80;
// The tips page shows about fifteen lines; a shorter text is shown whole.
constexpr int32_t VisibleTipLines = 15;

bool LineStartsParagraph(const std::vector<std::string>& lines, size_t i)
{
    return i > 0 && lines[i - 1].empty() && !lines[i].empty();
}

} // namespace

TTvCycleStep TvCycleStep(int32_t tag)
{
    TTvCycleStep step{tag, TTvPage::None};
    if (step.Tag > 0)
        ++step.Tag;
    if (step.Tag == 1 || step.Tag == 2)
        step.Show = TTvPage::AreaSales;
    else if (step.Tag == GraphsTick)
        step.Show = TTvPage::Graphs;
    else if (step.Tag == RetroTvTick)
        step.Show = TTvPage::RetroTv;
    // The wrap follows the page choice, so 80 counts to 81 and returns as 1 with no page; the next
    // tick reaches 2 and shows area sales.
    if (step.Tag > CycleTicks)
        step.Tag = 1;
    return step;
}

TTvGraphs TvGraphs(const TWorld& world, int32_t currentYear, int32_t currentWeek)
{
    const TGameState& state = world.GameState;
    TTvGraphs graphs;
    // The current week is left out, and the cap at 53 keeps the index at 52 or below.
    for (int32_t week = 1; week < std::min(currentWeek, 53); ++week) {
        graphs.Money.push_back({double(week), double(state.WeekCash[week])});
        graphs.Wages.push_back({double(week), double(state.WeekWages[week])});
    }
    graphs.Income.push_back({FirstStatYear - 1, 0});
    graphs.Cost.push_back({FirstStatYear - 1, 0});
    for (int32_t year = FirstStatYear; year <= std::min(currentYear, LastStatYear); ++year) {
        graphs.Income.push_back({double(year), double(state.YearIncome[year])});
        graphs.Cost.push_back({double(year), double(state.YearDevelopmentCost[year])});
    }
    return graphs;
}

int32_t TipsParagraphLine(const std::vector<std::string>& lines,
                          const std::function<int32_t(int32_t)>& random)
{
    const auto count = static_cast<int32_t>(lines.size());
    if (count <= VisibleTipLines + 1)
        return 0;
    // At least 17 lines are left here, so random gets 2 or more; with 40 lines the start is 0 to
    // 24.
    const int32_t start = random(count - VisibleTipLines);
    for (int32_t i = start + 1; i < count; ++i)
        if (LineStartsParagraph(lines, size_t(i)))
            return i;
    for (int32_t i = 1; i <= start; ++i)
        if (LineStartsParagraph(lines, size_t(i)))
            return i;
    return 0;
}
