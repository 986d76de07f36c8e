// The options screen among all the program's forms: a display check box
// changes the borders of the desktop and the windows that follow the mode
// and shows or hides the backdrop; the default language file lists the
// forms' hinted controls in creation order.

#include <gtest/gtest.h>

#include <map>

#include "app/forms.h"
#include "app/language_file_export.h"
#include "desktop/form_back.h"
#include "desktop/form_main.h"
#include "development/form_calendar.h"
#include "development/form_hw_design.h"
#include "management/form_company_overview.h"
#include "model/file_helpers.h"
#include "platform/text_codec.h"
#include "screens/form_lng.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

class OptionsAmongAllForms : public ::testing::Test {
protected:
    void SetUp() override { CreateAllForms(); }
    void TearDown() override
    {
        DestroyAllForms();
        OverrideAppDir("");
    }
};

TEST_F(OptionsAmongAllForms, DisplayBoxesSetBordersAndTheBackdrop)
{
    using enum TBorderStyle;
    struct Case {
        const char* box;
        TBorderStyle desktop;
        TBorderStyle calendar;
        TBorderStyle overview;
        TBorderStyle hardware;
        bool backdrop;
    };
    // Clicked in this order: each click toggles the box it names.
    const Case cases[] = {
        {"CHK_windowed", bsSizeable, bsSizeable, bsSizeable, bsSizeable, false},
        {"CHK_windowed", bsNone, bsNone, bsSingle, bsNone, true},
        // The no-background mode leaves the hardware design border as it was.
        {"chk_background", bsSizeable, bsSizeable, bsSizeable, bsNone, false},
        {"chk_background", bsNone, bsNone, bsSingle, bsNone, true},
    };
    Form_main->Show();
    Form_back->ShowFullScreen();
    for (const Case& c : cases) {
        Form_lng->Show();
        ASSERT_TRUE(vxtest::Click(*Form_lng, c.box)) << c.box;
        EXPECT_FALSE(Form_lng->Visible()) << c.box;
        EXPECT_EQ(Form_main->BorderStyle(), c.desktop) << c.box;
        EXPECT_TRUE(Form_main->Visible()) << c.box; // a new border keeps it shown
        EXPECT_EQ(form_Calendar->BorderStyle(), c.calendar) << c.box;
        EXPECT_EQ(Form_company_overview->BorderStyle(), c.overview) << c.box;
        EXPECT_EQ(Form_hw_design->BorderStyle(), c.hardware) << c.box;
        EXPECT_EQ(Form_back->Visible(), c.backdrop) << c.box;
    }
}

TEST_F(OptionsAmongAllForms, DefaultLanguageFileFollowsTheFormsInCreationOrder)
{
    vxtest::TempDir dir;
    OverrideAppDir(dir.path());
    ExportDefaultLanguage();
    const std::string file = vxtest::ReadTextFile(dir.file("Test.lng"));

    std::map<std::string, size_t> creationIndex;
    for (size_t i = 0; i < ::AllForms().size(); ++i)
        creationIndex[FromQt(::AllForms()[i]->objectName())] = i;
    size_t previous = 0;
    int blocks = 0;
    for (size_t at = file.find("*OBJ="); at != std::string::npos; at = file.find("*OBJ=", at + 1)) {
        const std::string owner = file.substr(at + 5, file.find('.', at) - at - 5);
        ASSERT_TRUE(creationIndex.count(owner)) << owner;
        EXPECT_GE(creationIndex[owner], previous) << owner;
        previous = creationIndex[owner];
        ++blocks;
    }
    EXPECT_GT(blocks, 0);
    const std::string dashes(67, '-');
    EXPECT_NE(file.find(dashes +
                        "\r\n*OBJ=Form_lng.dxButton2\r\n**Caption=Cancel\r\n"
                        "**HINT=If you cancel VX2 will run with the default text in "
                        "English\r\n" +
                        dashes + "\r\n"),
              std::string::npos);
}

} // namespace
