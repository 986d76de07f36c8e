#pragma once
// One writer per family of files; each draws or composes its files and writes
// them through the output.

#include "asset_output.h"

namespace vxassets {

void WriteTexts(TAssetOutput& out);
void WriteButtonFaces(TAssetOutput& out);
void WriteBackgrounds(TAssetOutput& out);
void WritePreviewLayers(TAssetOutput& out);
// The overlays and object pictures of the game wizard's spinning cube.
void WriteCubePreviewPictures(TAssetOutput& out);
void WriteMotherboards(TAssetOutput& out);
void WritePlatformPictures(TAssetOutput& out);
void WriteDesktopThemes(TAssetOutput& out);
// The forty looping GIF clips of the desktop's retro TV.
void WriteRetroTv(TAssetOutput& out);
// The looping pictures of the factory's assembly screen.
void WriteFactoryAnimations(TAssetOutput& out);
void WriteMusic(TAssetOutput& out);
void WriteSceneVideo(TAssetOutput& out);

} // namespace vxassets
