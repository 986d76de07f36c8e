#include "dialogs/question_dialog.h"

ZEZ2Uvuriz* ZEZ2UvurizInstance = nullptr;

ZEZ2Uvuriz::ZEZ2Uvuriz() : TForm("ZEZ2Uvuriz", "Dialog")
{
    SetBorderStyle(TBorderStyle::bsDialog);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    resize(420, 260);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(clBlack));
    setPalette(colors);

    Header = new TLabel(this, "Header");
    Header->SetBounds(16, 12, 388, 24);
    Header->setFont(MapFont("MS Sans Serif", 11, true));
    Header->SetFontColor(clWhite);

    Body = new TRichEdit(this, "Body");
    Body->SetBounds(16, 44, 388, 160);
    Body->setReadOnly(true);
    Body->setFrameStyle(0);
    Body->setFont(MapFont("MS Sans Serif", 9));
    Body->SetColors(clBlack, clAqua);

    BMPButton1 = new TButton(this, "BMPButton1");
    BMPButton1->SetBounds(100, 216, 100, 28);
    BMPButton1->OnClick = [this] { BMPButton1Click(); };
    BMPButton2 = new TButton(this, "BMPButton2");
    BMPButton2->SetBounds(220, 216, 100, 28);
    BMPButton2->OnClick = [this] { BMPButton2Click(); };
}

bool ZEZ2Uvuriz::ShowBox(const std::string& header, const std::string& body, bool showSecond,
                         bool yesNo)
{
    Header->SetCaption(header);
    Body->SetText(body);
    BMPButton1->SetCaption(yesNo ? "Yes" : "Ok");
    BMPButton2->SetCaption(yesNo ? "No" : "Cancel");
    BMPButton2->setVisible(showSecond);
    // Closing by any other means than the buttons answers like the second
    // button, never with the previous call's answer.
    Tag = 1;
    ShowModal();
    return Tag == 0;
}

void ZEZ2Uvuriz::BMPButton1Click()
{
    Tag = 0;
    Close();
}

void ZEZ2Uvuriz::BMPButton2Click()
{
    Tag = 1;
    Close();
}
