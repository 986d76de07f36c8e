#pragma once
// The audio device's source of samples in pull mode: renders the song's
// range being played, then silence. The audio device reads it on its own
// thread while the user-interface thread starts and stops it, so every call
// takes the lock.

#include <QIODevice>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/media/midi_synth.h"

class TMidiAudioStream : public QIODevice {
public:
    explicit TMidiAudioStream(std::unique_ptr<TMidiSynth> synth);

    int LengthMs() const { return lengthMs_; }
    int SampleRate() const { return sampleRate_; }
    int PositionMs() const;
    bool IsPlaying() const;

    // Plays from `fromMs` to `toMs` (or the song's end, if sooner) and
    // returns the number of this play, which OnFinished reports.
    int Play(int fromMs, int toMs);
    // Renders silence from now on and keeps the position.
    void Stop();
    // Moves the position while nothing plays.
    void SetPosition(int positionMs);

    // Called on the reading thread, outside the lock, once the range of play
    // number `play` has been rendered.
    std::function<void(int play)> OnFinished;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    int64_t FramesAt(int ms) const;
    // Renders up to `frames` frames of the range; returns how many it did and
    // whether the range is done.
    int64_t RenderRange(int16_t* out, int64_t frames, bool& finished);

    mutable std::mutex lock_;
    std::unique_ptr<TMidiSynth> synth_;
    const int lengthMs_;
    const int sampleRate_;
    bool playing_ = false;
    int play_ = 0;
    int fromMs_ = 0;
    int positionMs_ = 0;
    int64_t framesToPlay_ = 0;
    int64_t framesDone_ = 0;
};
