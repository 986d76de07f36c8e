/*
 * Holds the damage-tolerance switch shared by reading and decoding, and small lookups for colours,
 * table depths and extension labels.
 */
#include "kxcontrols/kx_gif_format.h"

namespace kxgif {

bool TolerateCorruptGIF = true;

int TKxColorTable::IndexOf(TColor color) const
{
    for (int i = 0; i < Count; ++i)
        if (Color(i) == color)
            return i;
    return -1;
}

int BitsForColors(int count)
{
    // Starting at 1 gives even an empty table one bit; 5 colours need 3.
    int bits = 1;
    while ((1 << bits) < count)
        ++bits;
    return bits;
}

uint8_t LabelOf(TExtensionKind kind)
{
    switch (kind) {
    case ekGraphicControl:
        return GraphicControlLabel;
    case ekPlainText:
        return PlainTextLabel;
    case ekApplication:
        return ApplicationLabel;
    case ekComment:
        break;
    }
    return CommentLabel;
}

} // namespace kxgif
