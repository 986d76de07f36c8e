#pragma once
// The recruitment agency screen.

#include "platform/form.h"

class Tvx3_recruiter : public TForm {
    Q_OBJECT
public:
    Tvx3_recruiter();
};

extern Tvx3_recruiter* vx3_recruiter;
