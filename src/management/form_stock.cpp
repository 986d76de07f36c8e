#include "management/form_stock.h"

Tform_stock* form_stock = nullptr;

Tform_stock::Tform_stock() : TForm("form_stock", "The stock exchange") {}
