// The screen driver reports what a player could not do through its failure
// handler, with the form and control named, and refuses the action. Its
// presses go through the window: what lies at the point gets them.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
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
        add("Covered", true, true);
        add("Flat", true, true);
        add("Outside", true, true);
        add("Behind", true, true);
        add("Lid", true, true);
        Place("Greyed", QRect(10, 70, 40, 20));
        Place("Covered", QRect(60, 10, 40, 20));
        Place("Lid", QRect(50, 5, 80, 30)); // made after "Covered": in front of it
        Place("Flat", QRect(10, 40, 40, 0));
        Place("Outside", QRect(210, 10, 40, 20));
        Place("Behind", QRect(140, 60, 40, 20));
        form.move(0, 0);
        form.Show();
        // A window in front of the lower right corner of the form.
        front.setGeometry(130, 50, 100, 100);
        front.Show();
    }
    void Place(const char* name, const QRect& bounds)
    {
        form.findChild<QWidget*>(name)->setGeometry(bounds);
    }
    void TearDown() override { uidriver::SetFailureHandler(previous_); }

    TForm form{"Form_try", "Try"};
    TForm front{"Form_front", "Front"};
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
        {[this] { return uidriver::Click(form, "Covered"); },
         "Form_try.Covered is covered by Form_try.Lid (QPushButton)"},
        {[this] { return uidriver::Click(form, "Flat"); }, "Form_try.Flat has no size"},
        {[this] { return uidriver::Click(form, "Outside"); },
         "Form_try.Outside lies outside its window at (19,9)"},
        {[this] { return uidriver::Click(form, "Behind"); },
         "Form_try.Behind lies behind the window Form_front"},
        {[this] { return uidriver::Check(form, "Behind", true); },
         "Form_try.Behind (QPushButton) cannot be ticked"},
        {[this] {
             front.hide();
             form.hide();
             return uidriver::Click(form, "Shown");
         },
         "Form_try.Shown is on a window that is not showing"},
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

// A control partly outside its window or partly covered is pressed at the
// centre of the part a player sees.
TEST_F(ScreenDriverFailures, APartlyHiddenControlIsPressedWhereItShows)
{
    Place("Outside", QRect(180, 70, 40, 20)); // 20 of its 40 pixels inside
    front.hide();
    EXPECT_TRUE(uidriver::Click(form, "Outside"));
    EXPECT_TRUE(uidriver::Click(form, "Behind")) << "the window in front is gone";
    EXPECT_EQ(clicks, (std::vector<std::string>{"Outside", "Behind"}));
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front());
}

// A notice that goes by itself is waited out: what lies under it is
// pressed, and the notice itself can be clicked away.
TEST_F(ScreenDriverFailures, ANoticeThatGoesByItselfIsWaitedOut)
{
    front.setProperty("fadesAway", true);
    auto* notice = new QPushButton("Notice", &front);
    notice->setObjectName("Notice");
    notice->setGeometry(0, 0, 100, 100);
    notice->show();
    QObject::connect(notice, &QPushButton::clicked, [this] { clicks.push_back("Notice"); });
    EXPECT_TRUE(uidriver::Click(form, "Behind"));
    EXPECT_TRUE(uidriver::Click(front, "Notice"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Behind", "Notice"}));
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front());
}

// A window shown again comes to the front; one sent back goes behind.
TEST_F(ScreenDriverFailures, TheWindowInFrontIsTheOneShownLast)
{
    form.Show();
    EXPECT_TRUE(uidriver::Click(form, "Behind"));
    form.SendToBack();
    EXPECT_FALSE(uidriver::Click(form, "Behind"));
    EXPECT_EQ(clicks, std::vector<std::string>{"Behind"});
}

// A combo box is opened with a click and its item clicked in the list; a
// list's item is clicked where it shows; an edit is clicked and typed into.
TEST_F(ScreenDriverFailures, ListsAndEditsAreUsedWithTheMouseAndKeys)
{
    auto* combo = new QComboBox(&form);
    combo->setObjectName("Combo");
    combo->addItems({"one", "two", "three"});
    combo->setGeometry(10, 40, 80, 22);
    int activated = -1;
    QObject::connect(combo, &QComboBox::activated, [&activated](int index) { activated = index; });
    auto* list = new QListWidget(&form);
    list->setObjectName("List");
    list->addItems({"red", "green", "blue"});
    list->setGeometry(100, 10, 30, 80);
    QString clicked;
    QObject::connect(list, &QListWidget::itemClicked,
                     [&clicked](QListWidgetItem* item) { clicked = item->text(); });
    auto* edit = new QLineEdit("old", &form);
    edit->setObjectName("Edit");
    edit->setGeometry(10, 70, 80, 22);
    combo->show();
    list->show();
    edit->show();
    front.hide();

    for (const bool editable : {false, true}) {
        combo->setEditable(editable);
        combo->setCurrentIndex(0);
        EXPECT_TRUE(uidriver::Choose(form, "Combo", "three")) << editable;
        EXPECT_EQ(activated, 2);
        EXPECT_EQ(combo->currentText(), "three");
        EXPECT_FALSE(combo->view()->isVisible());
        activated = -1;
    }
    EXPECT_TRUE(uidriver::Choose(form, "List", "green"));
    EXPECT_EQ(clicked, "green");
    EXPECT_TRUE(uidriver::Type(form, "Edit", "new text"));
    EXPECT_EQ(edit->text(), "new text");
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front());
    EXPECT_FALSE(uidriver::Choose(form, "Combo", "four"));
    EXPECT_EQ(messages, std::vector<std::string>{"Form_try.Combo has no item \"four\""});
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
