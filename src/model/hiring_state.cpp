#include "model/hiring_state.h"

THiringState Hiring;

void ResetHiringState()
{
    Hiring = THiringState{};
}
