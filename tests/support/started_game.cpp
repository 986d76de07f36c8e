#include "support/started_game.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

#include "model/game_ui.h"
#include "model/world.h"

namespace vxtest {

namespace {

struct TPlayedGame {
    std::unique_ptr<TWorld> world;
    THeadlessResult result;
};

using TGameKey = std::tuple<uint64_t, int32_t, int32_t, std::string, std::string, bool>;

TGameKey KeyOf(const THeadlessOptions& options)
{
    return {options.Seed,       options.StartYear, options.UntilYear,
            options.LoadFolder, options.LoadName,  options.CheckEveryWeek};
}

} // namespace

THeadlessResult PlayOnce(TWorld& world, const THeadlessOptions& options, GameUi& ui)
{
    if (options.YearLine || options.BeforeWeek)
        throw std::logic_error("PlayOnce: a game with callbacks is played by each test");
    static std::map<TGameKey, TPlayedGame> played;
    TPlayedGame& game = played[KeyOf(options)];
    if (!game.world) {
        game.result = RunHeadlessGame(world, options, ui);
        game.world = std::make_unique<TWorld>(world);
        return game.result;
    }
    InstallGameUi(&ui);
    world = *game.world;
    world.Program.PlayTimeFolder = options.PlayTimeFolder;
    return game.result;
}

} // namespace vxtest
