#include "management/form_releasegame.h"

Tform_releasegame* form_releasegame = nullptr;

Tform_releasegame::Tform_releasegame() : TForm("form_releasegame", "Distribution") {}
