#include "management/form_genredemands.h"

TForm_genredemands* Form_genredemands = nullptr;

TForm_genredemands::TForm_genredemands() : TForm("Form_genredemands", "Genre Demand") {}
