#pragma once
// Plays a Motion-JPEG AVI into a widget: positions are frames counted from 0,
// a Qt timer steps through them at the file's frame rate and the current
// frame is painted scaled over the whole display widget.

#include <QImage>
#include <QPointer>
#include <QTimer>

#include "platform/media/avi_reader.h"
#include "platform/media/media_backend.h"

class QWidget;

class TVideoBackend : public TMediaBackend {
public:
    // Shows frame 0 at once; `display` may be nullptr (nothing is shown).
    TVideoBackend(TAviVideo video, QWidget* display);
    ~TVideoBackend() override;
    TVideoBackend(const TVideoBackend&) = delete;
    TVideoBackend& operator=(const TVideoBackend&) = delete;

    int Length() const override { return static_cast<int>(video_.frames.size()); }
    int Position() const override { return position_; }
    // Ends a running play as cut short, then shows the frame.
    void Seek(int position) override;
    // Positions outside the file are moved to its first or last frame; an
    // end before the start plays the start frame alone.
    void Play(int from, int to) override;
    void Stop() override;

    bool Playing() const { return playing_; }
    // The frame on display; it stays when a later frame cannot be decoded.
    const QImage& Picture() const { return picture_; }

private:
    int Clamp(int position) const;
    void Show(int frame);
    void Step();
    void Finish(bool successful);

    TAviVideo video_;
    QPointer<QWidget> surface_;
    QTimer timer_;
    QImage picture_;
    int position_ = 0;
    int end_ = 0;
    bool playing_ = false;
};
