#pragma once
// The language file: for every exported control a block naming the control,
// its caption or text and its hint, the basis of a translation.

#include <string>
#include <vector>

enum class TLanguageTextLine { None, Text, Caption };

struct TLanguageEntry {
    std::string Owner; // the owning form's instance name
    std::string Name;  // the control's name
    TLanguageTextLine TextLine = TLanguageTextLine::None;
    std::string Text; // the edit's text or the caption
    std::string Hint;
};

// The file's contents: per entry a line of 67 dashes, "*OBJ=owner.name",
// "**TEXT=" or "**Caption=" with the text (none for the classes without a
// text line), "**HINT=" with the hint and the dashes again; every line ends
// in CR LF. Line breaks inside a caption or hint are written as they are.
std::string FormatLanguageFile(const std::vector<TLanguageEntry>& entries);
