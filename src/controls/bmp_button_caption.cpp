#include "controls/bmp_button_caption.h"

#include "model/text_helpers.h"

namespace {

// The caption font is 8 points; the common button shifts left by half of it.
constexpr int kCaptionFontSize = 8;

int NormalLineX(int half, int length)
{
    return half - kCaptionFontSize / 2 - 2 * length - length / 2;
}

// Wide and two-line buttons: three pixels per character, four more to the
// left for an even count.
int WideLineX(int half, int length)
{
    return half - 3 * length - (length % 2 == 0 ? 4 : 0);
}

int Length(const std::string& text)
{
    return static_cast<int>(text.size());
}

} // namespace

int BMPButtonHalfWidth(int pictureWidth)
{
    const int half = pictureWidth / 2;
    if (pictureWidth % 2 == 0)
        return half;
    // An odd width lies halfway between half and half + 1 (toward zero for
    // negatives): keep the even one of the two.
    const int other = pictureWidth > 0 ? half + 1 : half - 1;
    return half % 2 == 0 ? half : other;
}

std::vector<TBMPCaptionLine> BMPButtonCaptionLines(TBMPButtonShape shape, int pictureWidth,
                                                   const std::string& caption, bool pressed)
{
    const int half = BMPButtonHalfWidth(pictureWidth);
    const int drop = pressed ? 1 : 0;
    switch (shape) {
    case TBMPButtonShape::Normal:
        return {{NormalLineX(half, Length(caption)), 6 + drop, caption}};
    case TBMPButtonShape::Long:
        return {{WideLineX(half, Length(caption)), 6 + drop, caption}};
    case TBMPButtonShape::Big: {
        const std::string first = GetField(caption, 1, "\\");
        const std::string second = GetField(caption, 2, "\\");
        return {{WideLineX(half, Length(first)), 13 + drop, first},
                {WideLineX(half, Length(second)), 26 + drop, second}};
    }
    }
    return {};
}

unsigned BMPButtonCaptionColor(bool pressed, bool enabled)
{
    if (pressed)
        return kBMPCaptionPressed;
    return enabled ? kBMPCaptionEnabled : kBMPCaptionDisabled;
}
