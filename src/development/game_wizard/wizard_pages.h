#pragma once
// The layout tables of the game wizard's pages, each kept beside its page's
// handlers; the form builds them in this order: platform page, core design
// page with its preview and the sequel chooser, settings page.

#include <span>

struct TControlSpec;

std::span<const TControlSpec> PlatformPageLayout();
std::span<const TControlSpec> CorePageLayout();
std::span<const TControlSpec> SettingsPageLayout();

// The nine sprite shapes of the 2D preview.
inline constexpr int WizardSpriteCount = 9;
