/*
 * Hands the shared button base its face files, copy rectangle and a starting size two pixels wider
 * than the face.
 */
#include "controls/widgets/bmp_button.h"

namespace {

constexpr TBMPButtonFaces kFaces{
    "buttons/black.bmp",    "buttons/whitePress.bmp", "buttons/white.bmp", 78, 25, 80, 25, false,
    TBMPButtonShape::Normal};

} // namespace

TBMPButton::TBMPButton(QWidget* parent) : TBMPButtonBase(parent, kFaces) {}
