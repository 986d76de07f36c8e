/*
 * Plays one MIDI song by letting an audio sink pull samples from a stream that wraps the
 * synthesizer. Each play carries the number the stream returned for it; when the stream reports a
 * rendered range, that number travels through the event loop to RangeRendered, which waits for the
 * device's buffer to drain before EndPlay reports success. Stop and a new Play go through the same
 * EndPlay, but report failure at once.
 */
#include "platform/media/midi_backend.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

namespace {

constexpr int kPreferredSampleRate = 44100;

QAudioFormat StereoFormat(int sampleRate)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

TMidiBackend::TMidiBackend(std::unique_ptr<TMidiSynth> synth, const QAudioDevice& device,
                           const QAudioFormat& format)
    : stream_(std::move(synth)), sink_(std::make_unique<QAudioSink>(device, format))
{
    stream_.OnFinished = [this](int play) {
        QMetaObject::invokeMethod(
            &context_, [this, play] { RangeRendered(play); }, Qt::QueuedConnection);
    };
}

TMidiBackend::~TMidiBackend()
{
    // The sink stops first so that it no longer pulls from the stream while the callback is being
    // cleared.
    sink_->stop();
    stream_.OnFinished = nullptr;
}

int TMidiBackend::Length() const
{
    return stream_.LengthMs();
}

int TMidiBackend::Position() const
{
    return stream_.PositionMs();
}

void TMidiBackend::Seek(int position)
{
    // A running play keeps its end and its OnEnd stays pending; only its start and number change.
    // When idle, just the position moves and no sound starts.
    if (playing_)
        play_ = stream_.Play(position, to_);
    else
        stream_.SetPosition(position);
}

void TMidiBackend::Play(int from, int to)
{
    if (playing_)
        EndPlay(false);
    playing_ = true;
    to_ = to;
    play_ = stream_.Play(from, to);
    if (sink_->state() == QAudio::StoppedState)
        sink_->start(&stream_);
}

void TMidiBackend::Stop()
{
    if (playing_)
        EndPlay(false);
}

void TMidiBackend::EndPlay(bool successful)
{
    // Cleared before OnEnd runs, so a Stop from the handler does nothing and a Play from it begins
    // afresh.
    playing_ = false;
    stream_.Stop();
    sink_->stop();
    if (OnEnd)
        OnEnd(successful);
}

// The range has been rendered; the end is heard once the device has played
// what it holds in its buffer.
void TMidiBackend::RangeRendered(int play)
{
    if (!playing_ || play != play_)
        return;
    // At 44100 Hz a stereo 16-bit frame takes 4 bytes, so 17640 buffered bytes last 100000
    // microseconds, a delay of 100 ms.
    const qsizetype buffered = sink_->bufferSize() - sink_->bytesFree();
    const auto delayMs = static_cast<int>(
        sink_->format().durationForBytes(static_cast<qint32>(std::max<qsizetype>(buffered, 0))) /
        1000);
    QTimer::singleShot(delayMs, &context_, [this, play] {
        // Checked again because a Stop, Seek or Play may have come during the delay.
        if (playing_ && play == play_)
            EndPlay(true);
    });
}

std::unique_ptr<TMediaBackend> OpenMidiBackend(const std::string& fileName, std::string& error)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format = StereoFormat(kPreferredSampleRate);
    if (!device.isNull() && !device.isFormatSupported(format))
        format = StereoFormat(device.preferredFormat().sampleRate());
    // Opened before the missing device is reported, so a bad file gets its own error even on a
    // machine without sound.
    std::unique_ptr<TMidiSynth> synth = TMidiSynth::Open(fileName, format.sampleRate(), error);
    if (!synth)
        return nullptr;
    if (device.isNull()) {
        error = "no audio output device";
        return nullptr;
    }
    if (!device.isFormatSupported(format)) {
        error = "the audio output cannot play 16-bit stereo sound";
        return nullptr;
    }
    return std::make_unique<TMidiBackend>(std::move(synth), device, format);
}
