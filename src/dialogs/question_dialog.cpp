#include "dialogs/question_dialog.h"

ZEZ2Uvuriz* ZEZ2UvurizInstance = nullptr;

namespace {

constexpr TControlStyle kQuestionHeaderFont{"MS Sans Serif", 11, fsBold, clWhite};
constexpr TControlStyle kBodyColours{"MS Sans Serif", 9, fsNone, clAqua, clBlack};

constexpr TControlSpec kQuestionLayout[] = {
    // kind       name          parent left top  w    h    caption style
    {ckLabel, "Header", "", 16, 12, 388, 24, "", kQuestionHeaderFont, Member<&ZEZ2Uvuriz::Header>},
    {ckRichEdit, "Body", "", 16, 44, 388, 160, "", kBodyColours, Member<&ZEZ2Uvuriz::Body>},
    {ckButton, "BMPButton1", "", 100, 216, 100, 28, "Yes", kPlainStyle,
     Member<&ZEZ2Uvuriz::BMPButton1>, Click<&ZEZ2Uvuriz::BMPButton1Click>},
    {ckButton, "BMPButton2", "", 220, 216, 100, 28, "No", kCancelStyle,
     Member<&ZEZ2Uvuriz::BMPButton2>, Click<&ZEZ2Uvuriz::BMPButton2Click>},
};

} // namespace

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

    BuildControls(*this, kQuestionLayout);
    Body->setReadOnly(true);
    Body->setFrameStyle(0);
    // The text is only read: the keys go to the buttons, so Return and Space
    // answer the box without a click first.
    Body->setFocusPolicy(Qt::NoFocus);
}

std::span<const TControlSpec> ZEZ2Uvuriz::Layout() const
{
    return kQuestionLayout;
}

bool ZEZ2Uvuriz::ShowBox(const std::string& header, const std::string& body, bool showSecond,
                         bool yesNo)
{
    Header->SetCaption(header);
    Body->SetText(body);
    BMPButton1->SetCaption(yesNo ? "Yes" : "Ok");
    BMPButton2->SetCaption(yesNo ? "No" : "Cancel");
    BMPButton2->setVisible(showSecond);
    // Return answers with the first button at every showing, whichever
    // button answered the box before.
    BMPButton1->setFocus();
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
