#pragma once
// The software sales charts screen.

#include "platform/form.h"

class TForm_salesCharts : public TForm {
    Q_OBJECT
public:
    TForm_salesCharts();
};

extern TForm_salesCharts* Form_salesCharts;
