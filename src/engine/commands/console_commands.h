#pragma once
// The desktop's hidden console: a banner in the style of an old home
// computer and a small interpreter that answers fixed words and phrases.
// A few phrases change the company (money when it is short, one more
// factory or warehouse level); two of them only in developer mode.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TWorld;

// The three banner lines for the year; freeBytesJitter (0..511) is a
// cosmetic random number the screen draws from its own generator, so the
// console never moves the game's random sequence.
std::vector<std::string> ConsoleBanner(int32_t year, int32_t freeBytesJitter);

struct TConsoleAnswer {
    std::vector<std::string> Replies; // appended to the console in order
    bool Close = false;               // the console hides after a short wait
};

// Answers one typed line. Every keyword and phrase is compared with the
// whole line in upper case, in a fixed order; each match acts on its own.
// A line nothing answered gets the "Say what ?" reply. The first line of
// the console (the banner's title) is never interpreted.
TConsoleAnswer AnswerConsoleLine(TWorld& world, int32_t lineIndex, std::string_view line,
                                 bool developerMode);
