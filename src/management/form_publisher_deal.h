#pragma once
// The publishing deal offer screen.

#include "platform/form.h"

class TForm_publisher_deal : public TForm {
    Q_OBJECT
public:
    TForm_publisher_deal();
};

extern TForm_publisher_deal* Form_publisher_deal;
