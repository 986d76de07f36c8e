/*
 * Resolves cursor numbers to Qt cursors and controls the one shown over the whole application.
 * Cursors looks at registered numbers first, then the two drawn drag cursors, then the standard
 * shapes, so registering a number already in use replaces its look. SetCursor keeps at most one
 * override of its own on Qt's stack, and cursor_ tells whether it is there.
 */
#include "platform/cursors.h"

#include <QApplication>
#include <QPixmap>

#include "platform/glyphs.h"

namespace {

Qt::CursorShape StandardShape(TCursor cursor)
{
    switch (cursor) {
    case crNone:
        return Qt::BlankCursor;
    case crCross:
        return Qt::CrossCursor;
    case crIBeam:
        return Qt::IBeamCursor;
    case crSizeNESW:
        return Qt::SizeBDiagCursor;
    case crSizeNS:
        return Qt::SizeVerCursor;
    case crSizeNWSE:
        return Qt::SizeFDiagCursor;
    case crSizeWE:
        return Qt::SizeHorCursor;
    case crUpArrow:
        return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait:
        return Qt::WaitCursor;
    case crNoDrop:
    case crNo:
        return Qt::ForbiddenCursor;
    case crHSplit:
        return Qt::SplitHCursor;
    case crVSplit:
        return Qt::SplitVCursor;
    case crAppStart:
        return Qt::BusyCursor;
    case crHelp:
        return Qt::WhatsThisCursor;
    case crHandPoint:
        return Qt::PointingHandCursor;
    case crSizeAll:
        return Qt::SizeAllCursor;
    // crDefault and crArrow end here too, along with numbers that have no case.
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

QCursor LoadCursor(const std::string& name, int hotX, int hotY)
{
    const QPixmap picture(PlatformResourcePath(name));
    if (picture.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(picture, hotX, hotY);
}

QCursor TScreen::Cursors(TCursor cursor) const
{
    if (auto found = registered_.find(cursor); found != registered_.end())
        return found->second;
    if (cursor == crDrag)
        return LoadCursor("drag");
    if (cursor == crMultiDrag)
        return LoadCursor("multi_drag");
    return QCursor(StandardShape(cursor));
}

void TScreen::SetCursors(TCursor cursor, const QCursor& shape)
{
    // Changes only the table: if this number is showing now, its old shape stays until SetCursor
    // switches to another number and back.
    registered_[cursor] = shape;
}

void TScreen::SetCursor(TCursor cursor)
{
    // A repeated crDefault must stop here, or it would pop an override set by other code.
    if (cursor == cursor_)
        return;
    // Going from crDefault to crHourGlass to crCross is one push and one change, so a single
    // return to crDefault undoes both.
    if (cursor == crDefault)
        QApplication::restoreOverrideCursor();
    else if (cursor_ == crDefault)
        QApplication::setOverrideCursor(Cursors(cursor));
    else
        QApplication::changeOverrideCursor(Cursors(cursor));
    cursor_ = cursor;
}

TScreen& Screen()
{
    // Kept to the end of the program: cursors must not outlive the
    // application in a static destructor.
    static TScreen* screen = new TScreen;
    return *screen;
}
