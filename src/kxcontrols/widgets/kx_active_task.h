#pragma once
// Whether the program is the one the player works with: hover looks show
// only then, not while another program's window is in front.

bool IsActiveTask();
