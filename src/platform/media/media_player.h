#pragma once
// TMediaPlayer: the framework's media player component, without buttons. It
// opens one file (scene video or music track) through the backend its
// extension names and plays ranges of it; the end of every play is reported
// through OnNotify. A file that cannot be played is logged once and the
// player stays silent: every later call does nothing and nothing is reported.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "platform/layout.h"
#include "platform/media/media_backend.h"

// How the play that just ended ended.
enum TMPNotifyValues { nvSuccessful, nvSuperseded, nvAborted, nvFailure };

class TMediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit TMediaPlayer(QObject* owner = nullptr);
    ~TMediaPlayer() override;

    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName) { fileName_ = fileName; }
    // Where a video shows; taken when the file is opened. nullptr for music.
    QWidget* Display() const { return display_; }
    void SetDisplay(QWidget* display) { display_ = display; }

    // The range the next Play plays; each applies to one Play only. Without
    // a start the play starts at the current position, without an end it
    // runs to the end of the file.
    int StartPos() const { return startPos_; }
    void SetStartPos(int position);
    int EndPos() const { return endPos_; }
    void SetEndPos(int position);

    // Frames for video, milliseconds for music; 0 while nothing is open.
    int Position() const;
    void SetPosition(int position) { Seek(position); }
    int Length() const;
    bool IsOpen() const { return backend_ != nullptr; }

    // Whether the end of a play is reported through OnNotify (on by default).
    bool Notify() const { return notify_; }
    void SetNotify(bool notify) { notify_ = notify; }
    TMPNotifyValues NotifyValue() const { return notifyValue_; }
    // Runs on the user-interface thread when a play ends: nvSuccessful when
    // its range was played to the end, nvSuperseded when a new Play cut it
    // short, nvAborted when Stop or Seek did. It may open, play or close.
    std::function<void()> OnNotify;

    // Closes what was open and opens FileName; on failure writes one line
    // to the session log and leaves the player closed.
    void Open();
    // Closes without reporting the running play.
    void Close();
    void Play();
    void Stop();
    // Ends a running play, then shows or moves to the position.
    void Seek(int position);

private:
    void Ended(bool successful);
    void Release(std::unique_ptr<TMediaBackend> backend);

    std::string fileName_;
    QPointer<QWidget> display_;
    std::unique_ptr<TMediaBackend> backend_;
    int startPos_ = 0;
    int endPos_ = 0;
    bool startSet_ = false;
    bool endSet_ = false;
    bool notify_ = true;
    TMPNotifyValues notifyValue_ = nvSuccessful;
    // What a play cut short by the call in progress is reported as.
    TMPNotifyValues cutShortAs_ = nvAborted;
    int notifyDepth_ = 0;
};

inline constexpr TControlKind ckMediaPlayer = ControlKindOf<TMediaPlayer>("TMediaPlayer");
