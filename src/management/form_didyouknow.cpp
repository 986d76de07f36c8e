#include "management/form_didyouknow.h"

Tform_didyouknow* form_didyouknow = nullptr;

Tform_didyouknow::Tform_didyouknow() : TForm("form_didyouknow", "Did you know ?") {}
