#include "engine/views/update_check_view.h"

#include <algorithm>
#include <string_view>

#include "model/file_helpers.h"
#include "model/text_helpers.h"

namespace {
constexpr const char* OlderVersionText = "2.9.3 or older...";
constexpr std::string_view Blanks = " \t";
constexpr std::string_view LineEndAndBlanks = " \t\r\n";

// A version text as compared and shown: without the line break and the
// blanks after it, which a server's file or "ver.txt" (CR LF) may carry.
std::string_view VersionOf(std::string_view text)
{
    const size_t end = text.find_last_not_of(LineEndAndBlanks);
    return text.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

bool PrintableAscii(char c)
{
    return c >= 0x20 && c < 0x7F;
}

// The answer without one trailing line break (CR LF or LF).
std::string_view WithoutLineEnd(std::string_view text)
{
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n'))
        text.remove_suffix(1);
    return text;
}

// A byte that continues a UTF-8 character rather than starting one.
bool ContinuesCharacter(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The cut at or before `at` where a character starts; `at` itself when the
// bytes before it are all continuations (no character start to move to).
size_t CharacterStart(std::string_view text, size_t at)
{
    size_t cut = at;
    while (cut > 0 && cut < text.size() && ContinuesCharacter(text[cut]))
        --cut;
    return cut == 0 ? at : cut;
}

// Breaks one line (no line break in it) into pieces of at most maxChars,
// each at its last blank where there is one; the blank ends the piece.
void AppendBrokenLine(std::string_view line, size_t maxChars, std::string& out)
{
    while (line.size() > maxChars) {
        size_t cut = line.rfind(' ', maxChars - 1);
        cut = cut == std::string_view::npos || cut == 0 ? CharacterStart(line, maxChars) : cut + 1;
        out.append(line.substr(0, cut));
        out += '\n';
        line.remove_prefix(cut);
    }
    out.append(line);
}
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
    return local.Status + "...Newest version is :" + std::string(VersionOf(newest));
}

std::string NoUpdatesText(const std::string& newest)
{
    return "You have the newest version " + std::string(VersionOf(newest)) + ". No need to update.";
}

bool UpdateOffered(const TLocalVersion& local, const std::string& newest)
{
    return VersionOf(local.Line) != VersionOf(newest);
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

bool IsVersionText(const std::string& answer)
{
    const std::string_view line = WithoutLineEnd(answer);
    return !line.empty() && line.size() <= MaxVersionChars &&
           std::all_of(line.begin(), line.end(), PrintableAscii) &&
           line.find_first_not_of(Blanks) != std::string_view::npos;
}

bool IsReleaseNotesText(const std::string& notes)
{
    return std::none_of(notes.begin(), notes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
    });
}

std::string ReleaseNotesForDisplay(const std::string& notes, size_t maxChars)
{
    std::string shown;
    shown.reserve(notes.size() + notes.size() / maxChars + 1);
    std::string_view rest = notes;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        AppendBrokenLine(line, maxChars, shown);
        if (end == std::string_view::npos)
            break;
        shown += '\n';
        rest.remove_prefix(end + 1);
    }
    return shown;
}

TNotesEncoding ReleaseNotesEncoding(const std::string& charset)
{
    const std::string name = LowerCaseAscii(charset);
    return name == "utf-8" || name == "utf8" ? TNotesEncoding::Utf8 : TNotesEncoding::CodePage;
}

size_t NotesPieceLength(const std::string& text, size_t start, size_t maxBytes)
{
    const std::string_view rest = std::string_view(text).substr(start);
    if (rest.size() <= maxBytes)
        return rest.size();
    return CharacterStart(rest, maxBytes);
}
