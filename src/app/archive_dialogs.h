#pragma once
// The archive component's own questions (a password, overwriting a file, a
// failed entry) asked through the platform's message and input boxes.

// Installs the boxes as the archive component's default dialogs; events that
// have a handler of their own still go to their handler.
void InstallArchiveDialogs();
// Takes them away again: the component then asks nobody.
void RemoveArchiveDialogs();
