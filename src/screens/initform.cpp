#include "screens/initform.h"

#include <QApplication>
#include <QKeyEvent>

#include "controls/widgets/dx_tool_button.h"
#include "engine/views/catch_up_view.h"
#include "model/world.h"
#include "platform/application.h"
#include "platform/clicks_while_modal.h"
#include "platform/colors.h"
#include "platform/screen_host.h"
#include "platform/services.h"

TInitform* Initform = nullptr;

namespace {

constexpr int VK_ESCAPE = 27;
constexpr int DesktopTopOffset = 48;
constexpr int TurnWindowWidth = 745;
constexpr int TurnLineWidth = 700;
constexpr int IdleTimerMs = 60000;

// The stored texts of the catch-up's two labels.
constexpr const char* CatchUpDotsCaption = "";
constexpr const char* CatchUpLineCaption = "Calculate ";

constexpr TControlStyle kWhite{.fontColor = clWhite};
constexpr TControlStyle kWhiteHidden{.fontColor = clWhite, .hidden = true};
constexpr TControlStyle kHeader{"Arial", 14, fsBold, clWhite};
constexpr TControlStyle kTaskList{.hidden = true, .hint = "Right click to bring up options"};

constexpr TControlSpec kInitLayout[] = {
    // kind     name            parent left top  w    h   caption                    style
    {ckLabel, "Label_header", "", 16, 12, 470, 24, "Vexmora 3 - Game startup... ", kHeader},
    {ckLabel, "Label1", "", 16, 44, 300, 18, "Week 52, 1979", kWhite},
    {ckLabel, "Label2", "", 16, 64, 300, 18, "(31.dec.1979)", kWhite},
    {ckLabel, "LBL_status", "", 16, 92, 470, 18, "Status", kWhite},
    {ckQProgressBar, "Bar_Init", "", 16, 116, 470, 20, "", kPlainStyle,
     Member<&TInitform::Bar_Init>},
    {ckLabel, "LBL_FF_money", "", 16, 146, 470, 18, "Money balance: ", kWhite},
    {ckLabel, "lbl_news1", "", 16, 200, 470, 18, "Company News", kWhite},
    {ckLabel, "lbl_news2", "", 16, 224, 470, 18, "", kWhiteHidden},
    {ckLabel, "lbl_news3", "", 16, 248, 470, 18, "", kWhiteHidden},
    {ckLabel, "Label3", "", 16, 290, 200, 18, "Current tasks :", kWhite},
    {ckListBox, "ListBox1", "", 16, 310, 470, 280, "", kTaskList, Member<&TInitform::ListBox1>},
    {ckLabel, "Label4", "", 16, 600, 300, 18, "Inbox Messages :", kWhite},
    {ckLabel, "Label5", "", 16, 170, 300, 36, "Calculating world\r\nPlease wait...", kWhiteHidden},
    {ckLabel, "Label6", "", 320, 44, 160, 18, CatchUpDotsCaption, kWhite},
    {ckLabel, "Label7", "", 320, 64, 160, 18, CatchUpLineCaption, kWhite},
    {ckButton,
     "BMPButton1",
     "",
     386,
     620,
     100,
     28,
     "Stop",
     {.hint = "Stop fast forward"},
     Member<&TInitform::BMPButton1>,
     Click<&TInitform::BMPButton1Click>},
    {ckLabel, "Label8", "", 290, 626, 90, 18, "(Press ESC)", kWhite},
    {ckButton, "dxButton1", "", 16, 620, 120, 28, "Start game", kHiddenStyle,
     Member<&TInitform::dxButton1>, Click<&TInitform::SettingUpWorld>},
    // Runs while the turn's second half runs.
    {ckTimer,
     "Timer1",
     "",
     0,
     0,
     0,
     0,
     "",
     {.disabled = true},
     Member<&TInitform::Timer1>,
     On<&TTimer::OnTimer, &TInitform::Timer1Timer>},
    // Kept from the window's design; nothing shows or uses them.
    {ckMemo, "Memo1", "", 16, 310, 150, 60, "", {.hidden = true}},
    {ckMemo, "Memo2", "", 176, 310, 150, 60, "", {.hidden = true}},
    {ckMemo, "memo3", "", 336, 310, 150, 60, "", {.hidden = true}},
    {ckdxToolButton, "dxToolButton1", "", 150, 626, 15, 15, "", {.hidden = true}},
    // Runs every minute with nothing to run.
    {ckTimer, "InitformTimer1", "", 0, 0, 0, 0, "", {}},
};

// A notice of several lines shown in one news line: its lines joined by
// blanks, since each news line is one text line high.
std::string OneLine(const std::string& text)
{
    std::string line;
    for (const char c : text) {
        if (c == '\r')
            continue;
        line += c == '\n' ? ' ' : c;
    }
    return line;
}

} // namespace

TInitform::TInitform(TWorld& world) : TForm("Initform", "Turn..."), world_(world)
{
    SetBorderStyle(TBorderStyle::bsNone);
    SetAlphaBlend(true);
    SetAlphaBlendValue(230);
    SetPosition(TPosition::poMainFormCenter);
    resize(502, 666);
    // Only the window is black; its standard controls keep their own look.
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(clBlack));
    setPalette(colors);

    BuildControls(*this, kInitLayout);
    for (auto [member, name] : {std::pair{&Label_header, "Label_header"},
                                {&Label1, "Label1"},
                                {&Label2, "Label2"},
                                {&LBL_status, "LBL_status"},
                                {&LBL_FF_money, "LBL_FF_money"},
                                {&lbl_news1, "lbl_news1"},
                                {&lbl_news2, "lbl_news2"},
                                {&lbl_news3, "lbl_news3"},
                                {&Label3, "Label3"},
                                {&Label4, "Label4"},
                                {&Label5, "Label5"},
                                {&Label6, "Label6"},
                                {&Label7, "Label7"},
                                {&Label8, "Label8"}})
        Bind(*member, *this, name);
    Timer1->SetInterval(200);
    TTimer* idleTimer = nullptr;
    Bind(idleTimer, *this, "InitformTimer1");
    idleTimer->SetInterval(IdleTimerMs);
    ShowStopButton();
    PlaceUnderDesktopTop();
    // Escape and Stop must reach the fast forward wherever the key goes and
    // whatever window is up: the turn's questions, boxes and screens take
    // the focus and block this window while the weeks run.
    qApp->installEventFilter(this);
    KeepClickableWhileModal(*BMPButton1);
}

bool TInitform::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !world_.Run.FastForward ||
        !world_.Program.TurnInProgress)
        return TForm::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape)
        return TForm::eventFilter(watched, event);
    // The press that asks for the stop, and its repeats while the key is
    // held, do only that: passed on, the box the week has open would take it
    // as "No" or "Cancel". A stop event of the week may have stopped the run
    // already, but the run still shows to the player: what counts is whether
    // the player asked. A new press once the player has asked answers the
    // box.
    if (key->isAutoRepeat()) {
        if (stopAsked_)
            return true;
    } else if (!stopAsked_) {
        stopAsked_ = true;
        world_.Run.StopFastForward = 1;
        return true;
    }
    return TForm::eventFilter(watched, event);
}

std::span<const TControlSpec> TInitform::Layout() const
{
    return kInitLayout;
}

void TInitform::PushNewsLine(const std::string& text)
{
    lbl_news3->SetCaption(lbl_news2->Caption());
    lbl_news2->SetCaption(lbl_news1->Caption());
    lbl_news1->SetCaption(OneLine(text));
    lbl_news2->setVisible(!lbl_news2->Caption().empty());
    lbl_news3->setVisible(!lbl_news3->Caption().empty());
}

void TInitform::ShowStopButton()
{
    BMPButton1->setVisible(world_.Run.FastForward != 0);
    Label8->setVisible(BMPButton1->isVisibleTo(this));
}

void TInitform::ShowTurnLayout()
{
    Label_header->SetCaption("Turn...");
    resize(TurnWindowWidth, height());
    for (QWidget* line : std::initializer_list<QWidget*>{Bar_Init, LBL_status, Label_header,
                                                         lbl_news1, lbl_news2, lbl_news3})
        line->resize(TurnLineWidth, line->height());
}

void TInitform::PlaceUnderDesktopTop()
{
    const TApplication* app = Application();
    if (app && app->MainForm() && app->MainForm() != this)
        move(x(), app->MainForm()->Top() + DesktopTopOffset);
}

void TInitform::FormShow()
{
    PlaceUnderDesktopTop();
    lbl_news1->SetCaption("");
    lbl_news2->SetCaption("");
    lbl_news3->SetCaption("");
    TurnTickCounter = 19;
    ShowMoneyBalance();
    ShowStopButton();
    BMPButton1->raise();
    BMPButton1->repaint();
}

void TInitform::FormActivate()
{
    BMPButton1->setVisible(world_.Run.FastForward != 0);
}

void TInitform::FormKeyDown(int key)
{
    if (key == VK_ESCAPE)
        world_.Run.StopFastForward = 1;
}

void TInitform::BMPButton1Click()
{
    stopAsked_ = true;
    world_.Run.StopFastForward = 1;
}

void TInitform::Timer1Timer()
{
    if (++TurnTickCounter > 1000)
        TurnTickCounter = 1;
    if (isVisible() && !isActiveWindow())
        activateWindow();
    ShowMoneyBalance();
    ListBox1->Items().Assign(taskLines_);
}

void TInitform::ShowMoneyBalance()
{
    LBL_FF_money->SetCaption("Money balance: " + std::to_string(world_.GameState.Cash));
}

void TInitform::SettingUpWorld()
{
    dxButton1->hide();
}

void TInitform::WorldSetUp()
{
    WaitMs(1000);
}

void TInitform::SetUpStatus(const std::string& text)
{
    LBL_status->SetCaption(text);
}

void TInitform::SetUpProgress(int maximum, int position)
{
    Bar_Init->SetMaximum(maximum);
    Bar_Init->SetPosition(position);
}

void TInitform::CatchUpWeekDone()
{
    Label6->SetCaption(NextCatchUpDots(Label6->Caption()));
}

void TInitform::CatchUpDone()
{
    Label6->SetCaption(CatchUpDotsCaption);
    Label7->SetCaption(CatchUpLineCaption);
}

void TInitform::SetTaskLines(const std::vector<std::string>& lines)
{
    taskLines_ = lines;
}

void TInitform::keyPressEvent(QKeyEvent* event)
{
    FormKeyDown(event->key() == Qt::Key_Escape ? VK_ESCAPE : event->key());
    TForm::keyPressEvent(event);
}

void TInitform::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    TForm::changeEvent(event);
}

void TInitform::WeekShown()
{
    ShowTurnLayout();
}

void TInitform::Calculating()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Timer1->SetEnabled(true);
    ShowMoneyBalance();
}

void TInitform::Calculated()
{
    // Every busy cursor set during the turn ends here.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TInitform::Progress(int percent)
{
    Bar_Init->SetMaximum(100);
    Bar_Init->SetPosition(percent);
}

void TInitform::Line(TTurnLine line, const std::string& text)
{
    switch (line) {
    case TTurnLine::Status:
        LBL_status->SetCaption(text);
        break;
    case TTurnLine::News:
        PushNewsLine(text);
        break;
    case TTurnLine::Inbox:
        Label4->SetCaption(text);
        break;
    case TTurnLine::Sales:
    case TTurnLine::Release:
        break;
    }
}

void TInitform::Date(const std::string& weekText, const std::string& dateText)
{
    Label1->SetCaption(weekText);
    Label2->SetCaption(dateText);
}

void TInitform::FastForwardStopped()
{
    stopAsked_ = false;
    ShowMoneyBalance();
    // The cover comes down now while the rest of the week may still show
    // notices; sent back, a window manager would keep this window over the
    // uncovered desktop as a black panel until the week closes.
    GoBehindDesktop();
}

void TInitform::Closing(bool fastForward)
{
    if (fastForward)
        return;
    Timer1->SetEnabled(false);
    ShowMoneyBalance();
}

void TInitform::WeekClosed()
{
    Close();
}

void TInitform::ShowForSetUp(const TForm& desktop)
{
    Show();
    move(desktop.Left() + (desktop.Width() - Width()) / 2, desktop.Top() + DesktopTopOffset);
    Timer1->SetEnabled(true);
}

void TInitform::CentreForTurn(const TForm& desktop, bool show)
{
    // Halved towards zero, as the window's own placement does.
    move(desktop.Left() + (desktop.Width() - Width()) / 2,
         desktop.Top() + (desktop.Height() - Height()) / 2);
    if (show)
        Show(); // in front of the desktop
}

void TInitform::GoBehindDesktop()
{
    Timer1->SetEnabled(false);
    // Closed, not sent back: a window manager keeps this window above the
    // desktop that owns it, so sent back it would still cover the desktop's
    // middle until the first turn. The next turn shows it again.
    Close();
}

void TInitform::CatchUpStarts(const std::string& caption)
{
    BMPButton1->hide();
    Label7->SetCaption(caption);
}

void TInitform::RestoreStopButton()
{
    BMPButton1->show();
}

void TInitform::ShowHeader(const std::string& text)
{
    Label_header->SetCaption(text);
}

bool TInitform::HoldTimer()
{
    const bool running = Timer1->Enabled();
    if (running)
        Timer1->SetEnabled(false);
    return running;
}

void TInitform::ResumeTimer()
{
    Timer1->SetEnabled(true);
}
