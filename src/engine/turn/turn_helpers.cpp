/*
 * Turns entries of the constant text tables into whole numbers.
 */
#include "engine/turn/turn_helpers.h"

#include <charconv>
#include <string_view>

#include "model/game_constants.h"
#include "model/session_log.h"

namespace turn {

int32_t TableNumber(std::string_view text)
{
    int32_t value = 0;
    // A failed parse leaves value untouched, hence 0; digits before other text still count, so
    // "12%" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int32_t RegionTaxPercent(int32_t region)
{
    if (region < 1 || region > RegionCount)
        return 0;
    return TableNumber(LocationTable[static_cast<size_t>(region)][1]);
}

} // namespace turn
