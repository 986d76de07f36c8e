#pragma once
// Creates every screen of the program once, in the fixed start-up order,
// and releases them at the end.

#include <vector>

class TForm;

// Creates all 62 screens; the first, the main desktop, is the main window.
void CreateAllForms();
// Releases the screens in reverse order of creation.
void DestroyAllForms();
// The screens in order of creation.
const std::vector<TForm*>& AllForms();
