#include "development/form_storage.h"

TForm_storage* Form_storage = nullptr;

TForm_storage::TForm_storage() : TForm("Form_storage", "Storage") {}
