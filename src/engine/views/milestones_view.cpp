/*
 * Flattens one of the two milestone lists into display lines, a block for each year.
 */
#include "engine/views/milestones_view.h"

#include <algorithm>

#include "model/game_state.h"

std::vector<std::string> MilestoneLines(const TGameState& state, TMilestoneKind kind,
                                        int32_t currentYear)
{
    const TMilestoneList& list =
        kind == TMilestoneKind::Company ? state.CompanyMilestones : state.WorldMilestones;
    std::vector<std::string> lines;
    // The lists are indexed by the year itself, so the upper bound keeps the index inside them. A
    // year without milestones still gets its heading and spacer.
    for (int32_t year = FirstStatYear; year <= std::min(currentYear, LastStatYear); ++year) {
        lines.push_back("Year : " + std::to_string(year));
        for (int line = 1; line <= MilestoneLinesPerYear; ++line)
            if (!list[year][line].Empty())
                lines.push_back(list[year][line].Str());
        lines.push_back(" ");
    }
    return lines;
}
