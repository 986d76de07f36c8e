#include "platform/media/media_player.h"

#include "model/session_log.h"
#include "platform/media/media_formats.h"

namespace {

// Keeps a closed backend until the event loop runs again: a play's end
// handler may close the player while the backend's own code is still on the
// stack below it. The player owns the holder, so it goes with the player at
// the latest.
class TClosedBackend : public QObject {
public:
    TClosedBackend(QObject* owner, std::unique_ptr<TMediaBackend> backend)
        : QObject(owner), backend_(std::move(backend))
    {
    }

private:
    std::unique_ptr<TMediaBackend> backend_;
};

} // namespace

TMediaPlayer::TMediaPlayer(QObject* owner) : QObject(owner) {}

TMediaPlayer::~TMediaPlayer()
{
    if (backend_)
        backend_->OnEnd = nullptr;
}

void TMediaPlayer::SetStartPos(int position)
{
    startPos_ = position;
    startSet_ = true;
}

void TMediaPlayer::SetEndPos(int position)
{
    endPos_ = position;
    endSet_ = true;
}

int TMediaPlayer::Position() const
{
    return backend_ ? backend_->Position() : 0;
}

int TMediaPlayer::Length() const
{
    return backend_ ? backend_->Length() : 0;
}

void TMediaPlayer::Open()
{
    Close();
    std::string error;
    auto backend = OpenMediaFile(fileName_, display_, error);
    if (!backend) {
        LogWrite("Warning: media player " + objectName().toStdString() + " cannot play \"" +
                     fileName_ + "\": " + error,
                 SessionLog::KindArrow);
        return;
    }
    backend->OnEnd = [this](bool successful) { Ended(successful); };
    backend_ = std::move(backend);
}

void TMediaPlayer::Close()
{
    startSet_ = endSet_ = false;
    if (!backend_)
        return;
    backend_->OnEnd = nullptr;
    backend_->Stop();
    Release(std::move(backend_));
}

void TMediaPlayer::Release(std::unique_ptr<TMediaBackend> backend)
{
    if (notifyDepth_ == 0)
        return; // destroyed here, nothing of it is running
    (new TClosedBackend(this, std::move(backend)))->deleteLater();
}

void TMediaPlayer::Play()
{
    if (!backend_)
        return;
    const int from = startSet_ ? startPos_ : backend_->Position();
    const int to = endSet_ ? endPos_ : backend_->Length() - 1;
    startSet_ = endSet_ = false;
    cutShortAs_ = nvSuperseded;
    backend_->Play(from, to);
}

void TMediaPlayer::Stop()
{
    if (!backend_)
        return;
    cutShortAs_ = nvAborted;
    backend_->Stop();
}

void TMediaPlayer::Seek(int position)
{
    if (!backend_)
        return;
    cutShortAs_ = nvAborted;
    backend_->Seek(position);
}

void TMediaPlayer::Ended(bool successful)
{
    notifyValue_ = successful ? nvSuccessful : cutShortAs_;
    if (!notify_ || !OnNotify)
        return;
    ++notifyDepth_;
    const auto onNotify = OnNotify;
    onNotify();
    --notifyDepth_;
}
