#pragma once
// Connects the image library's window-system seams to the platform layer:
// window-system DIBs get a platform canvas, system colours resolve through
// the platform's colour scheme, window timers are framework timers, a
// timer handler's exception goes to the application's handler, GIF
// painter threads hand their work to the user-interface thread through its
// event loop, and DIBs import GIF and icon files. The program's start-up and the test programs call
// it once, on the user-interface thread, after the application object exists; calling it again
// changes nothing.

void InstallImagingPlatform();
