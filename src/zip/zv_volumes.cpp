// Volume names and volume changes of split and spanned archives.

#include <cstdio>
#include <cstring>

#include "model/file_helpers.h"
#include "zip/zv_archiver.h"
#include "zip/zv_dir_manager.h"
#include "zip/zv_masks.h"

namespace zv {

namespace {

// The pattern must take exactly one number. Its precision is a minimum, not a limit: "%.3u" turns
// 7 into "007" and 1000 into "1000".
std::string Numbered(const char* pattern, int32_t number)
{
    char text[32];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

} // namespace

std::string TZVBaseArchiver::ExistingName(const std::string& name) const
{
    if (name.empty())
        return name;
    return ResolvePathCase(name);
}

bool TZVBaseArchiver::FileExistsAnyCase(const std::string& name) const
{
    return !name.empty() && FileExists(ExistingName(name));
}

// `index` counts from 0 and the names from 1: when splitting "d/set.zip", index 1 gives
// "d/set_002.zip" with AdvancedNaming, else "d/set.Z02". Index -1 asks for the archive's own name.
// Without spanning or splitting the name stays as it is, apart from its letter case.
std::string TZVBaseArchiver::MakeVolumeName(const std::string& name, int32_t index, bool testExists)
{
    std::string folder = ExtractFilePath(name);
    std::string ext = ExtractFileExt(name);
    std::string base = ExtractFileName(name);
    base.erase(base.size() - ext.size());
    // One sign of a stub is enough: one found in the opened archive, one set to be written, or an
    // extension containing ".exe" in any letter case.
    bool hasStub = (dirManager_ && dirManager_->StubOffset != 0) || !SFXStub.empty() ||
                   LocaleLowerText(ext).find(".exe") != std::string::npos;
    bool ownMethod = compressionMethod_ >= 252;
    std::string result = name;
    if (index == -1) {
        // The first volume of a split set with a stub is the ".exe" (index 0 below), so the
        // archive's own name needs another extension.
        if (hasStub && spanningMode_ == TZVSpanningMode::smSplitting)
            result = folder + base + (ownMethod ? ".ZV" : ".ZIP");
    } else if (spanningMode_ == TZVSpanningMode::smSpanning) {
        if (hasStub)
            ext = ".exe";
        std::string advanced = folder + base + "_" + Numbered("%.3u", index + 1) + ext;
        std::string plain = folder + base + ext;
        result = SpanningOptions.AdvancedNaming ? advanced : plain;
        // The set may have been written with the other naming. If neither file exists, the name
        // that follows the option is kept.
        if (testExists && !FileExistsAnyCase(result)) {
            std::string other = SpanningOptions.AdvancedNaming ? plain : advanced;
            if (FileExistsAnyCase(other))
                result = other;
        }
    } else if (spanningMode_ == TZVSpanningMode::smSplitting) {
        if (index == 0 && hasStub)
            result = folder + base + ".exe";
        else if (SpanningOptions.AdvancedNaming)
            result = folder + base + "_" + Numbered("%.3u", index + 1) + ext;
        else
            result = folder + base + (ownMethod ? ".F" : ".Z") + Numbered("%.2d", index + 1);
    }
    // Volumes of a set are found whatever the letter case of their names.
    if (FileExistsAnyCase(result))
        result = ExistingName(result);
    return result;
}

// stream_ is null before the first volume is opened and after a failed change of volume; error 13
// then takes the place of a null access.
TZVStream& TZVBaseArchiver::Stream()
{
    if (!stream_)
        throw EZVException(13, this);
    return *stream_;
}

void TZVBaseArchiver::OpenVolume(const TZVVolumeNumberInfo& info)
{
    if (IsCreateMode(fileMode_)) {
        OpenVolumeForWriting(info);
        return;
    }
    if (spanningMode_ == TZVSpanningMode::smNone) {
        // A single file is opened once. Later calls only change currentVolume_, and the stream
        // keeps its position.
        if (!stream_) {
            ownStream_ = std::make_unique<TZVFileStream>(ExistingName(FileName), fileMode_);
            stream_ = ownStream_.get();
            currentVolumeName_ = FileName;
            // Before anything is read: a change made while reading is one
            // the reading may have missed.
            RememberArchiveAsRead();
        }
        // A LastNumber of -1 in the request means it is not known, so it must not wipe out a
        // number learned earlier.
        int32_t last = currentVolume_.LastNumber;
        currentVolume_ = info;
        if (info.LastNumber == -1)
            currentVolume_.LastNumber = last;
        return;
    }
    if (stream_ && currentVolume_.SameVolume(info))
        return;
    for (;;) {
        std::string name = FileName;
        // Starts as true, so a request handler has to clear it to go on; one that does nothing
        // ends in error 45.
        bool cancel = true;
        if (info.IsFirst())
            DoRequestFirstVolume(name, cancel);
        else if (info.IsLast())
            DoRequestLastVolume(name, cancel);
        else
            DoRequestMiddleVolume(info.Number, name, cancel);
        if (cancel)
            throw EZVException(45, this);
        // Outside spanning, an empty name leaves the open volume and currentVolume_ as they are.
        if (name.empty() && spanningMode_ != TZVSpanningMode::smSpanning)
            return;
        if (FileExistsAnyCase(name)) {
            ownStream_.reset();
            // Cleared along with its owner: if the new file cannot be opened, stream_ does not
            // point to a destroyed stream, and the next call does not take the old volume for an
            // open one.
            stream_ = nullptr;
            ownStream_ = std::make_unique<TZVFileStream>(ExistingName(name), fileMode_);
            stream_ = ownStream_.get();
            currentVolume_ = info;
            currentVolumeName_ = ExistingName(name);
            return;
        }
        // A handler that answered with a missing file without cancelling is
        // asked again; the default handlers cancel instead.
        if (!OnRequestFirstVolume && !OnRequestLastVolume && !OnRequestMiddleVolume)
            throw EZVException(45, this);
    }
}

void TZVBaseArchiver::OpenVolumeForWriting(const TZVVolumeNumberInfo& info)
{
    // The finished volume is closed before any handler runs, so none of its files is open while a
    // disk is changed.
    ownStream_.reset();
    stream_ = nullptr;
    // A number of 0 or below counts as the first volume, which may have a limit of its own; a
    // negative limit means none.
    int64_t limit = SpanningOptions.VolumeSizeLimit(info.Number <= 0);
    std::string name;
    for (;;) {
        // Set anew in each round, so that a name changed by a handler in a refused round is not
        // carried over.
        name = FileName;
        bool cancel = false;
        DoRequestBlankVolume(info.Number, name, cancel);
        if (cancel)
            throw EZVException(45, this);
        int64_t free = DriveFreeSpace(name);
        // The target must have more than 65536 bytes free and room for a full volume: with a limit
        // of 1000000 and 500000 free, DoDiskFull is asked, and unless it cancels, the request is
        // repeated.
        if (free > 65536 && (limit < 0 || free >= limit))
            break;
        DoDiskFull(info.Number, name, cancel);
        if (cancel)
            throw EZVException(45, this);
    }
    // OpenZip makes a missing archive only where nothing lies at the name;
    // the volumes of a set it makes, as every explicit creation, are made
    // anew whatever lies there.
    const bool onlyNew = fileMode_ == fmCreateNew && info.Number <= 0 && !IsMultiVolume();
    try {
        ownStream_ = std::make_unique<TZVFileStream>(name, onlyNew ? fmCreateNew : fmCreate);
    } catch (const EZVStreamError& failure) {
        // With fmCreateNew the system's reason matters, such as a file that appeared at the name
        // meanwhile, so it goes into the message.
        if (onlyNew)
            throw EZVException(kErrArchiveNotCreated, this,
                               "\"" + name + "\": " + std::strerror(failure.Error()));
        throw EZVException(19, this, name);
    }
    stream_ = ownStream_.get();
    currentVolume_ = info;
    currentVolumeName_ = name;
    if (info.Number <= 0)
        RememberArchiveAsRead();
    // A spanned disk would get the volume label "pkback# NNN" here; POSIX file
    // systems have no such label to set, and failures are ignored anyway.
}

// Reads on into the following volumes when the current one ends: if 30 bytes are wanted and volume
// 2 has 10 left, the other 20 come from the start of volume 3. A short count is returned, not
// raised; ReadAcrossExactly turns it into an error.
size_t TZVBaseArchiver::ReadAcross(void* buffer, size_t count)
{
    auto* bytes = static_cast<uint8_t*>(buffer);
    size_t got = Stream().Read(bytes, count);
    while (got < count && IsMultiVolume() && !callerStream_) {
        int32_t next = currentVolume_.Number + 1;
        // Without a number for the current volume there is no next one to name. A negative
        // LastNumber sets no end, so the next volume is asked for, and a cancelled request raises.
        if (currentVolume_.Number < 0 ||
            (currentVolume_.LastNumber >= 0 && next > currentVolume_.LastNumber))
            break;
        TZVVolumeNumberInfo info;
        info.LastNumber = currentVolume_.LastNumber;
        info.MakeNumbered(next);
        OpenVolume(info);
        Stream().Seek(0);
        size_t more = Stream().Read(bytes + got, count - got);
        // A next volume that gives no bytes ends the read.
        if (more == 0)
            break;
        got += more;
    }
    return got;
}

void TZVBaseArchiver::ReadAcrossExactly(void* buffer, size_t count)
{
    if (ReadAcross(buffer, count) != count)
        throw EZVStreamError("Stream read error");
}

void TZVBaseArchiver::SkipAcross(int64_t count)
{
    // A single file can be skipped by a seek, where a negative count goes back; in a set, a count
    // of 0 or less does nothing.
    if (!IsMultiVolume()) {
        Stream().Seek(Stream().Position() + count);
        return;
    }
    uint8_t buffer[4096];
    while (count > 0) {
        // Skipping in a set reads and drops the bytes, as ReadAcross then changes volumes by
        // itself: 10000 bytes take reads of 4096, 4096 and 1808.
        size_t want = static_cast<size_t>(std::min<int64_t>(count, sizeof buffer));
        size_t got = ReadAcross(buffer, want);
        // The set ended early. The skip stops without an error, and the next exact read raises it.
        if (got == 0)
            break;
        count -= static_cast<int64_t>(got);
    }
}

} // namespace zv
