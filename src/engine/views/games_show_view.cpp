#include "engine/views/games_show_view.h"

#include "model/rules/name_lookups.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// The player's games last year in the ranking's category, one "\r\n" +
// title + " " + platform line each.
std::string PlayerEntries(const TWorld& world, int32_t year, const TAwardRanking& ranking)
{
    std::string lines;
    for (const int32_t row : PlayerGamesInCategory(world, ranking)) {
        const TGameEntry& entry = world.Games[year][row];
        lines += "\r\n" + entry.Title.Str() + " " + PlatformNameOf(world, entry.Platform);
    }
    return lines;
}

std::string RankingCaption(const TWorld& world, int32_t year, const TAwardRanking& ranking)
{
    switch (ranking.Ranker) {
    case TAwardRanker::BestSelling:
        return "Best selling games of " + std::to_string(year);
    case TAwardRanker::GenreGames:
        return "Best " + world.Genres[ranking.Filter].Name.Str() + " games of the year";
    default:
        return ranking.Filter == 0 ? "Best game of " + std::to_string(year)
                                   : "Best games on " + PlatformNameOf(world, ranking.Filter);
    }
}

// "1. Title - Company (Platform)", red for the player's own game.
TAwardPlaceView PlaceLabel(const TWorld& world, int32_t year, TAwardRanker ranker, int32_t place,
                           int32_t row)
{
    const TGameEntry& entry = world.Games[year][row];
    // A game without a publisher names none (row 0 of the name grids is
    // their heading).
    std::string company;
    if (entry.Company > 0 && ranker == TAwardRanker::BestGames && entry.IsPlayerGame)
        LtdCompanyName(world, entry.Company, company);
    else if (entry.Company > 0)
        CompanyName(world, entry.Company, company);
    return {std::to_string(place) + ". " + entry.Title.Str() + " - " + company + " (" +
                PlatformNameOf(world, entry.Platform) + ")",
            entry.IsPlayerGame != 0};
}

TAwardRankingView RankingView(const TWorld& world, int32_t year, const TAwardRanking& ranking)
{
    TAwardRankingView view;
    view.KxLabel2 = RankingCaption(world, year, ranking);
    for (int32_t place = 1; place <= AwardPlaces; ++place)
        if (const int32_t row = ranking.PlaceRows[static_cast<size_t>(place - 1)]; row > 0)
            view.lbl_pos[static_cast<size_t>(place - 1)] =
                PlaceLabel(world, year, ranking.Ranker, place, row);
    return view;
}

} // namespace

TAwardStepView AwardStepView(const TWorld& world, const TGamesShowState& state)
{
    const int32_t year = world.Run.CurrentYear - 1;
    TAwardStepView view;
    view.Step = AwardStepTaken(world, state.AwardStep);
    view.Label_players_items = PlayerItemsHeading;
    if (view.Step == asSummary) {
        view.SummaryVisible = true;
        // A show without a booth and without an award of the player's
        // leaves the report empty; the panel then says so.
        view.SummaryReport = TrimChars(state.AwardReport, "\r\n ").empty()
                                 ? std::string(NothingNoticedReport)
                                 : state.AwardReport;
    }
    // Each category examined shows the player's games in it; a ranked one
    // shows its places too.
    for (const TAwardRanking& ranking : AwardRankings(world, view.Step)) {
        view.Label_players_items = PlayerItemsHeading + PlayerEntries(world, year, ranking);
        if (!ranking.Ranked)
            continue;
        TAwardRankingView shown = RankingView(world, year, ranking);
        shown.Label_players_items = view.Label_players_items;
        view.KxLabel2 = shown.KxLabel2;
        view.lbl_pos = shown.lbl_pos;
        view.Rankings.push_back(std::move(shown));
    }
    return view;
}
