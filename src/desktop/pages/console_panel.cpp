#include "desktop/pages/console_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "desktop/desktop_rows.h"
#include "desktop/desktop_shell.h"
#include "engine/commands/console_commands.h"
#include "imaging/widgets/dib_image_control.h"
#include "model/file_helpers.h"
#include "model/world.h"
#include "platform/controls/image.h"
#include "platform/controls/memo.h"
#include "platform/form.h"
#include "platform/screen_host.h"
#include "platform/std_controls.h"

namespace {

constexpr int EnterKey = 13;
constexpr int CloseDelayMs = 500;
constexpr TColor ConsoleNavy = 0x00800000; // BGR: navy
constexpr TColor ConsoleAqua = 0x00FFFF00; // BGR: aqua

constexpr TControlSpec kConsoleLayout[] = {
    // kind   name     parent left top  w    h   caption style
    {ckMemo,
     "Memo1",
     "",
     176,
     496,
     420,
     200,
     "",
     {"Courier New", 8, fsNone, ConsoleAqua, ConsoleNavy, true},
     Member<&TConsolePanel::Memo1>},
    // The console's icon sits third on the strip of desktop icons.
    {ckImage,
     "Image71",
     "Con_desk_icons",
     98,
     6,
     40,
     40,
     "",
     {.hint = "Start D6A Console"},
     Member<&TConsolePanel::Image71>,
     Click<&TConsolePanel::DIBImage24Click>},
};

// The desktop sees the Tab key before any of its controls (which would move
// the focus with it): a press toggles the console; a held key's repeats and
// the release do not. While a turn or a run of weeks is played the console
// does not open (keys pressed to follow the weeks must not start it), but
// an open console still closes.
class TTabKeyFilter : public QObject {
public:
    explicit TTabKeyFilter(TConsolePanel& console, TDesktopShell& desktop)
        : console_(console), desktop_(desktop)
    {
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* widget = qobject_cast<QWidget*>(receiver);
        if (key->key() != Qt::Key_Tab || widget == nullptr || widget->window() != &desktop_.Form())
            return false;
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat() &&
            (console_.Memo1->isVisible() || !desktop_.TurnRunning()))
            console_.ToggleConsole();
        return true;
    }

private:
    TConsolePanel& console_;
    TDesktopShell& desktop_;
};

} // namespace

// A small monitor showing a prompt.
QImage ConsoleIcon()
{
    QImage icon(40, 40, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter paint(&icon);
    paint.setPen(QPen(QColor(40, 40, 40), 1));
    paint.setBrush(QColor(200, 196, 180));
    paint.drawRect(3, 4, 33, 26);
    paint.fillRect(6, 7, 28, 20, QColor(0, 0, 128));
    paint.fillRect(9, 10, 14, 2, QColor(0, 255, 255));
    paint.fillRect(9, 15, 4, 2, QColor(0, 255, 255));
    paint.fillRect(14, 15, 3, 4, QColor(0, 255, 255));
    paint.drawRect(12, 30, 15, 4);
    paint.drawRect(7, 34, 25, 3);
    return icon;
}

std::span<const TControlSpec> TConsolePanel::Layout()
{
    return kConsoleLayout;
}

TConsolePanel::TConsolePanel(TWorld& world, TDesktopShell& shell) : shell_(shell), world_(world)
{
    static constexpr TControlSpec kDesktopRows[] = {
        DesktopControl("DIBImage24", Member<&TConsolePanel::DIBImage24>,
                       Click<&TConsolePanel::DIBImage24Click>),
    };
    BindRows(*this, shell.Form(), Layout());
    BindRows(*this, shell.Form(), kDesktopRows);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->SetWordWrap(true);
    Image71->SetPicture(ConsoleIcon());
    Memo1->OnKeyDown = [this](int& key, TShiftState) { Memo1KeyDown(key); };
    tabKey_ = std::make_unique<TTabKeyFilter>(*this, shell);
    qApp->installEventFilter(tabKey_.get());
}

TConsolePanel::~TConsolePanel()
{
    qApp->removeEventFilter(tabKey_.get());
}

void TConsolePanel::ToggleConsole()
{
    if (Memo1->isVisible()) {
        Memo1->hide();
        return;
    }
    Memo1->Lines().Clear();
    Memo1->move(176, 496);
    Memo1->show();
    Memo1->raise();
    Memo1->setFocus();
    for (const std::string& line : ConsoleBanner(world_.Run.CurrentYear, random_.Random(512)))
        Memo1->appendPlainText(QString::fromStdString(line));
}

void TConsolePanel::DIBImage24Click()
{
    ToggleConsole();
}

void TConsolePanel::Memo1KeyDown(int& key)
{
    if (key != EnterKey)
        return;
    key = 0;
    const QTextBlock block = Memo1->textCursor().block();
    const TConsoleAnswer answer =
        AnswerConsoleLine(world_, block.blockNumber(), block.text().toStdString(), IdeAttached());
    for (const std::string& reply : answer.Replies)
        Memo1->appendPlainText(QString::fromStdString(reply));
    // The player goes on typing on a fresh line.
    Memo1->appendPlainText(QString());
    Memo1->moveCursor(QTextCursor::End);
    if (answer.Close) {
        WaitMs(CloseDelayMs);
        Memo1->hide();
    }
    shell_.RefreshDesktop();
}
