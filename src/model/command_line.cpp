/*
 * Recognises the debug, language-file and editor switches by comparing the whole first argument,
 * so an empty argument matches none of them.
 */
#include "model/command_line.h"

#include "model/text_helpers.h"

bool IsDebugSwitch(const std::string& firstArgument)
{
    return SameTextIgnoringCase(firstArgument, "/DEBUG") ||
           SameTextIgnoringCase(firstArgument, "-DEBUG") ||
           SameTextIgnoringCase(firstArgument, "DEBUG");
}

bool IsLanguageFileSwitch(const std::string& firstArgument)
{
    return firstArgument == "/Lngfile";
}

bool IsEditorSwitch(const std::string& firstArgument)
{
    return SameTextIgnoringCase(firstArgument, "/EDITOR");
}
