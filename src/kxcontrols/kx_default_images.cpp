/*
 * Builds small images as rows of text, one character per pixel. The thumbs are generated from a
 * body length, and a second, checkered state is joined on the right; the rulers and spin arrows
 * are literal patterns. Vertical variants come from swapping rows and columns of downward or
 * horizontal ones.
 */
#include "kxcontrols/kx_default_images.h"

namespace {

// A thumb pointing down: a body with rounded top corners, lit top-left and
// shaded bottom-right, narrowing to a point over its last four rows.
TKxPixelPattern ThumbPointingDown(int bodyRows)
{
    // This first row counts as a body row, so the result has bodyRows + 4 rows of nine characters.
    TKxPixelPattern rows{".WWWWWWK."};
    for (int row = 1; row < bodyRows; ++row)
        rows.push_back("WSSSSSSGK");
    rows.insert(rows.end(), {".WSSSSGK.", "..WSSGK..", "...WGK...", "....K...."});
    return rows;
}

// The same thumb with every other silver pixel white.
TKxPixelPattern Checkered(TKxPixelPattern rows)
{
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == 'S' && (x + y) % 2 == 1)
                rows[y][x] = 'W';
    return rows;
}

// The right pattern needs at least as many rows as the left.
TKxPixelPattern SideBySide(const TKxPixelPattern& left, const TKxPixelPattern& right)
{
    TKxPixelPattern rows;
    for (size_t y = 0; y < left.size(); ++y)
        rows.push_back(left[y] + right[y]);
    return rows;
}

// Needs at least one row, and all rows of equal length. The bottom point ends up on the right,
// while the lit edges stay top and left.
TKxPixelPattern Transposed(const TKxPixelPattern& rows)
{
    TKxPixelPattern columns(rows.front().size(), std::string(rows.size(), '.'));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            columns[x][y] = rows[y][x];
    return columns;
}

TKxPixelPattern TwoThumbStates(int bodyRows, bool pointingRight)
{
    TKxPixelPattern normal = ThumbPointingDown(bodyRows);
    TKxPixelPattern pressed = Checkered(normal);
    // Turning each state before joining keeps them side by side; turning the joined image would
    // stack them.
    if (pointingRight) {
        normal = Transposed(normal);
        pressed = Transposed(pressed);
    }
    return SideBySide(normal, pressed);
}

} // namespace

TKxPixelPattern KxHorizontalThumbPattern()
{
    return TwoThumbStates(13, false);
}

TKxPixelPattern KxHorizontalRulerPattern()
{
    return {"..........", "..........", "GGGGGGGGGW", "GKKKKKKKKW",
            "GSSSSSSSSW", "GWWWWWWWWW", "..........", ".........."};
}

TKxPixelPattern KxVerticalThumbPattern()
{
    // Each state is 19 wide and 9 high, so the image is 38 by 9.
    return TwoThumbStates(15, true);
}

TKxPixelPattern KxVerticalRulerPattern()
{
    return Transposed(KxHorizontalRulerPattern());
}

TKxPixelPattern KxSpinUpPattern()
{
    return {"..XX..", ".XXXX.", "XXXXXX", "..XX..", "..XX..", "..XX.."};
}

TKxPixelPattern KxSpinDownPattern()
{
    return {"..XX..", "..XX..", "..XX..", "XXXXXX", ".XXXX.", "..XX.."};
}
