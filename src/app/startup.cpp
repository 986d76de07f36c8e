#include "app/startup.h"

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "app/archive_dialogs.h"
#include "app/desktop_hooks.h"
#include "app/forms.h"
#include "app/language_file_export.h"
#include "app/program_world.h"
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

void ShowDesktopAtStartup(const std::string& firstArgument)
{
    CreateScreensAndLayout(firstArgument);
    Form_main->Show();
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

    ShowDesktopAtStartup(firstArgument);
    int status = application.Run();

    InstallScreens(nullptr);
    DestroyAllForms();
    RemoveArchiveDialogs();
    return status;
}
