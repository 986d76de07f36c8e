#include "management/form_bank.h"

Tform_bank* form_bank = nullptr;

Tform_bank::Tform_bank() : TForm("form_bank", "The Bank") {}
