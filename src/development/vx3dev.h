#pragma once
// The game development wizard screen.

#include "platform/form.h"

class TVx3dev : public TForm {
    Q_OBJECT
public:
    TVx3dev();
};

extern TVx3dev* Vx3dev;

// The desktop's "Develope new game": opens the wizard on its first page
// when a team is idle, otherwise tells the player why it cannot.
void StartGameWizard();
