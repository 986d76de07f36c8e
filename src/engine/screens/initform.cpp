/*
 * Shows a borderless black window with the progress, money, news and tasks of a running turn.
 * Timer1Timer refreshes the balance from World() and the task list from taskLines_, while
 * PushNewsLine changes the news at once. The Stop button and Escape merely set StopFastForward, a
 * request for the code that runs the turns, and FastForward decides whether the button is shown.
 * The hidden Start game button leads to InitGameData.
 */
#include "engine/screens/initform.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QProgressBar>

#include "engine/world_generator.h"
#include "model/game_globals.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/colors.h"
#include "platform/services.h"
#include "platform/text_codec.h"
#include "platform/timer.h"

TInitform* Initform = nullptr;

namespace {

// Not the value of Qt::Key_Escape, which is why keyPressEvent translates that key before calling
// FormKeyDown.
constexpr int VK_ESCAPE = 27;

TLabel* MakeLabel(QWidget* parent, const std::string& name, const std::string& caption, int left,
                  int top, int width, int height = 18)
{
    auto* label = new TLabel(parent, name);
    label->SetCaption(caption);
    label->SetBounds(left, top, width, height);
    label->SetFontColor(clWhite);
    return label;
}

} // namespace

TInitform::TInitform() : TForm("Initform", "Turn...")
{
    SetBorderStyle(TBorderStyle::bsNone);
    SetAlphaBlend(true);
    SetAlphaBlendValue(230);
    SetPosition(TPosition::poMainFormCenter);
    resize(502, 666);
    setStyleSheet("background-color: black;");

    Label_header = MakeLabel(this, "Label_header", "Vexmora 3 - Game startup... ", 16, 12, 470, 24);
    Label_header->setFont(MapFont("Arial", 14, true));
    Label1 = MakeLabel(this, "Label1", "Week 52, 1979", 16, 44, 300);
    Label2 = MakeLabel(this, "Label2", "(31.dec.1979)", 16, 64, 300);
    LBL_status = MakeLabel(this, "LBL_status", "Status", 16, 92, 470);
    Bar_Init = new QProgressBar(this);
    Bar_Init->setObjectName("Bar_Init");
    Bar_Init->setRange(0, 100);
    Bar_Init->setValue(0);
    Bar_Init->setGeometry(16, 116, 470, 20);
    LBL_FF_money = MakeLabel(this, "LBL_FF_money", "Money balance: ", 16, 146, 470);
    lbl_news1 = MakeLabel(this, "lbl_news1", "Company News", 16, 200, 470);
    lbl_news2 = MakeLabel(this, "lbl_news2", "", 16, 224, 470);
    lbl_news3 = MakeLabel(this, "lbl_news3", "", 16, 248, 470);
    lbl_news2->hide();
    lbl_news3->hide();
    Label3 = MakeLabel(this, "Label3", "Current tasks :", 16, 290, 200);
    Label4 = MakeLabel(this, "Label4", "Inbox Messages :", 16, 600, 300);
    // The caption has two lines, hence a height of 36 instead of the default 18.
    Label5 = MakeLabel(this, "Label5", "Calculating world\r\nPlease wait...", 16, 170, 300, 36);
    Label5->hide();
    Label6 = MakeLabel(this, "Label6", "", 320, 44, 160);
    Label7 = MakeLabel(this, "Label7", "Calculate ", 320, 64, 160);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setGeometry(16, 310, 470, 280);
    ListBox1->setToolTip("Right click to bring up options");
    ListBox1->hide();
    BMPButton1 = new TButton(this, "BMPButton1");
    BMPButton1->SetCaption("Stop");
    BMPButton1->setToolTip("Stop fast forward");
    BMPButton1->SetBounds(386, 620, 100, 28);
    BMPButton1->OnClick = [this] { BMPButton1Click(); };
    Label8 = MakeLabel(this, "Label8", "(Press ESC)", 290, 626, 90);
    dxButton1 = new TButton(this, "dxButton1");
    dxButton1->SetCaption("Start game");
    dxButton1->SetBounds(16, 620, 120, 28);
    dxButton1->OnClick = [this] { dxButton1Click(); };
    dxButton1->hide();
    Timer1 = new TTimer(this, 200, false);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    // Comes after BMPButton1 and Label8 are created, because it sets the visibility of both.
    ShowStopButton();
}

// Moves the older lines down before writing the new one; in the reverse order the text would be
// overwritten before it was copied. With A, B, C on display, pushing N gives N, A, B and drops C.
// The second and third lines are hidden while empty.
void TInitform::PushNewsLine(const std::string& text)
{
    lbl_news3->SetCaption(lbl_news2->Caption());
    lbl_news2->SetCaption(lbl_news1->Caption());
    lbl_news1->SetCaption(text);
    lbl_news2->setVisible(!lbl_news2->Caption().empty());
    lbl_news3->setVisible(!lbl_news3->Caption().empty());
}

void TInitform::ShowStopButton()
{
    BMPButton1->setVisible(FastForward != 0);
    // isVisible would be false for a child of a form not yet shown, as in the constructor;
    // isVisibleTo tells whether the button would appear along with the form.
    Label8->setVisible(BMPButton1->isVisibleTo(this));
}

void TInitform::FormShow()
{
    lbl_news1->SetCaption("");
    lbl_news2->SetCaption("");
    lbl_news3->SetCaption("");
    // Timer1Timer increments before it compares, so the first tick after this makes the counter
    // 20.
    TurnTickCounter = 19;
    ShowStopButton();
    BMPButton1->raise();
    BMPButton1->repaint();
}

void TInitform::FormActivate()
{
    BMPButton1->setVisible(FastForward != 0);
}

void TInitform::FormKeyDown(int key)
{
    if (key == VK_ESCAPE)
        StopFastForward = 1;
}

void TInitform::BMPButton1Click()
{
    StopFastForward = 1;
}

void TInitform::Timer1Timer()
{
    // Keeps the counter within 1 to 1000: the tick after 1000 reaches 1001 and is set back to 1.
    if (++TurnTickCounter > 1000)
        TurnTickCounter = 1;
    if (isVisible() && !isActiveWindow())
        activateWindow();
    LBL_FF_money->SetCaption("Money balance: " + std::to_string(World().GameState.Cash));
    // The list is rebuilt from taskLines_ on every tick, so rows added to it directly would be
    // lost.
    ListBox1->clear();
    for (const std::string& line : taskLines_)
        ListBox1->addItem(ToQt(line));
}

void TInitform::dxButton1Click()
{
    // Hidden before the work starts, so it can't be clicked again during InitGameData or the wait.
    dxButton1->hide();
    InitGameData();
    WaitMs(1000);
}

// Stores a copy only; the rows change at the next timer tick.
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
    // ActivationChange is sent on losing focus as well as gaining it, so isActiveWindow picks out
    // the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    TForm::changeEvent(event);
}
