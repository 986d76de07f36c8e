#pragma once
// The stock exchange screen.

#include "platform/form.h"

class Tform_stock : public TForm {
    Q_OBJECT
public:
    Tform_stock();
};

extern Tform_stock* form_stock;
