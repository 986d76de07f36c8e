#include "desktop/form_main.h"

#include "model/file_helpers.h"
#include "model/rules/inbox.h"
#include "model/session_log.h"
#include "platform/bitmap.h"
#include "platform/graphics_errors.h"
#include "platform/jpeg_decoder.h"
#include "platform/timer.h"

TForm_main* Form_main = nullptr;

namespace {

constexpr int FormWidth = 1024;
constexpr int FormHeight = 768;
constexpr int StartScreenDelayMs = 250;

constexpr TControlStyle kCatchUpLine{"Arial", 12, fsBold, clWhite};
constexpr TControlStyle kEndYearLine{"Arial", 8, fsNone, clWhite};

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
    {ckLabel, "Label140", "Con_Between_turns", 0, 700, FormWidth, 20, "", kCatchUpLine},
    {ckLabel, "Label300", "", 8, 746, 400, 16, "", kEndYearLine},
    // The TV widget's tips page is not on the desktop yet.
    {ckKxRichEdit, "KxRichEdit1", "", 700, 520, 300, 160, "", {.hidden = true}},
    // The inbox panel is not on the desktop yet.
    {ckswStringGrid, "InboxGrid", "", 312, 4, 700, 400, "", {.hidden = true}},
    {ckExtendedStringGrid, "Inboxsavegrid", "", 0, 0, 100, 100, "", {.hidden = true}},
    {ckButton, "dxButton1", "", 0, 0, 75, 25, "Start", {.hidden = true}},
    {ckTimer, "Timer1_old", "", 0, 0, 0, 0, "", {.disabled = true}},
    {ckTimer, "Timer2_old", "", 0, 0, 0, 0, "", {.disabled = true}},
    {ckTimer, "Timer2", "", 0, 0, 0, 0, "", {.disabled = true}},
    // image control: TDIBTimer
    {ckTimer, "DIBTimer1", "", 0, 0, 0, 0, "", {.disabled = true}},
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
    Bind(Label140, *this, "Label140");
    Bind(Label300, *this, "Label300");
    Bind(KxRichEdit1, *this, "KxRichEdit1");
    Bind(InboxGrid, *this, "InboxGrid");
    Bind(Inboxsavegrid, *this, "Inboxsavegrid");
    Bind(dxButton1, *this, "dxButton1");
    Bind(Timer1_old, *this, "Timer1_old");
    Bind(Timer2_old, *this, "Timer2_old");
    Bind(Timer2, *this, "Timer2");
    Bind(DIBTimer1, *this, "DIBTimer1");
    Label140->setAlignment(Qt::AlignCenter);
    KxRichEdit1->SetReadOnly(true);
    InboxGrid->SetTable(&::InboxGrid());
    InboxGrid->SetFixedCols(0);
    dxButton1->OnClick = [this] { dxButton1Click(); };
    Timer1_old->SetInterval(StartScreenDelayMs);
    Timer1_old->OnTimer = [this] { Timer1_oldTimer(); };
    Timer2_old->SetInterval(10000);
    Timer2->SetInterval(25);
}

void TForm_main::dxButton1Click()
{
    dxButton1->setEnabled(false);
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

void TForm_main::FormShow()
{
    Timer1_old->SetEnabled(true);
}

void TForm_main::FormClose()
{
    if (OnDesktopClosing)
        OnDesktopClosing();
}

void TForm_main::Timer1_oldTimer()
{
    Timer1_old->SetEnabled(false);
    if (ShowStartScreen)
        ShowStartScreen();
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
