/*
 * Answers X11 close requests that arrive while a modal window is open. A native event filter picks
 * out the WM_DELETE_WINDOW messages, finds the visible top-level widget they name and passes it to
 * AnswerCloseRequestOfBlockedWindow, which chooses the window to close and queues the closing. A
 * true result stops Qt from handling the message as well; everything else goes on to Qt unchanged.
 */
#include "platform/window_close_requests.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/application.h"
#include "platform/form.h"

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // The 0 asks the server to create the atom if it does not exist yet. The reply is allocated
    // with malloc, hence free as its deleter; a failed request gives XCB_ATOM_NONE.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The shown top-level window with that native id, or nothing.
QWidget* WindowOf(xcb_window_t id)
{
    // internalWinId() only reads the id, whereas winId() would create a native window for each
    // widget asked.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->internalWinId() == id)
            return window;
    return nullptr;
}

// True when `window` is `modal` or belongs to it, by parent or by owner:
// the modal form does not block those.
bool BelongsTo(const QWidget& window, const QWidget& modal)
{
    for (const QWidget* widget = &window; widget; widget = widget->parentWidget())
        if (widget == &modal)
            return true;
    // Ownership set on the native windows does not show in the widget parents, so the transient
    // parents are followed too. Without a native handle on either side this walk is skipped.
    const QWindow* modalHandle = modal.windowHandle();
    for (const QWindow* handle = window.windowHandle(); handle && modalHandle;
         handle = handle->transientParent())
        if (handle == modalHandle)
            return true;
    return false;
}

// Closes the window as its close box does: a form through Close(), which
// asks FormCloseQuery and ends a modal showing as Cancel.
void CloseLikeItsCloseBox(QWidget& window)
{
    if (auto* form = dynamic_cast<TForm*>(&window))
        form->Close();
    else
        window.close();
}

class TCloseRequestFilter : public QAbstractNativeEventFilter {
public:
    explicit TCloseRequestFilter(xcb_connection_t* connection)
        : protocols_(Atom(connection, "WM_PROTOCOLS")),
          deleteWindow_(Atom(connection, "WM_DELETE_WINDOW"))
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || QApplication::activeModalWidget() == nullptr)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client, as window managers send these: 0xA1 &
        // 0x7F gives 0x21, which is XCB_CLIENT_MESSAGE (33).
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        // WM_PROTOCOLS messages also carry other protocols, so the first data word has to name the
        // delete request; format 32 is what makes data32 the right view of the data.
        if (request->type != protocols_ || request->format != 32 ||
            request->data.data32[0] != deleteWindow_)
            return false;
        QWidget* window = WindowOf(request->window);
        return window != nullptr && AnswerCloseRequestOfBlockedWindow(*window);
    }

private:
    xcb_atom_t protocols_;
    xcb_atom_t deleteWindow_;
};

} // namespace

bool AnswerCloseRequestOfBlockedWindow(QWidget& window)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !window.isVisible() || BelongsTo(window, *modal))
        return false;
    TApplication* app = Application();
    QWidget* target = app && app->MainForm() == &window ? &window : modal;
    // Closed from the message loop, not from inside the window system's
    // event delivery.
    QMetaObject::invokeMethod(
        target,
        [target = QPointer<QWidget>(target)] {
            // The window may be destroyed or hidden before this runs. With two requests queued in
            // a row, the second finds the window already closed by the first and does nothing.
            if (target && target->isVisible())
                CloseLikeItsCloseBox(*target);
        },
        Qt::QueuedConnection);
    return true;
}

void PassCloseRequestsOfBlockedWindows()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    // Qt keeps only the pointer to the filter, so the object has to outlive this function.
    static TCloseRequestFilter filter(x11->connection());
    qApp->installNativeEventFilter(&filter);
}
