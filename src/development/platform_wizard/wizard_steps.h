#pragma once
// The layout tables of the platform wizard's own steps, each kept beside
// the step's handlers; the form builds the chip step, then the board step,
// then the overview step.

#include <span>

struct TControlSpec;

std::span<const TControlSpec> ChipStepLayout();
std::span<const TControlSpec> OverviewStepLayout();

// The wizard's size: the form covers the main window's client area.
inline constexpr int WizardWidth = 1024;
inline constexpr int WizardHeight = 768;
