#pragma once
// The answers to the offers the turn puts to the player.

#include "engine/commands/command_result.h"

// The publishing offer's answer: deal 1 (the fixed sum) or 2 (a third of it
// and a share of the sales) takes the offer; 0 declines it and leaves the
// deal last chosen as it was. Refused for any other deal.
TCommandResult AnswerPublishingOffer(int deal);
