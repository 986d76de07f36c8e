#include "development/vx3dev.h"

TVx3dev* Vx3dev = nullptr;

TVx3dev::TVx3dev() : TForm("Vx3dev", "Games") {}

void StartGameWizard()
{
    Vx3dev->ShowModal();
}
