#pragma once
// The product status screen.

#include "platform/form.h"

class TForm_product_status : public TForm {
    Q_OBJECT
public:
    TForm_product_status();
};

extern TForm_product_status* Form_product_status;
