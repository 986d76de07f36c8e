#pragma once
// System services the screens use: waiting while messages run, the tick
// count, message and input boxes, the beep and opening a web address.

#include <cstdint>
#include <functional>
#include <string>

// Runs the message loop for the given time, so timers and clicks go on.
void ProcessMessagesFor(int milliseconds);

// Milliseconds of a steady clock.
uint32_t GetTickCount();

void MessageBeep();

// A modal message box with an OK button.
void ShowMessage(const std::string& text);
// A modal message box with a title; buttons "Yes"/"No" when askYesNo, else
// "OK". Returns true for "Yes"/"OK".
bool MessageBox(const std::string& title, const std::string& text, bool askYesNo);
// A modal one-line input box; returns the default when cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText);

// Hands the address to the system's web browser. Returns false when no
// browser took it.
bool ShellOpen(const std::string& address);

// Tests replace the modal boxes so nothing waits for a person. A handler
// receives (kind, title, text) and returns the answer.
using MessageBoxHook = std::function<bool(const std::string& kind, const std::string& title,
                                          const std::string& text)>;
void SetMessageBoxHook(MessageBoxHook hook);
using ShellOpenHook = std::function<bool(const std::string& address)>;
void SetShellOpenHook(ShellOpenHook hook);
