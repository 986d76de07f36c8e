#include "management/form_sales_charts.h"

TForm_salesCharts* Form_salesCharts = nullptr;

TForm_salesCharts::TForm_salesCharts() : TForm("Form_salesCharts", "Sales Charts") {}
