#include "platform/media/video_backend.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// A child covering the display widget that paints the current frame; it
// follows the display's size and lets mouse clicks through to it.
class TVideoSurface : public QWidget {
public:
    TVideoSurface(QWidget* display, const QImage& picture) : QWidget(display), picture_(picture)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(display->rect());
        display->installEventFilter(this);
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (picture_.isNull()) {
            painter.fillRect(rect(), Qt::black);
            return;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture_);
    }

private:
    const QImage& picture_;
};

} // namespace

TVideoBackend::TVideoBackend(TAviVideo video, QWidget* display) : video_(std::move(video))
{
    if (display)
        surface_ = new TVideoSurface(display, picture_);
    const double interval = 1000.0 / video_.framesPerSecond;
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(std::max(1, static_cast<int>(std::lround(interval))));
    QObject::connect(&timer_, &QTimer::timeout, [this] { Step(); });
    Show(0);
}

TVideoBackend::~TVideoBackend()
{
    delete surface_.data();
}

void TVideoBackend::Seek(int position)
{
    Stop();
    Show(Clamp(position));
}

void TVideoBackend::Play(int from, int to)
{
    Stop();
    from = Clamp(from);
    end_ = std::max(from, Clamp(to));
    playing_ = true;
    Show(from);
    timer_.start();
}

void TVideoBackend::Stop()
{
    if (playing_)
        Finish(false);
}

int TVideoBackend::Clamp(int position) const
{
    return std::clamp(position, 0, Length() - 1);
}

void TVideoBackend::Show(int frame)
{
    position_ = frame;
    QImage picture = DecodeAviFrame(video_.frames[static_cast<size_t>(frame)]);
    if (picture.isNull())
        return;
    picture_ = std::move(picture);
    if (surface_)
        surface_->update();
}

// Each frame stays on display for one frame time; the play ends one frame
// time after its last frame appeared.
void TVideoBackend::Step()
{
    if (position_ >= end_)
        Finish(true);
    else
        Show(position_ + 1);
}

// The handler may start the next play at once, so the state is settled
// before it runs and not touched after it.
void TVideoBackend::Finish(bool successful)
{
    timer_.stop();
    playing_ = false;
    const auto onEnd = OnEnd;
    if (onEnd)
        onEnd(successful);
}

std::unique_ptr<TMediaBackend> OpenVideoBackend(const std::string& fileName, QWidget* display,
                                                std::string& error)
{
    TAviVideo video;
    if (!LoadAviFile(fileName, video, error))
        return nullptr;
    if (DecodeAviFrame(video.frames.front()).isNull()) {
        error = "\"" + fileName + "\": the first frame is not a readable JPEG picture";
        return nullptr;
    }
    return std::make_unique<TVideoBackend>(std::move(video), display);
}
