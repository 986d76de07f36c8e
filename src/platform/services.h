#pragma once
// System services the screens use: waiting while messages run, the tick
// count, message and input boxes, the beep and opening a web address.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/modal_result.h"

class QWidget;

// Runs the message loop for the given time, so timers and clicks go on; no
// time once the program ends.
void ProcessMessagesFor(int milliseconds);
// Makes every such wait only process the messages waiting: for programs that
// drive the screens (a test, a scripted play), where pauses meant for a
// player's eyes only cost time.
void SetInstantWaits(bool instant);

// Milliseconds of a steady clock.
uint32_t GetTickCount();

void MessageBeep();

// A modal message box with an OK button.
void ShowMessage(const std::string& text);
// A modal message box with a title; buttons "Yes"/"No" when askYesNo, else
// "OK". Returns true for "Yes"/"OK".
bool MessageBox(const std::string& title, const std::string& text, bool askYesNo);
// The same box centred over the owner's window and kept above it, for a
// box a dialog opens about itself (without an owner, as MessageBox).
bool MessageBoxOver(QWidget* owner, const std::string& title, const std::string& text,
                    bool askYesNo);
// A modal one-line input box; returns the default when cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText);
// The same box starting from value; true and the entered text in value when
// the user pressed OK, false and value unchanged when cancelled.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };

// A set of message box buttons, shown in the order of TMsgDlgBtn.
class TMsgDlgButtons {
public:
    TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons);
    bool Contains(TMsgDlgBtn button) const { return bits_ & (1u << button); }

private:
    unsigned bits_ = 0;
};

// The modal result a button returns: mbYes gives mrYes, mbOK mrOk, ...
int ModalResultOf(TMsgDlgBtn button);

// A modal message box with the buttons; returns the modal result of the
// button pressed. Closing the box (Escape) answers Cancel, or No, or OK,
// whichever of those it has. The title is the type's ("Warning",
// "Confirm", ...), the application's for mtCustom.
int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);

// Hands the address to the system's web browser; an address without a
// scheme is taken as "http://". Returns false when no browser took it.
bool ShellOpen(const std::string& address);

// Tests replace the modal boxes so nothing waits for a person. A handler
// receives (kind, title, text) and returns the answer: "message" and
// "question" boxes, "input" boxes (which then keep their default) and, when
// no MessageDlgHook is set, "dialog" boxes, where true answers Yes or OK and
// false No or Cancel.
using MessageBoxHook =
    std::function<bool(const std::string& kind, const std::string& title, const std::string& text)>;
void SetMessageBoxHook(MessageBoxHook hook);

// Answers MessageDlg with a modal result, which must be one of the buttons
// offered (anything else throws std::logic_error: the test is wrong).
struct TMessageDlgRequest {
    std::string title;
    std::string text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
};
using MessageDlgHook = std::function<int(const TMessageDlgRequest& request)>;
void SetMessageDlgHook(MessageDlgHook hook);

// Answers the input boxes: the text entered, or nullopt for Cancel.
using InputBoxHook = std::function<std::optional<std::string>(
    const std::string& caption, const std::string& prompt, const std::string& value)>;
void SetInputBoxHook(InputBoxHook hook);
// Answers ShellOpen in place of the browser; it receives the address as it
// would be opened, scheme included.
using ShellOpenHook = std::function<bool(const std::string& address)>;
void SetShellOpenHook(ShellOpenHook hook);
