#pragma once
// The program reads its first command-line argument only.

#include <string>

// "/debug", "-debug" or "debug" in any mix of letter case.
bool IsDebugSwitch(const std::string& firstArgument);
// "/Lngfile" exactly as written.
bool IsLanguageFileSwitch(const std::string& firstArgument);
// "/EDITOR" in any mix of letter case (the desktop compares it upper-cased).
bool IsEditorSwitch(const std::string& firstArgument);
