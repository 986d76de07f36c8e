#pragma once
// TButton: a push button; OnClick runs on a click or its keyboard press.

#include <QPushButton>
#include <string>

#include "platform/controls/control.h"
#include "platform/layout.h"

class TButton : public TControl<QPushButton> {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent, const std::string& name = {});
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }
};

inline constexpr TControlKind ckButton = ControlKindOf<TButton>("TButton");
