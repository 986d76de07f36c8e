#include "engine/commands/publishing_commands.h"

#include "model/world.h"

namespace {

const char* const NoDepartmentText = "You do not have inhouse publishing department.\r\n"
                                     "To be able to publish your own games you need to built a\r\n"
                                     "publishing department.\r\n"
                                     "Goto Headquarter and choose new buildings to start building.";

bool LineOpen(const TGameState& state, int32_t line)
{
    return line >= 1 && line <= state.OpenLines && line <= PublishingLineCount;
}

} // namespace

int32_t FreeInHouseLine(const TWorld& world)
{
    const TGameState& state = world.GameState;
    for (int32_t line = 1; LineOpen(state, line); ++line)
        if (!state.PublishingLines[line].Running)
            return line;
    return 0;
}

TCommandResult PublishInHouse(TWorld& world, int32_t slot, int32_t line)
{
    if (!TProjectTable::InRange(slot) || world.Projects[slot].Name.Empty())
        return TCommandResult::Refused("No game", "There is no finished game to publish");
    TGameEntry& game = world.Projects[slot].Game;
    if (game.Company != 0)
        return TCommandResult::Refused("You have a publisher deal",
                                       "You already have a publisher deal for this game");
    TGameState& state = world.GameState;
    if (state.PublisherBuilding == 0)
        return TCommandResult::Refused("No publishing department", NoDepartmentText);
    if (!LineOpen(state, line))
        return TCommandResult::Refused("N/A", "This production line is not open");
    TPublishingLine& booked = state.PublishingLines[line];
    if (booked.Running)
        return TCommandResult::Refused("Line in use", "This production line is already in use");
    game.PublishedByPlayer = 1;
    game.Company = InHousePublisher;
    game.PublisherShare = 0;
    game.PublisherOutput = 0;
    game.Hype += 1;
    // Year holds the task until the release replaces it by the release row.
    booked.Selected = slot;
    booked.Year = slot;
    booked.Game = 0;
    booked.Running = 1;
    game.PublisherAdvertising = static_cast<int16_t>(line);
    return TCommandResult::Done();
}
