#pragma once
// The stored looks of the game's shadow labels. Each look is a layout kind
// of its own, so a form's layout row says both where a label goes and how
// its shadow falls, and the label has its look before the row's bounds and
// font are applied (a label that does not size itself keeps the row's
// bounds). The row still gives the font and the text colour.

#include "kxcontrols/widgets/kx_label.h"

// What a shadow label stores beyond its bounds, font and caption.
struct TKxLabelLook {
    TColor shadowColor = clBtnHighlight;
    int shadowSize = 1;
    TShadowPosition shadowPos = spLeftTop;
    bool autoSize = true;
    bool transparent = false;
    TAlignment alignment = taLeftJustify;
};

// A screen's heading: bold Arial, dark text with a light shadow two pixels
// to the right and below, on the parent's colour.
inline constexpr TKxLabelLook kxlScreenHeading{
    .shadowColor = 0x00D8D8D8, .shadowSize = 2, .shadowPos = spRightBottom};
// The same heading in white on a dark strip, shadowed in near black.
inline constexpr TKxLabelLook kxlScreenHeadingOnDark{
    .shadowColor = 0x00171717, .shadowSize = 2, .shadowPos = spRightBottom};
// The game wizard's page titles: large blue text, a deep blue shadow four
// pixels away, over the page's picture.
inline constexpr TKxLabelLook kxlWizardTitle{.shadowColor = 0x00220000,
                                             .shadowSize = 4,
                                             .shadowPos = spRightBottom,
                                             .autoSize = false,
                                             .transparent = true};
inline constexpr TKxLabelLook kxlWizardTitleCentred{.shadowColor = 0x00220000,
                                                    .shadowSize = 4,
                                                    .shadowPos = spRightBottom,
                                                    .autoSize = false,
                                                    .transparent = true,
                                                    .alignment = taCenter};
// A line of the games show's ranking: a thin white shadow on the board.
inline constexpr TKxLabelLook kxlRankingLine{.shadowColor = clWhite,
                                             .shadowSize = 1,
                                             .shadowPos = spRightBottom,
                                             .autoSize = false,
                                             .transparent = true};
// Captions of the games show: the default one-pixel shadow up and to the
// left, in the default highlight colour or in navy.
inline constexpr TKxLabelLook kxlShowCaption{.transparent = true};
inline constexpr TKxLabelLook kxlShowCaptionOnNavy{.shadowColor = clNavy, .transparent = true};

// Makes a shadow label for a layout row with the look in place.
QObject* MakeKxLabelWithLook(QWidget* parent, const TControlSpec& spec, const TKxLabelLook& look);

// The layout kind of a look: `KxLabelKind<kxlScreenHeading>()`.
template <const TKxLabelLook& look> constexpr TControlKind KxLabelKind()
{
    return {"TKxLabel", [](QWidget* parent, const TControlSpec& spec) -> QObject* {
                return MakeKxLabelWithLook(parent, spec, look);
            }};
}

inline constexpr TControlKind ckKxScreenHeading = KxLabelKind<kxlScreenHeading>();
inline constexpr TControlKind ckKxScreenHeadingOnDark = KxLabelKind<kxlScreenHeadingOnDark>();
inline constexpr TControlKind ckKxWizardTitle = KxLabelKind<kxlWizardTitle>();
inline constexpr TControlKind ckKxWizardTitleCentred = KxLabelKind<kxlWizardTitleCentred>();
inline constexpr TControlKind ckKxRankingLine = KxLabelKind<kxlRankingLine>();
inline constexpr TControlKind ckKxShowCaption = KxLabelKind<kxlShowCaption>();
inline constexpr TControlKind ckKxShowCaptionOnNavy = KxLabelKind<kxlShowCaptionOnNavy>();
