#pragma once
// Tick label texts: numbers through a picture format ("###0.##", "0.00",
// "#,##0", sections "positive;negative;zero") and date-times through a
// date format ("d mmm yyyy", "mm/yy", "hh:nn"), with fixed English
// settings (point for decimals, comma for thousands, English month names).

#include <string>

// An empty format gives the shortest text with up to 15 significant digits.
std::string FormatTickNumber(const std::string& format, double value);

// value counts days since 30 December 1899, the fraction being the time of
// day. Letters that are no date or time code, and quoted text, are copied.
std::string FormatTickDateTime(const std::string& format, double value);

// The day number of a calendar date, in the counting FormatTickDateTime uses.
double EncodeTickDate(int year, int month, int day);
