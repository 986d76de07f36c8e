#include "app/startup.h"

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include "app/archive_dialogs.h"
#include "app/desktop_hooks.h"
#include "app/forms.h"
#include "app/language_file_export.h"
#include "app/qt_game_ui.h"
#include "app/start_screen_hooks.h"
#include "desktop/form_back.h"
#include "desktop/form_main.h"
#include "engine/views/options_view.h"
#include "imaging/widgets/imaging_platform.h"
#include "model/command_line.h"
#include "model/file_helpers.h"
#include "model/session_log.h"
#include "model/world.h"
#include "platform/application.h"
#include "screens/form_lng.h"
#include "screens/form_vx2_starter.h"
#include "screens/language_export.h"

namespace {

constexpr const char* applicationTitle = "Vexmora III";

int terminationPipe[2] = {-1, -1};

void OnTerminationSignal(int)
{
    char byte = 1;
    [[maybe_unused]] ssize_t ignored = ::write(terminationPipe[1], &byte, 1);
}

// SIGTERM and SIGINT close the main window, so the program ends the same
// way as when the player closes it.
void CloseMainWindowOnTermination(QObject* owner)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [notifier] {
        char byte;
        [[maybe_unused]] ssize_t ignored = ::read(terminationPipe[0], &byte, 1);
        notifier->setEnabled(false);
        if (Form_main)
            Form_main->Close();
    });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

void StartSessionLog(const std::string& firstArgument)
{
    LogSetStatistics(true);
    LogSetBackupCount(2);
    LogInit();
    LogWrite("Application Init...");

    World().Program.VerboseLog = 0;
    if (IsDebugSwitch(firstArgument)) {
        World().Program.VerboseLog = 1;
        LogWrite("DUBUG mode ON, Verbose logging in this session");
    }
}

namespace {

// The start-up steps that follow the creation of every screen, up to the
// desktop's layout: their log lines, the donation marker and the language
// file.
void AfterAllScreensCreated(const std::string& firstArgument)
{
    LogWrite("All forms initilized...");

    if (FileExists(AppDir() + "Donate_i.did")) {
        World().Program.DonationReminder = 0;
        LogWrite("Donation popup disabled");
    } else {
        LogWrite("Donation popup Not disabled");
    }

    if (IsLanguageFileSwitch(firstArgument)) {
        // A file that cannot be written is logged; the program starts all
        // the same.
        try {
            ExportDefaultLanguage();
        } catch (const EFCreateError& error) {
            LogWrite(error.what(), SessionLog::KindError);
        }
        LogWrite("Exporting Default Lng file");
    }

    if (Form_lng->Visible())
        Form_lng->Close();

    LogWrite("Init form size and locations...");
}

// The desktop covered until a game runs, and the backdrop behind it unless
// the options ask for a window or no background.
void LayOutDesktop()
{
    Form_main->ShowBetweenTurnsCover();

    if (BackdropShownAtStartup(Form_lng->CHK_windowed->Checked(),
                               Form_lng->chk_background->Checked()))
        Form_back->ShowFullScreen();
}

// The editor start shows the database screen with the desktop, and the
// language file lists every screen's controls before the message loop.
bool NeedsEveryScreenAtOnce(const std::string& firstArgument)
{
    return IsEditorSwitch(firstArgument) || IsLanguageFileSwitch(firstArgument);
}

bool IsPlayerInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

bool PaintsStartScreen(const QObject& watched, const QEvent& event)
{
    return event.type() == QEvent::Paint && watched.isWidgetType() &&
           static_cast<const QWidget&>(watched).window() == Form_VX2Starter;
}

// Creates the screens the first stage left once the start screen has been
// painted, one per pass of the message loop while the loop has nothing else
// to do: a screen created while the desktop's start timer falls due would
// hold the start screen back. Any input of the player first creates all
// that are left, so every opener finds its screen. Then the other screens
// are wired to the desktop and the start-up lines written.
class TSecondStageScreens : public QObject {
public:
    explicit TSecondStageScreens(std::string firstArgument)
        : firstArgument_(std::move(firstArgument))
    {
        QCoreApplication::instance()->installEventFilter(this);
        connect(&idle_, &QTimer::timeout, this, [this] {
            CreateNextForm();
            FinishWhenAllCreated();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (IsPlayerInput(event->type())) {
            while (CreateNextForm()) {
            }
            FinishWhenAllCreated();
        } else if (!finished_ && !idle_.isActive() && PaintsStartScreen(*watched, *event)) {
            idle_.start(0);
        }
        return false;
    }

private:
    void FinishWhenAllCreated()
    {
        if (finished_ || !AllFormsCreated())
            return;
        finished_ = true;
        idle_.stop();
        QCoreApplication::instance()->removeEventFilter(this);
        ConnectDesktop();
        AfterAllScreensCreated(firstArgument_);
    }

    std::string firstArgument_;
    QTimer idle_;
    bool finished_ = false;
};

} // namespace

void CreateScreensAndLayout(const std::string& firstArgument)
{
    Application()->SetTitle(applicationTitle);
    CreateAllForms();
    ConnectStartScreen(firstArgument);
    ConnectDesktop();
    AfterAllScreensCreated(firstArgument);
    LayOutDesktop();
}

std::unique_ptr<QObject> ShowDesktopAtStartup(const std::string& firstArgument)
{
    if (NeedsEveryScreenAtOnce(firstArgument)) {
        CreateScreensAndLayout(firstArgument);
        Form_main->Show();
        return nullptr;
    }
    Application()->SetTitle(applicationTitle);
    CreateFirstForms();
    ConnectStartScreen(firstArgument);
    LayOutDesktop();
    Form_main->Show();
    return std::make_unique<TSecondStageScreens>(firstArgument);
}

int RunProgram(int argc, char** argv)
{
    std::string firstArgument = argc > 1 ? argv[1] : "";
    StartSessionLog(firstArgument);

    TApplication application(argc, argv);
    InstallImagingPlatform();
    InstallArchiveDialogs();
    QtGameUi gameUi;
    InstallScreens(&gameUi);
    CloseMainWindowOnTermination(&application);

    std::unique_ptr<QObject> secondStage = ShowDesktopAtStartup(firstArgument);
    int status = application.Run();
    secondStage.reset();

    InstallScreens(nullptr);
    DestroyAllForms();
    RemoveArchiveDialogs();
    return status;
}
