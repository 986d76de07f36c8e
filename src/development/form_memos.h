#pragma once
// The holder of a text memo screen.

#include "platform/form.h"

class TForm_memos : public TForm {
    Q_OBJECT
public:
    TForm_memos();
};

extern TForm_memos* Form_memos;
