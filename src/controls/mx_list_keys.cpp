/*
 * Maps virtual-key codes to list keys, and list keys to a new row kept inside the list. A result
 * of -1 covers an empty list, a step past either end and a key that would pick the row already
 * current.
 */
#include "controls/mx_list_keys.h"

#include <algorithm>

namespace {

constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_UP = 0x26;
constexpr int VK_DOWN = 0x28;

} // namespace

int RowForKey(TMxListKey key, int current, int count, int pageRows)
{
    if (count <= 0)
        return -1;
    const int last = count - 1;
    const int page = std::max(1, pageRows - 1);
    int row = -1;
    switch (key) {
    case lkUp:
        // The min pulls a current row beyond the end back to the last one: current 9 with count 5
        // gives 4.
        row = current > 0 ? std::min(current - 1, last) : -1;
        break;
    case lkDown:
        row = current < last ? current + 1 : -1;
        break;
    case lkPageUp:
        row = std::max(0, current - page);
        break;
    case lkPageDown:
        // No selection counts as -1, so a page step of 4 then goes to row 3.
        row = std::min(last, std::max(current, -1) + page);
        break;
    case lkHome:
        row = 0;
        break;
    case lkEnd:
        row = last;
        break;
    }
    return row == current ? -1 : row;
}

bool ListKeyOf(int virtualKey, TMxListKey& key)
{
    switch (virtualKey) {
    case VK_UP:
        key = lkUp;
        return true;
    case VK_DOWN:
        key = lkDown;
        return true;
    case VK_PRIOR:
        key = lkPageUp;
        return true;
    case VK_NEXT:
        key = lkPageDown;
        return true;
    case VK_HOME:
        key = lkHome;
        return true;
    case VK_END:
        key = lkEnd;
        return true;
    default:
        return false;
    }
}
