#include "screens/openers.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <cstdlib>

#include "app/program_world.h"
#include "controls/widgets/bmp_button_big.h"
#include "desktop/form_main.h"
#include "desktop/pages/hiring_page.h"
#include "development/form_development.h"
#include "development/vx3dev.h"
#include "management/form_choose_team.h"
#include "management/form_stock.h"
#include "model/code_sets.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/popup_menu.h"
#include "platform/form.h"
#include "platform/string_grid.h"
#include "platform/text_codec.h"
#include "platform/timer.h"
#include "uidriver/screen_driver.h"

namespace screens {

TOpening::TOpening(TForm& target, TWriter writer) : target_(target), writer_(std::move(writer)) {}

// The step is written down before it is taken, as a window it opens
// modally is handed over while it is being taken.
bool TOpening::Step(const std::string& step, const std::function<bool()>& take)
{
    steps_ += (steps_.empty() ? "" : " > ") + step;
    const bool done = take();
    if (!done)
        steps_ += " (failed)";
    return done;
}

bool TOpening::Click(TForm& form, const std::string& control)
{
    return Step(FromQt(form.objectName()) + "." + control,
                [&] { return uidriver::Click(form, control); });
}

bool TOpening::Choose(TForm& form, const std::string& control, const std::string& item)
{
    return Step(FromQt(form.objectName()) + "." + control + " \"" + item + "\"",
                [&] { return uidriver::Choose(form, control, item); });
}

bool TOpening::ChooseIndex(TForm& form, const std::string& control, int index)
{
    auto* box = dynamic_cast<TComboBox*>(uidriver::FindControlOf(form, control));
    return box != nullptr && index < box->Items().Count() &&
           Choose(form, control, box->Items().Strings(index));
}

bool TOpening::ClickRow(TForm& form, const std::string& grid, int row)
{
    auto* table = dynamic_cast<TStringGrid*>(uidriver::FindControlOf(form, grid));
    if (table == nullptr || row < table->FixedRows() || row >= table->RowCount())
        return false;
    const QModelIndex index = table->model()->index(row - table->FixedRows(), 0);
    table->scrollTo(index);
    const QPoint cell = table->viewport()->mapTo(table, table->visualRect(index).center());
    return Step(FromQt(form.objectName()) + "." + grid + " row " + std::to_string(row),
                [&] { return uidriver::ClickAt(form, grid, cell) && table->Row() == row; });
}

bool TOpening::PickFromMenu(TForm& form, const std::string& control, const std::string& item)
{
    bool picked = false;
    SetPopupMenuHook([&](QMenu& shown) {
        for (QAction* action : shown.actions())
            if (!picked && action->isEnabled() &&
                FromQt(action->text().replace("&&", "&")) == item) {
                picked = true;
                action->trigger();
            }
    });
    const bool done = Step(FromQt(form.objectName()) + "." + control + " menu \"" + item + "\"",
                           [&] { return uidriver::Click(form, control) && picked; });
    SetPopupMenuHook(nullptr);
    return done;
}

void TOpening::OnModal(const TForm& form, std::function<void(TForm&)> answer)
{
    answers_[&form] = std::move(answer);
}

void TOpening::AnswerModal(TForm& form)
{
    const auto answer = answers_.find(&form);
    if (answer != answers_.end()) {
        const std::function<void(TForm&)> action = answer->second;
        answers_.erase(answer);
        action(form);
    } else {
        Capture(form);
    }
    if (form.isVisible())
        form.Close();
}

void TOpening::Capture(TForm& form)
{
    if (&form != &target_ || captured_)
        return;
    captured_ = true;
    QCoreApplication::processEvents();
    writer_(form, steps_);
}

namespace {

// The desktop's buttons whose menus open windows, and the menus' items.
constexpr const char* kGamesButton = "BMPButton7";    // "Games"
constexpr const char* kHardwareButton = "BMPButton8"; // "Hardware"
constexpr const char* kNewGameItem = "Develope new game";
constexpr const char* kToolsItem = "Development & Antipiracy tools";

} // namespace

bool OpenToolsFromGamesMenu(TOpening& opening)
{
    return opening.PickFromMenu(*Form_main, kGamesButton, kToolsItem);
}

namespace {

// The openers below take the steps a player takes from the desktop; each
// returns false when a step could not be taken.

// A click on a desktop link or button, the window it opens handed over.
TOpener DesktopControl(const char* control)
{
    return {"", [control](TOpening& opening) { return opening.Click(*Form_main, control); }};
}

// The team dialog the wizards open first: OK on the team it offers.
void AcceptTheOfferedTeam(TOpening& opening)
{
    opening.OnModal(*Form_choose_team,
                    [&opening](TForm& dialog) { opening.Click(dialog, "BMPButton1"); });
}

bool OpenGameWizard(TOpening& opening)
{
    return opening.PickFromMenu(*Form_main, kGamesButton, kNewGameItem);
}

// Lets the wizard's own timer tick once, as it does while a player looks at
// the core design page, so the page shows its preview. The wait ends with
// the tick, however late a loaded machine brings it; the limit only ends a
// timer that never ticks.
void LetTheWizardTimerTick()
{
    constexpr int MostWaitMs = 30000;
    TTimer& timer = *Vx3dev->Timer1;
    const std::function<void()> tick = timer.OnTimer;
    bool ticked = false;
    timer.OnTimer = [&] {
        if (tick)
            tick();
        ticked = true;
    };
    QElapsedTimer clock;
    clock.start();
    while (!ticked && clock.elapsed() < MostWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    timer.OnTimer = tick;
}

// The wizard's first platform, "Company", and the first game mode the core
// page accepts.
void DesignOnTheCorePage(TOpening& opening, TForm& wizard)
{
    if (!opening.ClickRow(wizard, "sg_company_knowledge", 1) ||
        !opening.Click(wizard, "BBB_Company"))
        return;
    for (int mode = 0; mode < 3 && !Vx3dev->BMPButtonbig1->isEnabled(); ++mode)
        opening.ChooseIndex(wizard, "ComboBox1", mode);
    LetTheWizardTimerTick();
    opening.Capture(wizard);
}

bool OpenTheCorePage(TOpening& opening)
{
    AcceptTheOfferedTeam(opening);
    opening.OnModal(*Vx3dev, [&opening](TForm& wizard) { DesignOnTheCorePage(opening, wizard); });
    return OpenGameWizard(opening);
}

// The wizard's platform page link "Market analysis".
bool OpenTheMarketAnalysis(TOpening& opening)
{
    AcceptTheOfferedTeam(opening);
    opening.OnModal(*Vx3dev,
                    [&opening](TForm& wizard) { opening.Click(wizard, "URLtransparantLabel4"); });
    return OpenGameWizard(opening);
}

// The tools window from the "Games" menu, on the panel the button opens,
// with the platform list's first platform chosen when it has one. The window
// keeps a panel open from one opening to the next, each laid over the one
// before: the panel's own "Close" puts it away once drawn.
TOpener ToolsWindowPanel(std::string name, const char* button, const char* platforms,
                         const char* closePanel)
{
    return {std::move(name), [button, platforms, closePanel](TOpening& opening) {
                opening.OnModal(*Form_development,
                                [&opening, button, platforms, closePanel](TForm& tools) {
                                    if (!opening.Click(tools, button))
                                        return;
                                    if (platforms != nullptr)
                                        opening.ChooseIndex(tools, platforms, 1);
                                    opening.Capture(tools);
                                    uidriver::Click(tools, closePanel);
                                });
                return OpenToolsFromGamesMenu(opening);
            }};
}

// The "Hardware" menu is there once the player has a factory: one is lent
// for the opening and given back, so the windows drawn later see the game
// as it was.
bool OpenThePlatformWizard(TOpening& opening)
{
    auto& factory = World().GameState.FactoryLevel;
    const auto kept = factory;
    if (factory == 0)
        factory = 1;
    Form_main->RefreshDesktop();
    AcceptTheOfferedTeam(opening);
    const bool opened = opening.PickFromMenu(*Form_main, kHardwareButton, "Make Platform");
    factory = kept;
    Form_main->RefreshDesktop();
    return opened;
}

bool OpenTheAssemblyLines(TOpening& opening)
{
    SampleFactory();
    return opening.PickFromMenu(*Form_main, kHardwareButton, "Production lines");
}

bool OpenTheWarehouse(TOpening& opening)
{
    SampleFactory();
    return opening.Click(*Form_main, "BMPButton9");
}

// The stock exchange with its first listed company clicked, its graph drawn.
bool OpenTheStockExchange(TOpening& opening)
{
    return opening.Click(*Form_main, "URLtransparantLabel10") &&
           opening.ClickRow(*form_stock, "swStringGrid1", 2);
}

// The first row of the hiring page whose candidate would talk about an
// offer, else the first row. The grid keeps the person's id in its last
// column.
int RowOfAWillingCandidate()
{
    const TStringGrid& grid = *Form_main->HiringPage->swStringGrid2;
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        const int32_t id = std::atoi(grid.Cells(grid.ColCount() - 1, row).c_str());
        if (id < 1 || id > MaxEmployees)
            continue;
        const TEmployee& person = World().Employees[id];
        if (person.Rating <= 25 && person.CoolDown == 0)
            return row;
    }
    return grid.FixedRows();
}

// The hiring page's candidate, "Hire": the interview.
bool OpenTheInterview(TOpening& opening)
{
    return opening.Click(*Form_main, "URLtransparantLabel22") &&
           opening.ClickRow(*Form_main, "swStringGrid2", RowOfAWillingCandidate()) &&
           opening.Click(*Form_main, "BMPButton32");
}

// The hiring page's "Recruiter".
bool OpenTheRecruiter(TOpening& opening)
{
    return opening.Click(*Form_main, "URLtransparantLabel22") &&
           opening.Click(*Form_main, "BMPButtonbig1");
}

const std::map<std::string, std::vector<TOpener>>& OpenerTable()
{
    static const std::map<std::string, std::vector<TOpener>> table = {
        {"form_bank", {DesktopControl("URLtransparantLabel11")}},
        {"form_stock", {{"", OpenTheStockExchange}}},
        {"Form_salesCharts", {DesktopControl("URLtransparantLabel16")}},
        {"Form_platforms", {DesktopControl("URLtransparantLabel17")}},
        {"form_cpu", {DesktopControl("URLtransparantLabel18")}},
        {"Form_genredemands", {DesktopControl("URLtransparantLabel26")}},
        {"Form_company_overview", {DesktopControl("URLtransparantLabel9")}},
        {"form_Calendar", {DesktopControl("URLtransparantLabel40")}},
        {"Form_choose_team", {{"", OpenGameWizard}}},
        {"Vx3dev", {{"", OpenTheCorePage}}},
        {"Form_platform_analysis", {{"", OpenTheMarketAnalysis}}},
        {"Form_development",
         {ToolsWindowPanel("", "dxButton12", "ComboBox1", "BMPButton5"),
          ToolsWindowPanel("antipiracy", "dxButton15", nullptr, "BMPButton4")}},
        {"Form_hw_design", {{"", OpenThePlatformWizard}}},
        {"Form_factory_assembly", {{"", OpenTheAssemblyLines}}},
        {"Form_storage", {{"", OpenTheWarehouse}}},
        {"Form_employees", {{"", OpenTheInterview}}},
        {"vx3_recruiter", {{"", OpenTheRecruiter}}},
    };
    return table;
}

} // namespace

std::vector<TOpener> PlayerOpeners(const std::string& window)
{
    const auto found = OpenerTable().find(window);
    return found == OpenerTable().end() ? std::vector<TOpener>{} : found->second;
}

int SampleFactory()
{
    TGameState& state = World().GameState;
    int32_t platform = 1;
    while (platform < MaxPlatforms && World().Platforms[platform].OnMarket == 0)
        ++platform;
    if (state.FactoryLevel == 0)
        state.FactoryLevel = 2;
    if (state.FactoryLineLevel == 0)
        state.FactoryLineLevel = 1;
    bool listed = false;
    for (const TProductRef& product : state.Products)
        listed = listed || (product.Kind == ptPlatform && product.Year == platform);
    if (!listed)
        AddProductionEntryKeep(World(), 0, platform, 0, ptPlatform, 1);
    for (int32_t line : {1, 2}) {
        state.AssemblyLines[line].Platform = platform;
        state.AssemblyLines[line].Row = 0;
        state.AssemblyLines[line].Kind = ptPlatform;
    }
    if (WarehouseStock(World(), platform, 0, ptPlatform) == 0)
        AddToWarehouse(World(), platform, 0, ptPlatform, 2 * 1300);
    // The desktop's factory buttons follow the game.
    Form_main->RefreshDesktop();
    return platform;
}

} // namespace screens
