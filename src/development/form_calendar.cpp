#include "development/form_calendar.h"

Tform_Calendar* form_Calendar = nullptr;

Tform_Calendar::Tform_Calendar() : TForm("form_Calendar", "") {}
