#include "model/command_line.h"

#include <algorithm>
#include <cctype>

namespace {

std::string UpperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

bool IsDebugSwitch(const std::string& firstArgument)
{
    std::string upper = UpperCase(firstArgument);
    return upper == "/DEBUG" || upper == "-DEBUG" || upper == "DEBUG";
}

bool IsLanguageFileSwitch(const std::string& firstArgument)
{
    return firstArgument == "/Lngfile";
}

bool IsEditorSwitch(const std::string& firstArgument)
{
    return firstArgument == "/EDITOR";
}
