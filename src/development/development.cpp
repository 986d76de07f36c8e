/*
 * Sets up a bare form and its initially null global pointer.
 */
#include "development/development.h"

TDevelopment* Development = nullptr;

TDevelopment::TDevelopment() : TForm("Development", "Development") {}
