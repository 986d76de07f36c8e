/*
 * Runs the application object through modal loops and checks how it handles exceptions thrown in
 * handlers, and also its title, style, main form and hint timings. The exception tests share a
 * pattern: a zero-delay timer clicks a button whose handler throws, and a second timer closes the
 * form 20 ms later, so ShowModal can return only if the loop outlived the throw. The application
 * object and the log outlast each test. The exception handler, main form and hint timings are
 * therefore put back by the tests that change them, and error counts are compared with a value
 * read beforehand.
 */
#include "platform/application.h"

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QProxyStyle>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "model/session_log.h"
#include "platform/colors.h"
#include "platform/form.h"
#include "platform/std_controls.h"

TEST(Application, ExceptionInAHandlerIsReportedAndTheLoopGoesOn)
{
    TApplication* app = Application();
    ASSERT_NE(app, nullptr);
    std::string reported;
    app->SetExceptionHandler([&](const std::string& message) { reported = message; });

    TForm form("Form_thrower", "Thrower");
    TButton button(&form);
    button.OnClick = [] { throw std::runtime_error("handler failed"); };
    bool ranAfterwards = false;
    // Neither timer can fire until ShowModal runs the event loop, so the throw happens inside that
    // loop and not in the test body.
    QTimer::singleShot(0, app, [&] { button.click(); });
    QTimer::singleShot(20, app, [&] {
        ranAfterwards = true;
        // This closes the form from the same loop that saw the throw. Had the exception ended the
        // loop, ShowModal would not return mrOk.
        form.SetModalResult(mrOk);
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(reported, "handler failed");
    EXPECT_TRUE(ranAfterwards);
    // The handler holds a reference to the local string, so it must be removed before the test
    // returns.
    app->SetExceptionHandler(nullptr);
}

// The box the player sees is not all: the failure is written to the log
// as an error, as the program logs its other failures.
TEST(Application, AReportedExceptionIsWrittenToTheLogAsAnError)
{
    TApplication* app = Application();
    ASSERT_NE(app, nullptr);
    app->SetExceptionHandler([](const std::string&) {});
    // The log is shared by the whole process and may already hold errors, so only the difference
    // counts.
    const int32_t errorsBefore = ProgramLog().Errors();
    // Matches the text anywhere in a line, so whatever else the log puts on the line does not
    // matter.
    const auto LinesMentioning = [](const std::string& text) {
        const auto& lines = ProgramLog().Lines();
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    const auto linesBefore = LinesMentioning("Error: List index out of bounds (14)");
    TForm form("Form_logged_thrower", "Thrower");
    TButton button(&form);
    button.OnClick = [] { throw std::out_of_range("List index out of bounds (14)"); };
    QTimer::singleShot(0, app, [&] { button.click(); });
    QTimer::singleShot(20, app, [&] { form.SetModalResult(mrOk); });
    form.ShowModal();
    app->SetExceptionHandler(nullptr);
    // Exactly one more error and one more line: a failure logged twice is as wrong as one not
    // logged.
    EXPECT_EQ(ProgramLog().Errors(), errorsBefore + 1);
    EXPECT_EQ(LinesMentioning("Error: List index out of bounds (14)"), linesBefore + 1);
}

// A message that is only a library function's name never reaches the
// player; the game's own messages do, and the log keeps either.
TEST(Application, ThePlayerIsToldWhatHappenedNotALibraryFunctionsName)
{
    struct Case {
        const char* thrown;
        bool shownAsThrown;
    };
    for (const Case c : {Case{"stoi", false}, Case{"vector::_M_range_check", false},
                         Case{"List index out of bounds (14)", true}}) {
        TApplication* app = Application();
        std::string shown;
        app->SetExceptionHandler([&](const std::string& text) { shown = text; });
        TForm form("Form_named_thrower", "Thrower");
        TButton button(&form);
        // All three cases throw the same type, so only the text can decide whether it is shown.
        button.OnClick = [&] { throw std::invalid_argument(c.thrown); };
        QTimer::singleShot(0, app, [&] { button.click(); });
        QTimer::singleShot(20, app, [&] { form.SetModalResult(mrOk); });
        form.ShowModal();
        app->SetExceptionHandler(nullptr);
        // Compares two truth values: for "stoi" the shown text must differ from the thrown one,
        // for the list index message it must be equal. The next check rules out passing the first
        // kind by showing nothing.
        EXPECT_EQ(shown == c.thrown, c.shownAsThrown) << c.thrown << " shown as " << shown;
        EXPECT_FALSE(shown.empty()) << c.thrown;
        const std::string logged = std::string("Error: ") + c.thrown;
        const auto& lines = ProgramLog().Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(logged) != std::string::npos;
        })) << logged;
    }
}

TEST(Application, TitleIsTheApplicationName)
{
    Application()->SetTitle("Vexmora III");
    EXPECT_EQ(Application()->Title(), "Vexmora III");
    // The title has to reach Qt's own display name as well as the application object.
    EXPECT_EQ(QApplication::applicationDisplayName(), "Vexmora III");
}

TEST(Application, StandardControlsHaveTheClassicLook)
{
    // The classic style, under the proxy that times the hints.
    const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->baseStyle()->name(), "windows");
    // Standard controls take the classic system colours: grey faces, white
    // fields, dark-blue selections.
    TButton button(nullptr);
    TListBox list(nullptr);
    EXPECT_EQ(button.palette().color(QPalette::Button), ToQColor(clBtnFace));
    EXPECT_EQ(list.palette().color(QPalette::Base), ToQColor(clWindow));
    EXPECT_EQ(list.palette().color(QPalette::Highlight), ToQColor(clHighlight));
    EXPECT_EQ(list.palette().color(QPalette::HighlightedText), ToQColor(clHighlightText));
}

TEST(Application, ADestroyedMainFormIsForgottenAndTheNextFormTakesItsPlace)
{
    TApplication* app = Application();
    TForm* host = app->MainForm(); // the test host's form
    ASSERT_NE(host, nullptr);
    {
        TForm other("Form_other", "Other");
        // A form created while a main form exists does not take over its role.
        EXPECT_EQ(app->MainForm(), host);
    }
    EXPECT_EQ(app->MainForm(), host); // another form's end changes nothing

    // Only the registration is withdrawn; the host object stays alive, which is why it can be
    // registered again below.
    app->NoteFormDestroyed(host); // as the host's destructor tells it
    EXPECT_EQ(app->MainForm(), nullptr);
    {
        // Held by pointer so that the form's destructor runs at a chosen moment, between the two
        // checks. The form registers and withdraws itself; the test makes no call for it.
        auto next = std::make_unique<TForm>("Form_next", "Next");
        EXPECT_EQ(app->MainForm(), next.get());
        next.reset();
        EXPECT_EQ(app->MainForm(), nullptr);
    }
    app->NoteFormCreated(host); // the host takes its place back
    EXPECT_EQ(app->MainForm(), host);
}

// The hint delay and display time the application sets reach every
// control's hint; unset, the style's own apply.
TEST(Application, HintTimingsReachTheHints)
{
    TApplication* app = Application();
    // Read before any change, as the value that must come back at the end.
    const int styleDelay = QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
    app->SetHintPause(150);
    app->SetHintHidePause(30000);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 150);

    TForm form("Form_hints", "Hints");
    form.resize(100, 60);
    TButton button(&form);
    button.setToolTip("Turn Sound fx on/off");
    form.show();
    // Sending the help event directly skips the wait for a resting mouse, and sendEvent returns
    // only after the button has handled it, so the hint can be checked at once.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&button, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Turn Sound fx on/off");
    QToolTip::hideText();

    // Minus one stands for unset, after which the style's own delay must be reported again.
    app->SetHintPause(-1);
    app->SetHintHidePause(-1);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), styleDelay);
}
