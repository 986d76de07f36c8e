#pragma once
// Creates every screen of the program once, in the fixed start-up order,
// and releases them at the end.

#include <span>
#include <vector>

class TForm;

// One screen of the start-up table: its instance name (the form's
// objectName) and the functions that create it into its global instance
// pointer, release it from there and read it (null while it does not
// exist).
struct TFormEntry {
    const char* name;
    TForm* (*create)();
    void (*release)();
    TForm* (*instance)();
};

// The 62 screens in start-up order; the first, the main desktop, is the
// main window.
std::span<const TFormEntry> StartupForms();

// Creates all screens in start-up order. Throws std::logic_error when a
// created form's objectName is not its entry's instance name.
void CreateAllForms();

// Releases the screens that exist, in reverse start-up order.
void DestroyAllForms();
// The screens that exist, in start-up order.
const std::vector<TForm*>& AllForms();
