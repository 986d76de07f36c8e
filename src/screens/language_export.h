#pragma once
// The language file "Test.lng": every control of the program's forms that
// carries a hint, with its caption or text and its hint, as the basis of a
// translation.

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/database/language_file.h"

class QWidget;

// The file cannot be written.
class EFCreateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The exported controls of the forms, form by form in the order given and,
// within a form, in the order its controls were made (a container before
// the controls inside it). A control is exported when its hint is not empty
// and its class is, or derives from, one of fourteen: the edit field (its
// text); label, styled check box, link label, styled container, styled
// button, button and check box (their caption); picture, DIB image, track
// bar, the two string grids and the list box (no text line).
std::vector<TLanguageEntry> CollectLanguageEntries(std::span<QWidget* const> forms);

// Writes the entries of the forms to the file, replacing it whole. Throws
// EFCreateError when it cannot be written; an old file is then kept.
void ExportLanguageFile(std::span<QWidget* const> forms, const std::string& fileName);
