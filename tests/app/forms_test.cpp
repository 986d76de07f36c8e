/*
 * Creates the program's screens with CreateAllForms and compares the list from AllForms, position
 * by position, with a table of names and captions written out in the test. DestroyAllForms must
 * then leave that list empty. The position in the table is part of what is checked, so a screen
 * added, removed or moved at start-up needs the same change here.
 */
#include "app/forms.h"

#include <gtest/gtest.h>

#include "platform/form.h"

TEST(Forms, AllScreensAreCreatedInStartupOrderWithTheirCaptions)
{
    struct Expected {
        // Compared for each row, and also used to label a caption mismatch.
        const char* name;
        // An empty text means the caption is not compared; it does not demand that the screen's
        // caption be empty.
        const char* caption;
    };
    // Order, instance names and captions of the start-up table; screens
    // without a fixed caption get theirs from their own code later.
    const Expected expected[] = {
        {"Form_main", "Vexmora 3 Desktop"},
        {"PictureContainer", ""},
        {"Form_back", ""},
        {"Form_choose_team", ""},
        {"Vx3dev", "Games"},
        {"vx3_recruiter", ""},
        {"Form_publisher_deal", "Publishing deal"},
        {"Form_hw_design", ""},
        {"Form_Breaking_news", ""},
        {"form_vx3advertising", ""},
        {"Form_Olym_fifa", "Acquire License"},
        {"Form_VX2Starter", "Vexmora 3"},
        {"Form_Project_progress", "Project properties"},
        {"Form_product_status", ""},
        {"Form_salesCharts", "Sales Charts"},
        {"DBForm", "Database Operations"},
        {"BonusForm", ""},
        {"Form_employees", "Hire/view Employees"},
        {"form_stock", "The stock exchange"},
        {"Initform", "Turn..."},
        {"Form_inbox", "Inbox"},
        {"Form_platforms", "Platforms"},
        {"form_cpu", "CPU sales"},
        {"Form_newplatform", "Create New Platform"},
        {"Message_box", ""},
        {"Form_view_employees", "Manage Employees"},
        {"Form_project_finished", "Product development status"},
        {"Form_factory_assembly", "Factory Assembly Lines"},
        {"Form_storage", "Storage"},
        {"form_advertising", "Advertising"},
        {"form_platformPublisher", "Platform publisher deal"},
        {"Development", "Development"},
        {"form_Calendar", ""},
        {"ZEZ2Uvuriz", "Dialog"},
        {"Form_newtask_dialog", "New project"},
        {"form_bank", "The Bank"},
        {"ZEZ2UvurizBox", ""},
        {"form_end_screen", "Game is over"},
        {"Form_development", "Tools"},
        {"Form_view_engines", "View Engines"},
        {"Form_EngineDeal", ""},
        {"form_player_bonus", "Player skill"},
        {"form_leaderchoose", "Let team leader choose employees"},
        {"form_Secatary", ""},
        {"Form_webbrowse", ""},
        {"Form_study", "Studying"},
        {"Form_genredemands", "Genre Demand"},
        {"Form_GamePublisher", ""},
        {"form_releasegame", "Distribution"},
        {"Form_memos", ""},
        {"Form_preview", "Review"},
        {"form_Analyse", "Release Analysis"},
        {"Form_boardmeeting", "Annual board meeting"},
        {"form_didyouknow", "Did you know ?"},
        {"Form_platform_analysis", "Market Analysis"},
        {"form_music_setup", "Music setup"},
        {"Form_company_overview", "Company Overview"},
        {"PasswordDlg", "Password Dialog"},
        {"Form_mod_load", "Choose a MOD"},
        {"Form_load_game", "Load a saved game"},
        {"Form_E3", "Yearly Computer and games show"},
        {"Form_lng", "Options"},
    };
    CreateAllForms();
    const auto& forms = ::AllForms();
    // Must stop the test on a mismatch: the loop runs over the created forms and indexes the table
    // with the same i, so a surplus form would read past the table's end.
    ASSERT_EQ(forms.size(), std::size(expected));
    for (size_t i = 0; i < forms.size(); ++i) {
        // The message counts from 1 while i counts from 0, so a mismatch at i = 4, the row of
        // Vx3dev, is reported as screen 5. One screen inserted early makes the rows after it fail
        // too; the first reported number is the place to look.
        EXPECT_EQ(forms[i]->Name(), expected[i].name) << "screen " << i + 1;
        if (*expected[i].caption) {
            EXPECT_EQ(forms[i]->Caption(), expected[i].caption) << expected[i].name;
        }
    }
    DestroyAllForms();
    // Asks for the list again after the teardown, since a form still registered here would be
    // counted by a later CreateAllForms check in the same process.
    EXPECT_TRUE(::AllForms().empty());
}
