#include "management/form_advertising.h"

Tform_advertising* form_advertising = nullptr;

Tform_advertising::Tform_advertising() : TForm("form_advertising", "Advertising") {}
