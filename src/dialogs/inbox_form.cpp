/*
 * Defines the form's global pointer, null at first, and its constructor.
 */
#include "dialogs/inbox_form.h"

TForm_inbox* Form_inbox = nullptr;

TForm_inbox::TForm_inbox() : TForm("Form_inbox", "Inbox") {}
