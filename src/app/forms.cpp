/*
 * Creates the program's screens from one table, connects them and deletes them again. Each table
 * entry holds a name and functions made from templates for one global form pointer, so the same
 * loops serve every form type. CreateAllForms first makes all forms in table order, then WireForms
 * copies pictures and sets the callbacks between them, which needs the forms to exist.
 * DestroyAllForms walks the table backwards. A list of the created forms is kept beside the global
 * pointers and has to stay in step with them.
 */
#include "app/forms.h"

#include <stdexcept>
#include <type_traits>

#include "app/display_mode.h"
#include "app/program_world.h"
#include "desktop/bonus_form.h"
#include "desktop/form_back.h"
#include "desktop/form_main.h"
#include "desktop/form_music_setup.h"
#include "desktop/pages/turn_bar.h"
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
#include "model/world.h"
#include "platform/text_codec.h"
#include "screens/db_form.h"
#include "screens/form_lng.h"
#include "screens/form_load_game.h"
#include "screens/form_mod_load.h"
#include "screens/form_player_bonus.h"
#include "screens/form_vx2_starter.h"
#include "screens/initform.h"
#include "screens/password_dlg.h"

namespace {

// Holds the forms in the order they were made, without owning them: deletion goes through the
// table's release functions.
std::vector<TForm*> createdForms;

// Makes the form of a global instance pointer and stores it there; a form that
// works on the game is handed the program's world.
template <auto& instance> TForm* CreateInto()
{
    using Form = std::remove_pointer_t<std::remove_reference_t<decltype(instance)>>;
    // The constructor decides at compile time: a form class that can be built from a TWorld& gets
    // the program's world, and any other is built without arguments. Giving a form such a
    // constructor is enough; its table entry stays the same.
    if constexpr (std::is_constructible_v<Form, TWorld&>)
        instance = new Form(World());
    else
        instance = new Form();
    return instance;
}

// Deletes through the pointer's own form type. The pointer is cleared afterwards, so InstanceOf
// then returns null and a second release does nothing.
template <auto& instance> void ReleaseFrom()
{
    delete instance;
    instance = nullptr;
}

// Reads the global pointer at the time of the call, so the table always gives the current form.
template <auto& instance> TForm* InstanceOf()
{
    return instance;
}

// The template argument is the pointer variable itself, not its value, which is why the entry can
// be built at compile time, before there is a form. The name is passed separately because it can
// differ from the variable's: ZEZ2UvurizInstance belongs to the form "ZEZ2Uvuriz".
template <auto& instance> constexpr TFormEntry FormEntry(const char* name)
{
    return {name, &CreateInto<instance>, &ReleaseFrom<instance>, &InstanceOf<instance>};
}

// Every screen in start-up order; each is created once and lives to the end.
constexpr TFormEntry kStartupForms[] = {
    FormEntry<Form_main>("Form_main"),
    FormEntry<PictureContainer>("PictureContainer"),
    FormEntry<Form_back>("Form_back"),
    FormEntry<Form_choose_team>("Form_choose_team"),
    FormEntry<Vx3dev>("Vx3dev"),
    FormEntry<vx3_recruiter>("vx3_recruiter"),
    FormEntry<Form_publisher_deal>("Form_publisher_deal"),
    FormEntry<Form_hw_design>("Form_hw_design"),
    FormEntry<Form_Breaking_news>("Form_Breaking_news"),
    FormEntry<form_vx3advertising>("form_vx3advertising"),
    FormEntry<Form_Olym_fifa>("Form_Olym_fifa"),
    FormEntry<Form_VX2Starter>("Form_VX2Starter"),
    FormEntry<Form_Project_progress>("Form_Project_progress"),
    FormEntry<Form_product_status>("Form_product_status"),
    FormEntry<Form_salesCharts>("Form_salesCharts"),
    FormEntry<DBForm>("DBForm"),
    FormEntry<BonusForm>("BonusForm"),
    FormEntry<Form_employees>("Form_employees"),
    FormEntry<form_stock>("form_stock"),
    FormEntry<Initform>("Initform"),
    FormEntry<Form_inbox>("Form_inbox"),
    FormEntry<Form_platforms>("Form_platforms"),
    FormEntry<form_cpu>("form_cpu"),
    FormEntry<Form_newplatform>("Form_newplatform"),
    FormEntry<Message_box>("Message_box"),
    FormEntry<Form_view_employees>("Form_view_employees"),
    FormEntry<Form_project_finished>("Form_project_finished"),
    FormEntry<Form_factory_assembly>("Form_factory_assembly"),
    FormEntry<Form_storage>("Form_storage"),
    FormEntry<form_advertising>("form_advertising"),
    FormEntry<form_platformPublisher>("form_platformPublisher"),
    FormEntry<Development>("Development"),
    FormEntry<form_Calendar>("form_Calendar"),
    FormEntry<ZEZ2UvurizInstance>("ZEZ2Uvuriz"),
    FormEntry<Form_newtask_dialog>("Form_newtask_dialog"),
    FormEntry<form_bank>("form_bank"),
    FormEntry<ZEZ2UvurizBoxInstance>("ZEZ2UvurizBox"),
    FormEntry<form_end_screen>("form_end_screen"),
    FormEntry<Form_development>("Form_development"),
    FormEntry<Form_view_engines>("Form_view_engines"),
    FormEntry<Form_EngineDeal>("Form_EngineDeal"),
    FormEntry<form_player_bonus>("form_player_bonus"),
    FormEntry<form_leaderchoose>("form_leaderchoose"),
    FormEntry<form_Secatary>("form_Secatary"),
    FormEntry<Form_webbrowse>("Form_webbrowse"),
    FormEntry<Form_study>("Form_study"),
    FormEntry<Form_genredemands>("Form_genredemands"),
    FormEntry<Form_GamePublisher>("Form_GamePublisher"),
    FormEntry<form_releasegame>("form_releasegame"),
    FormEntry<Form_memos>("Form_memos"),
    FormEntry<Form_preview>("Form_preview"),
    FormEntry<form_Analyse>("form_Analyse"),
    FormEntry<Form_boardmeeting>("Form_boardmeeting"),
    FormEntry<form_didyouknow>("form_didyouknow"),
    FormEntry<Form_platform_analysis>("Form_platform_analysis"),
    FormEntry<form_music_setup>("form_music_setup"),
    FormEntry<Form_company_overview>("Form_company_overview"),
    FormEntry<PasswordDlg>("PasswordDlg"),
    FormEntry<Form_mod_load>("Form_mod_load"),
    FormEntry<Form_load_game>("Form_load_game"),
    FormEntry<Form_E3>("Form_E3"),
    FormEntry<Form_lng>("Form_lng"),
};

// The options screen shows a copy of the picture container's panel.
void CopyPanelToOptions()
{
    Form_lng->Image1->SetPicture(PictureContainer->Image1->Picture());
}

// The other screens that show a copy of a picture the container holds.
void CopyContainerPictures()
{
    // The pictures are taken once, during wiring; a picture the container is given later does not
    // reach these screens by itself.
    const QImage panel = PictureContainer->Image1->Picture();
    Message_box->SetBackground(QPixmap::fromImage(panel));
    form_player_bonus->SetBackground(panel);
    Form_load_game->SetBackground(QPixmap::fromImage(PictureContainer->Image2->Picture()));
}

// The backdrop raises the desktop, then these screens when they show, the
// last one ending on top.
void LinkBackdrop()
{
    // With this order Message_box ends above Initform, and Initform above Form_employees, when all
    // three show.
    Form_back->SetLinks({Form_lng->CHK_windowed,
                         Form_lng->chk_background,
                         Form_main,
                         {form_end_screen, ZEZ2UvurizBoxInstance, ZEZ2UvurizInstance,
                          Form_employees, Initform, Message_box}});
}

// The turn bar's turns place the turn window over the desktop.
void ConnectTurnWindow()
{
    // The callbacks capture nothing and look up the global pointers when they run, so they may run
    // only while those forms exist.
    Form_main->TurnBar->PlaceTurnWindow = [](bool show) {
        Initform->CentreForTurn(*Form_main, show);
    };
    Form_main->TurnBar->TurnWindowBehind = [] { Initform->SendToBack(); };
}

// Every step here uses forms from different places in the table, Form_lng being its last entry, so
// none of this can move into the creation loop.
void WireForms()
{
    CopyPanelToOptions();
    CopyContainerPictures();
    // ApplyDisplayMode changes the desktop, the backdrop and three other windows, all of which
    // exist by now.
    Form_lng->OnDisplayModeChange = ApplyDisplayMode;
    LinkBackdrop();
    ConnectTurnWindow();
}

// Makes one form and checks that it carries the name its table entry gives it.
void CreateForm(const TFormEntry& entry)
{
    TForm* form = entry.create();
    // Listed before the name check, so a form that fails it is still in AllForms, and its global
    // pointer is set for DestroyAllForms to release.
    createdForms.push_back(form);
    // Catches an entry whose name and form do not belong together. The exception leaves
    // CreateAllForms at once: later forms are not made and nothing is wired.
    if (FromQt(form->objectName()) != entry.name)
        throw std::logic_error(std::string("the form created for ") + entry.name + " is named " +
                               FromQt(form->objectName()));
}

} // namespace

// The span points at a constant table that lasts as long as the program; reading it creates no
// form.
std::span<const TFormEntry> StartupForms()
{
    return kStartupForms;
}

// Must not run again before DestroyAllForms, because CreateInto overwrites the global pointers
// without deleting the forms they hold.
void CreateAllForms()
{
    // The first form a program makes becomes its main window, so Form_main has to stay at the head
    // of the table.
    for (const TFormEntry& entry : kStartupForms)
        CreateForm(entry);
    WireForms();
}

void DestroyAllForms()
{
    // Backwards, so that a form is deleted before those created ahead of it; Form_main goes last.
    // After a creation that stopped half way, entries whose pointer is still null are passed over,
    // as deleting null does nothing.
    for (auto entry = std::rbegin(kStartupForms); entry != std::rend(kStartupForms); ++entry)
        entry->release();
    // The list's pointers are dangling once the forms are deleted.
    createdForms.clear();
}

// Returns the live list, not a copy: while forms are being created it holds just those finished so
// far, and after DestroyAllForms it is empty.
const std::vector<TForm*>& AllForms()
{
    return createdForms;
}
