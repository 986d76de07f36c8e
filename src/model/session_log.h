#pragma once
// The session log: a text file beside the program that records what a run
// did. The whole log is kept in memory and rewritten after every entry, so
// the file on disk is always complete. The first entry of a run rotates the
// logs of earlier runs into "1_", "2_", ... copies.

#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <string>
#include <vector>

struct TProgramRun;

// Where a log lives and what it says about the program. The clock returns
// the local calendar time; tests pass one they control.
struct SessionLogSetup {
    std::string folder;      // with a trailing "/"
    std::string exeFileName; // the log is named exeFileName + ".log"
    std::string exePath;     // shown in the header
    std::string versionText; // shown in the header
    std::function<std::tm()> clock;
};

class SessionLog {
public:
    static constexpr int MaxLines = 10000;
    static constexpr int HeaderLineCount = 5;
    static constexpr int FooterLineCount = 3;

    // Entry kinds: the marker before a line that carries no time stamp.
    static constexpr int KindNormal = 0;
    static constexpr int KindSuccess = 1;
    static constexpr int KindError = 2; // never time-stamped
    static constexpr int KindArrow = 3;

    // Entry styles.
    static constexpr int StylePlain = 0;
    static constexpr int StyleSeparator = 1;
    static constexpr int StyleUnderline = 2;
    static constexpr int StyleDoubleLine = 3;

    // Without a clock the machine's local time is used.
    explicit SessionLog(SessionLogSetup logSetup);

    // Turns the footer's counts on or off and zeroes the counters.
    void SetStatistics(bool on);
    // How many rotated copies of earlier logs are kept.
    void SetBackupCount(int count);
    // Starts an empty list of lines; the file is not touched.
    void Init();
    // Appends an entry and rewrites the file.
    void Write(const std::string& text, int kind = KindNormal, int style = StylePlain);
    // Drops the oldest lines after the header until at most MaxLines remain.
    void TrimToMaxLines();

    const std::deque<std::string>& Lines() const { return LogLines; }
    const std::string& FileName() const { return LogFileName; }
    const std::string& Folder() const { return LogFolder; }
    int32_t FatalErrors() const { return FatalErrorCount; }
    int32_t Errors() const { return ErrorCount; }
    int32_t Warnings() const { return WarningCount; }

    // Texts in the fixed formats the log uses, whatever the machine's
    // locale: "dd/mm/yyyy hh:mm:ss" and "hh:mm:ss".
    static std::string DateTimeText(const std::tm& time);
    static std::string TimeText(const std::tm& time);
    // The line of asterisks that opens and closes the header and footer.
    static const std::string& SeparatorLine();

private:
    void StartFile(const std::string& dateTime);
    void RotateBackups();
    void CountProblems(const std::string& text);
    void AddEntryLine(const std::string& text, int kind, const std::tm& now);
    void AddFooter(const std::string& dateTime);
    void Save();
    std::string PathOf(const std::string& name) const { return LogFolder + name; }

    SessionLogSetup setup;

    // A deque, because the oldest entries are dropped from near its front.
    std::deque<std::string> LogLines;
    bool linesCreated = false;
    std::string LogFileName;
    std::string LogFolder;
    int LogBackupCount = 0;
    bool LogStatistics = false;
    bool statisticsConfigured = false;
    int32_t FatalErrorCount = 0;
    int32_t ErrorCount = 0;
    int32_t WarningCount = 0;
    std::string LastStampText;
    std::string PreviousText;
    std::string saveBuffer;
};

// The program's own log, beside the executable and named after it.
SessionLog& ProgramLog();

void LogSetStatistics(bool on);
void LogSetBackupCount(int count);
void LogInit();
void LogWrite(const std::string& text, int kind = SessionLog::KindNormal,
              int style = SessionLog::StylePlain);
// Writes the line only while the program's verbose logging is on (VerboseLog,
// switched on from the command line).
void LogVerbose(const TProgramRun& program, const std::string& text);
void LogTrimToMaxLines();
// Writes a line for each warning a decoder gave about a damaged picture file
// it read around: the picture is shown as far as it could be read.
void LogPictureWarnings(const std::string& fileName, const std::vector<std::string>& warnings);
