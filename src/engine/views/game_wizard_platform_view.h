#pragma once
// What the game wizard's platform page shows: the platform grid under the
// chosen filter and the details panel of a clicked platform.

#include <cstdint>
#include <string>
#include <vector>

struct TWorld;
struct TGameWizardState;

// One row of sg_company_knowledge.
struct TWizardPlatformRow {
    std::string Platform;
    std::string TextMode; // TechLevelText of knowledge - 50; empty below 50
    std::string Pixel2D;
    std::string Vector3D; // "Not availble" for platforms released before 1980
    std::string UnitsSold;
    int32_t Number = 0; // the hidden sixth column
};

// The grid's data rows for a filter 0..3 ("All" .. "Max. 8 years old").
std::vector<TWizardPlatformRow> WizardPlatformRows(const TWorld& world, int32_t filter);

// Panel_hardware for one platform.
struct TWizardPlatformDetails {
    bool Visible = false;
    std::string PlatformName;
    std::string ReleaseYear;
    std::string Sold;
    std::string TextLevel;
    std::string PixelLevel;
    std::string VectorLevel;
    std::string StillInUse; // "80%"
    std::string Piracy;
    std::string CpuFlops;
    std::string GpuFlops;
    bool ChooseEnabled = false; // BBB_Company
    int32_t ChooseTag = 0;
};

// The details panel as the state has it (hidden when no platform is shown).
TWizardPlatformDetails WizardPlatformDetails(const TWorld& world, const TGameWizardState& state);
