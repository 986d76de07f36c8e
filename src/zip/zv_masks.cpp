#include "zip/zv_masks.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "model/text_helpers.h"
#include "zip/zv_names.h"

namespace zv {

namespace {

// The sort ranks are the identity (a permutation of 0..255), so characters
// compare through the case tables alone.
struct LocaleTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
};

// Windows-1252 letters outside ASCII: the lower-case range E0..FE (but F7)
// maps to C0..DE (but D7); 9A/8A, 9C/8C, 9E/8E, FF/9F are the other pairs.
LocaleTables BuildTables(TZVMaskLocale locale)
{
    LocaleTables t;
    for (int c = 0; c < 256; ++c) {
        t.upper[c] = static_cast<unsigned char>(c);
        t.lower[c] = static_cast<unsigned char>(c);
    }
    auto pair = [&t](int lowerCase, int upperCase) {
        t.upper[lowerCase] = static_cast<unsigned char>(upperCase);
        t.lower[upperCase] = static_cast<unsigned char>(lowerCase);
    };
    for (int c = 'a'; c <= 'z'; ++c)
        pair(c, c - 32);
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7)
            pair(c, c - 32);
    pair(0x9A, 0x8A);
    pair(0x9C, 0x8C);
    pair(0x9E, 0x8E);
    pair(0xFF, 0x9F);
    if (locale == TZVMaskLocale::Turkish) {
        // Windows-1254: DD is the dotted capital I, FD the dotless small i;
        // F0/D0 and FE/DE are the Turkish g and s with breve and cedilla.
        t.upper['i'] = 0xDD;
        t.lower[0xDD] = 'i';
        t.lower['I'] = 0xFD;
        t.upper[0xFD] = 'I';
    }
    return t;
}

LocaleTables& Tables()
{
    static LocaleTables tables = BuildTables(TZVMaskLocale::Western);
    return tables;
}

// The characters of a name or mask: those of UTF-8 text, or one for each
// byte of code-page text, so that "?" stands for one character and a letter
// matches itself in either encoding.
std::u32string CharactersOf(const std::string& text)
{
    std::u32string characters;
    characters.reserve(text.size());
    if (!IsNonAsciiUtf8(text)) {
        for (const char c : text)
            characters += CodePointOfByte(static_cast<unsigned char>(c));
        return characters;
    }
    for (size_t at = 0; at < text.size();) {
        const auto [code, length] = Utf8CharAt(text, at);
        characters += code;
        at += length;
    }
    return characters;
}

// The upper-case form of a character: through the locale's table where the
// code page holds it, else as a Greek or Cyrillic letter.
char32_t UpperOf(char32_t code)
{
    const int byte = ByteOfCodePoint(code);
    if (byte < 0)
        return UpperCaseLetter(code);
    return CodePointOfByte(Tables().upper[static_cast<size_t>(byte)]);
}

bool SameChar(char32_t a, char32_t b, bool ignoreCase)
{
    return a == b || (ignoreCase && UpperOf(a) == UpperOf(b));
}

bool MatchFrom(const std::u32string& name, size_t i, const std::u32string& mask, size_t j,
               bool ignoreCase)
{
    for (;;) {
        if (mask.size() - j == 1 && mask[j] == U'*')
            return true;
        if (i >= name.size())
            return j >= mask.size();
        if (j >= mask.size())
            return false;
        const char32_t m = mask[j];
        if (m == U'*') {
            for (size_t k = i; k < name.size(); ++k)
                if (MatchFrom(name, k, mask, j + 1, ignoreCase))
                    return true;
            return false;
        }
        if (m != U'?' && !SameChar(m, name[i], ignoreCase))
            return false;
        ++i;
        ++j;
    }
}

// The characters of a disk name or mask, told apart as the bytes are: each
// well-formed UTF-8 character, and each other byte as a lone surrogate,
// which no well-formed character decodes to.
std::u32string DiskCharactersOf(const std::string& text)
{
    std::u32string characters;
    characters.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto [code, length] = Utf8CharAt(text, at);
        characters += length > 0
                          ? code
                          : static_cast<char32_t>(0xDC00 + static_cast<unsigned char>(text[at]));
        at += std::max<size_t>(length, 1);
    }
    return characters;
}

} // namespace

bool MatchesMask(const std::string& name, const std::string& mask, bool ignoreCase)
{
    if (mask == "*.*")
        return true;
    return MatchFrom(CharactersOf(name), 0, CharactersOf(mask), 0, ignoreCase);
}

bool MatchesDiskName(const std::string& name, const std::string& mask)
{
    if (mask == "*.*")
        return true;
    return MatchFrom(DiskCharactersOf(name), 0, DiskCharactersOf(mask), 0, false);
}

void SetMaskLocale(TZVMaskLocale locale)
{
    Tables() = BuildTables(locale);
}

unsigned char LocaleUpper(unsigned char c)
{
    return Tables().upper[c];
}
unsigned char LocaleLower(unsigned char c)
{
    return Tables().lower[c];
}

namespace {

// The text with each character mapped through a case table of the code
// page: every byte of code-page text; every character of UTF-8 text the
// page holds, by its byte, the result written back in UTF-8. A Greek or
// Cyrillic letter, which the page lacks, takes its case from `letter`;
// other characters stay as they are.
std::string MapCase(const std::string& text, const std::array<unsigned char, 256>& table,
                    char32_t (*letter)(char32_t))
{
    if (!IsNonAsciiUtf8(text)) {
        std::string result = text;
        for (char& c : result)
            c = static_cast<char>(table[static_cast<unsigned char>(c)]);
        return result;
    }
    std::string result;
    result.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto [code, length] = Utf8CharAt(text, at);
        const int byte = ByteOfCodePoint(code);
        if (byte < 0) {
            const char32_t mapped = letter(code);
            if (mapped == code)
                result.append(text, at, length);
            else
                result += Utf8Of(mapped);
        } else {
            const char mapped = static_cast<char>(table[static_cast<size_t>(byte)]);
            result += CodePageToUtf8(std::string_view(&mapped, 1));
        }
        at += length;
    }
    return result;
}

} // namespace

std::string LocaleLowerText(const std::string& text)
{
    return MapCase(text, Tables().lower, LowerCaseLetter);
}

std::string LocaleUpperText(const std::string& text)
{
    return MapCase(text, Tables().upper, UpperCaseLetter);
}

} // namespace zv
