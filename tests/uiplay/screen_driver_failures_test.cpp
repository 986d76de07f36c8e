// The screen driver reports what a player could not do through its failure
// handler, with the form and control named, and refuses the action.

#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "uidriver/screen_driver.h"

namespace {

class ScreenDriverFailures : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = uidriver::SetFailureHandler(
            [this](const std::string& message) { messages.push_back(message); });
        uidriver::ResetFailureCount();
        form.resize(200, 100);
        auto add = [this](const char* name, bool visible, bool enabled) {
            auto* button = new QPushButton(name, &form);
            button->setObjectName(name);
            button->setGeometry(10, 10, 40, 20);
            button->setVisible(visible);
            button->setEnabled(enabled);
            QObject::connect(button, &QPushButton::clicked, [this, name] { clicks.push_back(name); });
        };
        add("Shown", true, true);
        add("Hidden", false, true);
        add("Greyed", true, false);
        form.show();
    }
    void TearDown() override { uidriver::SetFailureHandler(previous_); }

    TForm form{"Form_try", "Try"};
    std::vector<std::string> messages;
    std::vector<std::string> clicks;

private:
    uidriver::FailureHandler previous_;
};

TEST_F(ScreenDriverFailures, AControlAPlayerCannotUseIsRefusedAndNamed)
{
    struct TCase {
        std::function<bool()> action;
        const char* message;
    };
    const std::vector<TCase> cases = {
        {[this] { return uidriver::Click(form, "Missing"); },
         "Form_try has no control named \"Missing\""},
        {[this] { return uidriver::Click(form, "Hidden"); }, "Form_try.Hidden is hidden"},
        {[this] { return uidriver::Click(form, "Greyed"); }, "Form_try.Greyed is disabled"},
        {[this] { return uidriver::Type(form, "Shown", "text"); },
         "Form_try.Shown (QPushButton) cannot be typed into"},
        {[this] { return uidriver::ClickAt(form, "Shown", QPoint(400, 5)); },
         "Form_try.Shown has no point (400,5)"},
    };
    int expectedFailures = 0;
    for (const TCase& c : cases) {
        messages.clear();
        EXPECT_FALSE(c.action()) << c.message;
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        EXPECT_EQ(uidriver::FailureCount(), ++expectedFailures);
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScreenDriverFailures, AUsableControlIsClickedWithoutAFailure)
{
    EXPECT_TRUE(uidriver::Click(form, "Shown"));
    EXPECT_TRUE(uidriver::ClickAt(form, "Shown", QPoint(5, 5)));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Shown", "Shown"}));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(uidriver::FailureCount(), 0);
    EXPECT_TRUE(uidriver::IsShown(form, "Shown"));
    EXPECT_FALSE(uidriver::IsShown(form, "Hidden"));
    EXPECT_FALSE(uidriver::IsEnabled(form, "Greyed"));
    EXPECT_FALSE(uidriver::IsShown(form, "Missing"));
    EXPECT_TRUE(messages.empty()) << "the queries report nothing";
}

TEST_F(ScreenDriverFailures, AModalFormWithNoActionIsClosedAndReported)
{
    TForm dialog("Form_modal", "Modal");
    uidriver::WhenModal([](TForm& shown) { shown.Close(); });
    dialog.ShowModal();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(uidriver::PendingModalActions(), 0);
    dialog.ShowModal(); // nothing queued: closed, not hanging
    EXPECT_EQ(messages, std::vector<std::string>{
                            "Form_modal was shown modally with no WhenModal action queued"});
    uidriver::ClearModalActions();
}

// The watcher sees each modal form before its action runs, and keeps
// watching after the actions are cleared, until it is taken away.
TEST_F(ScreenDriverFailures, TheWatcherSeesEveryModalFormBeforeItsAction)
{
    TForm dialog("Form_modal", "Modal");
    std::vector<std::string> seen;
    uidriver::WatchModals([&seen](TForm& shown) {
        seen.push_back(shown.objectName().toStdString() + (shown.isVisible() ? " shown" : ""));
    });
    uidriver::WhenModal([&seen](TForm& shown) {
        seen.push_back("answered");
        shown.Close();
    });
    dialog.ShowModal();
    uidriver::ClearModalActions();
    uidriver::WhenAnyModal([](TForm& shown) { shown.Close(); });
    dialog.ShowModal();
    uidriver::WatchModals(nullptr);
    dialog.ShowModal();
    EXPECT_EQ(seen, (std::vector<std::string>{"Form_modal shown", "answered", "Form_modal shown"}));
    EXPECT_TRUE(messages.empty());
    uidriver::ClearModalActions();
}

} // namespace
