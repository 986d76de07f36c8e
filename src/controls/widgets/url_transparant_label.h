#pragma once
// TURLtransparantLabel: the game's clickable text link on its parent's
// background (menu entries, "Next Week", page switches, web pages).

#include "controls/widgets/link_label.h"
#include "platform/layout.h"

class TURLtransparantLabel : public TLinkLabel {
    Q_OBJECT
public:
    explicit TURLtransparantLabel(QWidget* parent);
};

inline constexpr TControlKind ckURLtransparantLabel{"TURLtransparantLabel",
                                                   &MakeLinkLabel<TURLtransparantLabel>};
