#include "development/form_product_status.h"

TForm_product_status* Form_product_status = nullptr;

TForm_product_status::TForm_product_status() : TForm("Form_product_status", "") {}

void ShowProductStatus(int32_t /*key*/, int32_t /*row*/) {}
