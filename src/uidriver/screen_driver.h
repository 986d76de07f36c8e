#pragma once
// Drives screens the way a player does, by form and control objectName:
// clicks, typing, choosing from lists and ticking boxes. Every press goes
// through the window to a point on the screen (the control's visible
// centre, or a point named in it), and the control must be what lies
// there. A name the form lacks, or a control a player could not use
// (hidden, disabled, without size, outside its window, covered by another
// control or lying behind another window, of a kind that takes no such
// input), is reported through the failure handler with the form and
// control named, and the call returns false.
//
// Modal forms are answered through TForm's modal hook: WhenModal queues an
// action that runs with the next modal form once its loop is running, so a
// caller needs no timers. A modal form that opens with no queued action is
// reported and closed, so a driver never hangs on it.

#include <functional>
#include <string>

class QPoint;
class QRect;
class QWidget;
class TForm;

namespace uidriver {

// Receives the text of every failure. The default writes it to stderr.
using FailureHandler = std::function<void(const std::string& message)>;
// Installs the handler (an empty one restores the default) and returns the
// previous one.
FailureHandler SetFailureHandler(FailureHandler handler);
// Failures reported since the count was last reset.
int FailureCount();
void ResetFailureCount();

// The part of the control its parents and its window leave on screen, in
// the control's coordinates; empty when none is.
QRect ShownPart(const QWidget& control);
// Why a press at the point (in the control's coordinates) would not reach
// the control ("is covered by ...", "lies behind the window ...", ...), or
// an empty text when it would.
std::string PressObstacle(const QWidget& control, const QPoint& point);

// Finds a control of the form by objectName; a failure when missing.
QWidget* FindControlOf(TForm& form, const std::string& control);
// Whether the control exists and shows, without reporting anything.
bool IsShown(TForm& form, const std::string& control);
bool IsEnabled(TForm& form, const std::string& control);

// Presses a button or clicks a clickable label or picture.
bool Click(TForm& form, const std::string& control);
// A mouse click at a point of the control (a part of a spin button, say).
bool ClickAt(TForm& form, const std::string& control, const QPoint& point);
// Drags the control with the mouse, grabbed near its top left corner, so
// that corner lands on the place (in its parent's coordinates).
bool DragTo(TForm& form, const std::string& control, const QPoint& place);
// Moves a window as a player drags it by its title bar: its top left
// corner lands on the point of the screen.
void MoveWindow(TForm& form, const QPoint& topLeft);
// Clicks into an edit, memo, spin box or editable combo box and types the
// text over all it holds, key by key.
bool Type(TForm& form, const std::string& control, const std::string& text);
// Pastes the text over all an edit holds, as Ctrl+V with it on the
// clipboard does.
bool Paste(TForm& form, const std::string& control, const std::string& text);
// Picks the item with this text in a combo box or list box (or a control
// with an invokable ChooseItem(QString) returning bool).
bool Choose(TForm& form, const std::string& control, const std::string& item);
// Ticks or clears a check box (or any checkable button, or a control with
// a "checked" property; one with an invokable QPoint TogglePoint() is
// pressed there) with a click, when it is not so already.
bool Check(TForm& form, const std::string& control, bool checked);

// Runs the action with the next form shown modally, once its loop is
// running. Actions run in the order queued, one per modal form.
void WhenModal(std::function<void(TForm&)> action);
// Runs the action with every modal form no queued action answers, until
// the actions are cleared (the screens a turn may open, however many).
void WhenAnyModal(std::function<void(TForm&)> action);
// Shows every modal form to the watcher before its action runs (a play
// takes its picture); an empty watcher stops watching. Clearing the actions
// keeps the watcher.
void WatchModals(std::function<void(TForm&)> watcher);
// The actions queued and not yet run.
int PendingModalActions();
// Drops the actions not yet run and removes the modal hook.
void ClearModalActions();

// Writes what the widget shows as a PNG file; false when it cannot be
// written.
bool RenderToPng(QWidget& widget, const std::string& path);

} // namespace uidriver
