/*
 * Splits "name=value" items, chooses the part to show and finds items by first letter. FaceText
 * checks the index and leaves the choice of text to ListText, which builds on NamePart and
 * ValuePart; the letter search compares single bytes through SameLetter and UpperOf.
 */
#include "controls/mx_item_text.h"

#include <charconv>

namespace {

bool ValidIndex(const std::vector<std::string>& items, int index)
{
    return index >= 0 && index < static_cast<int>(items.size());
}

char FirstCharacter(const std::string& item)
{
    return item.empty() ? '\0' : item.front();
}

// Upper case of a Windows-1252 letter: ASCII, and the accented letters
// 0xE0..0xFE (but the division sign 0xF7) onto 0xC0..0xDE.
unsigned char UpperOf(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 0x20);
    // These three small letters have their capitals 0x10 below, not 0x20 as in the ranges above.
    if (c == 0x9A || c == 0x9C || c == 0x9E)
        return static_cast<unsigned char>(c - 0x10);
    if (c == 0xFF)
        return 0x9F;
    return c;
}

} // namespace

std::string NamePart(const std::string& item)
{
    const auto equals = item.find('=');
    return equals == std::string::npos ? std::string() : item.substr(0, equals);
}

std::string ValuePart(const std::string& item)
{
    const auto equals = item.find('=');
    return equals == std::string::npos ? std::string() : item.substr(equals + 1);
}

int IndentOf(const std::string& item)
{
    const std::string name = NamePart(item);
    int level = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, level);
    // The number must use up the whole name, so "2=Text" gives 20 while "2x=Text" gives 0.
    if (error != std::errc() || stop != end || name.empty())
        return 0;
    return 10 * level;
}

std::string ListText(const std::string& item, TItemsDisplayMode mode)
{
    switch (mode) {
    case dmNameList:
        return NamePart(item);
    case dmValueList:
    // In this mode the name holds the level that IndentOf reads, so only the value is shown.
    case dmIndentList:
        return ValuePart(item);
    case dmDefault:
        break;
    }
    return item;
}

std::string FaceText(const std::vector<std::string>& items, int index, TItemsDisplayMode mode)
{
    return ValidIndex(items, index) ? ListText(items[index], mode) : std::string();
}

bool SameLetter(char a, char b)
{
    return UpperOf(static_cast<unsigned char>(a)) == UpperOf(static_cast<unsigned char>(b));
}

int ItemByFirstLetter(const std::vector<std::string>& items, int itemIndex, char letter)
{
    int start = 0;
    // Stepping past a current match lets a repeated letter move on: with "Ant", "Bee", "Bat" and
    // index 1, "b" picks 2.
    if (ValidIndex(items, itemIndex) && SameLetter(FirstCharacter(items[itemIndex]), letter))
        start = itemIndex + 1;
    for (int i = start; i < static_cast<int>(items.size()); ++i)
        if (SameLetter(FirstCharacter(items[i]), letter))
            return i;
    return -1;
}
