#include "development/form_analyse.h"

Tform_Analyse* form_Analyse = nullptr;

Tform_Analyse::Tform_Analyse() : TForm("form_Analyse", "Release Analysis") {}
