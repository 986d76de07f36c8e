#include "management/form_publisher_deal.h"

TForm_publisher_deal* Form_publisher_deal = nullptr;

TForm_publisher_deal::TForm_publisher_deal() : TForm("Form_publisher_deal", "Publishing deal") {}
