/*
 * Supplies an audio device with frames of two 16-bit samples, rendered by a synthesizer for one
 * time range at a time and filled up with silence. Play sets the range, and each readData renders
 * a further piece and advances framesDone_, until the range or the song ends and OnFinished gets
 * the play's number. The callback runs after the lock is released, so it can call back into the
 * stream without a deadlock.
 */
#include "platform/media/midi_audio_stream.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kBytesPerFrame = 2 * sizeof(int16_t);

} // namespace

TMidiAudioStream::TMidiAudioStream(std::unique_ptr<TMidiSynth> synth)
    : synth_(std::move(synth)), lengthMs_(synth_->LengthMs()), sampleRate_(synth_->SampleRate())
{
    // Unbuffered: the device asks for what it needs, so nothing is rendered
    // ahead of the position.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

int64_t TMidiAudioStream::FramesAt(int ms) const
{
    // Multiplied in 64 bits: ten minutes at 44100 Hz is 600000 * 44100, far beyond 32 bits.
    return static_cast<int64_t>(ms) * sampleRate_ / 1000;
}

int TMidiAudioStream::PositionMs() const
{
    std::lock_guard guard(lock_);
    if (!playing_)
        return positionMs_;
    return fromMs_ + static_cast<int>(framesDone_ * 1000 / sampleRate_);
}

bool TMidiAudioStream::IsPlaying() const
{
    std::lock_guard guard(lock_);
    return playing_;
}

int TMidiAudioStream::Play(int fromMs, int toMs)
{
    std::lock_guard guard(lock_);
    fromMs_ = std::clamp(fromMs, 0, lengthMs_);
    const int endMs = std::clamp(toMs, fromMs_, lengthMs_);
    framesToPlay_ = FramesAt(endMs) - FramesAt(fromMs_);
    framesDone_ = 0;
    positionMs_ = fromMs_;
    playing_ = synth_->Start(fromMs_);
    return ++play_;
}

void TMidiAudioStream::Stop()
{
    std::lock_guard guard(lock_);
    // Must come before playing_ is cleared, since afterwards PositionMs reports this saved value.
    if (playing_)
        positionMs_ = fromMs_ + static_cast<int>(framesDone_ * 1000 / sampleRate_);
    playing_ = false;
}

void TMidiAudioStream::SetPosition(int positionMs)
{
    std::lock_guard guard(lock_);
    if (!playing_)
        positionMs_ = std::clamp(positionMs, 0, lengthMs_);
}

qint64 TMidiAudioStream::bytesAvailable() const
{
    // A live source: there is always more, music or silence.
    return QIODevice::bytesAvailable() + 1024 * kBytesPerFrame;
}

// The caller must hold the lock. An empty range renders nothing and finishes on the first read.
int64_t TMidiAudioStream::RenderRange(int16_t* out, int64_t frames, bool& finished)
{
    const int64_t count = std::min(frames, framesToPlay_ - framesDone_);
    synth_->Render(out, static_cast<int>(count));
    framesDone_ += count;
    finished = framesDone_ >= framesToPlay_ || synth_->Finished();
    if (finished) {
        positionMs_ = fromMs_ + static_cast<int>(framesDone_ * 1000 / sampleRate_);
        playing_ = false;
    }
    return count;
}

qint64 TMidiAudioStream::readData(char* data, qint64 maxSize)
{
    const int64_t frames = maxSize / kBytesPerFrame;
    int64_t rendered = 0;
    bool finished = false;
    int play = 0;
    {
        std::lock_guard guard(lock_);
        if (playing_)
            rendered = RenderRange(reinterpret_cast<int16_t*>(data), frames, finished);
        // Copied under the lock, because a new Play may change the number before OnFinished is
        // called.
        play = play_;
    }
    std::memset(data + rendered * kBytesPerFrame, 0,
                static_cast<size_t>((frames - rendered) * kBytesPerFrame));
    if (finished && OnFinished)
        OnFinished(play);
    return frames * kBytesPerFrame;
}

qint64 TMidiAudioStream::writeData(const char*, qint64)
{
    return -1;
}
