#pragma once
// The game publisher screen's deal with an outside publisher. Publishing
// in-house is PublishInHouse (publishing_commands.h).

#include <cstdint>

#include "model/command_result.h"

struct TWorld;

// Signs the publishing deal for the game of the task with the company (its
// index in Companies). The game's Company then holds the company's number
// (TCompany::CompanyNum), the key by which every row of the release table
// names its company, so the publisher's name, its share of the sales and
// its release count follow the game once it is released. The deal takes
// the company's share, weekly output and advertising and raises the hype
// by three times the advertising, less 1..5. Refused when the task holds no
// game, when the game already has a publisher, and for a company that may
// not publish it (one the screen does not list).
TCommandResult SignPublisherDeal(TWorld& world, int32_t slot, int32_t company);
// SignPublisherDeal's refusal, or Done when it would sign; changes nothing.
// The screen asks it before it puts the deal to the player.
TCommandResult CheckPublisherDeal(const TWorld& world, int32_t slot, int32_t company);
