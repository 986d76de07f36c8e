#pragma once
// The Kx library's own cursors: an open hand over what can be grabbed and
// a closed one while dragging (the slider's thumb).

#include "platform/cursors.h"

inline constexpr TCursor crKxHand = 14000;
inline constexpr TCursor crKxDragHand = 14001;

// Registers both cursors with the screen; later calls do nothing. Needs
// the application object.
void RegisterKxCursors();
