/*
 * Ends an unfinished operation with a notice, removes queued events and shortens captions by
 * measuring them on a canvas.
 */
#include "kxcontrols/widgets/kx_utils.h"

#include <QApplication>
#include <QCoreApplication>

#include "kxcontrols/kx_shorten_text.h"
#include "platform/abort_error.h"
#include "platform/canvas.h"
#include "platform/cursors.h"
#include "platform/services.h"

void NotImplementedNotice()
{
    Screen().SetCursor(crDefault);
    MessageDlg("Function not yet implemented", mtInformation, {mbOK});
    throw EAbort();
}

void DropPendingMessage(QObject* receiver, QEvent::Type type)
{
    if (type == QEvent::Quit)
        return;
    // With a null receiver Qt removes the type's events for every object.
    QCoreApplication::removePostedEvents(receiver, type);
}

std::string ShortenText(const std::string& text, TCanvas& canvas, int maxWidth)
{
    // The lambda holds the canvas by reference, so it must not outlive this call.
    return ShortenText(text, maxWidth,
                       [&canvas](const std::string& s) { return canvas.TextWidth(s); });
}
