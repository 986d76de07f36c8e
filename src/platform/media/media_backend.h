#pragma once
// What the media player control drives: one opened file that plays a range of
// positions and reports when the range has been played. Video positions are
// frames, music positions milliseconds.

#include <functional>
#include <memory>
#include <string>

class QWidget;

class TMediaBackend {
public:
    virtual ~TMediaBackend() = default;

    virtual int Length() const = 0;
    virtual int Position() const = 0;
    virtual void Seek(int position) = 0;
    // Plays from `from` up to and including `to`; calls OnEnd(true) when `to`
    // is reached and OnEnd(false) when Stop or a new Play cuts it short.
    virtual void Play(int from, int to) = 0;
    virtual void Stop() = 0;

    // Called on the user-interface thread.
    std::function<void(bool successful)> OnEnd;
};

// Each returns nullptr and sets `error` to one line when the file cannot be
// opened or nothing can play it; the program then runs on without it.
std::unique_ptr<TMediaBackend> OpenVideoBackend(const std::string& fileName, QWidget* display,
                                                std::string& error);
std::unique_ptr<TMediaBackend> OpenMidiBackend(const std::string& fileName, std::string& error);
