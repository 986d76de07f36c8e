#pragma once
// Money helpers shared by the rules, the weekly turn and every screen that
// shows money. The tables hold 32-bit figures, so sums are formed in 64 bits
// and then either held at the nearest end of the 32-bit range (Clamp32,
// Add32) or cut to their low 32 bits where the game's own figures wrap
// (Low32). Texts use fixed English separators whatever the machine's locale.

#include <cstdint>
#include <string>
#include <string_view>

// The value held within the 32-bit range.
int32_t Clamp32(int64_t value);

// field += amount, held within the 32-bit range (also for an amount near the
// 64-bit ends).
void Add32(int32_t& field, int64_t amount);

// The low 32 bits of the value, read as a signed number (two's complement
// wrap-around).
int32_t Low32(int64_t value);

// The digits with the separator between groups of three, counted from the
// right: "1234567" gives "1,234,567". Leading zeros stay digits ("0001" gives
// "0,001").
std::string GroupDigits(std::string_view digits, char separator = ',');

// The decimal number with a "," between groups of three digits and a
// leading "-" when negative: 1234567 gives "1,234,567".
std::string FormatThousands(int64_t value);

// The same behind a dollar sign, the minus sign first: "-$1,234".
std::string FormatDollars(int64_t value);
