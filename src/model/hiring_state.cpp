/*
 * Puts the shared hiring state back to its declared defaults by assigning a fresh value.
 */
#include "model/hiring_state.h"

void ResetHiringState()
{
    Hiring = THiringState{};
}
