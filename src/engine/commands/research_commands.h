#pragma once
// Tasks the player starts from the company knowledge and applications
// pages: core-library upgrades of a platform's software knowledge, hardware
// research, and the in-house applications and peripherals. Each is a check
// the page makes before it asks for a team, and a start with the team the
// player chose; a refusal carries the notice the page shows and changes
// nothing.

#include <cstdint>
#include <string>

#include "model/command_result.h"
#include "model/game_state.h"

struct TWorld;

// A task as it will be created: its name in the task list, codes, work and
// target platform (0 for none).
struct TTaskOrder {
    std::string Name;
    uint8_t Kind = 0;
    uint8_t SubKind = 0;
    int32_t Work = 0;
    int32_t Target = 0;
};

// The text of the desktop's task list, one line per running task, which a
// new task's name is looked for in (case-sensitive) to refuse a second task
// of the same kind.
std::string RunningTasksText(const TWorld& world);

// A platform's knowledge above this many points cannot be upgraded further.
constexpr int32_t MaxUpgradableKnowledge = 144;

enum class TLibraryMode { Text, Pixel2D, Vector3D };

// Whether a platform has 3D knowledge: released in 1980 or later, or made by
// the player.
bool HasVectorMode(const TWorld& world, int32_t platform);
int32_t KnowledgePoints(const TWorld& world, int32_t platform, TLibraryMode mode);
// The core-library task of a mode: its work grows with the square of the
// knowledge, and for 2D and 3D also with the game level.
TTaskOrder CoreLibraryTask(const TWorld& world, int32_t platform, TLibraryMode mode);
// Refused for a platform not on the list, a mode that cannot be upgraded,
// or ("Task exist") when the same task already runs.
TCommandResult CheckCoreLibraryUpgrade(const TWorld& world, int32_t platform, TLibraryMode mode);
// With the chosen team (0 = none chosen): creates the task at no cost and
// gives it to the team; the result's caption and text are the notice.
TCommandResult StartCoreLibraryUpgrade(TWorld& world, int32_t platform, TLibraryMode mode,
                                       int32_t team);

enum class THwResearchKind { Motherboard, ChipSize, ChipSpeed, FloatChip, Chip3D, Chip2D };

TTaskOrder HardwareResearchTask(const TWorld& world, THwResearchKind research);
// Research needs a research center and an idle team, and a level not yet at
// its top.
TCommandResult CheckHardwareResearch(const TWorld& world, THwResearchKind research);
// With the chosen team: refused while the same task runs ("Research in
// progress"), otherwise created ("Research", "Research Started.").
TCommandResult StartHardwareResearch(TWorld& world, THwResearchKind research, int32_t team);

// The applications (AppLevel 1..6) and the peripherals.
enum class TDevelopment {
    Spreadsheet,
    WordProcessing,
    Painting,
    Database,
    EmailNews,
    Browser,
    Controller,
    Casing
};
constexpr int DevelopmentCount = 8;
// The internet applications can be made from this year on.
constexpr int32_t InternetYear = 1994;

int32_t DevelopmentLevel(const TWorld& world, TDevelopment item);
// Whether the item can be developed now: below its top level, the internet
// applications from 1994, the peripherals with a peripherals building.
bool DevelopmentOffered(const TWorld& world, TDevelopment item);
TTaskOrder DevelopmentTask(const TWorld& world, TDevelopment item);
// Before a team is chosen: refused while the task runs ("Development in
// progress") or when no team is idle.
TCommandResult CheckDevelopment(const TWorld& world, TDevelopment item);
// With the chosen team: the check again, then the task is created.
TCommandResult StartDevelopment(TWorld& world, TDevelopment item, int32_t team);

// The notice given when every team is busy.
TCommandResult NoIdleTeamRefusal();
