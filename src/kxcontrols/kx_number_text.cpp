/*
 * Turns typed text into a number and a number back into text, using plain functions that keep no
 * state. Typed text goes through NormalizeNumberText before TextIsFloat reads it, and
 * AcceptsNumberText runs both to judge a keystroke. The display side builds format strings that
 * FormatFloat carries out.
 */
#include "kxcontrols/kx_number_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "model/money_format.h"
#include "model/text_helpers.h"

namespace {

// Puts each "," and "." in single quotes, so that "kr." becomes "kr'.'" and its dot is not taken
// for the format's decimal point.
std::string QuoteSeparators(const std::string& symbol)
{
    std::string out;
    for (char c : symbol) {
        if (c == ',' || c == '.')
            out += std::string("'") + c + "'";
        else
            out += c;
    }
    return out;
}

} // namespace

std::string NormalizeNumberText(const std::string& text)
{
    std::string out = TrimChars(text, kBlanksAndTabs);
    // Thousands separators go before the points are converted; with equal separators this step
    // would delete the decimal point too, so it is skipped.
    if (KxDecimalSeparator != KxThousandSeparator)
        std::erase(out, KxThousandSeparator);
    for (char& c : out) {
        const bool foreignPoint =
            (c == '.' || c == ',') && c != KxDecimalSeparator && c != KxThousandSeparator;
        if (foreignPoint)
            c = KxDecimalSeparator;
    }
    if (out.empty())
        return "0";
    // A lone minus is the start of a negative number, so it has to read as one while the user is
    // still typing.
    if (out == "-")
        return "-0";
    return out;
}

bool TextIsFloat(const std::string& text, double& value)
{
    const bool onlyNumberCharacters = std::all_of(text.begin(), text.end(), [](char c) {
        return c == '+' || c == '-' || c == 'E' || c == 'e' || c == KxDecimalSeparator ||
               std::isdigit(static_cast<unsigned char>(c));
    });
    return onlyNumberCharacters && TextToFloat(text.substr(0, 63), value);
}

std::string InsertThousands(const std::string& text, bool thousands)
{
    std::string sign;
    std::string rest = text;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        sign = rest.substr(0, 1);
        rest.erase(0, 1);
    }
    // npos is the largest size_t, so min picks whichever mark exists, or npos when there is none.
    // "-1234567.5e3" splits into "-", "1234567" and ".5e3", and only the middle part is grouped.
    const size_t integerEnd = std::min(rest.find(KxDecimalSeparator), rest.find_first_of("Ee"));
    const std::string integer = rest.substr(0, integerEnd);
    const std::string tail = integerEnd == std::string::npos ? "" : rest.substr(integerEnd);
    if (!thousands)
        return sign + integer + tail;
    return sign + GroupDigits(integer, KxThousandSeparator) + tail;
}

double ClampToRange(double value, double minValue, double maxValue)
{
    if (minValue == maxValue)
        return value;
    // std::clamp needs its lower bound not to exceed the upper one, hence this test.
    if (maxValue > minValue)
        return std::clamp(value, minValue, maxValue);
    // With minValue 10 and maxValue 0, a value of 5 becomes 10. Reversed bounds that are both
    // nonzero leave the value as it is.
    if (maxValue == 0 && value < minValue)
        return minValue;
    if (minValue == 0 && value > maxValue)
        return maxValue;
    return value;
}

std::string RangeErrorMessage(int decimals, double minValue, double maxValue)
{
    char buffer[512];
    // snprintf cuts the message to the buffer, since %f can print hundreds of digits for a huge
    // bound.
    std::snprintf(buffer, sizeof buffer, "Value must be between %.*f and %.*f", decimals, minValue,
                  decimals, maxValue);
    return buffer;
}

std::string EditingText(double value, unsigned decimals, bool zeroEmpty)
{
    if (value == 0 && zeroEmpty)
        return {};
    // For 2 decimals the format is "0.##".
    std::string format = "0";
    if (decimals > 0)
        format += "." + std::string(decimals, '#');
    return FormatFloat(format, value);
}

std::string FormatDisplayValue(const std::string& displayFormat, double value)
{
    return displayFormat.empty() ? FloatToStr(value) : FormatFloat(displayFormat, value);
}

std::string CurrencyDisplayFormat(const TKxCurrencySettings& currency)
{
    // With symbol "$", 2 decimals and PositiveFormat 0 the result is "$,0.00;-$,0.00". A
    // PositiveFormat outside 0 to 3 leaves the symbol out.
    std::string number = ",0.";
    number += std::string(std::max(0, currency.Decimals), '0');
    const std::string symbol = QuoteSeparators(currency.Symbol);
    if (!symbol.empty()) {
        switch (currency.PositiveFormat) {
        case 0:
            number = symbol + number;
            break;
        case 1:
            number += symbol;
            break;
        case 2:
            number = symbol + " " + number;
            break;
        case 3:
            number += " " + symbol;
            break;
        default:
            break;
        }
    }
    return number + ";-" + number;
}

bool AcceptsNumberText(const std::string& typedText, unsigned decimals, double minValue,
                       double maxValue)
{
    const std::string text = NormalizeNumberText(typedText);
    const size_t point = text.find(KxDecimalSeparator);
    if (point != std::string::npos) {
        const size_t exponent = text.find_first_of("Ee");
        // Fraction digits end at the exponent: in "1.25e3" the point is at 1 and the "e" at 4, so
        // 4 - 1 - 1 = 2 digits are counted.
        const size_t fractionEnd =
            exponent != std::string::npos && exponent > point ? exponent : text.size();
        if (fractionEnd - point - 1 > decimals)
            return false;
    }
    double value = 0;
    if (!TextIsFloat(text, value))
        return false;
    // Negative zero is not below zero, so a lone "-" passes even for a positive range.
    return !(value < 0 && minValue >= 0 && maxValue > 0);
}

bool IsCalculatorKey(char key)
{
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    // Must come before the list lookup, because the list contains ",".
    if (key == KxThousandSeparator)
        return false;
    // 8 is Backspace and 13 is Enter.
    if (key == KxDecimalSeparator || key == 8 || key == 13)
        return true;
    return std::string("%*+,-./0123456789=CQR_").find(upper) != std::string::npos && upper != 0;
}
