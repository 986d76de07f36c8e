#include "platform/application.h"

#include <QHelpEvent>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>
#include <QToolTip>
#include <exception>

#include "model/session_log.h"
#include "platform/abort_error.h"
#include "platform/colors.h"
#include "platform/form.h"
#include "platform/modal_layer.h"
#include "platform/services.h"
#include "platform/text_codec.h"
#include "platform/window_close_requests.h"

namespace {
TApplication* theApplication = nullptr;
}

TApplication* Application()
{
    return theApplication;
}

namespace {

// The classic style, with the hint delay the application sets.
class THintTimingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        const TApplication* app = Application();
        if (hint == SH_ToolTip_WakeUpDelay && app && app->HintPause() >= 0)
            return app->HintPause();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    theApplication = this;
    // The main form ends the program; hidden helper windows never do.
    setQuitOnLastWindowClosed(false);
    UseClassicLook();
    PassCloseRequestsOfBlockedWindows();
    KeepModalWindowsOnTop();
}

void TApplication::UseClassicLook()
{
    // The program draws the classic grey desktop look only, whatever the
    // desktop it runs on would choose: the plain Windows style and its own
    // palette, so standard controls look the same everywhere. The style's
    // palette leaves selections and hints to Qt's defaults; those take the
    // classic system colours the controls' own painting uses.
    QStyle* classic = QStyleFactory::create("Windows");
    if (!classic)
        return;
    setStyle(new THintTimingStyle(classic));
    QPalette colors = classic->standardPalette();
    colors.setColor(QPalette::Highlight, ToQColor(clHighlight));
    colors.setColor(QPalette::HighlightedText, ToQColor(clHighlightText));
    colors.setColor(QPalette::ToolTipBase, ToQColor(clInfoBk));
    colors.setColor(QPalette::ToolTipText, ToQColor(clInfoText));
    setPalette(colors);
}

TApplication::~TApplication()
{
    if (theApplication == this)
        theApplication = nullptr;
}

void TApplication::SetTitle(const std::string& title)
{
    title_ = title;
    setApplicationName(ToQt(title));
    setApplicationDisplayName(ToQt(title));
}

void TApplication::NoteFormCreated(TForm* form)
{
    if (!mainForm_)
        mainForm_ = form;
}

void TApplication::NoteFormDestroyed(TForm* form)
{
    if (mainForm_ == form)
        mainForm_ = nullptr;
}

int TApplication::Run()
{
    // The loop would forget an end asked for before it ran.
    if (terminated_)
        return 0;
    return exec();
}

void TApplication::Terminate()
{
    terminated_ = true;
    TForm::EndModalLoops();
    // Without a loop running there is nothing to end, and the request would
    // stay behind for the next loop started, ending it at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

namespace {

// The standard library names only its function ("stoi",
// "vector::_M_range_check"); the player is told what happened instead, and
// the log keeps the name.
std::string TextForThePlayer(const std::string& message)
{
    const bool bareName = message.find(' ') == std::string::npos;
    return bareName ? "An internal error stopped this action; the game goes on. The session "
                      "log holds the details."
                    : message;
}

} // namespace

void TApplication::ShowException(const std::string& message)
{
    LogWrite("Error: " + message, SessionLog::KindError);
    const std::string text = TextForThePlayer(message);
    if (exceptionHandler_) {
        exceptionHandler_(text);
        return;
    }
    MessageBox(title_, text, false);
}

bool TApplication::ShowHint(QWidget& control, const QPoint& globalPos)
{
    if (control.toolTip().isEmpty())
        return false;
    QToolTip::showText(globalPos, control.toolTip(), &control, QRect(), hintHidePause_);
    return true;
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && hintHidePause_ >= 0) {
        auto* control = qobject_cast<QWidget*>(receiver);
        if (control && ShowHint(*control, static_cast<QHelpEvent*>(event)->globalPos()))
            return true;
    }
    // Every event handler is reached through here, so this is where an
    // exception of a handler is caught, reported, and the program goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (const EAbort&) {
        // A silent abort has already told the user what it had to.
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("Unknown error");
    }
    return false;
}
