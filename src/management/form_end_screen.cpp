#include "management/form_end_screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/url_transparant_label.h"
#include "engine/turn/turn_driver.h"
#include "model/file_helpers.h"
#include "model/world.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/layout.h"

Tform_end_screen* form_end_screen = nullptr;

namespace {

constexpr int EndScreenFormWidth = 420;
constexpr int EndScreenFormHeight = 260;

constexpr TColor Gold = 0x40D0FF;
constexpr TColor EndScreenLight = 0xF0F0F0;
constexpr TControlStyle kEndScreenTitle{"Arial", 22, fsBold, Gold};
constexpr TControlStyle kScore{"Arial", 14, fsBold, EndScreenLight};
constexpr TControlStyle kLink{"Arial", 10, fsUnderline, EndScreenLight};
constexpr TControlStyle kScoreNotStored{
    .fontName = "Arial", .fontSize = 8, .fontColor = 0x6060FF, .hidden = true};

constexpr TControlSpec kEndScreenLayout[] = {
    // kind              name                   parent left top   w    h  caption  style
    {ckImage, "Image1", "", 0, 0, EndScreenFormWidth, EndScreenFormHeight, "", kPlainStyle,
     Member<&Tform_end_screen::Image1>},
    {ckLabel, "Label1", "", 0, 24, EndScreenFormWidth, 40, "Game Over", kEndScreenTitle,
     Member<&Tform_end_screen::Label1>},
    {ckLabel, "Label2", "", 70, 96, 140, 26, "Final Score :", kScore},
    {ckLabel, "Label3", "", 216, 96, 150, 26, "0", kScore, Member<&Tform_end_screen::Label3>},
    {ckURLtransparantLabel, "URLtransparantLabel1", "", 70, 148, 280, 20,
     "View Final annual reports", kLink, Member<&Tform_end_screen::URLtransparantLabel1>,
     Click<&Tform_end_screen::URLtransparantLabel1Click>},
    {ckLabel, "Label4", "", 20, 172, 380, 30, "", kScoreNotStored,
     Member<&Tform_end_screen::Label4>},
    {ckBMPButton, "BMPButton4", "", 170, 206, 78, 25, "Close", kPlainStyle,
     Member<&Tform_end_screen::BMPButton4>, Click<&Tform_end_screen::BMPButton4Click>},
    {ckMemo, "Memo1", "", 8, 8, 40, 20, "", {.hidden = true}, Member<&Tform_end_screen::Memo1>},
};

} // namespace

Tform_end_screen::Tform_end_screen(TWorld& world)
    : TForm("form_end_screen", "Game is over"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    resize(EndScreenFormWidth, EndScreenFormHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x18, 0x20, 0x38));
    setPalette(palette);
    BuildControls(*this, kEndScreenLayout);
    Image1->SetStretch(true);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

std::span<const TControlSpec> Tform_end_screen::Layout() const
{
    return kEndScreenLayout;
}

void Tform_end_screen::FormShow()
{
    world_.Run.FastForward = 0;
    world_.Run.StopFastForward = 1;
    if (QuietDesktop) {
        const QImage picture = QuietDesktop();
        if (!picture.isNull())
            Image1->SetPicture(picture);
    }
    ComputeFinalScore();
}

void Tform_end_screen::ComputeFinalScore()
{
    Result = RecordFinalScore(world_, world_.Run.CurrentYear,
                              ProgramDir.empty() ? AppDir() : ProgramDir);
    Label3->SetCaption(std::to_string(Result.Score));
    // A new high score that could not be stored would otherwise vanish
    // without a word.
    Label4->SetCaption(Result.WriteFailed
                           ? "New high score, but it could not be saved: " + Result.WriteError
                           : std::string());
    Label4->setVisible(Result.WriteFailed);
}

void Tform_end_screen::URLtransparantLabel1Click()
{
    const TReportOnScreen report = ShowFinalReports ? ShowFinalReports() : TReportOnScreen{};
    // The box stays open in front of the desktop, whose report now shows in
    // front of its pages: it moves to the top edge of the screen, wholly on
    // it, out of the report's way where the screen leaves room.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect frame = frameGeometry();
        const QPoint corner =
            EndScreenPlace(screen->availableGeometry(), report, frame.size(), frame.x());
        // Placed by its client area: a window system moving the frame's
        // corner may put it a title bar off.
        setGeometry(QRect(corner + (geometry().topLeft() - frame.topLeft()), size()));
    }
    raise();
}

void Tform_end_screen::BMPButton4Click()
{
    Close();
}

void Tform_end_screen::FormClose()
{
    RequestApplicationTerminate(world_.Run);
    if (HideEndedGame)
        HideEndedGame();
}
