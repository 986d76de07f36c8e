#include "management/form_boardmeeting.h"

TForm_boardmeeting* Form_boardmeeting = nullptr;

TForm_boardmeeting::TForm_boardmeeting() : TForm("Form_boardmeeting", "Annual board meeting") {}
