#pragma once
// The tips window's choice of a tip: the tips text holds paragraphs split by
// empty lines, and a random one is scrolled to the top.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The first line of a tip paragraph (a non-empty line after an empty one),
// found from a random line between 0 and n - 16 on (n the line count):
// drawn again when the search runs off the end. A text with no paragraph
// after its first line, or too short to draw from, gives 0 (its top).
// random(k) returns 0 .. k - 1.
int32_t ChooseTipLine(const std::vector<std::string>& lines,
                      const std::function<int32_t(int32_t)>& random);

// The lines of a tips text (CR LF or LF breaks).
std::vector<std::string> SplitTipLines(const std::string& text);
