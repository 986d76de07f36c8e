#pragma once
// The product status screen.

#include <cstdint>

#include "platform/form.h"

class TForm_product_status : public TForm {
    Q_OBJECT
public:
    TForm_product_status();
};

extern TForm_product_status* Form_product_status;

// Opens the product screen for a product: a game by its release-table year
// and row, a platform by its index and row 0.
void ShowProductStatus(int32_t key, int32_t row);
