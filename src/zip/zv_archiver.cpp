/*
 * Keeps the archiver's compression and spanning settings consistent and turns the questions and
 * reports that arise while it works into calls on the caller's handlers. A Do method hands its
 * arguments to the matching handler when one is set, and the answer comes back through the
 * reference parameters. Without a handler, progress reports just continue, while questions fall
 * back to a fixed rule or to the dialogs shared by all archivers. When no message box is installed
 * the answer is Closed, which refuses an overwrite and cancels a request for a disk.
 */
#include "zip/zv_archiver.h"

#include <cstdio>

#include "model/file_helpers.h"
#include "zip/zv_dir_manager.h"

namespace zv {

namespace {

TZVDialogs& InstalledDialogs()
{
    // Built on first use, so it exists even when dialogs are installed during static
    // initialisation.
    static TZVDialogs dialogs;
    return dialogs;
}

TZVDialogButton Ask(const std::string& text, const std::vector<TZVDialogButton>& buttons)
{
    const auto& dialogs = InstalledDialogs();
    if (!dialogs.MessageBox)
        return TZVDialogButton::Closed;
    return dialogs.MessageBox(text, buttons);
}

std::string Format(const char* pattern, long long value)
{
    char text[512];
    // snprintf cuts the text to 511 characters and a terminator. The pattern must hold exactly one
    // %lld, matching the type of value.
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string FillName(const std::string& pattern, const std::string& first,
                     const std::string& second = "")
{
    std::string text = pattern;
    auto at = text.find("%s");
    if (at != std::string::npos) {
        text.replace(at, 2, first);
        // The search resumes behind the inserted text, so a file name that itself contains "%s"
        // stays intact and the second name still lands in the pattern's own place.
        at = text.find("%s", at + first.size());
        if (at != std::string::npos)
            text.replace(at, 2, second);
    }
    return text;
}

} // namespace

void SetZVDialogs(TZVDialogs dialogs)
{
    InstalledDialogs() = std::move(dialogs);
}

TZVBaseArchiver::TZVBaseArchiver() : random_(std::random_device{}())
{
    // TZipVault's constructor changes these two.
    FormatFlag = 0;
    // Inside this constructor the virtual call runs the base version, which leaves the method at
    // -1. A derived class has to call it again from its own constructor.
    InitCompressionMethod();
}

TZVBaseArchiver::~TZVBaseArchiver()
{
    try {
        // An exception leaving a destructor would end the program, so a failed commit is dropped
        // here. Call CloseZip first to learn of it. Overrides in derived classes are already gone
        // by now, so the base Do methods answer.
        CloseZip();
    } catch (...) {
    }
}

void TZVBaseArchiver::InitCompressionMethod()
{
    compressionMethod_ = -1;
}

void TZVBaseArchiver::SetCompressionLevel(TZVCompressionLevel level)
{
    compressionLevel_ = level;
    compressionMode_ = CompressionLevelToMode(level);
    // Runs after the mode is stored because an override may read it: TZipVault derives method 8 or
    // 0 from it.
    InitCompressionMethod();
}

void TZVBaseArchiver::SetCompressionMode(int mode)
{
    // The range is tested before narrowing to uint8_t, otherwise 256 would be stored as 0 and -1
    // as 255.
    if (mode < 0 || mode > 9)
        throw EZVException(5, this);
    compressionMode_ = static_cast<uint8_t>(mode);
    compressionLevel_ = CompressionModeToLevel(compressionMode_);
    InitCompressionMethod();
}

void TZVBaseArchiver::SetSpanningMode(TZVSpanningMode mode)
{
    // The mode decides whether reads and writes cross volumes, so it must stay fixed while an
    // archive is open.
    if (active_)
        throw EZVPlainError("Cannot set spanning mode on open archive");
    spanningMode_ = mode;
}

int32_t TZVBaseArchiver::Count() const
{
    return dirManager_ ? dirManager_->Items.Count() : 0;
}

const TDirItem& TZVBaseArchiver::Entry(int32_t index) const
{
    // Without a directory Count is 0, so a loop bounded by Count does not reach this error.
    if (!dirManager_)
        throw EZVException(13, this);
    return dirManager_->Items.Ref(index);
}

std::string TZVBaseArchiver::ArchiveComment() const
{
    return dirManager_ ? dirManager_->Comment : std::string();
}

int64_t TZVBaseArchiver::StubOffset() const
{
    return dirManager_ ? dirManager_->StubOffset : 0;
}

void TZVBaseArchiver::DoOverallProgress(TZVProcessOperation operation, TZVProgressPhase phase,
                                        bool& cancel, double progress)
{
    // With a handler set, cancel keeps the value the caller passed in unless the handler changes
    // it; only the path without a handler clears it.
    if (OnOverallProgress)
        OnOverallProgress(*this, progress, operation, phase, cancel);
    else
        cancel = false;
}

void TZVBaseArchiver::DoFileProgress(const std::string& name, TZVProcessOperation operation,
                                     bool& cancel, TZVProgressPhase phase, double progress)
{
    if (OnFileProgress)
        OnFileProgress(*this, name, progress, operation, phase, cancel);
    else
        cancel = false;
}

void TZVBaseArchiver::DoCopyTempFileProgress(TZVProgressPhase phase, bool& cancel, double progress)
{
    cancel = false;
    if (OnCopyTempFileProgress)
        OnCopyTempFileProgress(*this, progress, phase, cancel);
}

void TZVBaseArchiver::DoConfirmOverwrite(const std::string& source, std::string& target,
                                         bool& confirm)
{
    if (OnConfirmOverwrite) {
        // The handler may also change target, as it is passed by reference. The incoming value of
        // confirm stands if the handler leaves it alone.
        OnConfirmOverwrite(*this, source, target, confirm);
        return;
    }
    using B = TZVDialogButton;
    B answer = Ask(FillName("Overwrite file \"%s\" with \"%s\"", target, source),
                   {B::Yes, B::No, B::NoToAll, B::YesToAll});
    // No, NoToAll and Closed all leave the existing file alone. The two "ToAll" answers also
    // change Options.OverwriteMode, which outlasts this call.
    confirm = answer == B::Yes || answer == B::YesToAll;
    if (answer == B::NoToAll)
        Options.OverwriteMode = TZVOverwriteMode::omNever;
    if (answer == B::YesToAll)
        Options.OverwriteMode = TZVOverwriteMode::omAlways;
}

void TZVBaseArchiver::DoConfirmProcessFile(const std::string& name, TZVProcessOperation operation,
                                           bool& confirm)
{
    confirm = true;
    if (OnConfirmProcessFile)
        OnConfirmProcessFile(*this, name, operation, confirm);
}

void TZVBaseArchiver::DoPassword(const std::string& name, std::string& password, bool& skip)
{
    if (OnPassword) {
        OnPassword(*this, name, password, skip);
        return;
    }
    const auto& dialogs = InstalledDialogs();
    // Without an input box nobody can answer: the entry is skipped.
    if (!dialogs.InputBox ||
        !dialogs.InputBox(FillName("Password for \"%s\"", name), "Enter password: ", password))
        skip = true;
}

void TZVBaseArchiver::DoProcessFileFailure(const std::string& name, TZVProcessOperation operation,
                                           TZVAction& action, const std::string& message,
                                           int32_t errorCode, int32_t nativeError)
{
    // Skipping is the preset for a handler that returns without choosing an action.
    action = TZVAction::aaSkip;
    if (OnProcessFileFailure) {
        OnProcessFileFailure(*this, name, operation, nativeError, errorCode, message, action);
        return;
    }
    // This error aborts without asking when no handler is set.
    if (nativeError == 45) {
        action = TZVAction::aaAbort;
        return;
    }
    // An entry whose name cannot be written is passed over: the others are
    // still extracted unless the user chooses to stop.
    const bool nameFault = nativeError == kErrUnsafeEntryName || nativeError == kErrEmptyEntryName;
    using B = TZVDialogButton;
    if (nameFault) {
        B answer = Ask(message, {B::OK, B::Abort});
        // Closed counts as skip for a bad name, so an unattended run goes on with the next entry.
        // In the general question below, Closed means abort.
        action = answer == B::Abort ? TZVAction::aaAbort : TZVAction::aaSkip;
        return;
    }
    B answer = Ask(FillName("%s. File processing error, possibly disk is full", message),
                   {B::Abort, B::Retry, B::Ignore});
    action = answer == B::Retry    ? TZVAction::aaRetry
             : answer == B::Ignore ? TZVAction::aaSkip
                                   : TZVAction::aaAbort;
}

void TZVBaseArchiver::DoRequestBlankVolume(int32_t index, std::string& name, bool& cancel)
{
    // A negative index is treated as the first volume. The name is built without testing for a
    // file, since the volume is yet to be written.
    name = MakeVolumeName(name, index < 0 ? 0 : index, false);
    cancel = false;
    if (OnRequestBlankVolume) {
        // Indexes count from 0 but handlers and dialogs are given numbers from 1, so index 2 is
        // announced as disk 3.
        OnRequestBlankVolume(*this, index + 1, name, cancel);
    } else if (spanningMode_ == TZVSpanningMode::smSpanning) {
        cancel = Ask(Format("Please insert a blank disk #%lld", index + 1),
                     {TZVDialogButton::OK, TZVDialogButton::Cancel}) != TZVDialogButton::OK;
    }
}

void TZVBaseArchiver::DoRequestFirstVolume(std::string& name, bool& cancel)
{
    std::string original = name;
    // The existence test is left out when a handler is set, as the handler gets to settle the name
    // itself.
    name = MakeVolumeName(name, 0, !OnRequestFirstVolume);
    cancel = false;
    if (OnRequestFirstVolume) {
        OnRequestFirstVolume(*this, name, cancel);
    } else if (spanningMode_ == TZVSpanningMode::smSpanning) {
        cancel = Ask("Please insert the first disk",
                     {TZVDialogButton::OK, TZVDialogButton::Cancel}) != TZVDialogButton::OK;
        // The disk may have been changed while the dialog was open, so the name is worked out
        // afresh from the caller's original, not from the earlier result.
        name = MakeVolumeName(original, 0, true);
    } else {
        // A missing file is acceptable only when the archive is being created.
        cancel = !FileExistsAnyCase(name) && !IsCreateMode(fileMode_);
    }
}

void TZVBaseArchiver::DoRequestLastVolume(std::string& name, bool& cancel)
{
    std::string original = name;
    name = MakeVolumeName(name, -1, true);
    cancel = false;
    if (OnRequestLastVolume) {
        OnRequestLastVolume(*this, name, cancel);
    } else if (spanningMode_ == TZVSpanningMode::smSpanning) {
        using B = TZVDialogButton;
        cancel = Ask("Please insert the last disk", {B::OK, B::Cancel}) != B::OK;
        // Asks again until the file is found or the user gives up. Without a message box the first
        // question already answers Closed, so cancel is true and the loop is not entered.
        while (!cancel && !FileExistsAnyCase(name)) {
            cancel = Ask(FillName("File '%s' not found on inserted disk. Please insert last disk "
                                  "with required file",
                                  name),
                         {B::OK, B::Cancel}) != B::OK;
            name = MakeVolumeName(original, -1, true);
        }
    } else {
        // A split set has no disk to change, so a missing file cancels at once.
        cancel = !FileExistsAnyCase(name);
    }
}

void TZVBaseArchiver::DoRequestMiddleVolume(int32_t index, std::string& name, bool& cancel)
{
    std::string original = name;
    name = MakeVolumeName(name, index, !OnRequestMiddleVolume);
    cancel = false;
    if (OnRequestMiddleVolume) {
        OnRequestMiddleVolume(*this, index + 1, name, cancel);
        // Returning here keeps the name the handler chose; the last line would otherwise replace
        // it.
        return;
    }
    if (spanningMode_ == TZVSpanningMode::smSpanning)
        cancel = Ask(Format("Please insert disk #%lld", index + 1),
                     {TZVDialogButton::OK, TZVDialogButton::Cancel}) != TZVDialogButton::OK;
    else
        cancel = !FileExistsAnyCase(name);
    // Rebuilt from the original name because the answer above may have come with another disk in
    // the drive.
    name = MakeVolumeName(original, index, true);
}

void TZVBaseArchiver::DoDiskFull(int32_t index, std::string& name, bool& cancel)
{
    cancel = false;
    if (OnDiskFull) {
        OnDiskFull(*this, index + 1, name, cancel);
    } else if (spanningMode_ == TZVSpanningMode::smSpanning) {
        char text[512];
        std::snprintf(text, sizeof text,
                      "Disk is full. Required free space: %lld bytes, but available only: %lld "
                      "bytes. Clean the disk or find another blank disk",
                      static_cast<long long>(SpanningOptions.VolumeSizeLimit(index <= 0)),
                      static_cast<long long>(DriveFreeSpace(name)));
        cancel = Ask(text, {TZVDialogButton::OK, TZVDialogButton::Cancel}) != TZVDialogButton::OK;
    } else {
        // Outside spanning mode there is no other disk to ask for, so only a handler can keep the
        // operation going.
        cancel = true;
    }
}

void TZVBaseArchiver::DoStoreFile(std::string& name, uint32_t& attributes, std::string& comment,
                                  const std::string& originalName)
{
    if (OnStoreFile)
        OnStoreFile(*this, name, attributes, comment, originalName);
}

void TZVBaseArchiver::DoExtractFile(std::string& name, uint32_t& attributes,
                                    const std::string& comment)
{
    if (OnExtractFile)
        OnExtractFile(*this, name, attributes, comment);
}

} // namespace zv
