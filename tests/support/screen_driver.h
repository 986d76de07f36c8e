#pragma once
// The screen driver (uidriver/screen_driver.h) for tests: drives screens
// the way a player does, by form and control objectName. A name the form
// lacks, or a control a player could not use (hidden, disabled, of a kind
// that takes no such input), fails the test with the form and control named
// and returns false. Modal actions left at the end of a test are dropped.
//
// Modal forms are answered through TForm's modal hook: WhenModal queues an
// action that runs with the next modal form once its loop is running, so a
// test needs no timers. A modal form that opens with no queued action fails
// the test and is closed, so a test never hangs on it.

#include <functional>
#include <string>

class QObject;
class QWidget;
class TForm;

namespace vxtest {

// Finds a control of the form by objectName; fails the test when missing.
QWidget* FindControlOf(TForm& form, const std::string& control);

// Presses a button or clicks a clickable label or picture.
bool Click(TForm& form, const std::string& control);
// Clicks the cell of a string grid (rows and columns count the fixed ones),
// scrolled into view first as a player scrolls to it.
bool ClickCell(TForm& form, const std::string& grid, int col, int row);
// Double-clicks a button or clickable control, as a player who presses
// twice in quick succession.
bool DoubleClick(TForm& form, const std::string& control);
// Clicks where the control lies on its window whatever its state: a player
// pressing a button that is disabled for the moment, say.
void ClickWhereItLies(const QWidget& control);
// Double-clicks the item with this text in a list box.
bool DoubleClickItem(TForm& form, const std::string& list, const std::string& item);
// Replaces the text of an edit, memo or editable combo box as typed keys do.
bool Type(TForm& form, const std::string& control, const std::string& text);
// Drags the window aside, as a player does by its title bar, so that it
// lies to the right of the control and no longer covers it.
void MoveWindowClearOf(TForm& window, const QWidget& control);
// Pastes the text over all an edit holds, as Ctrl+V with it on the
// clipboard does.
bool Paste(TForm& form, const std::string& control, const std::string& text);
// Picks the item with this text in a combo box or list box (or a control
// with an invokable ChooseItem(QString) returning bool).
bool Choose(TForm& form, const std::string& control, const std::string& item);
// Ticks or clears a check box (or any checkable button, or a control with
// a "checked" property and an invokable ClickBox()).
bool Check(TForm& form, const std::string& control, bool checked);

// Runs the action with the next form shown modally, once its loop is
// running. Actions run in the order queued, one per modal form.
void WhenModal(std::function<void(TForm&)> action);
// Runs the action with every modal form no queued action answers, until
// the actions are cleared (the screens a turn may open, however many).
void WhenAnyModal(std::function<void(TForm&)> action);
// The actions queued and not yet run.
int PendingModalActions();
// Drops the actions not yet run (a fixture's clean-up).
void ClearModalActions();

} // namespace vxtest
