#pragma once
// TBMPButton: the common bitmap button, a 78 x 25 face with a one-line
// caption.

#include "controls/widgets/bmp_button_base.h"
#include "platform/layout.h"

class TBMPButton : public TBMPButtonBase {
    Q_OBJECT
public:
    explicit TBMPButton(QWidget* parent);
};

inline constexpr TControlKind ckBMPButton{"TBMPButton", &MakeBMPButton<TBMPButton>};
