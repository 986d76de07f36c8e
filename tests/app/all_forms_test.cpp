// Walks every screen of the start-up table: each layout row is built and
// found by name with its kind's class, names are unique within a form,
// every button has a handler, and every form draws.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/forms.h"
#include "controls/widgets/link_label.h"
#include "kxcontrols/widgets/kx_label.h"
#include "platform/form.h"
#include "platform/layout.h"
#include "platform/std_controls.h"
#include "platform/text_codec.h"
#include "support/screen_fit.h"

namespace {

class AllForms : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CreateAllForms(); }
    static void TearDownTestSuite() { DestroyAllForms(); }
};

std::string NameOf(const QObject& object)
{
    return FromQt(object.objectName());
}

TEST_F(AllForms, EveryStartupEntryIsCreatedUnderItsInstanceName)
{
    const auto entries = StartupForms();
    const auto& forms = ::AllForms();
    ASSERT_FALSE(entries.empty());
    ASSERT_EQ(forms.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(NameOf(*forms[i]), entries[i].name) << "entry " << i;
}

TEST_F(AllForms, EveryLayoutRowIsBuiltAndFoundByNameWithItsClass)
{
    int rows = 0;
    for (TForm* form : ::AllForms()) {
        for (const TControlSpec& row : form->Layout()) {
            ++rows;
            QObject* control = FindControl(*form, row.name);
            ASSERT_NE(control, nullptr) << NameOf(*form) << "." << row.name;
            EXPECT_STREQ(control->metaObject()->className(), row.kind.className)
                << NameOf(*form) << "." << row.name;
            if (auto* widget = qobject_cast<QWidget*>(control); widget && !row.style.hidden) {
                const QRect stored(row.left, row.top, row.width, row.height);
                // A shadow label that sizes itself keeps only its place.
                auto* label = qobject_cast<TKxCustomLabel*>(widget);
                if (label && label->AutoSize())
                    EXPECT_EQ(widget->pos(), stored.topLeft()) << NameOf(*form) << "." << row.name;
                else
                    EXPECT_EQ(widget->geometry(), stored) << NameOf(*form) << "." << row.name;
            }
        }
    }
    EXPECT_GT(rows, 0) << "no form declares a layout";
}

// A row's hooks bind to members and handlers of the form that owns the
// row, and bind again to the same controls. Only two forms lend rows to
// other owners, which bind their own: the desktop to its pages and the
// platform wizard to its board step.
TEST_F(AllForms, EveryRowHookBindsToItsFormOrAPartOfIt)
{
    for (TForm* form : ::AllForms()) {
        SCOPED_TRACE(NameOf(*form));
        const std::type_info& formType = typeid(*form);
        std::vector<TControlSpec> ownRows;
        for (const TControlSpec& row : form->Layout()) {
            const TRowHook hooks[] = {row.member, row.on, row.also};
            const bool ownedByForm =
                std::all_of(std::begin(hooks), std::end(hooks),
                            [&](const TRowHook& hook) { return !hook || *hook.owner == formType; });
            if (ownedByForm)
                ownRows.push_back(row);
            else
                EXPECT_TRUE(NameOf(*form) == "Form_main" || NameOf(*form) == "Form_hw_design")
                    << row.name << " is bound by another owner";
        }
        EXPECT_NO_THROW(BindRows(dynamic_cast<void*>(form), formType, *form, ownRows));
    }
}

TEST_F(AllForms, ControlNamesAreUniqueWithinAForm)
{
    for (TForm* form : ::AllForms()) {
        std::map<std::string, int> seen;
        for (const QObject* child : form->findChildren<QObject*>()) {
            const std::string name = NameOf(*child);
            if (!name.empty() && name.rfind("qt_", 0) != 0)
                ++seen[name];
        }
        for (const auto& [name, count] : seen)
            EXPECT_EQ(count, 1) << NameOf(*form) << "." << name;
    }
}

TEST_F(AllForms, EveryButtonHasAClickHandler)
{
    for (TForm* form : ::AllForms())
        for (const TButton* button : form->findChildren<TButton*>())
            EXPECT_TRUE(button->OnClick) << NameOf(*form) << "." << NameOf(*button);
}

// A shown button that closes, cancels or skips what it sits on is its
// window's cancel button, so Escape does what it does. These are not: the
// Game Over box's "Close" ends the program; the board overview's " X"
// removes the bundled game; the interview's "Cancel" only hides its panel
// and the Statistics page's "X" marks only its graph, report or list, where
// Escape closes the whole window or page as its " X " does; the options
// box's Escape drops the chosen language, as its hidden "Cancel" does; the
// agency's team panel's "Cancel" drops the person the fee paid for, where
// Escape steps back to him; and the game wizard's three "Cancel"s throw away
// the game being made, which no Escape may do.
TEST_F(AllForms, EveryShownCloseCancelOrSkipButtonAnswersEscape)
{
    const std::vector<std::string> buttonKinds{"TBMPButton", "TButton", "TdxButton",
                                               "TdxToolButton"};
    const std::vector<std::string> closingCaptions{"Cancel", "Close", "X", "Skip the show"};
    const std::vector<std::string> notClosing{
        "form_end_screen.BMPButton4", "Form_hw_design.BMPButton12", "Form_employees.dxButton2",
        "Form_main.dxToolButton1",    "Form_main.dxToolButton6",    "Form_main.dxToolButton7",
        "Form_lng.BMPButton1",        "vx3_recruiter.BMPButton5",   "Vx3dev.BMPButton2",
        "Vx3dev.BMPButton3",          "Vx3dev.BMPButton4"};
    const auto has = [](const std::vector<std::string>& list, const std::string& item) {
        return std::ranges::find(list, item) != list.end();
    };
    int closing = 0;
    for (TForm* form : ::AllForms()) {
        for (const TControlSpec& row : form->Layout()) {
            QString caption = QString::fromUtf8(row.caption).trimmed();
            if (row.style.hidden || !has(buttonKinds, row.kind.className) ||
                !has(closingCaptions, caption.toStdString()))
                continue;
            const std::string where = NameOf(*form) + "." + row.name;
            const QObject* control = FindControl(*form, row.name);
            ASSERT_NE(control, nullptr) << where;
            ++closing;
            EXPECT_EQ(IsCancelButton(*control), !has(notClosing, where)) << where;
        }
    }
    EXPECT_GT(closing, 50) << "the walk found too few closing buttons to be looking at the forms";
}

TEST_F(AllForms, EveryFormDrawsAtItsSize)
{
    for (TForm* form : ::AllForms()) {
        const QPixmap picture = form->grab();
        ASSERT_FALSE(picture.isNull()) << NameOf(*form);
        EXPECT_EQ(picture.size(), form->size()) << NameOf(*form);
    }
}

} // namespace

namespace {

// Every control a form's layout shows lies inside its parent, and every
// one-line label's caption fits it: nothing is cut at an edge.
// A link takes its hover colour while the pointer is over it and its own
// colour back when the pointer leaves, never the class's default blue.
TEST_F(AllForms, EveryLinkGetsItsColourBackWhenThePointerLeaves)
{
    for (TForm* form : ::AllForms()) {
        for (TLinkLabel* link : form->findChildren<TLinkLabel*>()) {
            const TColor shown = link->FontColor();
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(link, &enter);
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(link, &leave);
            EXPECT_EQ(link->FontColor(), shown) << NameOf(*form) << "." << NameOf(*link);
        }
    }
}

TEST_F(AllForms, EveryShownControlFitsItsParentAndCaption)
{
    for (TForm* form : ::AllForms()) {
        for (const TControlSpec& row : form->Layout()) {
            if (row.style.hidden)
                continue;
            auto* widget = qobject_cast<QWidget*>(FindControl(*form, row.name));
            if (!widget)
                continue;
            for (const std::string& fault : vxtest::OutsideParent(*widget))
                ADD_FAILURE() << NameOf(*form) << ": " << fault;
            if (auto* label = qobject_cast<QLabel*>(widget))
                for (const std::string& fault : vxtest::CutCaption(*label))
                    ADD_FAILURE() << NameOf(*form) << ": " << fault;
        }
    }
}

} // namespace
