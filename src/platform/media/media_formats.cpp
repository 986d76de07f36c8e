#include "platform/media/media_formats.h"

#include <cctype>
#include <map>

#include "platform/media/video_backend.h"

namespace {

std::string LowerCaseExtension(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The extension with its dot, lower case; empty when the name has none.
// Names may come with "\" separators, so only a dot after the last
// separator of either kind counts.
std::string ExtensionOf(const std::string& fileName)
{
    const size_t dot = fileName.find_last_of('.');
    const size_t separator = fileName.find_last_of("/\\");
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
        return {};
    return LowerCaseExtension(fileName.substr(dot));
}

// Music has no pictures, so the display is not passed on.
std::unique_ptr<TMediaBackend> OpenMusic(const std::string& fileName, QWidget*, std::string& error)
{
    return OpenMidiBackend(fileName, error);
}

std::map<std::string, TMediaBackendOpener>& Openers()
{
    static std::map<std::string, TMediaBackendOpener> openers = {
        {".avi", &OpenVideoBackend},
        {".mid", &OpenMusic},
        {".midi", &OpenMusic},
    };
    return openers;
}

} // namespace

void RegisterMediaFormat(const std::string& extension, TMediaBackendOpener opener)
{
    if (opener)
        Openers()[LowerCaseExtension(extension)] = std::move(opener);
    else
        Openers().erase(LowerCaseExtension(extension));
}

std::unique_ptr<TMediaBackend> OpenMediaFile(const std::string& fileName, QWidget* display,
                                             std::string& error)
{
    const auto opener = Openers().find(ExtensionOf(fileName));
    if (opener == Openers().end()) {
        error = "no player for \"" + fileName + "\"";
        return nullptr;
    }
    auto backend = opener->second(fileName, display, error);
    if (!backend && error.empty())
        error = "cannot play \"" + fileName + "\"";
    return backend;
}
