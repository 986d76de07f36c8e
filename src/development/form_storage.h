#pragma once
// The warehouse screen.

#include "platform/form.h"

class TForm_storage : public TForm {
    Q_OBJECT
public:
    TForm_storage();
};

extern TForm_storage* Form_storage;
