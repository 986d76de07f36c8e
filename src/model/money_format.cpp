#include "model/money_format.h"

#include <algorithm>
#include <limits>
#include <string>

int32_t Clamp32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void Add32(int32_t& field, int64_t amount)
{
    // Only an amount near the 64-bit ends can overflow the sum; it is then
    // far out of range in the amount's direction.
    int64_t sum = 0;
    if (__builtin_add_overflow(int64_t{field}, amount, &sum))
        sum = amount;
    field = Clamp32(sum);
}

int32_t Low32(int64_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

std::string GroupDigits(std::string_view digits, char separator)
{
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separator;
        text += digits[i];
    }
    return text;
}

std::string FormatThousands(int64_t value)
{
    // The magnitude in unsigned arithmetic, so that the most negative value
    // has one too.
    const uint64_t magnitude =
        value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return (value < 0 ? "-" : "") + GroupDigits(std::to_string(magnitude));
}

std::string FormatDollars(int64_t value)
{
    const std::string amount = FormatThousands(value);
    return value < 0 ? "-$" + amount.substr(1) : "$" + amount;
}
