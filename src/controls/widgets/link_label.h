#pragma once
// What the link labels share: a label that takes one colour while the pointer
// is over it and another when the pointer leaves, optionally underlined while
// over. The looks switch on pointer entry and exit only, enabled or not;
// a click is the screen's own OnClick. URL is the address the screen opens
// and doubles as the hint.

#include <string>

#include "platform/colors.h"
#include "platform/controls/label.h"
#include "platform/layout.h"

class TLinkLabel : public TLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent);

    TColor ColorOnenter() const { return colorOnEnter_; }
    // Takes effect at the next pointer entry.
    void SetColorOnenter(TColor color) { colorOnEnter_ = color; }
    TColor ColorOnExit() const { return colorOnExit_; }
    // Recolours the label at once.
    void SetColorOnExit(TColor color);
    std::string URL() const { return url_; }
    void SetURL(const std::string& url);
    bool LinkUnderline() const { return linkUnderline_; }
    void SetLinkUnderline(bool on) { linkUnderline_ = on; }

    // The font colour the label shows now.
    TColor FontColor() const;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Extra look of a subclass, applied after the colour and underline.
    virtual void ShowOverLook() {}
    virtual void ShowOutLook() {}

private:
    void SetUnderline(bool on);

    TColor colorOnEnter_ = clRed;
    TColor colorOnExit_ = clBlue;
    std::string url_;
    bool linkUnderline_ = false;
};

// The layout factory of the link kinds: the colour a row stores is the
// colour the link shows when the pointer leaves it.
template <typename Link> QObject* MakeLinkLabel(QWidget* parent, const TControlSpec& spec)
{
    auto* link = static_cast<Link*>(MakeControl<Link>(parent, spec));
    if (spec.style.fontColor != clDefault)
        link->SetColorOnExit(spec.style.fontColor);
    return link;
}
