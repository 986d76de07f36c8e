#pragma once
// Where a radio group puts its buttons and which Columns and ItemIndex
// values it accepts. All divisions truncate toward zero.

#include <vector>

struct TButtonPlace {
    int left;
    int top;
    int width;
    int height;
    bool operator==(const TButtonPlace&) const = default;
};

inline constexpr int kMinRadioColumns = 1;
inline constexpr int kMaxRadioColumns = 16;

// Columns below 1 become 1, above 16 become 16.
int ClampRadioColumns(int columns);

// Below -1 becomes -1; from the button count up becomes count - 1.
int ClampRadioItemIndex(int index, int buttonCount);

// The buttons fill the columns top to bottom, one column after another,
// below a caption line of textHeight pixels, inside a group of
// width x height. No buttons (or no columns): no places.
std::vector<TButtonPlace> ArrangeRadioButtons(int width, int height, int textHeight, int count,
                                              int columns);
