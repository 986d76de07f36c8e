#pragma once
// The update check's texts and decisions: where the version text, the
// release notes and the download live on the product's server, the local
// version from "ver.txt", and whether an update is offered.
//
// The server's host is configuration: the first non-blank line of the file
// "update.cfg" in the program folder, a host name with an optional port
// ("updates.example.org" or "127.0.0.1:8080"), no scheme, no path. Without
// that file, or with only blank lines in it, no host is configured and the
// check fails at once with the connection failure text.

#include <cstddef>
#include <string>

inline constexpr const char* UpdateHostFileName = "update.cfg";
inline constexpr const char* VersionPath = "/vx3/ver.txt";
inline constexpr const char* ReleaseNotesPath = "/vx3/readme.txt";
inline constexpr const char* DownloadPath = "/vexmora/vx3/rivedar/vx3setup.zip";

inline constexpr const char* UpdateInitText = "Init connection...";
inline constexpr const char* UpdateCheckingText = "Checking for vx3 updates...";
inline constexpr const char* UpdateConnectingText = "Connecting...";
inline constexpr const char* UpdateFailedText =
    "Failed to connect : Make sure you have internet connection";
inline constexpr const char* UpdateInvalidHostText =
    "Failed to connect :  Make sure you have internet connection";
inline constexpr const char* UpdateCancelledText =
    "Failed to connect : Input/ouput operation canceled";
inline constexpr const char* UpdateTimedOutText = "Failed to connect : Operation timed out";
// The server's answer to the version request is not a version text.
inline constexpr const char* UpdateInvalidAnswerText =
    "Failed to connect : The server did not send a version";
// Why a check that has no server to ask fails.
inline constexpr const char* NoUpdateServerReason = "no update server is set in update.cfg";
// Appended to the version status when the release notes cannot be fetched.
inline constexpr const char* ReleaseNotesFailedText = "...Failed to get the release notes";

inline constexpr const char* NoUpdatesTitle = "No updates";
inline constexpr const char* NewVersionTitle = "New version";
inline constexpr const char* NewVersionQuestion =
    "New version available. Do you want to go to the website and download now ?";
inline constexpr const char* CloseProgramTitle = "Close VX3";
inline constexpr const char* CloseProgramText =
    "You should exit VX3 and install the new version when it is downloaded";

// The host from "update.cfg" in the folder, blanks around it removed; empty
// when none is configured.
std::string ReadUpdateHost(const std::string& programFolder);

struct TLocalVersion {
    // The text compared with the server's: the first line of "ver.txt", or
    // "2.9.3 or older..." without that file.
    std::string Line;
    // The status text that reports it.
    std::string Status;
};
TLocalVersion ReadLocalVersion(const std::string& programFolder);

// The status once the server's version is known, and the text of the "No
// updates" box. Both show the server's answer without its line break and
// the blanks after it.
std::string NewestVersionStatus(const TLocalVersion& local, const std::string& newest);
std::string NoUpdatesText(const std::string& newest);
// An update is offered when the two versions differ. Line breaks and blanks
// at the end of either do not count ("ver.txt" ends with CR LF, a server's
// file often with a line break), so the installed version is never offered
// as an update; letter case and blanks before or inside do.
bool UpdateOffered(const TLocalVersion& local, const std::string& newest);

// The longest answers taken: the version is one short line, the release
// notes a text file. A longer answer fails its request as it arrives.
inline constexpr long long MaxVersionAnswerBytes = 256;
inline constexpr long long MaxReleaseNotesBytes = 1 << 20;
// The longest version text, a trailing line break not counted.
inline constexpr size_t MaxVersionChars = 64;

// A version text is one line of at most MaxVersionChars printable
// characters, not all blank, with at most a line break after it. Empty,
// binary or several lines are not.
bool IsVersionText(const std::string& answer);
// Release notes are text: no control characters but tabs and line breaks.
bool IsReleaseNotesText(const std::string& notes);
// The notes as the memo shows them: LF line breaks, and every line longer
// than maxChars bytes broken at its last blank within the limit (or, when it
// has none, at the limit moved back to the start of a UTF-8 character), so
// no single line costs a long layout and no character is split.
std::string ReleaseNotesForDisplay(const std::string& notes, size_t maxChars);

// How the notes' bytes are read: as UTF-8 when the server declares that
// character set, otherwise in the program's own code page (Windows-1252),
// which is also what a server that declares nothing is taken to send.
enum class TNotesEncoding { CodePage, Utf8 };
TNotesEncoding ReleaseNotesEncoding(const std::string& charset);
// The length of the piece of text from start that is taken next: at most
// maxBytes, ending where a UTF-8 character starts, so a piece read on its
// own never splits one.
size_t NotesPieceLength(const std::string& text, size_t start, size_t maxBytes);

// Addresses on the configured host: the version text and the release notes
// as host + path without a scheme, the download as an "http://" address.
std::string VersionAddress(const std::string& host);
std::string ReleaseNotesAddress(const std::string& host);
std::string DownloadAddress(const std::string& host);
