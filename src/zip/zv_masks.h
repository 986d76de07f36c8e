#pragma once
// Wildcard masks ("*" and "?") matched with the character comparison of the
// user's locale, and the locale tables that comparison uses. A name or mask
// in UTF-8 is matched character by character ("?" stands for one character
// of whatever bytes), code-page text byte by byte, and the two compare by
// the characters they hold.

#include <string>

namespace zv {

// Whether `name` matches `mask`; "*.*" matches everything.
bool MatchesMask(const std::string& name, const std::string& mask, bool ignoreCase);

// Whether the name of a file on the disk matches `mask` by the file
// system's own rule, which on this system tells names apart by their bytes:
// case counts, and "?" stands for one UTF-8 character or one byte that is
// none. "*.*" matches everything, as in MatchesMask.
bool MatchesDiskName(const std::string& name, const std::string& mask);

// The locale whose casing rules the matcher uses. Names are single-byte
// Windows text; the Turkish locale maps the small i to the dotted capital I
// and the capital I to the dotless small i.
enum class TZVMaskLocale { Western, Turkish };
void SetMaskLocale(TZVMaskLocale locale);

// The locale's upper- and lower-case forms of one byte, and of a name:
// code-page text byte by byte, UTF-8 text in every letter the code page
// holds (so "\xC3\x89" folds to "\xC3\xA9" as "\xC9" does to "\xE9") and
// in the Greek and Cyrillic letters.
unsigned char LocaleUpper(unsigned char c);
unsigned char LocaleLower(unsigned char c);
std::string LocaleLowerText(const std::string& text);
std::string LocaleUpperText(const std::string& text);

} // namespace zv
