#pragma once
// Creates every screen of the program once, in the fixed start-up order,
// and releases them at the end.

#include <span>
#include <vector>

class TForm;

// One screen of the start-up table: its instance name (the form's
// objectName), and the functions that create it into its global instance
// pointer and release it from there.
struct TFormEntry {
    const char* name;
    TForm* (*create)();
    void (*release)();
};

// The 62 screens in start-up order; the first, the main desktop, is the
// main window.
std::span<const TFormEntry> StartupForms();

// Creates all screens in start-up order. Throws std::logic_error when a
// created form's objectName is not its entry's instance name.
void CreateAllForms();
// Releases the screens in reverse order of creation.
void DestroyAllForms();
// The screens in order of creation.
const std::vector<TForm*>& AllForms();
