/*
 * Builds the shared list operations on the virtual primitives each list supplies, and implements
 * the list that holds its own lines. Lookups and exports walk Count and Strings, while SetText
 * splits a text and hands the lines to Assign. In TStringList a change checks its index if it
 * takes one, alters the vector and ends in Changed, so a listener sees the finished list.
 */
#include "platform/controls/strings.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "model/text_helpers.h"

namespace {

bool SameTextIgnoringCase(const std::string& a, const std::string& b)
{
    // With both ends given, texts of different length compare unequal. The casts matter because
    // tolower is undefined for a negative char.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

int TStrings::Add(const std::string& text)
{
    // Read before the insert, while Count() is still the new line's index.
    const int index = Count();
    Insert(index, text);
    return index;
}

int TStrings::IndexOf(const std::string& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameTextIgnoringCase(Strings(i), text))
            return i;
    return -1;
}

std::string TStrings::Text() const
{
    std::string text;
    for (int i = 0; i < Count(); ++i)
        text += Strings(i) + "\r\n";
    return text;
}

void TStrings::SetText(const std::string& text)
{
    Assign(SplitLines(text));
}

void TStrings::Assign(const std::vector<std::string>& lines)
{
    Clear();
    for (const std::string& line : lines)
        Add(line);
}

std::vector<std::string> TStrings::ToVector() const
{
    std::vector<std::string> lines;
    for (int i = 0; i < Count(); ++i)
        lines.push_back(Strings(i));
    return lines;
}

void TStrings::CheckIndex(int index, int limit)
{
    if (index < 0 || index >= limit)
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

int SelectionAfterInsert(int selected, int insertedAt)
{
    return selected >= insertedAt && selected >= 0 ? selected + 1 : selected;
}

int SelectionAfterDelete(int selected, int deletedAt)
{
    if (selected == deletedAt)
        return -1;
    return selected > deletedAt ? selected - 1 : selected;
}

std::string TStringList::Strings(int index) const
{
    CheckIndex(index, Count());
    return lines_[static_cast<size_t>(index)];
}

void TStringList::SetStrings(int index, const std::string& text)
{
    CheckIndex(index, Count());
    lines_[static_cast<size_t>(index)] = text;
    Changed();
}

void TStringList::Insert(int index, const std::string& text)
{
    // The limit is one larger than elsewhere because index Count() appends.
    CheckIndex(index, Count() + 1);
    lines_.insert(lines_.begin() + index, text);
    Changed();
}

void TStringList::Delete(int index)
{
    CheckIndex(index, Count());
    lines_.erase(lines_.begin() + index);
    Changed();
}

void TStringList::Clear()
{
    lines_.clear();
    Changed();
}

void TStringList::Assign(const std::vector<std::string>& lines)
{
    // Reports once for the whole replacement; the inherited version would report the Clear and
    // each Add, four times for three lines.
    lines_ = lines;
    Changed();
}

void TStringList::Changed()
{
    if (onChange_)
        onChange_();
}
