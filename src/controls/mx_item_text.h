#pragma once
// The text rules of the Mx drop-down list and combo box: how an item of the
// form "name=value" is shown in each display mode, which text the closed
// combo box shows for an item index, and which item a typed letter picks.
// Texts are single-byte (Windows-1252).

#include <string>
#include <vector>

enum TItemsDisplayMode { dmDefault, dmNameList, dmValueList, dmIndentList };

// The part before the first "=", empty when there is none.
std::string NamePart(const std::string& item);
// The part after the first "=", empty when there is none.
std::string ValuePart(const std::string& item);
// Pixels an indented row moves right: 10 per level, the level being the name
// part read as an integer. A name that is not a number indents nothing, so a
// list with such an item still draws.
int IndentOf(const std::string& item);

// What a row of the open list shows for the item.
std::string ListText(const std::string& item, TItemsDisplayMode mode);
// What the closed combo box shows for the item index: empty for an index
// outside the items.
std::string FaceText(const std::vector<std::string>& items, int index, TItemsDisplayMode mode);

// Letters compared ignoring case, accented Windows-1252 letters included.
bool SameLetter(char a, char b);
// The item a typed letter selects: the first from the item after the
// current one (when the current item starts with the letter) or else from
// the top whose first character is the letter; -1 when none does. The search
// does not wrap around; an empty item starts with the null character.
int ItemByFirstLetter(const std::vector<std::string>& items, int itemIndex, char letter);
