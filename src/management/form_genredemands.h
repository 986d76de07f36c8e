#pragma once
// The genre demand screen.

#include "platform/form.h"

class TForm_genredemands : public TForm {
    Q_OBJECT
public:
    TForm_genredemands();
};

extern TForm_genredemands* Form_genredemands;
