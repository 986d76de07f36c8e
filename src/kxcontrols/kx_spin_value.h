#pragma once
// The number a spin edit holds, as text: reading it under a value type,
// writing it back formatted, clamping it to the range, and which typed
// characters a number of that type may take. Numbers use fixed English
// settings whatever the machine's locale: "." separates the decimals.

#include <string>

enum TValueType { vtInteger, vtFloat, vtHex };

inline constexpr char KxSpinDecimalSeparator = '.';

// Equal bounds mean no bounds.
long double CheckSpinValue(long double value, long double minValue, long double maxValue);

// The text's number; an empty or invalid text (or an integer outside the
// 32-bit range) gives minValue, truncated toward zero for the integer types.
long double ParseSpinValue(const std::string& text, TValueType type, long double minValue);

// vtFloat: fixed with `decimals` digits (12.5 with 2 gives "12.50");
// vtInteger: rounded, halves to even; vtHex: upper-case digits of the
// rounded value, a negative value as its 32-bit two's complement.
std::string FormatSpinValue(long double value, TValueType type, int decimals);

// Digits and signs always; for vtFloat one decimal separator and one
// exponent mark; for vtHex the letters A to F. Control characters pass,
// except that a disabled editor refuses backspace and every printable one.
bool SpinAcceptsChar(char c, const std::string& text, TValueType type, bool editorEnabled);

// The run-time library's rounding: halves to the even neighbour.
long long RoundSpinValue(long double value);
