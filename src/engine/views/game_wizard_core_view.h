#pragma once
// What the game wizard's core design page shows: the choice lists and their
// enabled states, the evaluation of the design, the work figures, the
// summary, the licence and sequel labels, and the sequel chooser's rows.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules/game_core_rules.h"

struct TWorld;
struct TGameWizardState;

struct TWizardCoreView {
    std::string PlatformName;
    std::vector<std::string_view> Genres; // ComboBox5
    bool GenreEnabled = true;
    std::vector<std::string_view> Themes; // ComboBox6
    std::string GameplayLevel;            // URLtransparantLabel3
    bool LicenceVisible = false;          // "You have an acquired license"
    bool ModeEnabled = false;             // ComboBox1 and its label
    std::vector<std::string_view> Types;  // ComboBox2
    bool TypeEnabled = false;
    std::vector<std::string_view> Objects; // ComboBox3
    bool ObjectsEnabled = false;
    bool BorderEnabled = false;
    bool SpecialEffectsEnabled = false;
    TCoreEvaluation Evaluation;
    // The four work labels ("NA" without a work estimate).
    std::string ApproxWork;
    std::string ProgrammingWork;
    std::string DesignWork;
    std::string GraphicsWork;
    std::string SummaryGenre;
    std::string SummaryTheme;
    std::string SummaryMode; // "Text Based game", "2D Pixelated based game", "3D vector based"
    bool MakeSequelVisible = true;
    bool CancelSequelVisible = false;
    std::string SequelTitle; // below "Making a sequel for :"; empty when no sequel
};

TWizardCoreView WizardCoreView(const TWorld& world, const TGameWizardState& state);

// One row of the sequel chooser (StringGrid4).
struct TSequelRow {
    std::string GameName;
    std::string Fans;
    std::string Earnings;
    int32_t Year = 0;
    int32_t Row = 0;
};
// The player's released games that may get a sequel, by year and row.
std::vector<TSequelRow> SequelCandidateRows(const TWorld& world);
