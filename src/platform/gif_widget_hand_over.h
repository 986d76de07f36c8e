#pragma once
// Hand-over from GIF painter threads to the user-interface thread. A painter
// thread queues its canvas work and events and waits; installing the
// hand-over makes every queued call wake the event loop, which runs the
// painters' queue, so a threaded painter gets its frames drawn whether or
// not anyone waits for it. Widgets that show GIF pictures install it
// themselves; calling it again changes nothing.

// On the user-interface thread, after the application object exists.
void InstallGIFHandOver();
