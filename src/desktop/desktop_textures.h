#pragma once
// The stored settings of the desktop's texture panels.

#include <span>

#include "imaging/widgets/texture_panel_stored.h"

std::span<const TStoredTexturePanel> DesktopTextures();
