#pragma once
// Connects the tutor with the screens its script waits for and moves.

// Needs every screen created.
void ConnectTutorial();
