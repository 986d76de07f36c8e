/*
 * Reads the world, without changing it, to fill two desktop displays. NewsPanelTexts copies one
 * kind of news into label texts, and TopGenres picks genres by counting how many available rivals
 * stand above each one.
 */
#include "engine/rules/desktop_fillers.h"

#include "model/world.h"

namespace {

constexpr int32_t TopGenreCount = 5;

bool IsAvailable(const TGenre& genre, int32_t currentYear)
{
    return !genre.Name.Empty() && genre.YearAvailable <= currentYear;
}

} // namespace

TNewsPanelTexts NewsPanelTexts(const TWorld& world, int32_t kind)
{
    TNewsPanelTexts panel;
    if (kind < 1 || kind > 3)
        return panel;
    for (int32_t slot = 1; slot <= NewsItemsPerKind; ++slot) {
        const TNewsItem& item = world.GameState.NewsBoard[kind][slot];
        // A free slot leaves its own label blank; later items do not move up.
        if (item.Headline.Empty())
            continue;
        // Slots count from 1 and labels from 0, so NewsItemsPerKind must not exceed the four
        // labels.
        const size_t label = static_cast<size_t>(slot - 1);
        panel.Headlines[label] = item.Headline.Str();
        panel.Texts[label] = item.Text.Str() + "\r\n" + " - " + item.Date.Str();
    }
    return panel;
}

std::vector<int32_t> TopGenres(const TWorld& world)
{
    std::vector<int32_t> listed;
    for (int32_t genre = 1; genre <= MaxGenres; ++genre) {
        const TGenre& candidate = world.Genres[genre];
        if (!IsAvailable(candidate, world.Run.CurrentYear))
            continue;
        int32_t above = 0;
        for (int32_t other = 1; other <= MaxGenres; ++other) {
            const TGenre& rival = world.Genres[other];
            if (other == genre || !IsAvailable(rival, world.Run.CurrentYear))
                continue;
            // Equal popularity favours the lower number, so if six available genres tie at the
            // top, the sixth has five above it and drops out.
            if (rival.Popularity > candidate.Popularity ||
                (rival.Popularity == candidate.Popularity && other < genre))
                ++above;
        }
        if (above < TopGenreCount)
            listed.push_back(genre);
    }
    return listed;
}
