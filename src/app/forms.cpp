#include "app/forms.h"

#include "desktop/bonus_form.h"
#include "desktop/form_back.h"
#include "desktop/form_main.h"
#include "desktop/form_music_setup.h"
#include "desktop/picture_container.h"
#include "development/development.h"
#include "development/form_analyse.h"
#include "development/form_calendar.h"
#include "development/form_development.h"
#include "development/form_engine_deal.h"
#include "development/form_factory_assembly.h"
#include "development/form_hw_design.h"
#include "development/form_memos.h"
#include "development/form_newplatform.h"
#include "development/form_newtask_dialog.h"
#include "development/form_product_status.h"
#include "development/form_project_finished.h"
#include "development/form_project_progress.h"
#include "development/form_storage.h"
#include "development/form_vx3advertising.h"
#include "development/vx3dev.h"
#include "dialogs/dialog_box.h"
#include "dialogs/inbox_form.h"
#include "dialogs/question_dialog.h"
#include "dialogs/timed_notice.h"
#include "dialogs/web_browse.h"
#include "engine/screens/db_form.h"
#include "engine/screens/form_lng.h"
#include "engine/screens/form_load_game.h"
#include "engine/screens/form_mod_load.h"
#include "engine/screens/form_player_bonus.h"
#include "engine/screens/form_vx2_starter.h"
#include "engine/screens/initform.h"
#include "engine/screens/password_dlg.h"
#include "management/form_advertising.h"
#include "management/form_bank.h"
#include "management/form_boardmeeting.h"
#include "management/form_breaking_news.h"
#include "management/form_choose_team.h"
#include "management/form_company_overview.h"
#include "management/form_cpu.h"
#include "management/form_didyouknow.h"
#include "management/form_e3.h"
#include "management/form_employees.h"
#include "management/form_end_screen.h"
#include "management/form_game_publisher.h"
#include "management/form_genredemands.h"
#include "management/form_leaderchoose.h"
#include "management/form_olym_fifa.h"
#include "management/form_platform_analysis.h"
#include "management/form_platform_publisher.h"
#include "management/form_platforms.h"
#include "management/form_preview.h"
#include "management/form_publisher_deal.h"
#include "management/form_releasegame.h"
#include "management/form_sales_charts.h"
#include "management/form_secatary.h"
#include "management/form_stock.h"
#include "management/form_study.h"
#include "management/form_view_employees.h"
#include "management/form_view_engines.h"
#include "management/vx3_recruiter.h"

namespace {

std::vector<TForm*> createdForms;

template <typename Form>
void Create(Form*& instance)
{
    instance = new Form();
    createdForms.push_back(instance);
}

template <typename Form>
void Release(Form*& instance)
{
    delete instance;
    instance = nullptr;
}

}  // namespace

void CreateAllForms()
{
    Create(Form_main);
    Create(PictureContainer);
    Create(Form_back);
    Create(Form_choose_team);
    Create(Vx3dev);
    Create(vx3_recruiter);
    Create(Form_publisher_deal);
    Create(Form_hw_design);
    Create(Form_Breaking_news);
    Create(form_vx3advertising);
    Create(Form_Olym_fifa);
    Create(Form_VX2Starter);
    Create(Form_Project_progress);
    Create(Form_product_status);
    Create(Form_salesCharts);
    Create(DBForm);
    Create(BonusForm);
    Create(Form_employees);
    Create(form_stock);
    Create(Initform);
    Create(Form_inbox);
    Create(Form_platforms);
    Create(form_cpu);
    Create(Form_newplatform);
    Create(Message_box);
    Create(Form_view_employees);
    Create(Form_project_finished);
    Create(Form_factory_assembly);
    Create(Form_storage);
    Create(form_advertising);
    Create(form_platformPublisher);
    Create(Development);
    Create(form_Calendar);
    Create(ZEZ2UvurizInstance);
    Create(Form_newtask_dialog);
    Create(form_bank);
    Create(ZEZ2UvurizBoxInstance);
    Create(form_end_screen);
    Create(Form_development);
    Create(Form_view_engines);
    Create(Form_EngineDeal);
    Create(form_player_bonus);
    Create(form_leaderchoose);
    Create(form_Secatary);
    Create(Form_webbrowse);
    Create(Form_study);
    Create(Form_genredemands);
    Create(Form_GamePublisher);
    Create(form_releasegame);
    Create(Form_memos);
    Create(Form_preview);
    Create(form_Analyse);
    Create(Form_boardmeeting);
    Create(form_didyouknow);
    Create(Form_platform_analysis);
    Create(form_music_setup);
    Create(Form_company_overview);
    Create(PasswordDlg);
    Create(Form_mod_load);
    Create(Form_load_game);
    Create(Form_E3);
    Create(Form_lng);

    Message_box->SetBackground(PictureContainer->Image1);
    Form_load_game->SetBackground(PictureContainer->Image2);
}

void DestroyAllForms()
{
    Release(Form_lng);
    Release(Form_E3);
    Release(Form_load_game);
    Release(Form_mod_load);
    Release(PasswordDlg);
    Release(Form_company_overview);
    Release(form_music_setup);
    Release(Form_platform_analysis);
    Release(form_didyouknow);
    Release(Form_boardmeeting);
    Release(form_Analyse);
    Release(Form_preview);
    Release(Form_memos);
    Release(form_releasegame);
    Release(Form_GamePublisher);
    Release(Form_genredemands);
    Release(Form_study);
    Release(Form_webbrowse);
    Release(form_Secatary);
    Release(form_leaderchoose);
    Release(form_player_bonus);
    Release(Form_EngineDeal);
    Release(Form_view_engines);
    Release(Form_development);
    Release(form_end_screen);
    Release(ZEZ2UvurizBoxInstance);
    Release(form_bank);
    Release(Form_newtask_dialog);
    Release(ZEZ2UvurizInstance);
    Release(form_Calendar);
    Release(Development);
    Release(form_platformPublisher);
    Release(form_advertising);
    Release(Form_storage);
    Release(Form_factory_assembly);
    Release(Form_project_finished);
    Release(Form_view_employees);
    Release(Message_box);
    Release(Form_newplatform);
    Release(form_cpu);
    Release(Form_platforms);
    Release(Form_inbox);
    Release(Initform);
    Release(form_stock);
    Release(Form_employees);
    Release(BonusForm);
    Release(DBForm);
    Release(Form_salesCharts);
    Release(Form_product_status);
    Release(Form_Project_progress);
    Release(Form_VX2Starter);
    Release(Form_Olym_fifa);
    Release(form_vx3advertising);
    Release(Form_Breaking_news);
    Release(Form_hw_design);
    Release(Form_publisher_deal);
    Release(vx3_recruiter);
    Release(Vx3dev);
    Release(Form_choose_team);
    Release(Form_back);
    Release(PictureContainer);
    Release(Form_main);
    createdForms.clear();
}

const std::vector<TForm*>& AllForms()
{
    return createdForms;
}
