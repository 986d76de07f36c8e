#pragma once
// The scene kinds of the retro TV: each draws one imaginary video game as a
// short clip that loops without a jump, varied by the parameters.

#include "retro_clip.h"

namespace vxassets {

// Arcade classics.
TRetroClip PaddleGame(const TSceneParams& params);
TRetroClip BrickBreaker(const TSceneParams& params);
TRetroClip AlienInvasion(const TSceneParams& params);
TRetroClip StarShooter(const TSceneParams& params);
TRetroClip MazeChase(const TSceneParams& params);

// Games that scroll or drive.
TRetroClip PlatformRunner(const TSceneParams& params);
TRetroClip RoadRacer(const TSceneParams& params);
TRetroClip CaveHelicopter(const TSceneParams& params);
TRetroClip TankBattle(const TSceneParams& params);

// Puzzles, text and title screens.
TRetroClip FallingBlocks(const TSceneParams& params);
TRetroClip SnakeGame(const TSceneParams& params);
TRetroClip TextAdventure(const TSceneParams& params);
TRetroClip TitleScreen(const TSceneParams& params);

// Tables and sports.
TRetroClip PinballTable(const TSceneParams& params);
TRetroClip TennisMatch(const TSceneParams& params);
TRetroClip FootballMatch(const TSceneParams& params);

} // namespace vxassets
