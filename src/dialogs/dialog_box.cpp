#include "dialogs/dialog_box.h"

ZEZ2UvurizBox* ZEZ2UvurizBoxInstance = nullptr;

ZEZ2UvurizBox::ZEZ2UvurizBox() : TForm("ZEZ2UvurizBox", "")
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(400, 220);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(0x303030));
    setPalette(colors);

    LBL_Header = new TLabel(this, "LBL_Header");
    LBL_Header->SetBounds(12, 12, 376, 24);
    LBL_Header->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    LBL_Header->setFont(MapFont("MS Sans Serif", 11, true));
    LBL_Header->SetFontColor(clWhite);

    LBL_text = new TLabel(this, "LBL_text");
    LBL_text->SetBounds(16, 44, 368, 120);
    LBL_text->SetWordWrap(true);
    LBL_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LBL_text->setFont(MapFont("MS Sans Serif", 9));
    LBL_text->SetFontColor(clWhite);

    BMPButton1 = new TButton(this, "BMPButton1");
    BMPButton1->SetCaption("Yes");
    BMPButton1->SetBounds(90, 176, 100, 28);
    BMPButton1->OnClick = [this] { BMPButton1Click(); };
    BMPButton2 = new TButton(this, "BMPButton2");
    BMPButton2->SetCaption("No");
    BMPButton2->SetBounds(210, 176, 100, 28);
    BMPButton2->OnClick = [this] { BMPButton2Click(); };
    BMPButton3 = new TButton(this, "BMPButton3");
    BMPButton3->SetCaption("Ok");
    BMPButton3->SetBounds(150, 176, 100, 28);
    BMPButton3->OnClick = [this] { BMPButton3Click(); };
}

bool ZEZ2UvurizBox::ShowDialogBox(const std::string& header, const std::string& text,
                                  bool yesNo)
{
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
