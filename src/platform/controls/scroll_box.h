#pragma once
// TScrollBox: a container whose controls scroll. Its scrolled area grows
// to hold every control in it, so scroll bars appear when they reach past
// the box's edges.

#include <QScrollArea>
#include <string>

#include "platform/controls/control.h"
#include "platform/layout.h"

class TScrollBox : public TControl<QScrollArea>, public TControlContainer {
    Q_OBJECT
public:
    explicit TScrollBox(QWidget* parent, const std::string& name = {});

    // Controls of the box are made under this widget.
    QWidget& ClientArea() override { return *widget(); }
    int HorzPosition() const;
    int VertPosition() const;
    void ScrollInView(QWidget& control) { ensureWidgetVisible(&control, 0, 0); }

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitClientArea();
};

inline constexpr TControlKind ckScrollBox = ControlKindOf<TScrollBox>("TScrollBox");
