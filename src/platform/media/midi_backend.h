#pragma once
// The music player's backend: a MIDI song rendered by the software
// synthesizer and played through the default audio output.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <memory>

#include "platform/media/media_backend.h"
#include "platform/media/midi_audio_stream.h"

class QAudioSink;

class TMidiBackend : public TMediaBackend {
public:
    TMidiBackend(std::unique_ptr<TMidiSynth> synth, const QAudioDevice& device,
                 const QAudioFormat& format);
    ~TMidiBackend() override;

    int Length() const override;
    int Position() const override;
    void Seek(int position) override;
    // OnEnd(false) for a play cut short comes at once, inside Stop or Play;
    // OnEnd(true) comes from the event loop once the range has been heard.
    void Play(int from, int to) override;
    void Stop() override;

private:
    void RangeRendered(int play);
    void EndPlay(bool successful);

    // Declared in this order so the sink stops before the stream goes, and
    // calls queued to the context are dropped with it last.
    QObject context_;
    TMidiAudioStream stream_;
    std::unique_ptr<QAudioSink> sink_;
    bool playing_ = false;
    int play_ = 0;
    int to_ = 0;
};
