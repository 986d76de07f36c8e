#include "desktop/form_main.h"

TForm_main* Form_main = nullptr;

namespace {

constexpr int FormWidth = 1024;
constexpr int FormHeight = 768;

constexpr TControlSpec kLayout[] = {
    // kind    name                 parent             left top w           h          caption style
    {ckPanel, "Con_Between_turns", "", 0, 0, FormWidth, FormHeight, "", {.hidden = true}},
    {ckImage, "Image12", "Con_Between_turns", 0, 0, FormWidth, FormHeight, "", {}},
};

} // namespace

TForm_main::TForm_main() : TForm("Form_main", "Vexmora 3 Desktop")
{
    resize(FormWidth, FormHeight);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(clBlack));
    setPalette(colors);

    BuildControls(*this, kLayout);
    Bind(Con_Between_turns, *this, "Con_Between_turns");
    Bind(Image12, *this, "Image12");
    Con_Between_turns->SetBevelOuter(bvNone);
    Image12->SetStretch(true);
}

std::span<const TControlSpec> TForm_main::Layout() const
{
    return kLayout;
}

void TForm_main::ShowBetweenTurnsCover()
{
    FitCover();
    Con_Between_turns->setVisible(true);
    Con_Between_turns->raise();
}

void TForm_main::FitCover()
{
    // The cover is aligned to fill the window.
    Con_Between_turns->setGeometry(0, 0, width(), height());
    Image12->setGeometry(0, 0, width(), height());
}

void TForm_main::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    FitCover();
}
