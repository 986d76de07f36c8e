#pragma once
// The warehouse screen's change: a stored product discarded.

#include <cstdint>
#include <string>

#include "model/command_result.h"

struct TWorld;

// Empties the warehouse record and pays one dollar per unit it held into
// the cash and this year's income, then packs the warehouse (later records
// move up). Refused for a record outside the warehouse or one that holds
// no product. A record with a negative stock pays nothing.
TCommandResult DiscardStock(TWorld& world, int32_t record);

// The question asked before a discard.
inline constexpr const char* DiscardQuestionHeader = "Discard out inventory";
std::string DiscardQuestionText(const std::string& item, const std::string& stock);
