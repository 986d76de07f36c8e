/*
 * Shows a modal message box and turns the button pressed into a bool. ShowDialogBox fills in the
 * texts, picks the buttons and waits in ShowModal; the click handlers set answeredYes_ and close
 * the form, which lets the call return. The same controls serve each call, so texts, visibility
 * and answer are set anew every time.
 */
#include "dialogs/dialog_box.h"

ZEZ2UvurizBox* ZEZ2UvurizBoxInstance = nullptr;

namespace {

constexpr TControlStyle kHeaderFont{"MS Sans Serif", 11, fsBold, clWhite};
constexpr TControlStyle kTextFont{"MS Sans Serif", 9, fsNone, clWhite};

// The buttons share one row and overlap: "Yes" and "No" span 90 to 310, "Ok" 150 to 250, both
// centred on 200 in the 400 wide form. ShowDialogBox therefore shows either the pair or "Ok".
constexpr TControlSpec kLayout[] = {
    // kind    name          parent left top  w    h    caption style
    {ckLabel, "LBL_Header", "", 12, 12, 376, 24, "", kHeaderFont,
     Member<&ZEZ2UvurizBox::LBL_Header>},
    {ckLabel, "LBL_text", "", 16, 44, 368, 120, "", kTextFont, Member<&ZEZ2UvurizBox::LBL_text>},
    {ckButton, "BMPButton1", "", 90, 176, 100, 28, "Yes", kPlainStyle,
     Member<&ZEZ2UvurizBox::BMPButton1>, Click<&ZEZ2UvurizBox::BMPButton1Click>},
    {ckButton, "BMPButton2", "", 210, 176, 100, 28, "No", kPlainStyle,
     Member<&ZEZ2UvurizBox::BMPButton2>, Click<&ZEZ2UvurizBox::BMPButton2Click>},
    {ckButton, "BMPButton3", "", 150, 176, 100, 28, "Ok", kPlainStyle,
     Member<&ZEZ2UvurizBox::BMPButton3>, Click<&ZEZ2UvurizBox::BMPButton3Click>},
};

} // namespace

ZEZ2UvurizBox::ZEZ2UvurizBox() : TForm("ZEZ2UvurizBox", "")
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(400, 220);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(0x303030));
    setPalette(colors);

    BuildControls(*this, kLayout);
    LBL_Header->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    LBL_text->SetWordWrap(true);
    LBL_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::span<const TControlSpec> ZEZ2UvurizBox::Layout() const
{
    return kLayout;
}

bool ZEZ2UvurizBox::ShowDialogBox(const std::string& header, const std::string& text, bool yesNo)
{
    // Cleared first, so "Ok" or closing without a button returns false, not an earlier answer.
    answeredYes_ = false;
    LBL_Header->SetCaption(header);
    LBL_text->SetCaption(text);
    BMPButton1->setVisible(yesNo);
    BMPButton2->setVisible(yesNo);
    BMPButton3->setVisible(!yesNo);
    if (Visible())
        Close();
    ShowModal();
    return answeredYes_;
}

void ZEZ2UvurizBox::BMPButton1Click()
{
    answeredYes_ = true;
    Close();
}

void ZEZ2UvurizBox::BMPButton2Click()
{
    answeredYes_ = false;
    Close();
}

void ZEZ2UvurizBox::BMPButton3Click()
{
    Close();
}
