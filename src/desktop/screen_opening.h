#pragma once
// Opens another screen from the desktop or the weekly turn. A screen that
// declares no controls yet gets a centred notice with its caption, so the
// player sees what was opened and can close it again.

class TForm;

// Shows the form; modal: returns when it closes.
void OpenScreen(TForm& form, bool modal);

// Closes the form when it is showing and shows it again (modeless), so it
// opens with fresh contents.
void ReopenScreen(TForm& form);
