#include "app/qt_game_ui.h"

#include <QCoreApplication>
#include <type_traits>
#include <variant>

#include "app/turn_popups.h"
#include "desktop/form_main.h"
#include "desktop/screen_opening.h"
#include "development/form_project_finished.h"
#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "dialogs/timed_notice.h"
#include "dialogs/web_browse.h"
#include "engine/turn/turn_driver.h"
#include "management/form_bank.h"
#include "management/form_breaking_news.h"
#include "management/form_cpu.h"
#include "management/form_e3.h"
#include "management/form_end_screen.h"
#include "management/form_game_publisher.h"
#include "management/form_olym_fifa.h"
#include "management/form_platform_publisher.h"
#include "management/form_platforms.h"
#include "management/form_publisher_deal.h"
#include "management/form_releasegame.h"
#include "model/file_helpers.h"
#include "platform/services.h"
#include "screens/form_player_bonus.h"
#include "screens/initform.h"

namespace {

// A click or key the player made while the week was being worked out waits
// in the window system's queue; delivered once a question of the turn is up,
// it would find the turn window blocked by it and be dropped (the fast
// forward's Stop went dead between its weekly boxes). It is delivered first.
void LetPendingInputThrough()
{
    if (Initform && Initform->isVisible())
        QCoreApplication::processEvents();
}

} // namespace

void QtGameUi::BeforeQuestion()
{
    LetPendingInputThrough();
    // The first turn after a load runs behind the desktop's cover with no
    // turn window in front, so its question would stand on a black screen:
    // the loaded desktop is uncovered and painted first, as the player sees
    // it after every other turn.
    if (phase_ != TTurnPhase::FirstAfterLoad || !Form_main->Con_Between_turns->isVisible())
        return;
    Form_main->HideBetweenTurnsCover();
    Form_main->repaint();
}

bool QtGameUi::ShowBox(const std::string& header, const std::string& body, bool showSecond,
                       bool yesNo)
{
    BeforeQuestion();
    return ZEZ2UvurizInstance->ShowBox(header, body, showSecond, yesNo);
}

bool QtGameUi::ShowDialogBox(const std::string& header, const std::string& text, bool yesNo)
{
    BeforeQuestion();
    return ZEZ2UvurizBoxInstance->ShowDialogBox(header, text, yesNo);
}

void QtGameUi::ShowNotice(const std::string& caption, const std::string& text, int displayMs)
{
    Message_box->ShowNotice(caption, text, displayMs);
}

void QtGameUi::RefillStaffGrids()
{
    if (Form_main)
        Form_main->RefillStaffGrids();
}

void QtGameUi::OpenWebPage(const std::string& address)
{
    Form_webbrowse->Navigate(address);
}

void QtGameUi::PlayMusic(const std::string& fileName)
{
    if (Form_main)
        Form_main->PlayMusic(fileName);
}

void QtGameUi::RefreshDesktop()
{
    Form_main->RefreshWhenSeen();
    Initform->SetTaskLines(Form_main->TaskLines());
}

void QtGameUi::WaitMs(int milliseconds)
{
    ProcessMessagesFor(milliseconds);
}

void QtGameUi::WeekStarted(TTurnPhase phase)
{
    phase_ = phase;
    Form_main->TurnStarts();
}

void QtGameUi::WeekShown()
{
    if (phase_ == TTurnPhase::FirstAfterLoad)
        Form_main->ShowBetweenTurnsCover();
    Initform->WeekShown();
}

void QtGameUi::Calculating()
{
    Initform->Calculating();
}

void QtGameUi::Calculated()
{
    Initform->Calculated();
}

void QtGameUi::Progress(int percent)
{
    Initform->Progress(percent);
}

void QtGameUi::Line(TTurnLine line, const std::string& text)
{
    Initform->Line(line, text);
}

void QtGameUi::Date(const std::string& weekText, const std::string& dateText)
{
    Initform->Date(weekText, dateText);
}

void QtGameUi::FiguresChanged()
{
    if (!CatchingUp())
        RefreshDesktop();
}

void QtGameUi::YearStarted(int32_t year)
{
    if (!CatchingUp())
        Form_main->SetDesktopTheme(AppDir() + "gfx/dtthemes/" + DesktopThemeFile(year));
}

void QtGameUi::WeekCalculated()
{
    if (CatchingUp())
        return;
    // Reopened, so they show the new week.
    for (TForm* report : std::initializer_list<TForm*>{form_cpu, Form_platforms})
        if (report->Visible())
            ReopenScreen(*report);
    RefreshDesktop();
}

void QtGameUi::Pause(TTurnPause pause)
{
    // A notice only gets painted; the unread-mail notice and each week of
    // fast forward stay a tenth of a second.
    WaitMs(pause == TTurnPause::AfterNotice ? 0 : 100);
}

void QtGameUi::FastForwardStopped()
{
    Initform->FastForwardStopped();
    Form_main->HideBetweenTurnsCover();
}

void QtGameUi::Closing(bool fastForward)
{
    Initform->Closing(fastForward);
}

void QtGameUi::WeekClosed()
{
    Initform->WeekClosed();
    if (phase_ != TTurnPhase::FirstAfterLoad)
        return;
    Form_main->HideBetweenTurnsCover();
    phase_ = TTurnPhase::Play;
}

void QtGameUi::TurnEnded()
{
    Form_main->TurnEnds();
}

void InstallScreens(QtGameUi* screens)
{
    InstallGameUi(screens);
    InstallTurnObserver(screens);
    InstallScreenHost(screens);
}

namespace {

template <class... Row> struct TFormTable : Row... {
    using Row::operator()...;
};

// One row per request: the form that opens for it and the answer it gives.
const auto FormForRequest = TFormTable{
    [](const TBankScreenRequest&) { OpenScreen(*form_bank, true); },
    [](const TGamePublishersRequest& request) { ShowGamePublishers(request.Slot); },
    [](const TPlatformPublishersRequest& request) { ShowPlatformPublishers(request.Slot); },
    [](const TDistributionRequest& request) { ShowDistribution(request.Slot); },
    [](const TProjectFinishedRequest& request) { ShowProjectFinished(request.Slot); },
    [](const TPublishingOfferRequest& request) {
        int deal = 0;
        OpenTurnPopup(*Form_publisher_deal, [&] {
            deal = Form_publisher_deal->ShowPublishingOffer(
                request.Year, request.Game, request.Weeks, request.Worth, request.Share);
        });
        return deal;
    },
    [](const TLicenceOfferRequest& request) {
        OpenTurnPopup(*Form_Olym_fifa, [&] {
            Form_Olym_fifa->ShowLicenceOffer(static_cast<uint8_t>(request.Kind), request.Year);
        });
    },
    [](const TTradeShowRequest&) { OpenTurnPopup(*Form_E3, [] { Form_E3->ShowTradeShow(); }); },
    [](const TEndScreenRequest&) { OpenScreen(*form_end_screen, true); },
    [](const TAnnualReportRequest&) { Form_main->OpenPage(TDesktopPage::Reports); },
    [](const TBreakingNewsRequest& request) {
        OpenTurnPopup(*Form_Breaking_news, [&] {
            Form_Breaking_news->ShowBreakingNews(request.Headline, request.Text);
        });
    },
    [](const TPlayerBonusRequest& request) { return ShowPlayerBonusForm(request.PlatformEntries); },
};

} // namespace

TScreenAnswer QtGameUi::OpenScreenFor(const TScreenRequest& request)
{
    BeforeQuestion();
    return std::visit(
        [](const auto& asked) -> TScreenAnswer {
            using Request = std::decay_t<decltype(asked)>;
            if constexpr (std::is_void_v<decltype(FormForRequest(asked))>) {
                FormForRequest(asked);
                return typename Request::Answer{};
            } else {
                return typename Request::Answer(FormForRequest(asked));
            }
        },
        request);
}

void QtGameUi::QuitApplication()
{
    Form_main->RequestQuit();
}
