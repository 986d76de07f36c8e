#include "engine/commands/save_commands.h"

#include "engine/saved_game.h"
#include "model/game_globals.h"
#include "model/text_helpers.h"
#include "model/world.h"

TCommandResult SaveGameNow(const TWorld& world, const StringTable& inbox)
{
    const std::string name =
        SaveGameName.empty() ? DefaultSaveGameName(world.GameState) : SaveGameName;
    try {
        SaveGame(world, inbox, SavedGamesFolder(), name);
    } catch (const SaveGameError& error) {
        return TCommandResult::Refused("Save failed", error.what());
    }
    SaveGameName = EndsWithIgnoringCase(name, ".sav") ? name : name + ".sav";
    return TCommandResult::Done();
}
