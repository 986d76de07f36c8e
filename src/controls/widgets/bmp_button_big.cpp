/*
 * Hands the base button a fixed set of picture names, sizes and shape, and puts the fixed help
 * text back each time the button is shown.
 */
#include "controls/widgets/bmp_button_big.h"

namespace {

constexpr TBMPButtonFaces kBigButtonFaces{"buttons/black_big.bmp",
                                          "buttons/whitePress_big.bmp",
                                          "buttons/white_big.bmp",
                                          78,
                                          50,
                                          80,
                                          50,
                                          true,
                                          TBMPButtonShape::Big};

} // namespace

TBMPButtonbig::TBMPButtonbig(QWidget* parent) : TBMPButtonBase(parent, kBigButtonFaces) {}

void TBMPButtonbig::Showall()
{
    // Restored before the base runs, so its Showall already finds the fixed text.
    captionHelp_ = kCaptionHelp;
    TBMPButtonBase::Showall();
}
