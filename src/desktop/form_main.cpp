#include "desktop/form_main.h"

#include "model/file_helpers.h"
#include "model/session_log.h"
#include "platform/bitmap.h"
#include "platform/graphics_errors.h"
#include "platform/jpeg_decoder.h"

TForm_main* Form_main = nullptr;

namespace {

constexpr int FormWidth = 1024;
constexpr int FormHeight = 768;

constexpr TControlSpec kLayout[] = {
    // kind    name                 parent             left top w           h          caption style
    {ckImage, "Image14", "", 0, 0, FormWidth, FormHeight, "", {}},
    {ckImage, "Image13", "", 0, 0, FormWidth, FormHeight, "", {.hidden = true}},
    // image control: TEZTexturePanel
    {ckPanel, "big_panel", "", 312, 4, 700, 560, "", {.hidden = true}},
    // image control: TEZTexturePanel
    {ckPanel, "EZTexturePanel2", "", 312, 570, 700, 190, "", {.hidden = true}},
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
    Bind(Image14, *this, "Image14");
    Bind(Image13, *this, "Image13");
    Bind(big_panel, *this, "big_panel");
    Bind(EZTexturePanel2, *this, "EZTexturePanel2");
    Bind(Con_Between_turns, *this, "Con_Between_turns");
    Bind(Image12, *this, "Image12");
    for (TImage* image : {Image14, Image13, Image12})
        image->SetStretch(true);
    Con_Between_turns->SetBevelOuter(bvNone);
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

bool TForm_main::SetDesktopTheme(const std::string& pictureFile)
{
    TBitmap picture;
    try {
        LoadJpegFromFile(ResolvePathCase(pictureFile), picture);
    } catch (const std::exception& error) {
        LogWrite("Desktop theme not loaded: " + pictureFile + " (" + error.what() + ")",
                 SessionLog::KindError);
        return false;
    }
    Image14->SetPicture(picture.ToImage());
    Image13->SetPicture(Image14->Picture());
    return true;
}

void TForm_main::ShowDesktopPanels()
{
    const bool pagesShowing = big_panel->isVisible();
    if (pagesShowing)
        big_panel->hide();
    if (EZTexturePanel2->isVisible()) {
        // A plain panel has no texture to rebuild; repainting is its refresh.
        EZTexturePanel2->update();
        EZTexturePanel2->raise();
        EZTexturePanel2->show();
    }
    if (pagesShowing) {
        big_panel->show();
        big_panel->raise();
    }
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
