#pragma once
// The game publisher choice screen.

#include "platform/form.h"

class TForm_GamePublisher : public TForm {
    Q_OBJECT
public:
    TForm_GamePublisher();
};

extern TForm_GamePublisher* Form_GamePublisher;
