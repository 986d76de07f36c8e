// The screen driver: a modal form answered through the modal hook, typed
// into, chosen from, ticked and clicked by control names, and the clear
// failures for names a form lacks and controls a player cannot use.

#include "support/screen_driver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolTip>
#include <QWindow>

#include "platform/form.h"
#include "platform/std_controls.h"
#include "platform/text_codec.h"
#include "test_support.h"

namespace {

// A small order form: a name, a size, a colour, gift wrapping and OK.
class OrderForm : public TForm {
public:
    // Gives each control an object name, by which the tests address it through the driver, and
    // stacks the controls 28 pixels apart at a height of 24, so that none covers another. The OK
    // handler gathers the answers from the controls when it is clicked.
    OrderForm() : TForm("Form_order", "Order")
    {
        resize(300, 200);
        auto add = [this](QWidget* control, const char* name, int top) {
            control->setObjectName(name);
            control->setGeometry(8, top, 200, 24);
            return control;
        };
        Customer = static_cast<QLineEdit*>(add(new QLineEdit(this), "Customer", 8));
        Size = static_cast<QComboBox*>(add(new QComboBox(this), "Size", 36));
        Size->addItems({"Small", "Large"});
        Colour = static_cast<QListWidget*>(add(new QListWidget(this), "Colour", 64));
        Colour->addItems({"Red", "Blue"});
        GiftWrap = static_cast<QCheckBox*>(add(new QCheckBox(this), "GiftWrap", 92));
        OKBtn = static_cast<TButton*>(add(new TButton(this), "OKBtn", 120));
        Hidden = static_cast<TButton*>(add(new TButton(this), "Hidden", 148));
        // Hidden by an explicit call, so showing the form does not bring it up with the other
        // children.
        Hidden->hide();
        OKBtn->OnClick = [this] {
            // The list's current item is read here, so a test must choose a colour before it
            // clicks OK.
            Summary =
                FromQt(Customer->text() + "/" + Size->currentText() + "/" +
                       Colour->currentItem()->text() + (GiftWrap->isChecked() ? "/gift" : ""));
            SetModalResult(mrOk);
        };
        // Qt sends activated when a user picks an item, not when code changes the index, so the
        // count shows that the driver chooses as a player does.
        connect(Size, &QComboBox::activated, this, [this] { ++sizeChoices; });
        connect(Colour, &QListWidget::itemClicked, this, [this] { ++colourClicks; });
    }

    QLineEdit* Customer;
    QComboBox* Size;
    QListWidget* Colour;
    QCheckBox* GiftWrap;
    TButton* OKBtn;
    TButton* Hidden;
    std::string Summary;
    int sizeChoices = 0;
    int colourClicks = 0;
};

TEST(ScreenDriver, FillsAModalFormAndReadsItsResultWithoutTimers)
{
    OrderForm form;
    bool wasModal = false;
    // Queued before ShowModal, which does not return until the form has been answered.
    vxtest::WhenModal([&](TForm& modal) {
        wasModal = &modal == &form && form.Modal() && form.isVisible();
        EXPECT_TRUE(vxtest::Type(modal, "Customer", "M\xfcller"));
        EXPECT_TRUE(vxtest::Choose(modal, "Size", "Large"));
        EXPECT_TRUE(vxtest::Choose(modal, "Colour", "Blue"));
        EXPECT_TRUE(vxtest::Check(modal, "GiftWrap", true));
        EXPECT_TRUE(vxtest::Check(modal, "GiftWrap", true)); // already ticked: stays
        EXPECT_TRUE(vxtest::Click(modal, "OKBtn"));
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_TRUE(wasModal);
    // The umlaut is one byte in the program's strings and must survive both the typing into the Qt
    // control and the reading back.
    EXPECT_EQ(form.Summary, "M\xfcller/Large/Blue/gift");
    EXPECT_EQ(form.sizeChoices, 1);
    EXPECT_EQ(form.colourClicks, 1);
    // The action was used up by the one modal form, so nothing is left to answer a later one by
    // mistake.
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

TEST(ScreenDriver, NamesAMissingOrUnusableControl)
{
    OrderForm form;
    form.Show();
    // The macro passes only if the call raises exactly one non-fatal failure holding this text, so
    // each refusal is itself the expected result.
    EXPECT_NONFATAL_FAILURE(vxtest::Click(form, "CancelBtn"),
                            "Form_order has no control named \"CancelBtn\"");
    EXPECT_NONFATAL_FAILURE(vxtest::Click(form, "Hidden"), "Form_order.Hidden is hidden");
    form.Customer->setEnabled(false);
    EXPECT_NONFATAL_FAILURE(vxtest::Type(form, "Customer", "x"), "Form_order.Customer is disabled");
    EXPECT_NONFATAL_FAILURE(vxtest::Choose(form, "Size", "Medium"),
                            "Form_order.Size has no item \"Medium\"");
    // These two controls exist and are usable but are of the wrong kind: a button has no tick, and
    // a check box takes no text.
    EXPECT_NONFATAL_FAILURE(vxtest::Check(form, "OKBtn", true), "cannot be ticked");
    EXPECT_NONFATAL_FAILURE(vxtest::Type(form, "GiftWrap", "x"), "cannot be typed into");
    // None of the refused calls set off the OK handler, not even the attempt to tick the OK
    // button.
    EXPECT_TRUE(form.Summary.empty());
}

// A tool tip stands in front of every window: a press where one lies
// reaches the tip, which closes, unless the tip lets input through.
TEST(ScreenDriver, APressWhereAToolTipLiesReachesTheTipUnlessItLetsInputThrough)
{
    OrderForm form;
    form.Show();
    QToolTip::showText(form.mapToGlobal(QPoint(0, 0)), "Wrapped in red", &form);
    QWidget* tip = vxtest::ShownToolTip();
    ASSERT_NE(tip, nullptr);
    // Moves the tip to exactly the check box's rectangle on the screen, since showText picks a
    // place of its own near the given point.
    tip->setGeometry(QRect(form.GiftWrap->mapToGlobal(QPoint(0, 0)), form.GiftWrap->size()));
    EXPECT_NONFATAL_FAILURE(vxtest::Check(form, "GiftWrap", true),
                            "Form_order.GiftWrap lies under the tool tip \"Wrapped in red\"");
    EXPECT_FALSE(form.GiftWrap->isChecked());
    ASSERT_NE(tip->windowHandle(), nullptr);
    // Set on the window handle because changing the widget's own window flags would hide the tip.
    tip->windowHandle()->setFlag(Qt::WindowTransparentForInput);
    EXPECT_TRUE(vxtest::Check(form, "GiftWrap", true));
    EXPECT_FALSE(QToolTip::isVisible()) << "the press closed it";
}

TEST(ScreenDriver, AModalFormWithNoAnswerQueuedFailsAndCloses)
{
    OrderForm first;
    OrderForm second;
    // The first form is answered; the second, opened from it, is not.
    vxtest::WhenModal([&](TForm&) {
        // The only queued action is the one now running, so this form finds none; it fails and
        // closes, and the call returns.
        second.ShowModal();
        first.SetModalResult(mrOk);
    });
    int result = mrNone;
    // The failure comes from the second form, opened inside this call. The first still ends with
    // the result its action set.
    EXPECT_NONFATAL_FAILURE(result = first.ShowModal(), "shown modally with no WhenModal action");
    EXPECT_EQ(result, mrOk);
    EXPECT_FALSE(second.isVisible());
}

} // namespace
