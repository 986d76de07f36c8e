#include "engine/saves/save_commands.h"

#include <string>

#include "engine/saves/saved_game.h"
#include "model/world.h"

namespace {

TCommandResult SaveOwn(TWorld& world, const StringTable& inbox, TOwnSaveKind kind)
{
    try {
        world.Program.SaveGameName = SaveOwnGame(world, inbox, SavedGamesFolder(), kind);
    } catch (const SaveGameError& error) {
        return TCommandResult::Refused("Save failed", error.what());
    }
    return TCommandResult::Done();
}

} // namespace

TCommandResult SaveGameNow(TWorld& world, const StringTable& inbox)
{
    // Named afresh each time: the current save may be a loaded file whose
    // name tells another date, and it stays as it was. A name another game's
    // save holds is passed over for one of this game's own.
    return SaveOwn(world, inbox, TOwnSaveKind::Dated);
}

std::string SavedGameNotice(const TWorld& world)
{
    const std::string& name = world.Program.SaveGameName;
    if (name == DefaultSaveGameName(world.GameState) || name == AutoSaveGameName(world))
        return "Game has been saved";
    return "Game has been saved as \"" + name + "\"";
}

TCommandResult AutoSaveGameNow(TWorld& world, const StringTable& inbox)
{
    // One file a game, named after the game and written over (as one unit,
    // like every save) each year: a file a year would fill the disk over a
    // long game, and a file a company would let a new game of the same name
    // replace an earlier game's. A game loaded from an earlier save keeps
    // one of its own beside the later one.
    return SaveOwn(world, inbox, TOwnSaveKind::AutoSave);
}
