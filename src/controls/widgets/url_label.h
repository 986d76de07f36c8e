#pragma once
// TURLLabel: the link behaviour on a static text that can also show a single
// border while the pointer is over it. The border style to restore on exit is
// one value for the whole class: the style of the label whose LinkBorderstyle
// was written last.

#include "controls/widgets/link_label.h"
#include "platform/layout.h"

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

class TURLLabel : public TLinkLabel {
    Q_OBJECT
public:
    explicit TURLLabel(QWidget* parent) : TLinkLabel(parent) {}

    TStaticBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TStaticBorderStyle style);

    bool LinkBorderstyle() const { return linkBorderstyle_; }
    // Also remembers this label's current border style for every TURLLabel.
    void SetLinkBorderstyle(bool on);

    static TStaticBorderStyle SavedBorderStyle() { return savedBorderStyle_; }
    // Program start state; for tests that need a fresh class.
    static void ResetSavedBorderStyle() { savedBorderStyle_ = sbsNone; }

protected:
    void ShowOverLook() override;
    void ShowOutLook() override;

private:
    static inline TStaticBorderStyle savedBorderStyle_ = sbsNone;
    TStaticBorderStyle borderStyle_ = sbsNone;
    bool linkBorderstyle_ = false;
};

inline constexpr TControlKind ckURLLabel{"TURLLabel", &MakeLinkLabel<TURLLabel>};
