/*
 * Supplies TBMPButtonBase with one fixed set of picture names, sizes and shape; the class adds no
 * behaviour of its own.
 */
#include "controls/widgets/bmp_button_long.h"

namespace {

constexpr TBMPButtonFaces kLongButtonFaces{"buttons/black_long.bmp",
                                           "buttons/whitePress_long.bmp",
                                           "buttons/white_long.bmp",
                                           116,
                                           25,
                                           120,
                                           25,
                                           true,
                                           TBMPButtonShape::Long};

} // namespace

// The set is constexpr, so it is ready even for a button built during static initialization.
TBMPButtonlong::TBMPButtonlong(QWidget* parent) : TBMPButtonBase(parent, kLongButtonFaces) {}
