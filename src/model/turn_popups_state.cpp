#include "model/turn_popups_state.h"

// GamesShow and LicenceOffer are defined in program_run.cpp, beside the
// other run state, so they are constructed before its start-up reset.

void ResetTurnPopups()
{
    GamesShow = TGamesShowState{};
    LicenceOffer = TLicenceOfferState{};
}
