#pragma once
// TBMPButtonbig: the two-line bitmap button, a 78 x 50 face; a "\" in the
// caption starts the second line.

#include <string>

#include "controls/widgets/bmp_button_base.h"
#include "platform/layout.h"

class TBMPButtonbig : public TBMPButtonBase {
    Q_OBJECT
public:
    explicit TBMPButtonbig(QWidget* parent);

    // A fixed reminder for the designer; whatever is written, it stays.
    std::string Caption_help() const { return captionHelp_; }
    void SetCaption_help(const std::string&) { captionHelp_ = kCaptionHelp; }

    void Showall() override;

private:
    static constexpr const char* kCaptionHelp = "Insert \\ sign to word wrap";
    std::string captionHelp_ = kCaptionHelp;
};

inline constexpr TControlKind ckBMPButtonbig{"TBMPButtonbig", &MakeBMPButton<TBMPButtonbig>};
