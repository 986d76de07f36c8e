/*
 * Declares a panel whose look is kept in private fields, with inline getters that read them and a
 * paintEvent override for the drawing.
 */
#pragma once
// TPanel: a container drawn in the panel's Color with an outer and an inner
// bevel and its caption in the middle.

#include <QWidget>
#include <string>

#include "platform/alignment.h"
#include "platform/colors.h"
#include "platform/controls/control.h"
#include "platform/controls/frame_3d.h"
#include "platform/layout.h"

class TPanel : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent, const std::string& name = {});

    // The reference is to the panel's own string, so copy it if it must outlive the panel or a
    // change of caption.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetColor(TColor color);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut cut);
    void SetBevelWidth(int width);
    void SetBorderWidth(int width);
    void SetAlignment(TAlignment alignment);

    // Takes a size, not a right and bottom edge: SetBounds(10, 20, 100, 50) covers x 10 to 109 and
    // y 20 to 69 in the parent.
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string caption_;
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TAlignment alignment_ = taCenter;
};

inline constexpr TControlKind ckPanel = ControlKindOf<TPanel>("TPanel");
