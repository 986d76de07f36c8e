#pragma once
// An item of a choice list: the text the player reads and the key of the
// record it stands for. The screens hand the key to the list as the item's
// data and read it back from there, never from the text.

#include <cstdint>
#include <string>

struct TKeyedItem {
    std::string Text;
    int32_t Key = 0;

    bool operator==(const TKeyedItem&) const = default;
};
