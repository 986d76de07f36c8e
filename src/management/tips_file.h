#pragma once
// The tips text: an optional file of short paragraphs that the desktop's
// tip box and the tips window load.

#include <cstddef>
#include <string>

class TKxRichEditStrings;

// The most a tips file holds. The game's own is about 5 KB, some forty
// tips; 64 KB holds several hundred, room for any edited or translated file,
// and the tip box lays that out on the screen's thread in a moment (the box
// takes the file as rich text, whose layout grows quickly with its size). A
// larger file is no tips file: read and laid out whole there, it would stall
// a new game or a load.
inline constexpr size_t MaxTipsFileBytes = size_t{64} << 10;

// Loads the tips file into the lines. A missing file changes nothing; one
// that cannot be read or is larger than MaxTipsFileBytes is logged and
// skipped, and the lines keep what they had. The size is known before a byte
// is read, so a large file is skipped without reading it.
void LoadTipsFile(TKxRichEditStrings& lines, const std::string& file);
