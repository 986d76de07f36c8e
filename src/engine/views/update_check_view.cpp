#include "engine/views/update_check_view.h"

#include "model/file_helpers.h"
#include "model/text_helpers.h"

namespace {
constexpr const char* OlderVersionText = "2.9.3 or older...";
constexpr std::string_view Blanks = " \t";
} // namespace

std::string ReadUpdateHost(const std::string& programFolder)
{
    std::string contents;
    if (!ReadWholeFile(IncludeBackslash(programFolder) + UpdateHostFileName, contents))
        return {};
    for (const std::string& line : SplitLines(contents)) {
        std::string host = TrimChars(line, Blanks);
        if (!host.empty())
            return host;
    }
    return {};
}

TLocalVersion ReadLocalVersion(const std::string& programFolder)
{
    std::string contents;
    if (!ReadWholeFile(IncludeBackslash(programFolder) + "ver.txt", contents))
        return {OlderVersionText, std::string("Local version is ") + OlderVersionText};
    const std::vector<std::string> lines = SplitLines(contents);
    const std::string first = lines.empty() ? std::string() : lines.front();
    return {first, "Local version is :" + first};
}

std::string NewestVersionStatus(const TLocalVersion& local, const std::string& newest)
{
    return local.Status + "...Newest version is :" + newest;
}

std::string NoUpdatesText(const std::string& newest)
{
    return "You have the newest version " + newest + ". No need to update.";
}

bool UpdateOffered(const TLocalVersion& local, const std::string& newest)
{
    return local.Line != newest;
}

std::string VersionAddress(const std::string& host)
{
    return host + VersionPath;
}

std::string ReleaseNotesAddress(const std::string& host)
{
    return host + ReleaseNotesPath;
}

std::string DownloadAddress(const std::string& host)
{
    return "http://" + host + DownloadPath;
}
