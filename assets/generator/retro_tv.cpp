// The forty clips of the desktop's retro TV ("gfx/gifgaf/1.gif" .. "40.gif"):
// imaginary video games of the old days, drawn at a low resolution with a
// small palette and written as looping GIFs through the game's GIF codec.

#include <string>

#include "asset_writers.h"
#include "retro_gif.h"
#include "retro_scenes.h"

namespace vxassets {
namespace {

using TSceneDrawer = TRetroClip (*)(const TSceneParams&);

constexpr TSceneDrawer kScenes[] = {PaddleGame,  BrickBreaker,   AlienInvasion, StarShooter,
                                    MazeChase,   PlatformRunner, RoadRacer,     CaveHelicopter,
                                    TankBattle,  FallingBlocks,  SnakeGame,     TextAdventure,
                                    TitleScreen, PinballTable,   TennisMatch,   FootballMatch};
constexpr int kSceneCount = int(std::size(kScenes));
constexpr int kClipCount = 40;

// Clip k shows scene kind k mod 16; its round (k / 16) picks the layout
// variant and turns the hues, and the seed, length and pace differ for
// every clip, so no two clips look alike.
TSceneParams ParamsOf(int clip)
{
    static constexpr int kFrameCounts[] = {16, 12, 20, 24, 16, 12, 24, 20};
    static constexpr int kDelays[] = {8, 10, 7, 6, 9, 12, 8, 10};
    static constexpr int kHueShifts[] = {0, 35, -50};
    const int round = clip / kSceneCount;
    return TSceneParams{uint32_t(7919 * clip + 104729), kHueShifts[round], kFrameCounts[clip % 8],
                        kDelays[(clip + round) % 8], round};
}

} // namespace

void WriteRetroTv(TAssetOutput& out)
{
    for (int clip = 0; clip < kClipCount; ++clip) {
        const TRetroClip frames = kScenes[clip % kSceneCount](ParamsOf(clip));
        out.Write("gfx/gifgaf/" + std::to_string(clip + 1) + ".gif", EncodeRetroClip(frames));
    }
}

} // namespace vxassets
