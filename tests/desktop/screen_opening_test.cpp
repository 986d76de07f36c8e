// A screen not built yet opens as a placeholder that names it and that the
// player can close, also modally and without a window frame.

#include "desktop/screen_opening.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "platform/form.h"
#include "support/screen_driver.h"

namespace {

TEST(ScreenOpening, APlaceholderNamesTheScreen)
{
    struct Case {
        const char* name;
        const char* caption;
        const char* title;
    };
    for (const Case c : {Case{"Form_Breaking_news", "", "Breaking news"},
                         Case{"form_bank", "The Bank", "The Bank"}, Case{"Vx3dev", "", "Vx3dev"}}) {
        TForm form(c.name, c.caption);
        OpenScreen(form, false);
        const auto* notice = form.findChild<QLabel*>("ScreenNotAvailable");
        ASSERT_NE(notice, nullptr) << c.name;
        EXPECT_TRUE(notice->text().startsWith(QString(c.title) + "\n\n")) << c.name;
        EXPECT_TRUE(notice->text().endsWith("This screen is not available yet."));
        EXPECT_TRUE(form.isVisible());
    }
}

TEST(ScreenOpening, ItsCloseButtonEndsAModalPlaceholder)
{
    TForm form("Form_E3", "");
    bool answered = false;
    vxtest::WhenModal([&](TForm& shown) {
        answered = &shown == &form && vxtest::Click(shown, "ScreenNotAvailableClose");
    });
    OpenScreen(form, true);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(form.isVisible());
    // Opened again, it has one notice and one button.
    vxtest::WhenModal([](TForm& shown) { shown.Close(); });
    OpenScreen(form, true);
    EXPECT_EQ(form.findChildren<QLabel*>("ScreenNotAvailable").size(), 1);
    EXPECT_EQ(form.findChildren<QPushButton*>("ScreenNotAvailableClose").size(), 1);
}

} // namespace
