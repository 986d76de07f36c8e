#pragma once
// String routines the calculator and the numeric edits build and clean
// their number texts with. They never look at the machine's locale: a blank
// is the space character only, so a number text reads the same everywhere.

#include <string>

// S with every occurrence of search replaced, left to right without overlap;
// inserted text is never searched again. An empty search changes nothing.
std::string ReplaceEvery(const std::string& s, const std::string& search,
                         const std::string& replacement);
// S without any occurrence of ch.
std::string StripChar(const std::string& s, char ch);
std::string TrimLeadBlanks(const std::string& s);
std::string TrimTrailBlanks(const std::string& s);
std::string TrimBothBlanks(const std::string& s);
// N copies of ch; empty for n <= 0.
std::string FillString(char ch, int n);
