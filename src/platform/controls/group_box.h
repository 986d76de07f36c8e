/*
 * Declares a QGroupBox wrapper that keeps no state of its own: caption and bounds live in the Qt
 * widget.
 */
#pragma once
// TGroupBox: a captioned frame around other controls.

#include <QGroupBox>
#include <string>

#include "platform/controls/control.h"
#include "platform/layout.h"

class TGroupBox : public TControl<QGroupBox> {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent, const std::string& name = {});
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // The position is relative to the parent widget, as setGeometry takes it.
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }
};

inline constexpr TControlKind ckGroupBox = ControlKindOf<TGroupBox>("TGroupBox");
