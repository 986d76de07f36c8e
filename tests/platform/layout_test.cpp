/*
 * Turns tables of control rows into live widgets and checks what comes out: properties, parents,
 * bound members and wired events, or an error that names the form. BuildControls makes the
 * controls of a table. Bind then looks one up by name and class, while rows with member and
 * handler hooks fill and wire the form themselves. BindRows and TBindingScope are tried on widgets
 * made by hand, so that nesting, twin names and later changes can be arranged. Each test makes its
 * own forms, so only the constant tables are shared between tests.
 */
#include "platform/layout.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/controls/panel.h"
#include "platform/form.h"
#include "platform/std_controls.h"
#include "platform/string_grid.h"
#include "platform/timer.h"

namespace {

// Colours keep red in the lowest byte: 0x0000FF here is read back as QColor(255, 0, 0). The
// closing flag hides the control.
constexpr TControlStyle kHiddenRed{"Arial", 12, fsBold, 0x0000FF, clDefault, true};
// The two flags before the hint are hidden and disabled, in that order, so false, true gives a
// button that is not hidden but cannot be used.
constexpr TControlStyle kTagged{nullptr, 0, fsNone, clDefault, 0x00FF00, false, true, "a hint", 7};

// A parent row has to stand above the rows that name it: Grid1 comes before Inner, which lies
// inside it.
constexpr TControlSpec kLayout[] = {
    {ckLabel, "Label1", "", 16, 12, 200, 16, "Your loan :", fsArial10},
    {ckStringGrid, "Grid1", "", 10, 40, 300, 120, "", {}},
    {ckButton, "Button1", "", 240, 168, 80, 27, "Borrow", kTagged},
    {ckLabel, "Inner", "Grid1", 2, 3, 50, 10, "inside", kHiddenRed},
    {ckButton, "Button2", "", 330, 168, 80, 27, "Repay", {}},
};

TEST(LayoutTest, BuildsEveryRowWithItsProperties)
{
    QWidget form;
    form.setObjectName("Form_test");
    BuildControls(form, kLayout);

    TLabel* label = nullptr;
    TButton* button = nullptr;
    TStringGrid* grid = nullptr;
    TLabel* inner = nullptr;
    // Bind takes the wanted class from the pointer's type and throws when the name or class does
    // not fit, so the checks below can dereference without testing for null.
    Bind(label, form, "Label1");
    Bind(button, form, "Button1");
    Bind(grid, form, "Grid1");
    Bind(inner, form, "Inner");

    EXPECT_EQ(label->Caption(), "Your loan :");
    EXPECT_EQ(label->geometry(), QRect(16, 12, 200, 16));
    EXPECT_EQ(label->font().pointSize(), 10);
    // QFont::family gives the family asked for, not the one the machine found, so this holds
    // whichever fonts are installed.
    EXPECT_EQ(label->font().family(), "Liberation Sans");
    EXPECT_EQ(label->parentWidget(), &form);

    EXPECT_EQ(button->Caption(), "Borrow");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), "a hint");
    EXPECT_EQ(ControlTag(*button), 7);
    EXPECT_EQ(button->palette().color(QPalette::Button), QColor(0, 255, 0));

    // The parent is the grid itself, not the viewport that a scroll area keeps inside it.
    EXPECT_EQ(inner->parentWidget(), grid);
    // The form is never shown, so isVisible would be false for both labels. isHidden tells the one
    // hidden by its style from the one merely waiting for its parent.
    EXPECT_TRUE(inner->isHidden());
    EXPECT_TRUE(inner->font().bold());
    EXPECT_EQ(inner->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(label->isHidden());
}

TEST(LayoutTest, BadTablesAreRefusedWithTheRowNamed)
{
    // One table that must be refused, with a part of the message that tells this reason from the
    // others.
    struct Case {
        const char* what;
        std::vector<TControlSpec> rows;
        const char* expected;
        // Built into the form first, as a form's parts add their rows one
        // table after the other.
        std::vector<TControlSpec> earlier = {};
    };
    // Names must be present and unique in the whole form, and a parent must already exist when its
    // row is reached. In "later parent", A asks for B one row before B is made.
    const std::vector<Case> cases = {
        {"empty name", {{ckLabel, "", "", 0, 0, 1, 1, "", {}}}, "has no name"},
        {"repeated name",
         {{ckLabel, "A", "", 0, 0, 1, 1, "", {}}, {ckButton, "A", "", 0, 0, 1, 1, "", {}}},
         "\"A\" repeats a name"},
        {"later parent",
         {{ckLabel, "A", "B", 0, 0, 1, 1, "", {}}, {ckButton, "B", "", 0, 0, 1, 1, "", {}}},
         "names parent \"B\""},
        {"name of an earlier table's control",
         {{ckButton, "Ok", "", 0, 0, 1, 1, "", {}}},
         "\"Ok\" repeats a name",
         {{ckPanel, "Page", "", 0, 0, 9, 9, "", {}}, {ckLabel, "Ok", "Page", 0, 0, 1, 1, "", {}}}},
        // A grid makes its scrolled area under itself, with a name of its own.
        {"name of a part a control made inside itself",
         {{ckStringGrid, "Grid", "", 0, 0, 90, 90, "", {}},
          {ckLabel, "qt_scrollarea_viewport", "", 0, 0, 1, 1, "", {}}},
         "\"qt_scrollarea_viewport\" repeats a name"},
    };
    for (const Case& c : cases) {
        QWidget form;
        form.setObjectName("Form_bad");
        // Stands outside the try block, so an error here fails the test instead of passing for the
        // expected one. For cases without earlier rows the table is empty, which must be accepted.
        BuildControls(form, c.earlier);
        try {
            BuildControls(form, c.rows);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << c.what << ": " << error.what();
            // The form's object name must be in the message too, since the same row name can occur
            // in several forms.
            EXPECT_NE(std::string(error.what()).find("Form_bad"), std::string::npos) << c.what;
        }
    }
}

// Label1 does exist but is a TLabel, so the second call fails on the class alone. A refused Bind
// must leave the caller's pointer as it was, here still null.
TEST(LayoutTest, BindRefusesMissingNamesAndOtherClasses)
{
    QWidget form;
    form.setObjectName("Form_test");
    BuildControls(form, kLayout);
    TButton* button = nullptr;
    EXPECT_THROW(Bind(button, form, "NoSuchButton"), TMissingControl);
    EXPECT_THROW(Bind(button, form, "Label1"), TMissingControl);
    EXPECT_EQ(button, nullptr);
}

TEST(LayoutTest, TimerRowsAreComponentsThatRunUnlessMarkedDisabled)
{
    constexpr TControlSpec timers[] = {
        {ckTimer, "Timer1", "", 0, 0, 0, 0, "", {}},
        {ckTimer, "Timer2", "", 0, 0, 0, 0, "", {.disabled = true}},
    };
    QWidget form;
    form.setObjectName("Form_timers");
    BuildControls(form, timers);
    TTimer* running = nullptr;
    TTimer* stopped = nullptr;
    Bind(running, form, "Timer1");
    Bind(stopped, form, "Timer2");
    // A timer is no widget, so its owner is read with parent() and not with parentWidget().
    EXPECT_EQ(running->parent(), &form);
    EXPECT_TRUE(running->Enabled());
    // The row gives no interval, so 1000 is the timer's default.
    EXPECT_EQ(running->Interval(), 1000);
    EXPECT_FALSE(stopped->Enabled());
}

// A form that names each of its controls once, in its layout's rows.
class TRowsForm : public QWidget {
public:
    TLabel* Title = nullptr;
    // The braces set both pointers to null, so a non-null element later proves that a row filled
    // it.
    std::array<TButton*, 2> Buttons{};
    TComboBox* Choice = nullptr;
    int firstClicks = 0;
    int secondClicks = 0;
    int changes = 0;
    std::vector<int> pressedAt;

    void FirstClick() { ++firstClicks; }
    void SecondClick() { ++secondClicks; }
    void ChoiceChange() { ++changes; }
    // Keeps only the position. The vector stays empty until the event arrives, so a handler that
    // never ran cannot match {3, 4}.
    void TitleMouseDown(TMouseButton, TShiftState, int x, int y) { pressedAt = {x, y}; }
};

// After the style come the member to fill and then the handlers, all of which a row may leave out,
// as Plain does. Choice carries two handlers and shares FirstClick with the first button, so
// firstClicks counts both controls.
constexpr TControlSpec kRowsLayout[] = {
    {ckLabel, "Title", "", 0, 0, 100, 16, "Bank", kPlainStyle, Member<&TRowsForm::Title>,
     On<&TControlEvents::OnMouseDown, &TRowsForm::TitleMouseDown>},
    {ckButton, "First", "", 0, 20, 80, 25, "Borrow", kPlainStyle, Element<&TRowsForm::Buttons, 0>,
     Click<&TRowsForm::FirstClick>},
    {ckButton, "Second", "", 90, 20, 80, 25, "Repay", kPlainStyle, Element<&TRowsForm::Buttons, 1>,
     Click<&TRowsForm::SecondClick>},
    {ckComboBox, "Choice", "", 0, 50, 80, 21, "", kPlainStyle, Member<&TRowsForm::Choice>,
     On<&TComboBox::OnChange, &TRowsForm::ChoiceChange>, Click<&TRowsForm::FirstClick>},
    {ckLabel, "Plain", "", 0, 80, 100, 16, "no hooks", kPlainStyle},
};

TEST(LayoutTest, RowsBindTheirMembersAndWireTheirHandlers)
{
    TRowsForm form;
    form.setObjectName("Form_rows");
    BuildControls(form, kRowsLayout);
    // ASSERT stops the test here, because the following lines dereference the pointer.
    ASSERT_NE(form.Title, nullptr);
    EXPECT_EQ(form.Title->Caption(), "Bank");
    ASSERT_NE(form.Buttons[0], nullptr);
    ASSERT_NE(form.Buttons[1], nullptr);
    EXPECT_EQ(form.Buttons[1]->objectName(), "Second");
    ASSERT_NE(form.Choice, nullptr);

    // Uneven counts, two against one, would show handlers wired to the wrong button.
    form.Buttons[1]->Click();
    form.Buttons[1]->Click();
    form.Buttons[0]->Click();
    EXPECT_EQ(form.firstClicks, 1);
    EXPECT_EQ(form.secondClicks, 2);
    // Two hooks on one row: each event reaches its own handler.
    form.Choice->OnChange();
    // Only firstClicks moves, from 1 to 2, while changes stays at 1.
    form.Choice->Click();
    EXPECT_EQ(form.changes, 1);
    EXPECT_EQ(form.firstClicks, 2);
    // An event's arguments reach the handler.
    form.Title->OnMouseDown(mbRight, 0, 3, 4);
    EXPECT_EQ(form.pressedAt, (std::vector<int>{3, 4}));
}

TEST(LayoutTest, RowsThatCannotBindAreRefusedWithTheRowNamed)
{
    // Its member has the same name and type as the one in TRowsForm, so only the owning class can
    // be the reason for the refusal.
    struct TOtherOwner {
        TLabel* Title = nullptr;
    };
    struct Case {
        const char* what;
        std::vector<TControlSpec> rows;
        const char* expected;
    };
    // The control a row makes must be of the member's class and must have the event, and the
    // hook's owner must be the form being built. The first row makes a TButton for a TLabel
    // pointer, the second hooks a combo box event to a label.
    const std::vector<Case> cases = {
        {"a member of another class",
         {{ckButton, "Title", "", 0, 0, 1, 1, "", kPlainStyle, Member<&TRowsForm::Title>}},
         "is a TButton, not TLabel"},
        {"an event the control lacks",
         {{ckLabel,
           "Choice",
           "",
           0,
           0,
           1,
           1,
           "",
           kPlainStyle,
           {},
           On<&TComboBox::OnChange, &TRowsForm::ChoiceChange>}},
         "\"Choice\" is a TLabel, not TComboBox"},
        {"a hook of another owner",
         {{ckLabel, "Title", "", 0, 0, 1, 1, "", kPlainStyle, Member<&TOtherOwner::Title>}},
         "another owner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRowsForm form;
        form.setObjectName("Form_rows");
        try {
            BuildControls(form, c.rows);
            ADD_FAILURE() << "no error";
        } catch (const TMissingControl& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find(c.expected), std::string::npos) << text;
            EXPECT_NE(text.find("Form_rows: row"), std::string::npos) << text;
        }
    }
}

// Rows bind to the control of their name wherever it lies in the form (a
// page binds rows of controls its panels made); a row whose control the form
// lacks is refused with its name.
TEST(LayoutTest, RowsBindNestedControlsAndRefuseMissingOnes)
{
    TRowsForm form;
    form.setObjectName("Form_rows");
    auto* panel = new QWidget(&form);
    // The label lies three levels below the form, so a look at direct children alone would miss
    // it.
    auto* title = new TLabel(new QWidget(panel), "Title");
    const TControlSpec nested[] = {
        {ckLabel, "Title", "", 0, 0, 1, 1, "", kPlainStyle, Member<&TRowsForm::Title>}};
    // BindRows makes no control: the member must point to the very label created above.
    BindRows(form, form, nested);
    EXPECT_EQ(form.Title, title);

    const TControlSpec missing[] = {
        {ckLabel, "Subtitle", "", 0, 0, 1, 1, "", kPlainStyle, Member<&TRowsForm::Title>}};
    try {
        BindRows(form, form, missing);
        ADD_FAILURE() << "no error";
    } catch (const TMissingControl& error) {
        EXPECT_NE(std::string(error.what()).find("Form_rows: row \"Subtitle\": no such control"),
                  std::string::npos)
            << error.what();
    }
}

// A form bound by many parts keeps one index of its names while they bind;
// every answer must still be the one a search of the form gives, also for a
// name held twice and for controls renamed, deleted or made after the index.
TEST(LayoutTest, ABindingScopeFindsWhatASearchOfTheFormFinds)
{
    TRowsForm form;
    form.setObjectName("Form_rows");
    auto* panel = new QWidget(&form);
    // Names are given with setObjectName, the same call that later renames a label behind the
    // index.
    const auto label = [](QWidget* parent, const char* name) {
        auto* made = new TLabel(parent);
        made->setObjectName(name);
        return made;
    };
    TLabel* title = label(panel, "Title");
    // The twin in the panel is made first and lies deeper. findChild checks direct children before
    // it descends and so gives nearTwin, while a walk enters the panel first and meets deepTwin.
    TLabel* deepTwin = label(panel, "Twice");
    TLabel* nearTwin = label(&form, "Twice");
    TLabel* renamed = label(panel, "Old");
    TLabel* doomed = label(panel, "Doomed");
    QWidget otherForm;
    label(&otherForm, "Stranger");

    // The scope must start after the labels above and before the changes below, so that an index
    // built now is out of date in three ways when it is asked.
    const TBindingScope scope(form);
    renamed->setObjectName("New");
    // The index must not hand out this pointer any more. The table below expects null for the name
    // and does not use the variable.
    delete doomed;
    TLabel* late = label(panel, "Late");

    const struct {
        const char* name;
        QObject* found; // by FindControl and Bind: the search's answer
        QObject* bound; // by BindRows: the first in a walk of the form
    } cases[] = {
        {"Title", title, title},        {"Twice", nearTwin, deepTwin}, {"Old", nullptr, nullptr},
        {"New", renamed, renamed},      {"Doomed", nullptr, nullptr},  {"Late", late, late},
        {"Stranger", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindControl(form, c.name), c.found);
        EXPECT_EQ(FindControl(form, c.name), form.findChild<QObject*>(c.name));
        const TControlSpec row[] = {
            {ckLabel, c.name, "", 0, 0, 1, 1, "", kPlainStyle, Member<&TRowsForm::Title>}};
        // Cleared so that a pointer left by the previous case cannot pass for this one's result.
        form.Title = nullptr;
        if (c.bound) {
            BindRows(form, form, row);
            EXPECT_EQ(form.Title, c.bound);
        } else {
            EXPECT_THROW(BindRows(form, form, row), TMissingControl);
        }
    }
}

// A form of strips that share one handler, told apart by their Tag, a
// button that hides a strip and one that closes the form.
class TStripsForm : public TForm {
public:
    TStripsForm() : TForm("Form_strips", "Strips") {}
    // Filled by the Start2 row, so the Hide button acts on the second strip and not on the first.
    TButton* Strip = nullptr;
    // Tags in the order of the clicks.
    std::vector<int> started;
    void StartClick(int line) { started.push_back(line); }
};

constexpr TControlStyle kLine1{.tag = 1};
constexpr TControlStyle kLine2{.tag = 2};

// kNoMember holds the member's place in rows that only need a handler. The Start buttons share one
// handler and differ in their tags, 1 and 2.
constexpr TControlSpec kStripsLayout[] = {
    {ckButton, "Start1", "", 0, 0, 80, 25, "Start", kLine1, kNoMember,
     TagClick<&TStripsForm::StartClick>},
    {ckButton, "Start2", "", 0, 30, 80, 25, "Start", kLine2, Member<&TStripsForm::Strip>,
     TagClick<&TStripsForm::StartClick>},
    {ckButton, "Hide", "", 0, 90, 80, 25, "Hide", kPlainStyle, kNoMember,
     Hides<&TStripsForm::Strip>},
    {ckButton, "Close", "", 0, 60, 80, 25, "Close", kPlainStyle, kNoMember, Closes<TStripsForm>},
};

TEST(LayoutTest, TagClickPassesTheTagHidesHidesAndClosesCloses)
{
    TStripsForm form;
    BuildControls(form, kStripsLayout);
    // A child counts as visible only when its form is shown, so the isVisible checks need this.
    form.Show();
    auto* first = form.findChild<TButton*>("Start1");
    auto* second = form.findChild<TButton*>("Start2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    second->Click();
    first->Click();
    // The Tag is read when clicked, not when wired.
    SetControlTag(*first, 9);
    first->Click();
    // Second, first, then first again under its new tag 9.
    EXPECT_EQ(form.started, (std::vector<int>{2, 1, 9}));
    EXPECT_TRUE(second->isVisible());
    form.findChild<TButton*>("Hide")->Click();
    EXPECT_FALSE(second->isVisible());
    // Hiding the strip must leave the form open; only the Close button ends it.
    EXPECT_TRUE(form.Visible());
    form.findChild<TButton*>("Close")->Click();
    EXPECT_FALSE(form.Visible());
}

} // namespace
