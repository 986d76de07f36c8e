#pragma once
// The platform publisher deals screen.

#include "platform/form.h"

class Tform_platformPublisher : public TForm {
    Q_OBJECT
public:
    Tform_platformPublisher();
};

extern Tform_platformPublisher* form_platformPublisher;
