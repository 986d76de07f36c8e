/*
 * Charges the player for the yearly show and hands out what it brings: images and hype from a
 * booth, then ratings from the awards. StartShow begins a show by clearing the report, applying
 * the booth and running the first award step; NextAwardStep then moves on from the step kept in
 * TGamesShowState until the summary. Publicity and award lines are appended to the same report.
 * The random draws come from the world's one generator, so their order is part of the result.
 */
#include "engine/commands/games_show_commands.h"

#include <algorithm>
#include <string>

#include "engine/rules/award_rankings.h"
#include "model/code_sets.h"
#include "model/random.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

const char* const ShowCaption = "Yearly Computer and games show";
constexpr int32_t ImageCap = 100;
// Ratings this high gain nothing more from an award.
constexpr int32_t TopRating = 120;

// A draw of a number below range, plus base.
struct TDraw {
    // Range is exclusive: {5, 1} gives 1 to 5, and {1, 0} can only give 0.
    int32_t range;
    int32_t base;
    int32_t Take(TRandom& random) const { return random.Next(range) + base; }
};

struct TBoothEffect {
    int64_t price;
    TDraw software; // once for every region
    TDraw hardware; // for each region
    TDraw hype;     // for each project
};

// The row is the TBooth value, so the order must follow that enum. The last row adds 10 to 15
// image points and 25 to 34 hype.
constexpr TBoothEffect BoothEffects[] = {
    {10, {1, 0}, {1, 0}, {1, 0}}, // a visitor: paid, nothing drawn
    {100000, {3, 0}, {3, 0}, {5, 0}},   {250000, {5, 1}, {5, 1}, {10, 5}},
    {500000, {5, 5}, {5, 5}, {10, 15}}, {1000000, {6, 10}, {6, 10}, {10, 25}},
};

bool ValidBooth(int booth)
{
    return booth >= boothNone && booth <= boothGiant;
}

uint8_t Raised(uint8_t image, int32_t bonus)
{
    // The sum is made in 32 bits and capped before it is narrowed, so 95 + 15 becomes 100.
    return static_cast<uint8_t>(std::min<int32_t>(image + bonus, ImageCap));
}

void Publicise(TWorld& world, TGamesShowState& state, const TBoothEffect& effect)
{
    for (int32_t slot = 1; slot <= MaxProjects; ++slot) {
        TProject& project = world.Projects[slot];
        if (TrimChar(project.Name.Str(), ' ').empty())
            break;
        if (project.SubKind != psNew)
            continue;
        if (project.Kind == pkGame) {
            project.Game.Hype += effect.hype.Take(world.Random);
            state.AwardReport += project.Game.Title.Str() + " got some positive publicity\r\n";
        } else if (project.Kind == pkPlatform) {
            project.Platform.ShowInterest += effect.hype.Take(world.Random);
            state.AwardReport += project.Platform.Name.Str() + " got some positive publicity\r\n";
        }
    }
}

void BuyBooth(TWorld& world, TGamesShowState& state, int booth)
{
    const TBoothEffect& effect = BoothEffects[booth];
    TGameState& game = world.GameState;
    game.Cash -= effect.price;
    if (booth == boothNone)
        return;
    // Drawn before the hardware draws; moving it would hand out different numbers from the same
    // random state.
    const int32_t bonus = effect.software.Take(world.Random);
    for (int32_t region = 1; region <= RegionCount; ++region)
        game.HardwareImage[region] =
            Raised(game.HardwareImage[region], effect.hardware.Take(world.Random));
    for (int32_t region = 1; region <= RegionCount; ++region)
        game.SoftwareImage[region] = Raised(game.SoftwareImage[region], bonus);
    Publicise(world, state, effect);
}

void Award(TWorld& world, TGamesShowState& state, const TAwardWinner& winner)
{
    TGameEntry& game = world.Games[world.Run.CurrentYear - 1][winner.Row];
    // The second test sees the rating already raised: a winner at 110 goes to 115 and then 125,
    // but one at 119 stops at 124.
    if (game.Rating < TopRating)
        game.Rating = static_cast<uint8_t>(game.Rating + 5);
    if (winner.Place == 1 && game.Rating < TopRating)
        game.Rating = static_cast<uint8_t>(game.Rating + 10);
    state.AwardReport +=
        "\r\n" + game.Title.Str() +
        (winner.GenreRanking ? " got a top 5 spot in one of the award shows, this could increase "
                               "sales."
                             : " got a top 5 spot in one of the award shows. This could "
                               "increase the sales");
}

void RunAwardStep(TWorld& world, TGamesShowState& state, uint8_t step)
{
    // The step stored is the one AwardStepTaken answers with, and the rankings follow it. A game
    // placed in several rankings is raised for each place.
    state.AwardStep = AwardStepTaken(world, step);
    for (const TAwardRanking& ranking : AwardRankings(world, state.AwardStep))
        for (const TAwardWinner& winner : ranking.Winners)
            Award(world, state, winner);
}

} // namespace

int64_t BoothPrice(int booth)
{
    return ValidBooth(booth) ? BoothEffects[booth].price : 0;
}

TCommandResult StartShow(TWorld& world, TGamesShowState& state, int booth)
{
    if (!ValidBooth(booth))
        return TCommandResult::Refused(ShowCaption, "There is no such booth to buy.");
    state.AwardStep = asBestGame;
    // Must come before BuyBooth, which already writes publicity lines into the report.
    state.AwardReport.clear();
    BuyBooth(world, state, booth);
    RunAwardStep(world, state, asBestGame);
    return TCommandResult::Done();
}

TCommandResult NextAwardStep(TWorld& world, TGamesShowState& state)
{
    if (state.AwardStep >= asSummary)
        return TCommandResult::Refused(ShowCaption, "The show is over.");
    RunAwardStep(world, state, static_cast<uint8_t>(state.AwardStep + 1));
    return TCommandResult::Done();
}
