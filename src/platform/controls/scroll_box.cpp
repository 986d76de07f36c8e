/*
 * Keeps a client widget inside the scroll area large enough for the viewport and the controls in
 * it. The box filters the client's events to notice new controls, then filters those controls to
 * notice changes of bounds or visibility. These changes and a resize of the box all end in
 * FitClientArea.
 */
#include "platform/controls/scroll_box.h"

#include <QChildEvent>
#include <QScrollBar>

#include "platform/text_codec.h"

TScrollBox::TScrollBox(QWidget* parent, const std::string& name) : TControl<QScrollArea>(parent)
{
    setObjectName(ToQt(name));
    auto* client = new QWidget;
    // Must come before any control is made in the client, since controls get their own filter only
    // from its ChildAdded event.
    client->installEventFilter(this);
    setWidget(client);
    // A resizable widget would have its size set by the scroll area, against FitClientArea.
    setWidgetResizable(false);
    FitClientArea();
}

int TScrollBox::HorzPosition() const
{
    return horizontalScrollBar()->value();
}

int TScrollBox::VertPosition() const
{
    return verticalScrollBar()->value();
}

void TScrollBox::resizeEvent(QResizeEvent* event)
{
    TControl<QScrollArea>::resizeEvent(event);
    FitClientArea();
}

bool TScrollBox::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* client = widget();
    if (watched == client && event->type() == QEvent::ChildAdded) {
        // Watch each control of the box so the area follows its bounds.
        auto* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
    } else if (watched != client && watched->parent() == client) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            FitClientArea();
            break;
        default:
            break;
        }
    }
    return TControl<QScrollArea>::eventFilter(watched, event);
}

void TScrollBox::FitClientArea()
{
    QWidget* client = widget();
    QRect extent(QPoint(0, 0), viewport()->size());
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            extent |= child->geometry();
    // QRect's right is left + width - 1, hence the + 1: a control at x 150, 100 wide, in a 200
    // wide viewport makes the client 250 wide.
    client->resize(extent.right() + 1, extent.bottom() + 1);
}
