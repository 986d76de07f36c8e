#pragma once
// The framework's cursors: numbered standard cursors mapped to Qt's shapes,
// our own drawn cursors (dragging one or several items), the numbers a
// program registers with Screen().SetCursors, and Screen().SetCursor, which
// shows a cursor over the whole application (crDefault lets every control
// show its own again).

#include <QCursor>
#include <map>
#include <string>

using TCursor = int;

constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

// One of our own cursors from the resources ("drag", "multi_drag"), with
// its hot spot; an unknown name gives the arrow.
QCursor LoadCursor(const std::string& name, int hotX = 0, int hotY = 0);

class TScreen {
public:
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    // The cursor a number stands for: a registered one, else a standard
    // one; unknown numbers give the arrow.
    QCursor Cursors(TCursor cursor) const;
    void SetCursors(TCursor cursor, const QCursor& shape);

private:
    TCursor cursor_ = crDefault;
    std::map<TCursor, QCursor> registered_;
};

TScreen& Screen();
