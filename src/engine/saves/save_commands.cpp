#include "engine/saves/save_commands.h"

#include <string>

#include "engine/saves/saved_game.h"
#include "model/world.h"

namespace {

TCommandResult SaveGameAs(TWorld& world, const StringTable& inbox, const std::string& name)
{
    try {
        SaveGame(world, inbox, SavedGamesFolder(), name);
    } catch (const SaveGameError& error) {
        return TCommandResult::Refused("Save failed", error.what());
    }
    world.Program.SaveGameName = name;
    return TCommandResult::Done();
}

} // namespace

TCommandResult SaveGameNow(TWorld& world, const StringTable& inbox)
{
    // Named afresh each time: the current save may be a loaded file whose
    // name tells another date, and it stays as it was. A name another game's
    // save holds is passed over for one of this game's own.
    const std::string folder = SavedGamesFolder();
    std::string name;
    try {
        name = SaveGameNameFor(world, folder);
    } catch (const SaveGameError& error) {
        return TCommandResult::Refused("Save failed", error.what());
    }
    TCommandResult saved = SaveGameAs(world, inbox, name);
    if (saved.Ok) {
        world.Run.OwnSaveName = name;
        world.Run.OwnSaveCrc = SavedRecordCrc(folder, name);
    }
    return saved;
}

std::string SavedGameNotice(const TWorld& world)
{
    const std::string& name = world.Program.SaveGameName;
    if (name == DefaultSaveGameName(world.GameState))
        return "Game has been saved";
    return "Game has been saved as \"" + name + "\"";
}

TCommandResult AutoSaveGameNow(TWorld& world, const StringTable& inbox)
{
    // One file a game, named after the game and written over (as one unit,
    // like every save) each year: a file a year would fill the disk over a
    // long game, and a file a company would let a new game of the same name
    // replace an earlier game's.
    return SaveGameAs(world, inbox, AutoSaveGameName(world));
}
