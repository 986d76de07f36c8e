#pragma once
// Opens a screen of the game from the desktop or the turn. A screen that is
// not built yet shows a clear placeholder text instead of an empty window.

#include <string>

class QWidget;
class TForm;

void OpenScreen(TForm& form, bool modal);

// Shows a page of the desktop that is not built yet as its title and a
// clear placeholder text.
void ShowPlaceholderPage(QWidget& page, const std::string& title);
