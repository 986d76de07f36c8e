#include "engine/commands/save_commands.h"

#include "engine/saves/saved_game.h"
#include "model/world.h"

TCommandResult SaveGameNow(TWorld& world, const StringTable& inbox)
{
    // Named afresh each time: the current save may be a loaded file whose
    // name tells another date, and it stays as it was.
    const std::string name = DefaultSaveGameName(world.GameState);
    try {
        SaveGame(world, inbox, SavedGamesFolder(), name);
    } catch (const SaveGameError& error) {
        return TCommandResult::Refused("Save failed", error.what());
    }
    world.Program.SaveGameName = name;
    return TCommandResult::Done();
}
