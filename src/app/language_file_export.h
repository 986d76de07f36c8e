#pragma once
// The default language file "Test.lng" in the program folder, written from
// every form of the program (the start-up switch "/Lngfile").

// Throws EFCreateError when the file cannot be written.
void ExportDefaultLanguage();
