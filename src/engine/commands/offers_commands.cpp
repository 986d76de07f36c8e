/*
 * Stores the answer in two shared variables, after a range check that keeps a refused deal from
 * touching either.
 */
#include "engine/commands/offers_commands.h"

#include "model/program_run.h"

TCommandResult AnswerPublishingOffer(int deal)
{
    if (deal < 0 || deal > 2)
        return TCommandResult::Refused("Publishing deal", "There is no such deal");
    PublishingOfferAccepted = deal == 0 ? 0 : 1;
    if (deal != 0)
        PublishingOfferChoice = static_cast<uint8_t>(deal);
    return TCommandResult::Done();
}
