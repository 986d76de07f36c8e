#pragma once
// The game development wizard's working state. It lives for the whole
// program run and survives between openings of the wizard; it is not saved
// with the game. The screens only read it through the wizard's views and
// change it through the wizard's commands. Members keep the names the
// wizard's rules use.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/indexed_array.h"

// The page the wizard shows; wpClosed while the form is not open.
enum TWizardPage : uint8_t { wpClosed, wpPlatform, wpCore, wpSettings };

// Graphical modes of the core design (the mode box's item index).
inline constexpr int32_t wmNone = -1;
inline constexpr int32_t wmText = 0;
inline constexpr int32_t wmPixel = 1;
inline constexpr int32_t wmVector = 2;

inline constexpr int32_t WizardGenreCount = 8;
inline constexpr int32_t MaxExtraPlatforms = 5;

// The choices of the core design page; -1 = nothing selected.
struct TCoreDesignChoice {
    int32_t Genre = -1; // 0..7, row of the wizard's genre list
    int32_t Theme = -1; // 0..4, among the genre's themes
    int32_t Mode = wmNone;
    int32_t Type = 0;
    int32_t Objects = 0;
    int32_t Border = 0;
    bool SpecialEffects = false;
};

// The tick boxes of the settings page.
enum TWizardExtra : int {
    weGameEditor,
    weModEditor,
    weGenreExtra1,
    weGenreExtra2,
    weMultiplayer,
    weSerialNetwork,
    weLocalAreaNetwork,
    weMmo,
    weActors,
    weVoice,
    weEndorse,
    WizardExtraCount
};

// The choices of the settings page. They are kept for the next game, except
// the focus pair, which the page sets to 50/50 each time it opens.
struct TGameSettingsChoice {
    std::array<bool, WizardExtraCount> Extras{};
    int32_t Music = 0; // 0 "None" .. 4 "Best Quaility"
    int32_t Sound = 0;
    int32_t GameplayFocus = 50;
    int32_t NewFeaturesFocus = 50;
    int32_t Scale = 50;
};

struct TGameWizardState {
    TWizardPage Page = wpClosed;

    // Platform page.
    int32_t PlatformFilter = 2;  // "Max. 5 years old"
    int32_t DetailsPlatform = 0; // platform shown in the details panel; 0 = panel hidden
    int32_t ShownCpuFlops = 0;
    int32_t ShownGpuFlops = 0;
    int32_t WizardSelectedPlatform = 0;

    // The team picked at opening and its skill sums.
    int32_t WizardTeam = 0;
    int32_t WizardTeamCoding = 0;
    int32_t WizardTeamDesign = 0;
    int32_t WizardTeamGraphics = 0;

    // Inputs of the core design, stored when the platform is chosen.
    int32_t CoreGpuFlops = 0;
    int32_t CoreCpuFlops = 0;
    int32_t CoreYear = 0;
    int32_t CoreDesignLevel = 0;
    int32_t CoreTextKnowledge = 0;
    int32_t CorePixelKnowledge = 0;
    int32_t CoreVectorKnowledge = 0;

    TCoreDesignChoice Core;
    bool GenreBoxEnabled = true;
    uint8_t CoreMode = 0;
    int32_t CoreQuality = 0;
    int32_t WorkTotal = 0;
    int32_t WorkProgramming = 0;
    int32_t WorkDesign = 0;
    int32_t WorkGraphics = 0;

    // Sequel.
    uint8_t IsSequel = 0;
    int32_t SequelYear = 0;
    int32_t SequelRow = 0;

    // Settings page.
    std::string GameName;
    bool NameBoxEnabled = true;
    TGameSettingsChoice Settings;
    bool ExtraPanelShown = false;
    std::vector<int32_t> TickedExtraPlatforms; // platform numbers, ascending (list order)
    IndexedArray<int32_t, 0, MaxExtraPlatforms> ExtraPlatforms{};
    IndexedArray<int32_t, 0, MaxExtraPlatforms> ExtraChance{}; // [0] = work factor in %
    int32_t FinalProgramming = 0;
    int32_t FinalDesign = 0;
    int32_t FinalGraphics = 0;
    int32_t QualityBonus = 0;
    int32_t GameExternalCosts = 0;

    // Genre cross references between the wizard's list and the Genres table.
    IndexedArray<int32_t, 1, WizardGenreCount> WizGenreToGenre{};
    IndexedArray<int32_t, 1, 9> GenreToWizGenre{};
};
