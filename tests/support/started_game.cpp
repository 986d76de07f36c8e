/*
 * Keeps a finished world and result per game key for the life of the process. PlayOnce plays a key
 * it has not seen and stores a snapshot; for a known key it copies the snapshot back and does by
 * hand what the run would have done for this caller.
 */
#include "support/started_game.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeindex>
#include <typeinfo>

#include "model/game_ui.h"
#include "model/world.h"

namespace vxtest {

namespace {

struct TPlayedGame {
    std::unique_ptr<TWorld> world;
    THeadlessResult result;
};

// Everything that decides the game played: its options and the kind of
// player (another player makes other choices from the same seed).
using TGameKey = std::tuple<uint64_t, int32_t, int32_t, std::string, std::string, std::string, bool,
                            std::type_index>;

TGameKey KeyOf(const THeadlessOptions& options, const GameUi& ui)
{
    // PlayTimeFolder is left out, so games differing only in that folder share an entry.
    return {options.Seed,       options.StartYear, options.UntilYear,      options.ProgramDir,
            options.LoadFolder, options.LoadName,  options.CheckEveryWeek, typeid(ui)};
}

} // namespace

THeadlessResult PlayOnce(TWorld& world, const THeadlessOptions& options, GameUi& ui)
{
    if (options.YearLine || options.BeforeWeek)
        throw std::logic_error("PlayOnce: a game with callbacks is played by each test");
    static std::map<TGameKey, TPlayedGame> played;
    TPlayedGame& game = played[KeyOf(options, ui)];
    // The world is stored last, so a run that throws leaves it null and the next call plays again.
    if (!game.world) {
        game.result = RunHeadlessGame(world, options, ui);
        game.world = std::make_unique<TWorld>(world);
        return game.result;
    }
    InstallGameUi(&ui);
    world = *game.world;
    // The snapshot carries the first caller's folder, so it is replaced after the copy.
    world.Program.PlayTimeFolder = options.PlayTimeFolder;
    return game.result;
}

} // namespace vxtest
