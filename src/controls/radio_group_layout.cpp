/*
 * Keeps a radio group's settings in range and computes its button rectangles from plain sizes,
 * with no state between calls.
 */
#include "controls/radio_group_layout.h"

#include <algorithm>

int ClampRadioColumns(int columns)
{
    return std::clamp(columns, kMinRadioColumns, kMaxRadioColumns);
}

int ClampRadioItemIndex(int index, int buttonCount)
{
    // The upper limit is applied first, so with no buttons index 0 ends as -1.
    if (index >= buttonCount)
        index = buttonCount - 1;
    return std::max(index, -1);
}

std::vector<TButtonPlace> ArrangeRadioButtons(int width, int height, int textHeight, int count,
                                              int columns)
{
    std::vector<TButtonPlace> places;
    if (count <= 0 || columns <= 0)
        return places;
    // Rounded up: 7 buttons in 3 columns stand 3, 3 and 1.
    const int perColumn = (count + columns - 1) / columns;
    const int buttonWidth = (width - 10) / columns;
    const int inside = height - textHeight - 5;
    const int buttonHeight = inside / perColumn;
    // Half the pixels the division leaves over go above the buttons: height 101, text 13 and 3
    // rows leave 2, so the top is 15.
    const int topMargin = (inside % perColumn) / 2 + textHeight + 1;
    places.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        places.push_back({(i / perColumn) * buttonWidth + 8,
                          (i % perColumn) * buttonHeight + topMargin, buttonWidth, buttonHeight});
    return places;
}
