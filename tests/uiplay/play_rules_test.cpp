// The answers the played game gives the turn's screens, and the values both
// of its modes compute alike.

#include <gtest/gtest.h>

#include <QPushButton>
#include <map>
#include <string>
#include <vector>

#include "platform/form.h"
#include "ui_play/play_rules.h"
#include "ui_play/ui_play.h"

namespace {

// One row of the RaisedLoanAmount table. The shortfall is the debt as a positive number, so zero
// or a negative value means there is nothing to cover and the remembered amount must come back
// unchanged.
struct TLoanCase {
    const char* name;
    int64_t remembered;
    int64_t maximum;
    int64_t shortfall;
    int64_t expected;
};

TEST(RaisedLoanAmount, StepsUpFromTheRememberedAmountUntilTheDebtIsCovered)
{
    // The amount climbs in steps of 50,000 from the remembered one. A shortfall of 120,001 goes
    // 50,000, 100,000, 150,000, as one unit over a step costs a whole further step, while exactly
    // 100,000 stops at 100,000. The maximum wins over the debt: 900,000 with a limit of 200,000
    // gives 200,000.
    const std::vector<TLoanCase> cases = {
        {"one step short", 50000, 1000000, 60000, 100000},
        {"several steps, rounded up", 50000, 1000000, 120001, 150000},
        {"exactly covered", 50000, 1000000, 100000, 100000},
        {"no debt leaves it", 50000, 1000000, 0, 50000},
        {"cash above 0 leaves it", 150000, 1000000, -20000, 150000},
        {"the remembered amount already covers it, not lowered", 300000, 1000000, 60000,
         300000},
        {"capped by what the bank lends", 50000, 200000, 900000, 200000},
        {"nothing to lend", 0, 0, 10000, 0},
    };
    for (const TLoanCase& c : cases)
        EXPECT_EQ(RaisedLoanAmount(c.remembered, c.maximum, c.shortfall), c.expected) << c.name;
}

TEST(MiddleYear, IsHalfWayToTheLastYearPlayed)
{
    EXPECT_EQ(MiddleYear(1985, 1987, 2030), 1986);
    // A last year of 0 means none is set, so the third argument takes its place: (1980 + 2030) / 2
    // = 2005.
    EXPECT_EQ(MiddleYear(1980, 0, 2030), 2005); // to the end of the game
    // An odd sum rounds down: 3971 / 2 gives 1985, not 1986.
    EXPECT_EQ(MiddleYear(1985, 1986, 2030), 1985);
    EXPECT_EQ(MiddleYear(1990, 1995, 2030), 1992);
}

// A form named as a turn screen, with buttons that count their clicks.
class TFakeScreen : public TForm {
public:
    TFakeScreen(const std::string& name, const std::vector<std::string>& buttons,
                const std::vector<std::string>& hidden)
        : TForm(name, name)
    {
        resize(300, 200);
        int left = 0;
        for (const std::string& button : buttons) {
            auto* control = new QPushButton(QString::fromStdString(button), this);
            control->setObjectName(QString::fromStdString(button));
            control->setGeometry(left, 10, 60, 24);
            left += 70;
            // The name is captured by value because the click comes after the constructor, when
            // the loop's reference may no longer be valid.
            QObject::connect(control, &QPushButton::clicked,
                             [this, button] { clicked.push_back(button); });
            // A child hidden explicitly stays hidden when the form is shown later, so the rule
            // meets a button that exists but can't be seen.
            for (const std::string& h : hidden)
                if (h == button)
                    control->hide();
        }
    }
    std::vector<std::string> clicked;
};

struct TRuleCase {
    const char* form;
    std::vector<std::string> buttons;
    std::vector<std::string> hidden;
    std::string expected; // the button pressed
};

TEST(TurnScreenRules, PressTheButtonTheRuleNames)
{
    // The paired rows give the order of preference: with BMPButton2 hidden, the rule falls back to
    // the form's other button.
    const std::vector<TRuleCase> cases = {
        {"ZEZ2Uvuriz", {"BMPButton1", "BMPButton2"}, {}, "BMPButton2"},
        {"ZEZ2Uvuriz", {"BMPButton1", "BMPButton2"}, {"BMPButton2"}, "BMPButton1"},
        {"ZEZ2UvurizBox", {"BMPButton2", "BMPButton3"}, {}, "BMPButton2"},
        {"ZEZ2UvurizBox", {"BMPButton2", "BMPButton3"}, {"BMPButton2"}, "BMPButton3"},
        {"Form_E3", {"BMPButton1_e3", "BMPButton2_e3"}, {}, "BMPButton2_e3"},
        {"Form_publisher_deal", {"BMPButton1", "BMPButton2"}, {}, "BMPButton2"},
        {"Form_Olym_fifa", {"BMPButton1", "BMPButton2"}, {}, "BMPButton1"},
        {"Form_Breaking_news", {"BMPButton1"}, {}, "BMPButton1"},
    };
    for (const TRuleCase& c : cases) {
        TFakeScreen form(c.form, c.buttons, c.hidden);
        form.show();
        TPlayRecord record;
        AnswerTurnScreen(form, record);
        // Comparing the whole list also catches a second click or none at all.
        EXPECT_EQ(form.clicked, std::vector<std::string>{c.expected}) << c.form;
        EXPECT_TRUE(record.closedForms.empty()) << c.form;
    }
}

TEST(TurnScreenRules, AScreenWithoutARuleIsClosedAndNamed)
{
    // The button carries a name that other forms' rules press, so this shows that an unknown form
    // gets no default click.
    TFakeScreen form("Form_unexpected", {"BMPButton1"}, {});
    form.show();
    TPlayRecord record;
    AnswerTurnScreen(form, record);
    EXPECT_TRUE(form.clicked.empty());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(record.closedForms, std::vector<std::string>{"Form_unexpected"});
}

} // namespace
