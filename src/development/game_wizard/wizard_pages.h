#pragma once
// The layout tables of the game wizard's pages, each kept beside its page's
// handlers; the form builds them in this order: platform page, core design
// page with its preview and the sequel chooser, settings page.

#include <span>

#include "platform/layout.h"

std::span<const TControlSpec> PlatformPageLayout();
std::span<const TControlSpec> CorePageLayout();
std::span<const TControlSpec> SettingsPageLayout();

// The nine sprite shapes of the 2D preview.
inline constexpr int WizardSpriteCount = 9;

// The wizard's three "Cancel" buttons close it with nothing created. They
// are not the window's cancel button: Escape, pressed to get rid of a tip or
// a panel in front, never throws away what the player has chosen.
inline constexpr TControlStyle kWizardCancelStyle = kPlainStyle;
