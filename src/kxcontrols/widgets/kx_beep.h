#pragma once
// The Kx controls' error beep. Tests put a hook in its place to hear it.

#include <functional>

void KxBeep();
// Replaces the system beep while set; an empty hook restores it.
void SetKxBeepHook(std::function<void()> hook);
