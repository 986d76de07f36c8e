#pragma once
// The options screen.

#include <QCheckBox>

#include "platform/form.h"

class TForm_lng : public TForm {
    Q_OBJECT
public:
    TForm_lng();

    QCheckBox* CHK_windowed;   // windowed mode
    QCheckBox* chk_background; // no black background
};

extern TForm_lng* Form_lng;
