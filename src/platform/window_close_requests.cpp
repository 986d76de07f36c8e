#include "platform/window_close_requests.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/application.h"
#include "platform/form.h"

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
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
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        TApplication* app = Application();
        TForm* mainForm = app ? app->MainForm() : nullptr;
        if (request->type != protocols_ || request->format != 32 ||
            request->data.data32[0] != deleteWindow_ || mainForm == nullptr ||
            !mainForm->isVisible() || request->window != mainForm->winId())
            return false;
        // Closed from the message loop, not from inside the window system's
        // event delivery.
        QMetaObject::invokeMethod(
            mainForm, [mainForm] { mainForm->Close(); }, Qt::QueuedConnection);
        return true;
    }

private:
    xcb_atom_t protocols_;
    xcb_atom_t deleteWindow_;
};

} // namespace

void PassCloseRequestsToTheMainForm()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    static TCloseRequestFilter filter(x11->connection());
    qApp->installNativeEventFilter(&filter);
}
