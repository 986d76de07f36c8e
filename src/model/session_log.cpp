#include "model/session_log.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "model/file_helpers.h"
#include "model/game_run.h"
#include "model/text_helpers.h"

namespace {

const std::string kSeparatorText = "*";

std::tm LocalNow()
{
    std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string ClockTwoDigits(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

// The marker that takes the time stamp's place on lines without one; it has
// as many characters as a stamp's last five ("mm:ss") and " : ".
const char* MarkerOf(int kind)
{
    switch (kind) {
    case SessionLog::KindSuccess:
        return " +    : ";
    case SessionLog::KindError:
        return "!!!   : ";
    case SessionLog::KindArrow:
        return "-->   : ";
    default:
        return "      : ";
    }
}

// Spaces that stand for the start of a time stamp ("hh:") so that the marker
// after them lines up with " : " after a full stamp.
std::string StampIndent(const std::string& stamp)
{
    return stamp.size() < 6 ? std::string() : std::string(stamp.size() - 5, ' ');
}

bool PlainFileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

SessionLog::SessionLog(SessionLogSetup logSetup) : setup(std::move(logSetup))
{
    if (!setup.clock)
        setup.clock = LocalNow;
}

std::string SessionLog::DateTimeText(const std::tm& time)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d ", time.tm_mday, time.tm_mon + 1,
                  time.tm_year + 1900);
    return buffer + TimeText(time);
}

std::string SessionLog::TimeText(const std::tm& time)
{
    return ClockTwoDigits(time.tm_hour) + ":" + ClockTwoDigits(time.tm_min) + ":" +
           ClockTwoDigits(time.tm_sec);
}

const std::string& SessionLog::SeparatorLine()
{
    static const std::string line(109, '*');
    return line;
}

void SessionLog::SetStatistics(bool on)
{
    LogStatistics = on;
    FatalErrorCount = 0;
    ErrorCount = 0;
    WarningCount = 0;
    statisticsConfigured = true;
}

void SessionLog::SetBackupCount(int count)
{
    LogBackupCount = count;
}

void SessionLog::Init()
{
    LogLines.clear();
    linesCreated = true;
    LogFolder = setup.folder;
    LastStampText.clear();
    PreviousText.clear();
}

void SessionLog::TrimToMaxLines()
{
    // The oldest entries go first; the header block stays.
    while (LogLines.size() > static_cast<size_t>(MaxLines))
        LogLines.erase(LogLines.begin() + HeaderLineCount);
}

void SessionLog::Write(const std::string& text, int kind, int style)
{
    if (!linesCreated)
        Init();
    // One reading of the clock per entry, so the stamp, the header and the
    // footer agree with each other.
    const std::tm now = setup.clock();
    const std::string dateTime = DateTimeText(now);
    if (LogFileName.empty())
        StartFile(dateTime);

    if (LogLines.size() > static_cast<size_t>(HeaderLineCount))
        LogLines.resize(LogLines.size() - FooterLineCount);
    TrimToMaxLines();

    std::string entry = text;
    bool emptyLineFollows = false;
    switch (style) {
    case StyleSeparator:
        entry = kSeparatorText;
        LogLines.push_back(SeparatorLine());
        break;
    case StyleUnderline:
        entry = std::string(96, '_');
        emptyLineFollows = true;
        break;
    case StyleDoubleLine:
        entry = std::string(80, '=');
        break;
    default:
        break;
    }

    if (LogStatistics)
        CountProblems(entry);
    AddEntryLine(entry, kind, now);
    if (emptyLineFollows)
        LogLines.push_back(StampIndent(TimeText(now)) + MarkerOf(KindNormal));
    AddFooter(dateTime);
    Save();
    PreviousText = entry;
}

void SessionLog::StartFile(const std::string& dateTime)
{
    if (!statisticsConfigured)
        SetStatistics(true);
    LogFileName = setup.exeFileName + ".log";
    RotateBackups();
    // What a crash while writing the log left is removed once, here: the
    // log is rewritten after every entry, and each rewrite would scan the
    // folder again.
    RemoveOrphanedTemporaries(PathOf(LogFileName));

    const std::string indent = std::string(dateTime.size(), ' ') + "   ";
    LogLines.push_back(SeparatorLine());
    LogLines.push_back(indent + "Log Stated :" + dateTime);
    LogLines.push_back(indent + "Program    :" + setup.exePath);
    LogLines.push_back(indent + "Version    :" + setup.versionText);
    LogLines.push_back(SeparatorLine());
}

void SessionLog::RotateBackups()
{
    // Failures to delete or rename are ignored: logging never stops the
    // program.
    for (int i = LogBackupCount - 1; i >= 0; --i) {
        const std::string from =
            i > 0 ? PathOf(std::to_string(i) + "_" + LogFileName) : PathOf(LogFileName);
        const std::string to = PathOf(std::to_string(i + 1) + "_" + LogFileName);
        if (!PlainFileExists(from))
            continue;
        std::remove(to.c_str());
        std::rename(from.c_str(), to.c_str());
    }
}

void SessionLog::CountProblems(const std::string& text)
{
    const std::string upper = UpperCaseText(text);
    const bool fatal = upper.find("FATAL") != std::string::npos;
    if (upper.find("ERROR") != std::string::npos && !fatal)
        ++ErrorCount;
    if (upper.find("FATAL ERROR") != std::string::npos)
        ++FatalErrorCount;
    if (upper.find("WARNING") != std::string::npos)
        ++WarningCount;
}

void SessionLog::AddEntryLine(const std::string& text, int kind, const std::tm& now)
{
    const std::string stamp = TimeText(now);
    const std::string dateTime = DateTimeText(now);
    if (dateTime != LastStampText && kind != KindError && text != kSeparatorText) {
        // The first entry in each second carries the time.
        LogLines.push_back(stamp + " : " + text);
        LastStampText = dateTime;
        return;
    }
    if (text == kSeparatorText)
        return;
    const std::string indent = StampIndent(stamp);
    if (PreviousText != kSeparatorText)
        LogLines.push_back(indent + MarkerOf(kind) + text);
    else
        LogLines.push_back(indent + "        " + text);
}

void SessionLog::AddFooter(const std::string& dateTime)
{
    LogLines.push_back(SeparatorLine());
    if (LogStatistics)
        LogLines.push_back("Log:" + LogFileName + "   Statistics --> " +
                           " Fatal errors:" + std::to_string(FatalErrorCount) +
                           "  Error:" + std::to_string(ErrorCount) +
                           "  Warnings:" + std::to_string(WarningCount));
    else
        LogLines.push_back(" Log : " + LogFileName + "   --->   Last Log Entry :" + dateTime);
    LogLines.push_back(SeparatorLine());
}

void SessionLog::Save()
{
    // The buffer keeps its capacity between entries: a full log is rewritten
    // after every entry, and a fresh allocation each time costs more than
    // the copying.
    saveBuffer.clear();
    for (const std::string& line : LogLines) {
        saveBuffer += line;
        saveBuffer += '\n';
    }
    // A log that cannot be written is not worth stopping the program for.
    (void)WriteFileAtomically(PathOf(LogFileName), saveBuffer, false, TLeftovers::RemovedThisRun);
}

SessionLog& ProgramLog()
{
    static SessionLog log(
        SessionLogSetup{AppDir(), ExeFileName(), ExePath(), ExeVersionText(), LocalNow});
    return log;
}

void LogSetStatistics(bool on)
{
    ProgramLog().SetStatistics(on);
}

void LogSetBackupCount(int count)
{
    ProgramLog().SetBackupCount(count);
}

void LogInit()
{
    ProgramLog().Init();
}

void LogWrite(const std::string& text, int kind, int style)
{
    ProgramLog().Write(text, kind, style);
}

void LogPictureWarnings(const std::string& fileName, const std::vector<std::string>& warnings)
{
    for (const std::string& warning : warnings)
        LogWrite("Warning: picture " + fileName + " is damaged: " + warning, SessionLog::KindArrow);
}

void LogVerbose(const TProgramRun& program, const std::string& text)
{
    if (program.VerboseLog)
        LogWrite(text);
}

void LogTrimToMaxLines()
{
    ProgramLog().TrimToMaxLines();
}
