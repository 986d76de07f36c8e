// What an open of an archive file does about updates in place of it: it
// undoes one whose program died (zv_journal_recovery.h), and reads no
// directory from an archive another program's update is changing.

#include <chrono>
#include <thread>

#include "zip/zv_archiver.h"
#include "zip/zv_file_faults.h"
#include "zip/zv_journal_recovery.h"

namespace zv {

namespace {

// How long an open waits for another program's update in place to end.
constexpr int64_t kRewriteWaitMs = 3000;

} // namespace

const TZVFileStream* TZVBaseArchiver::ArchiveFile() const
{
    if (inMemory_ && !callerStream_)
        return nullptr;
    return dynamic_cast<const TZVFileStream*>(callerStream_ ? stream_ : ownStream_.get());
}

void TZVBaseArchiver::TakeJournalFindings(const std::string& path)
{
    TZVJournalFindings findings = UndoInterruptedUpdate(*this, path);
    journalWarnings_ = std::move(findings.Warnings);
    foreignUpdate_ = std::move(findings.ForeignUpdate);
}

EZVException TZVBaseArchiver::WithJournalWarnings(const EZVException& failure) const
{
    std::string note;
    for (const std::string& warning : journalWarnings_)
        note += "; " + warning;
    return note.empty() ? failure : failure.WithNote(note);
}

void TZVBaseArchiver::ReadUnlessRewritten(int fd, const std::string& path,
                                          const std::function<void()>& read)
{
    using Clock = std::chrono::steady_clock;
    TZVFileFaults* faults = TZVFileFaults::Installed();
    const int64_t waitMs =
        faults && faults->RewriteWaitMs() >= 0 ? faults->RewriteWaitMs() : kRewriteWaitMs;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    int process = 0;
    for (;;) {
        if (!BeingRewritten(fd, process)) {
            TakeJournalFindings(path);
            const auto before = IdentityOfOpenFile(fd);
            auto unchanged = [&] {
                return !BeingRewritten(fd, process) && IdentityOfOpenFile(fd) == before;
            };
            try {
                read();
            } catch (const EZVException& failure) {
                if (unchanged())
                    throw WithJournalWarnings(failure);
            } catch (...) {
                if (unchanged())
                    throw;
            }
            if (unchanged())
                return;
        }
        if (Clock::now() >= deadline)
            throw EZVException(
                kErrArchiveBeingRewritten, this,
                "\"" + path + "\"" +
                    (process > 0 ? " (process " + std::to_string(process) + ")" : ""));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace zv
