#pragma once
// The General MIDI sound font the synthesizer plays the music with.

#include <string>

// The first readable sound font of: the VX_SOUNDFONT environment variable,
// then the system's General MIDI fonts. Empty when there is none.
std::string FindSoundFont();
