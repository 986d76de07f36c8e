#pragma once
// Creates every screen of the program once, in the fixed start-up order,
// and releases them at the end. The program itself creates them in two
// stages, so that its desktop shows sooner: first the screens the desktop
// and the start screen need, then the others in idle time.

#include <span>
#include <vector>

class TForm;

// One screen of the start-up table: its instance name (the form's
// objectName), the functions that create it into its global instance
// pointer, release it from there and read it (null while it does not
// exist), and whether the first stage creates it.
struct TFormEntry {
    const char* name;
    TForm* (*create)();
    void (*release)();
    TForm* (*instance)();
    bool firstStage;
};

// The 62 screens in start-up order; the first, the main desktop, is the
// main window.
std::span<const TFormEntry> StartupForms();

// Creates all screens in start-up order. Throws std::logic_error when a
// created form's objectName is not its entry's instance name.
void CreateAllForms();

// The first stage: the desktop, the picture container, the backdrop, the
// start screen and the options screen, in start-up order, with the pictures
// and links among them. Enough for the start-up steps, the desktop's first
// showing and the start screen.
void CreateFirstForms();
// The second stage, one screen per call: creates the next screen not yet
// created, in start-up order, and once the last exists wires all screens as
// CreateAllForms does. False when no screen was left to create.
bool CreateNextForm();
bool AllFormsCreated();

// Releases the screens that exist, in reverse start-up order.
void DestroyAllForms();
// The screens that exist, in start-up order.
const std::vector<TForm*>& AllForms();
