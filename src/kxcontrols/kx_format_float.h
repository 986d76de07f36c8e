#pragma once
// Number texts with fixed English settings ("." decimal point, "," between
// thousands), whatever the machine's locale, so every player sees the same
// figures: FormatFloat format strings, the general format and a strict
// text-to-number reading.

#include <string>

inline constexpr char KxDecimalSeparator = '.';
inline constexpr char KxThousandSeparator = ',';

// The currency settings the edits use in place of the machine's own.
struct TKxCurrencySettings {
    int Decimals = 2;
    std::string Symbol = "$";
    // 0: "$1", 1: "1$", 2: "$ 1", 3: "1 $".
    int PositiveFormat = 0;
};
inline const TKxCurrencySettings KxEnglishCurrency{};

// Formats by a picture of up to three ";"-separated sections (positive,
// negative, zero). In a section "0" is a digit always shown, "#" a digit
// shown when needed, the first "." the decimal point, a "," turns on
// thousands separators, "E+"/"E-" (or "e") starts an exponent, text in
// single or double quotes and every other character is copied. An empty
// format, infinities, NaN and values of 1e18 or more give FloatToStr.
std::string FormatFloat(const std::string& format, double value);

// The shortest text of the value with at most precision significant digits:
// fixed notation, or "1.5E20" / "1E-7" when the integer part would need
// more than precision digits or the value is below 0.00001.
std::string FloatToStrGeneral(double value, int precision);
inline std::string FloatToStr(double value)
{
    return FloatToStrGeneral(value, 15);
}

// Reads blanks, a sign, digits with an optional decimal point and an
// optional exponent, blanks; false for anything else. An exponent letter
// without digits counts as exponent 0 (the text is still being typed).
bool TextToFloat(const std::string& text, double& value);
