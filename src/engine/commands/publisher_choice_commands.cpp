/*
 * Signs a task's game over to an outside company. The check looks at the task, then at an existing
 * publisher, then at the company, and signing repeats it before copying the company's terms into
 * the game. The deal lives in the task's own game entry, where a Company other than 0 blocks
 * another deal.
 */
#include "engine/commands/publisher_choice_commands.h"

#include "engine/commands/publishing_commands.h"
#include "engine/rules/publisher_terms.h"
#include "model/random.h"
#include "model/world.h"

TCommandResult CheckPublisherDeal(const TWorld& world, int32_t slot, int32_t company)
{
    if (!TProjectTable::InRange(slot) || world.Projects[slot].Name.Empty())
        return TCommandResult::Refused("No game", "There is no finished game to publish");
    if (world.Projects[slot].Game.Company != 0)
        return TCommandResult::Refused("You have a publisher deal",
                                       "You already have a publisher deal for this game");
    if (!PublisherListed(world, company))
        return TCommandResult::Refused("No publisher", "This company cannot publish your game");
    return TCommandResult::Done();
}

TCommandResult SignPublisherDeal(TWorld& world, int32_t slot, int32_t company)
{
    if (TCommandResult check = CheckPublisherDeal(world, slot, company); !check.Ok)
        return check;
    TGameEntry& game = world.Projects[slot].Game;
    const int32_t advertising = PublisherAdvertisingScore(world, company);
    game.Company = static_cast<int16_t>(world.Companies[company].CompanyNum);
    game.PublisherShare = static_cast<uint8_t>(PublisherShareWanted(world, company));
    game.PublisherOutput = PublisherWeeklyOutput(world, company);
    game.PublisherAdvertising = static_cast<int16_t>(advertising);
    // Next(5) gives 0..4, so advertising of 10 adds 25..29 hype, while advertising of 0 takes 1..5
    // away.
    game.Hype += 3 * advertising + world.Random.Next(5) - 5;
    game.PublishedByPlayer = 0;
    return TCommandResult::Done();
}
