#pragma once
// The numeric edit's pure rules: reading a typed number, checking a value
// against its range, the editing and display texts, thousands insertion and
// which typed keys are accepted. Separators are the fixed English ones.

#include <string>

#include "kxcontrols/kx_format_float.h"

// Trims blanks, drops thousands separators, turns a "," or "." that is not a
// separator into the decimal point; "" reads as "0" and "-" as "-0".
std::string NormalizeNumberText(const std::string& text);

// True when text holds only signs, digits, "E"/"e" and the decimal point
// and reads as a number (its first 63 characters).
bool TextIsFloat(const std::string& text, double& value);

// Puts a thousands separator after every third integer digit from the
// right when thousands is set; sign, fraction and exponent stay as they are.
std::string InsertThousands(const std::string& text, bool thousands);

// The value held in [minValue, maxValue]. Equal bounds mean no range; with
// maxValue below minValue only one bound applies: the lower one when
// maxValue is 0, the upper one when minValue is 0.
double ClampToRange(double value, double minValue, double maxValue);

// "Value must be between 0.00 and 250000.00" for 2 decimals.
std::string RangeErrorMessage(int decimals, double minValue, double maxValue);

// The text edited while the edit has the focus: up to decimals digits after
// the point, no thousands separators; empty for 0 when zeroEmpty.
std::string EditingText(double value, unsigned decimals, bool zeroEmpty);

// The unfocused text: the value in displayFormat, or FloatToStr when empty.
std::string FormatDisplayValue(const std::string& displayFormat, double value);

// The default display format of a plain numeric edit.
inline const std::string NumEditDisplayFormat = ",0.##";

// The currency edit's default display format: thousands, the currency's
// decimals and its symbol placed by the positive format, with a negative
// section led by "-". The symbol's "," and "." are quoted.
std::string CurrencyDisplayFormat(const TKxCurrencySettings& currency);

// Whether the text that typing would leave (selection already replaced by
// the key) may stand: a number with at most decimals fraction digits, and
// not negative when the range is positive (minValue >= 0 < maxValue).
bool AcceptsNumberText(const std::string& typedText, unsigned decimals, double minValue,
                       double maxValue);

// The keys the numeric edit hands to an open calculator.
bool IsCalculatorKey(char key);
