#include "management/form_breaking_news.h"

TForm_Breaking_news* Form_Breaking_news = nullptr;

TForm_Breaking_news::TForm_Breaking_news() : TForm("Form_Breaking_news", "") {}
