/*
 * Declares a thin wrapper over QLabel without fields of its own; text, wrapping, colours and
 * geometry are kept by Qt.
 */
#pragma once
// TLabel: a caption on its parent, clickable.

#include <QLabel>
#include <string>

#include "platform/colors.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

class TLabel : public TControl<QLabel> {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent, const std::string& name = {});
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetWordWrap(bool on) { setWordWrap(on); }
    void SetFontColor(TColor color);
    // After the first call the label fills its own background; no method here turns that off.
    void SetColor(TColor color);
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }
};

inline constexpr TControlKind ckLabel = ControlKindOf<TLabel>("TLabel");
