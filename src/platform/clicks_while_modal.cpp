/*
 * Watches the application's raw X11 events and turns a left press on a registered control into a
 * click while a modal window is open. KeepClickableWhileModal installs one filter for the whole
 * application the first time it finds an X11 connection, then adds each control to it. The filter
 * decodes a left press, tests it against the controls in the order they were added, and queues a
 * click for the first one hit. Without an X11 connection nothing is installed and the control is
 * not registered.
 */
#include "platform/clicks_while_modal.h"

#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/controls/control.h"

namespace {

// TClickEvent is tried first, so a control that has its own Click is clicked through it even when
// it is also a Qt button. A widget that is neither is left alone.
void ClickControl(QWidget& control)
{
    if (auto* clickable = dynamic_cast<TClickEvent*>(&control))
        clickable->Click();
    else if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->click();
}

// A left press in a window: the core protocol's event, or the input
// extension's (which Qt selects instead where the server has it).
struct TPress {
    xcb_window_t window;
    int x;
    int y;
};

// The input extension's button press as the server sends it (the fields up
// to the position; coordinates in 16.16 fixed point).
struct TInputButtonPress {
    uint8_t response_type;
    uint8_t extension;
    uint16_t sequence;
    uint32_t length;
    // Extensions share one response type for generic events, so it takes the extension's opcode
    // together with this field to tell which event arrived.
    uint16_t event_type;
    uint16_t deviceid;
    uint32_t time;
    uint32_t detail;
    xcb_window_t root;
    xcb_window_t event;
    xcb_window_t child;
    uint32_t full_sequence;
    int32_t root_x;
    int32_t root_y;
    int32_t event_x;
    int32_t event_y;
};

constexpr uint16_t InputButtonPress = 4;

class TBlockedClickFilter : public QAbstractNativeEventFilter {
public:
    // The server assigns an extension's opcode at run time, so it has to be asked for. If the
    // extension is absent or the query fails, inputOpcode_ stays 0 and LeftPress accepts core
    // events alone.
    explicit TBlockedClickFilter(xcb_connection_t* connection)
    {
        static const char name[] = "XInputExtension";
        const xcb_query_extension_cookie_t cookie =
            xcb_query_extension(connection, sizeof(name) - 1, name);
        if (xcb_query_extension_reply_t* reply =
                xcb_query_extension_reply(connection, cookie, nullptr)) {
            inputOpcode_ = reply->present ? reply->major_opcode : 0;
            // The reply is allocated by xcb and belongs to the caller.
            std::free(reply);
        }
    }

    // Held as a QPointer, which turns null when the widget is destroyed; Hit then skips the entry.
    void Add(QWidget& control) { controls_.emplace_back(&control); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        QWidget* modal = QApplication::activeModalWidget();
        // The event type is checked before the cast below, which is valid for xcb events alone.
        if (eventType != "xcb_generic_event_t" || modal == nullptr)
            return false;
        const std::optional<TPress> press =
            LeftPress(*static_cast<const xcb_generic_event_t*>(message));
        if (!press)
            return false;
        for (const QPointer<QWidget>& control : controls_)
            if (Hit(control, modal, *press)) {
                // Clicked from the message loop, not from inside the window
                // system's event delivery.
                QMetaObject::invokeMethod(
                    control.data(),
                    [target = control] {
                        // Checked again here because the control may have been destroyed between
                        // the press and the queued call.
                        if (target)
                            ClickControl(*target);
                    },
                    Qt::QueuedConnection);
                // Returning true keeps the press from Qt and ends the search, so one press clicks
                // at most one control.
                return true;
            }
        return false;
    }

private:
    std::optional<TPress> LeftPress(const xcb_generic_event_t& event) const
    {
        // The top bit marks an event that another client sent; masked off, 0x84 counts as the
        // button press 4.
        const uint8_t type = event.response_type & 0x7F;
        if (type == XCB_BUTTON_PRESS) {
            const auto& press = reinterpret_cast<const xcb_button_press_event_t&>(event);
            if (press.detail == XCB_BUTTON_INDEX_1)
                return TPress{press.event, press.event_x, press.event_y};
            return std::nullopt;
        }
        if (type != XCB_GE_GENERIC || inputOpcode_ == 0)
            return std::nullopt;
        const auto& press = reinterpret_cast<const TInputButtonPress&>(event);
        if (press.extension != inputOpcode_ || press.event_type != InputButtonPress ||
            press.detail != 1)
            return std::nullopt;
        // The shift drops the fraction of the 16.16 value: 0x00648000 is 100.5 and becomes 100.
        return TPress{press.event, press.event_x >> 16, press.event_y >> 16};
    }

    // A control in the modal window itself is refused, since Qt delivers its clicks as usual and
    // this filter must not take them. The null test has to come first, as the others use the
    // pointer.
    static bool Hit(const QPointer<QWidget>& control, const QWidget* modal, const TPress& press)
    {
        if (!control || !control->isVisible() || !control->isEnabled())
            return false;
        const QWidget* window = control->window();
        if (window == modal->window() || window->winId() != press.window)
            return false;
        // The press is relative to the top-level window, so the control's rectangle is mapped
        // there too. A control of 75 by 25 at (10, 20) is hit for x from 10 to 84 and y from 20 to
        // 44.
        const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        return place.contains(press.x, press.y);
    }

    uint8_t inputOpcode_ = 0;
    std::vector<QPointer<QWidget>> controls_;
};

} // namespace

void KeepClickableWhileModal(QWidget& control)
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    // Both objects are static: the filter is installed once, and Qt does not take ownership of it,
    // so it must stay alive after this call.
    static TBlockedClickFilter* filter = [x11] {
        static TBlockedClickFilter installed(x11->connection());
        qApp->installNativeEventFilter(&installed);
        return &installed;
    }();
    filter->Add(control);
}
