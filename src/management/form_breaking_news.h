#pragma once
// The breaking news screen.

#include "platform/form.h"

class TForm_Breaking_news : public TForm {
    Q_OBJECT
public:
    TForm_Breaking_news();
};

extern TForm_Breaking_news* Form_Breaking_news;
