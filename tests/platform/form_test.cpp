#include "platform/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/text_helpers.h"
#include "platform/application.h"
#include "platform/layout.h"
#include "platform/services.h"
#include "platform/std_controls.h"
#include "platform/text_codec.h"
#include "platform/timer.h"
#include "support/message_loop.h"
#include "test_support.h"

namespace {

class CountingForm : public TForm {
public:
    CountingForm() : TForm("Form_counting", "Counting") {}
    int shows = 0;
    int closes = 0;
    bool allowClose = true;
    std::function<void(CountingForm&)> onShow;

protected:
    void FormShow() override
    {
        ++shows;
        if (onShow)
            onShow(*this);
    }
    bool FormCloseQuery() override { return allowClose; }
    void FormClose() override { ++closes; }
};

// Installs a modal hook for one test and removes it at the end.
class ScopedModalHook {
public:
    explicit ScopedModalHook(TForm::TModalHook hook) { TForm::SetModalHook(std::move(hook)); }
    ~ScopedModalHook() { TForm::SetModalHook(nullptr); }
};

} // namespace

TEST(Form, ShowModalReturnsTheResultThatClosedIt)
{
    CountingForm form;
    TForm* hookedForm = nullptr;
    bool loopRunning = false;
    ScopedModalHook hook([&](TForm& modal) {
        hookedForm = &modal;
        loopRunning = modal.Modal() && modal.isVisible();
        modal.SetModalResult(mrOk);
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(hookedForm, &form);
    EXPECT_TRUE(loopRunning);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Modal());
    EXPECT_EQ(form.shows, 1);
    EXPECT_EQ(form.closes, 1);
}

TEST(Form, ZeroResultKeepsTheFormOpenAndClosingOtherwiseIsCancel)
{
    CountingForm form;
    bool stillOpen = false;
    ScopedModalHook hook([&](TForm&) {
        form.SetModalResult(mrNone);
        QCoreApplication::processEvents();
        stillOpen = form.isVisible() && form.Modal();
        form.close(); // the window's close box
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_TRUE(stillOpen);
}

TEST(Form, ClosingInFormShowEndsShowModalBeforeItsLoop)
{
    struct Case {
        const char* how;
        std::function<void(CountingForm&)> close;
        int expected;
    };
    const Case cases[] = {
        {"Close", [](CountingForm& form) { form.Close(); }, mrCancel},
        {"ModalResult", [](CountingForm& form) { form.SetModalResult(mrOk); }, mrOk},
    };
    for (const Case& c : cases) {
        CountingForm form;
        int hookRuns = 0;
        // Were the loop entered, the hook would run and end it with mrNo.
        ScopedModalHook hook([&](TForm& modal) {
            ++hookRuns;
            modal.SetModalResult(mrNo);
        });
        form.onShow = c.close;
        EXPECT_EQ(form.ShowModal(), c.expected) << c.how;
        EXPECT_EQ(hookRuns, 0) << c.how;
        EXPECT_EQ(form.closes, 1) << c.how;
        EXPECT_FALSE(form.isVisible()) << c.how;
        EXPECT_FALSE(form.windowHandle() && form.windowHandle()->isVisible()) << c.how;
        EXPECT_FALSE(form.Modal()) << c.how;

        // The next modal show runs its loop as usual.
        form.onShow = nullptr;
        EXPECT_EQ(form.ShowModal(), mrNo) << c.how;
        EXPECT_EQ(hookRuns, 1) << c.how;
        EXPECT_EQ(form.shows, 2) << c.how;
    }
}

TEST(Form, ModalHookRunsForEachNestedModalForm)
{
    CountingForm outer;
    CountingForm inner;
    std::vector<TForm*> hooked;
    int innerResult = mrNone;
    ScopedModalHook hook([&](TForm& modal) {
        hooked.push_back(&modal);
        if (&modal == &outer) {
            innerResult = inner.ShowModal();
            outer.SetModalResult(mrYes);
        } else {
            modal.SetModalResult(mrOk);
        }
    });
    EXPECT_EQ(outer.ShowModal(), mrYes);
    EXPECT_EQ(innerResult, mrOk);
    EXPECT_EQ(hooked, (std::vector<TForm*>{&outer, &inner}));
}

TEST(Form, CloseQueryCanRefuse)
{
    CountingForm form;
    form.Show();
    form.allowClose = false;
    form.Close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.closes, 0);
    form.allowClose = true;
    form.Close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.closes, 1);
}

// The program runs its message loop until the main form closes. Other
// windows still open (a full-screen backdrop and a helper window, one that
// refuses to close, a modal form) must not keep it running.
TEST(Form, ClosingTheMainFormEndsTheMessageLoopWhateverIsStillOpen)
{
    struct Case {
        const char* what;
        int othersShown;
        bool refusing;      // the first other window refuses to close
        bool modal;         // the first other window is shown modally
        bool closeMainForm; // false: the first other window is closed instead
        bool ends;
    };
    const Case cases[] = {
        {"main form alone", 0, false, false, true, true},
        {"one other window open", 1, false, false, true, true},
        {"two other windows open", 2, false, false, true, true},
        {"a window that refuses to close", 1, true, false, true, true},
        {"a modal form open", 1, false, true, true, true},
        {"only the other window closed", 2, false, false, false, false},
    };
    for (const Case& c : cases) {
        CountingForm mainForm;
        CountingForm others[2];
        vxtest::ScopedMainForm scopedMain(&mainForm);
        mainForm.Show();
        others[0].allowClose = !c.refusing;
        int modalResult = mrNone;
        ScopedModalHook closeFromModal([&](TForm&) { mainForm.Close(); });
        const std::optional<int> status = vxtest::RunMessageLoop(
            [&] {
                for (int shown = c.modal ? 1 : 0; shown < c.othersShown; ++shown)
                    others[shown].Show();
                if (c.modal) {
                    modalResult = others[0].ShowModal();
                    return;
                }
                if (c.closeMainForm)
                    mainForm.Close();
                else
                    others[0].Close();
            },
            c.ends ? vxtest::GenerousWaitMs : 300);
        ASSERT_EQ(status.has_value(), c.ends) << c.what;
        if (c.ends) {
            EXPECT_EQ(*status, 0) << c.what;
            EXPECT_FALSE(mainForm.isVisible()) << c.what;
        }
        EXPECT_EQ(mainForm.closes, c.closeMainForm ? 1 : 0) << c.what;
        if (c.modal) {
            EXPECT_EQ(modalResult, mrCancel) << c.what;
        }
    }
}

// Modal forms run loops of their own inside the handler that opened them.
// Closing the main form ends every one of them, the innermost first, and
// then the program's loop, also when the main form finishes a step before
// it closes and only asks the program to end; nothing shown modally later
// waits for the player.
TEST(Form, ClosingTheMainFormEndsEveryModalLoopThenTheProgram)
{
    struct Case {
        const char* what;
        bool mainFormFinishesFirst; // its close query asks the program to end and refuses
    };
    const Case cases[] = {
        {"the main form closes", false},
        {"the main form finishes a step first", true},
    };
    for (const Case& c : cases) {
        CountingForm mainForm;
        CountingForm outer;
        CountingForm inner;
        CountingForm later;
        vxtest::ScopedMainForm scopedMain(&mainForm);
        mainForm.Show();
        mainForm.allowClose = !c.mainFormFinishesFirst;
        int innerResult = mrNone;
        int outerResult = mrNone;
        int laterResult = mrNone;
        int hooked = 0;
        ScopedModalHook hook([&](TForm& modal) {
            ++hooked;
            if (&modal == &outer) {
                innerResult = inner.ShowModal();
                // The handler that opened the inner form goes on, as a turn
                // goes on after its pop-up: what it opens now is not shown.
                laterResult = later.ShowModal();
                return;
            }
            if (c.mainFormFinishesFirst)
                Application()->Terminate();
            else
                mainForm.Close();
        });
        const std::optional<int> status = vxtest::RunMessageLoop(
            [&] { outerResult = outer.ShowModal(); }, vxtest::GenerousWaitMs);
        ASSERT_TRUE(status.has_value()) << c.what << ": the program still runs";
        EXPECT_EQ(*status, 0) << c.what;
        EXPECT_EQ(innerResult, mrCancel) << c.what;
        EXPECT_EQ(outerResult, mrCancel) << c.what;
        EXPECT_EQ(laterResult, mrCancel) << c.what;
        EXPECT_EQ(hooked, 2) << c.what << ": the later form opened";
        EXPECT_EQ(later.shows, 0) << c.what;
        for (const CountingForm* form : {&outer, &inner, &later})
            EXPECT_FALSE(form->isVisible()) << c.what;
        EXPECT_TRUE(Application()->Terminated()) << c.what;
    }
    EXPECT_FALSE(Application()->Terminated()) << "the test host's program was told to end";
}

// Told to end before its loop runs (a signal during start-up), the program
// does not start the loop at all.
TEST(Form, AProgramToldToEndBeforeItsLoopRunsReturnsAtOnce)
{
    CountingForm mainForm;
    vxtest::ScopedMainForm scopedMain(&mainForm);
    Application()->Terminate();
    QTimer watchdog;
    bool stillRunning = false;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        stillRunning = true;
        QCoreApplication::exit(-1);
    });
    watchdog.start(1000);
    EXPECT_EQ(Application()->Run(), 0);
    EXPECT_FALSE(stillRunning);
}

TEST(Form, CaptionCrossesAsWindows1252)
{
    CountingForm form;
    form.SetCaption("Caf\xe9 \x80 5");
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Café € 5"));
    EXPECT_EQ(form.Caption(), "Caf\xe9 \x80 5");
}

// Collects the warnings Qt writes while it lives.
class WarningCatcher {
public:
    WarningCatcher() { previous_ = qInstallMessageHandler(&Catch); }
    ~WarningCatcher() { qInstallMessageHandler(previous_); }
    static std::vector<std::string>& Messages()
    {
        static std::vector<std::string> messages;
        return messages;
    }

private:
    static void Catch(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        Messages().push_back(text.toStdString());
    }
    QtMessageHandler previous_;
};

TEST(Form, ShowingAndSendingBackWriteNoWarningWhereWindowsHaveNoStackingOrder)
{
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    CountingForm back, front;
    WarningCatcher::Messages().clear();
    {
        WarningCatcher catcher;
        back.Show();
        front.Show();
        back.Show(); // already shown: brought to the front again
        front.SendToBack();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(back.isVisible());
    EXPECT_TRUE(front.isVisible()); // sent back, not hidden
    EXPECT_EQ(back.shows, 1);
    EXPECT_EQ(front.shows, 1);
    for (const std::string& message : WarningCatcher::Messages())
        ADD_FAILURE() << message;
}

TEST(TextCodec, RoundTripsEveryAssignedByte)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    EXPECT_EQ(FromQt(ToQt(all)), all);
    EXPECT_EQ(FromQt(QString::fromUtf8("\u4e2d")), "?");
}

// The rich edit trims its host names with kWindowsWhiteSpace where it once
// trimmed them as Qt strings: both drop the same bytes from either end.
TEST(TextCodec, WindowsWhiteSpaceIsWhatAQtStringTrims)
{
    for (int byte = 1; byte < 256; ++byte) {
        const std::string text =
            std::string(1, static_cast<char>(byte)) + "a" + std::string(1, static_cast<char>(byte));
        EXPECT_EQ(TrimChars(text, kWindowsWhiteSpace), FromQt(ToQt(text).trimmed()))
            << "byte " << byte;
    }
}

TEST(Timer, FiresOnlyWhileEnabledWithPositiveInterval)
{
    TTimer timer(nullptr, 10, false);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    QEventLoop loop;
    QTimer::singleShot(60, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(ticks, 0);

    timer.SetEnabled(true);
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return ticks > 0; }));

    timer.SetInterval(0);
    int before = ticks;
    QTimer::singleShot(60, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(ticks, before);
}

// Switching a running timer on again, or giving it the interval it has,
// leaves its count alone: code that does so more often than the interval
// (the turn, once a week) still gets its ticks.
TEST(Timer, SettingWhatItAlreadyHasKeepsItsCount)
{
    TTimer timer(nullptr, 100, true);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    QEventLoop loop;
    for (int step = 0; step < 20; ++step) {
        timer.SetEnabled(true);
        timer.SetInterval(100);
        QTimer::singleShot(30, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_GE(ticks, 2);
}

TEST(RichEditWrite, AppendsInsertsAndReplacesWithTheFont)
{
    TRichEdit box(nullptr);
    TFontSpec bold;
    bold.bold = true;
    bold.color = 0x0000FF; // red
    RichEditWrite(box, "middle", TFontSpec{}, TRichEditWriteMode::Replace);
    RichEditWrite(box, " end", bold, TRichEditWriteMode::Append);
    RichEditWrite(box, "start ", TFontSpec{}, TRichEditWriteMode::InsertAtStart);
    EXPECT_EQ(box.Text(), "start middle end");
    EXPECT_FALSE(box.textCursor().hasSelection());

    QTextCursor cursor(box.document());
    cursor.setPosition(static_cast<int>(std::string("start middle e").size()));
    EXPECT_TRUE(cursor.charFormat().font().bold());
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(255, 0, 0));

    RichEditWrite(box, "only", TFontSpec{}, TRichEditWriteMode::Replace);
    EXPECT_EQ(box.Text(), "only");
}

// A window the program never placed opens over the main window; one the
// program placed, or the player moved, stays where it was put.
TEST(Form, AnUnplacedWindowOpensOverTheMainWindow)
{
    TForm* host = Application()->MainForm();
    ASSERT_NE(host, nullptr);
    host->setGeometry(100, 50, 800, 600);

    TForm unplaced("Form_unplaced", "Unplaced");
    unplaced.resize(200, 100);
    unplaced.Show();
    EXPECT_EQ(unplaced.geometry().topLeft(), host->geometry().center() - QPoint(100, 50));
    unplaced.Hide();
    unplaced.move(20, 30); // the player drags it aside
    unplaced.Show();
    EXPECT_EQ(unplaced.pos(), QPoint(20, 30));

    // Centred on a main window smaller than itself, it still opens on the
    // screen.
    host->setGeometry(0, 0, 300, 200);
    TForm wide("Form_wide", "Wide");
    wide.resize(500, 400);
    wide.Show();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(wide.x(), room.left());
    EXPECT_GE(wide.y(), room.top());

    TForm placed("Form_placed", "Placed");
    placed.setGeometry(10, 700, 200, 100);
    placed.Show();
    EXPECT_EQ(placed.geometry().topLeft(), QPoint(10, 700));
}

namespace {

// What a dialog opened from a window shows while it is up.
struct OpenedDialog {
    bool shown = false;
    bool aboveOpener = false; // transient for the window it was opened from
    bool staysOnTop = false;
};

OpenedDialog InspectAndClose(QWidget& opener)
{
    OpenedDialog seen;
    QWidget* dialog = QApplication::activeModalWidget();
    seen.shown = dialog && dialog != &opener && dialog->isVisible();
    if (!seen.shown)
        return seen;
    seen.aboveOpener = dialog->windowHandle() &&
                       dialog->windowHandle()->transientParent() == opener.windowHandle();
    seen.staysOnTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (auto* form = qobject_cast<TForm*>(dialog))
        form->SetModalResult(mrCancel);
    else
        dialog->close(); // a system box: closed as by its title bar
    return seen;
}

} // namespace

// A question or box opened from a modal window that stays on top (the
// hardware design screen asks "Are you sure you want to cancel ?") belongs
// to that window and stays on top with it: the window system keeps it in
// front, never behind the window it is about.
TEST(Form, ADialogOpenedFromAModalWindowStaysAboveIt)
{
    const struct {
        const char* dialog;
        std::function<void()> open;
    } dialogs[] = {
        {"yes/no message box", [] { MessageBox("Cancel", "Are you sure?", true); }},
        {"message box", [] { ShowMessage("Done"); }},
        {"message dialog",
         [] {
             MessageDlg("Overwrite?", mtConfirmation, {mbYes, mbNo});
         }},
        {"input box",
         [] {
             std::string name = "x";
             InputQuery("Name", "Name:", name);
         }},
        {"modal form",
         [] {
             TForm inner("Form_inner", "Inner");
             inner.resize(100, 60);
             inner.ShowModal();
         }},
    };
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.dialog);
        TForm board("Form_board", "Board");
        board.SetBorderStyle(TBorderStyle::bsNone);
        board.SetFormStyle(TFormStyle::fsStayOnTop);
        board.resize(300, 200);
        OpenedDialog seen;
        ScopedModalHook hook([&](TForm& modal) {
            if (&modal != &board) {
                if (!seen.shown)
                    seen = InspectAndClose(board);
                return;
            }
            // A system box runs its own loop: it is looked at from there.
            QTimer::singleShot(0, &board, [&] {
                if (!seen.shown && QApplication::activeModalWidget() != &board)
                    seen = InspectAndClose(board);
            });
            dialog.open();
            board.SetModalResult(mrOk);
        });
        EXPECT_EQ(board.ShowModal(), mrOk);
        EXPECT_TRUE(seen.shown);
        EXPECT_TRUE(seen.aboveOpener);
        EXPECT_TRUE(seen.staysOnTop);
    }
}

// The team choice opens over the wizard, and later the wizard, hidden and
// shown again, opens over the team choice still open: neither may end up
// owning the other, or the next modal window hangs the program while the
// window system walks the owners round and round.
TEST(Form, AFormShownAgainOverTheWindowItOpenedIsNotOwnedInALoop)
{
    TForm wizard("Form_wizard", "Wizard");
    TForm team("Form_team", "Team");
    wizard.resize(300, 200);
    team.resize(150, 80);
    const QWindow* teamOwner = nullptr;
    const QWindow* wizardOwner = nullptr;
    ScopedModalHook hook([&](TForm& modal) {
        if (&modal == &wizard) {
            team.ShowModal();
            wizard.SetModalResult(mrOk);
            return;
        }
        wizard.hide();
        wizard.show();
        teamOwner = team.windowHandle()->transientParent();
        wizardOwner = wizard.windowHandle()->transientParent();
        team.SetModalResult(mrOk);
    });
    EXPECT_EQ(wizard.ShowModal(), mrOk);
    EXPECT_EQ(wizardOwner, team.windowHandle());
    EXPECT_NE(teamOwner, wizard.windowHandle());
}

namespace {

struct OpeningCase {
    const char* name;
    TPosition position;
    QPoint expectedCentre; // where the window's client area is centred
    bool placedFirst;      // the program put it there before its first showing
};

// Left, top, width and height: a failure prints them as numbers.
using TArea = std::array<int, 4>;

TArea AreaOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The client area of a form each time it is opened: shown, shown again after
// a hide, then shown modally twice (a modal showing gives the window new
// flags, and so a new native window, on the way in and on the way out); last
// where it stays once closed.
std::vector<TArea> ClientAreasOverFourOpenings(TForm& form)
{
    std::vector<TArea> areas;
    form.Show();
    QCoreApplication::processEvents();
    areas.push_back(AreaOf(form.geometry()));
    form.Hide();
    form.Show();
    QCoreApplication::processEvents();
    areas.push_back(AreaOf(form.geometry()));
    form.Hide();
    ScopedModalHook hook([&areas](TForm& modal) {
        areas.push_back(AreaOf(modal.geometry()));
        modal.SetModalResult(mrOk);
    });
    form.ShowModal();
    form.ShowModal();
    areas.push_back(AreaOf(form.geometry())); // closed again
    return areas;
}

} // namespace

// A window the program centres or places opens at the same place every time,
// whether or not the window system has given it a frame yet, modal or not:
// the frame is drawn around the client area, so a click remembered from the
// last opening lands on the same control.
TEST(Form, AWindowOpensAtTheSamePlaceEveryTime)
{
    TForm* host = Application()->MainForm();
    ASSERT_NE(host, nullptr);
    host->setGeometry(100, 50, 800, 600);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const OpeningCase cases[] = {
        {"over the main window", TPosition::poMainFormCenter, host->geometry().center(), false},
        {"on the screen", TPosition::poScreenCenter, screen.center(), false},
        {"never placed", TPosition::poDesigned, host->geometry().center(), false},
        {"placed by the program", TPosition::poDesigned, QPoint(110, 250), true},
    };
    for (const OpeningCase& opening : cases) {
        SCOPED_TRACE(opening.name);
        TForm form("Form_opened", "Opened");
        form.resize(200, 100);
        form.SetPosition(opening.position);
        const QRect area(opening.expectedCentre - QPoint(100, 50), QSize(200, 100));
        if (opening.placedFirst)
            form.setGeometry(area);
        const TArea expected = AreaOf(area);
        const std::vector<TArea> areas = ClientAreasOverFourOpenings(form);
        ASSERT_EQ(areas.size(), 5u);
        for (const TArea& area : areas)
            EXPECT_EQ(area, expected);
    }
}

namespace {

// A window with its own "Cancel", a page that may be laid over it and, on
// the page, a panel with a "Cancel" of its own.
constexpr TControlSpec kCoveredCancelLayout[] = {
    {ckButton, "WindowCancel", "", 200, 160, 78, 25, "Cancel", kCancelStyle},
    {ckPanel, "Page", "", 0, 0, 300, 200, "", kHiddenStyle},
    {ckPanel, "Panel", "Page", 20, 20, 200, 100, "", kHiddenStyle},
    {ckButton, "PanelCancel", "Panel", 100, 60, 78, 25, "Cancel", kCancelStyle},
};

// A window of the size the layouts of these cases are drawn for.
void BuildWindow(TForm& form, std::span<const TControlSpec> layout)
{
    form.resize(300, 200);
    BuildControls(form, layout);
}

} // namespace

// Escape clicks only a cancel button the player sees: one a page lies over
// is not in front, however the page is stacked.
TEST(Form, EscapeClicksOnlyACancelButtonNoPageCovers)
{
    const struct {
        const char* what;
        bool pageShown;
        int pageWidth; // 150 leaves the window's "Cancel" beside the page
        bool panelShown;
        int windowCancels;
        int panelCancels;
    } cases[] = {
        {"no page", false, 300, false, 1, 0},
        {"a page over the window's Cancel", true, 300, false, 0, 0},
        {"a page beside the window's Cancel", true, 150, false, 1, 0},
        {"a panel with its Cancel on the page", true, 300, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TForm form("Form_covered", "Covered");
        BuildWindow(form, kCoveredCancelLayout);
        int windowCancels = 0;
        int panelCancels = 0;
        form.findChild<TButton*>("WindowCancel")->OnClick = [&] { ++windowCancels; };
        form.findChild<TButton*>("PanelCancel")->OnClick = [&] { ++panelCancels; };
        auto* page = form.findChild<QWidget*>("Page");
        page->resize(c.pageWidth, page->height());
        page->setVisible(c.pageShown);
        form.findChild<QWidget*>("Panel")->setVisible(c.panelShown);
        form.Show();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&form, &escape);
        EXPECT_EQ(windowCancels, c.windowCancels);
        EXPECT_EQ(panelCancels, c.panelCancels);
        form.Hide();
    }
}

namespace {

// A window with a "Cancel", the controls the player may write into, or
// not, when he presses Escape, and a panel that may be laid over the name.
constexpr TControlSpec kWritingLayout[] = {
    {ckButton, "Cancel", "", 200, 160, 78, 25, "Cancel", kCancelStyle},
    {ckEdit, "Name", "", 10, 10, 120, 22, "Pixel", kPlainStyle},
    {ckEdit, "Shown", "", 10, 40, 120, 22, "Read only", kPlainStyle},
    {ckMemo, "Notes", "", 140, 10, 120, 60, "Notes", kPlainStyle},
    {ckComboBox, "Typed", "", 10, 80, 120, 22, "One\r\nTwo", kPlainStyle},
    {ckComboBox, "Listed", "", 10, 110, 120, 22, "One\r\nTwo", kPlainStyle},
    {ckButton, "Other", "", 10, 160, 78, 25, "Other", kPlainStyle},
    {ckPanel, "Cover", "", 0, 0, 135, 70, "", kHiddenStyle},
};

} // namespace

// Escape pressed in the control the player is writing in (he typed into it
// and has pressed nowhere else since) and sees leaves that control with the
// text as typed and closes nothing; the next Escape does what the window's
// "Cancel" does. Where the focus is on a control nobody writes into, on an
// edit nobody typed into (the focus the window gave it), on one left for a
// press elsewhere that took no focus, or on one a panel now covers, the
// first Escape is the "Cancel". Keys and presses go through the window, as
// a player's keyboard and mouse send them.
TEST(Form, EscapeAfterTypingLeavesTheTextAndTheNextEscapeCancels)
{
    const struct {
        const char* focused;
        bool typed;
        bool pressedElsewhere;
        bool covered;
        int cancelsAfterFirst;
    } cases[] = {
        {"Name", true, false, false, 0},   {"Notes", true, false, false, 0},
        {"Typed", true, false, false, 0},  {"Name", false, false, false, 1},
        {"Name", true, true, false, 1},    {"Name", true, false, true, 1},
        {"Shown", true, false, false, 1},  {"Listed", true, false, false, 1},
        {"Other", false, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.focused) + (c.typed ? ", typed" : "") +
                     (c.pressedElsewhere ? ", pressed elsewhere" : "") +
                     (c.covered ? ", covered" : ""));
        TForm form("Form_writing", "Writing");
        BuildWindow(form, kWritingLayout);
        int cancels = 0;
        form.findChild<TButton*>("Cancel")->OnClick = [&] { ++cancels; };
        auto& name = *form.findChild<TEdit*>("Name");
        form.findChild<TEdit*>("Shown")->setReadOnly(true);
        form.findChild<TComboBox*>("Typed")->SetStyle(csDropDown);
        form.Show();
        QWidget& focused = *form.findChild<QWidget*>(c.focused);
        focused.setFocusPolicy(Qt::StrongFocus);
        focused.setFocus();
        ASSERT_TRUE(focused.isAncestorOf(form.focusWidget()) || form.focusWidget() == &focused);
        if (c.typed)
            for (const char key : {'e', 'd'})
                QTest::keyClick(form.windowHandle(), key);
        if (c.pressedElsewhere) // the window's bare ground, which takes no focus
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(280, 120));
        form.findChild<QWidget*>("Cover")->setVisible(c.covered);
        const std::string nameTyped = name.Text();
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        EXPECT_EQ(cancels, c.cancelsAfterFirst);
        if (c.cancelsAfterFirst == 0) {
            const QWidget* focus = form.focusWidget();
            EXPECT_FALSE(focus == &focused || focused.isAncestorOf(focus))
                << "the focus stayed where the player wrote";
            QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
            EXPECT_EQ(cancels, 1);
        }
        EXPECT_EQ(name.Text(), nameTyped);
        form.Hide();
    }
}
