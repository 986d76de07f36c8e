#pragma once
// TBMPButtonlong: the wide bitmap button, a 116 x 25 face with a one-line
// caption.

#include "controls/widgets/bmp_button_base.h"
#include "platform/layout.h"

class TBMPButtonlong : public TBMPButtonBase {
    Q_OBJECT
public:
    explicit TBMPButtonlong(QWidget* parent);
};

inline constexpr TControlKind ckBMPButtonlong{"TBMPButtonlong", &MakeBMPButton<TBMPButtonlong>};
