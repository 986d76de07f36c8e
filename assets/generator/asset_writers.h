#pragma once
// One writer per family of files; each draws or composes its files and writes
// them through the output.

#include "asset_output.h"

namespace vxassets {

void WriteTexts(TAssetOutput& out);
void WriteSceneVideo(TAssetOutput& out);

} // namespace vxassets
