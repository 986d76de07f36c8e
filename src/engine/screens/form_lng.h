#pragma once
// The options screen.

#include "platform/form.h"
#include "platform/std_controls.h"

class TForm_lng : public TForm {
    Q_OBJECT
public:
    TForm_lng();
    std::span<const TControlSpec> Layout() const override;

    TCheckBox* CHK_windowed;   // windowed mode
    TCheckBox* chk_background; // no black background
};

extern TForm_lng* Form_lng;
