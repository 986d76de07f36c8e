#pragma once
// The text conversions of an edit used as a typed cell editor: Boolean,
// integer, floating-point and date-time values read from and written to
// its text. Reading raises EValueConvertError for a text that does not
// convert. Dates are days since 30 December 1899, the day fraction the time.

#include <stdexcept>
#include <string>

class EValueConvertError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// "True"/"False" in any case, or a number: 0 is false, any other true.
bool StrToBool(const std::string& text);
std::string BoolToStr(bool value);

// Decimal with an optional sign, or hexadecimal after "$" or "0x"; blanks
// around the number are allowed. Out of the 32-bit range raises.
int StrToInt(const std::string& text);
std::string IntToStr(int value);

// A decimal number with "." as separator and an optional exponent.
double StrToFloat(const std::string& text);
// Up to 15 significant digits without trailing zeros; exponent form for
// very large or small magnitudes ("1E20", "1E-5").
std::string FloatToStr(double value);

// "yyyy-mm-dd hh:nn:ss", or the date alone at midnight; reading takes the
// date alone too.
double StrToDateTime(const std::string& text);
std::string DateTimeToStr(double value);
