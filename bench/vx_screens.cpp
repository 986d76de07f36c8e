// vx-screens: sets up a seeded game, creates every screen of the start-up
// table, shows each with the game's data and writes a picture of it and a
// list of its named controls, so a person (or a test) can see every screen
// without playing.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/desktop_hooks.h"
#include "app/forms.h"
#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/sw_string_grid.h"
#include "desktop/form_main.h"
#include "desktop/pages/scene_panel.h"
#include "development/form_analyse.h"
#include "development/form_calendar.h"
#include "development/form_development.h"
#include "development/form_engine_deal.h"
#include "development/form_factory_assembly.h"
#include "development/form_hw_design.h"
#include "development/form_newplatform.h"
#include "development/form_product_status.h"
#include "development/form_project_finished.h"
#include "development/form_storage.h"
#include "development/form_vx3advertising.h"
#include "development/vx3dev.h"
#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "dialogs/timed_notice.h"
#include "engine/active_player/headless_game.h"
#include "engine/turn/turn_driver.h"
#include "engine/views/engine_comparison_view.h"
#include "engine/views/platform_publisher_view.h"
#include "imaging/widgets/imaging_platform.h"
#include "management/form_advertising.h"
#include "management/form_bank.h"
#include "management/form_breaking_news.h"
#include "management/form_choose_team.h"
#include "management/form_company_overview.h"
#include "management/form_cpu.h"
#include "management/form_e3.h"
#include "management/form_employees.h"
#include "management/form_end_screen.h"
#include "management/form_game_publisher.h"
#include "management/form_genredemands.h"
#include "management/form_olym_fifa.h"
#include "management/form_platform_analysis.h"
#include "management/form_platform_publisher.h"
#include "management/form_platforms.h"
#include "management/form_preview.h"
#include "management/form_publisher_deal.h"
#include "management/form_releasegame.h"
#include "management/form_sales_charts.h"
#include "management/form_stock.h"
#include "management/form_study.h"
#include "management/form_view_engines.h"
#include "management/vx3_recruiter.h"
#include "model/code_sets.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/project_screens_state.h"
#include "model/rules/release_rules.h"
#include "model/rules/warehouse_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "platform/application.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/form.h"
#include "platform/media/media_player.h"
#include "platform/services.h"
#include "platform/string_grid.h"
#include "platform/text_codec.h"
#include "screens/openers.h"
#include "uidriver/screen_check.h"
#include "uidriver/screen_driver.h"

namespace {

// Weeks played after the set-up, so the screens show a game under way.
constexpr int kTurnsPlayed = 3;
// The scene video's first frames play in well under this, also on a loaded
// machine; the wait ends as they have played.
constexpr int kSceneFrameWaitMs = 30000;
// The first line of the control list of a window no player meets.
constexpr const char* kNeverOpenedLine =
    "# never opened: no control or routine of the game shows it";
// The first line of the control list of a window a player opened, followed
// by the steps he took.
constexpr const char* kOpenedByPrefix = "# opened by: ";

struct TOptions {
    std::string outDir;
    THeadlessOptions game;
    // Writes OUTDIR/problems.txt: what a player would meet on each screen.
    bool check = false;
};

// The problems found on the screens as they show, when checking.
using TProblems = std::vector<uidriver::TScreenProblem>;

void PrintHelp()
{
    std::printf("usage: vx-screens OUTDIR [--seed S] [--year Y] [--data-dir DIR] [--check]\n"
                "\n"
                "Sets up a game with seed S (default 1) starting in year Y (1980, 1985, 1990\n"
                "or 1995; default 1985), plays %d weeks, then shows every screen of the\n"
                "start-up table with that game's data and writes for each\n"
                "  OUTDIR/<InstanceName>.png  the screen as drawn\n"
                "  OUTDIR/<InstanceName>.txt  one line per named control:\n"
                "    objectName<TAB>class<TAB>left,top,width,height<TAB>visible 0/1<TAB>caption\n"
                "    <TAB>parent's objectName<TAB>left,top,width,height in the window\n"
                "  headed by \"%s\"\n"
                "  for a window the game creates but never shows (and does not check), and\n"
                "  by \"%s...\" and the steps taken for a window a player opens from\n"
                "  the desktop, which is opened by clicking its link, button or menu item\n"
                "  through the screens; a window whose openers show different things is\n"
                "  also written once per further opener as OUTDIR/<InstanceName>-<opener>\n"
                "With --check also OUTDIR/problems.txt, one line per problem a player would\n"
                "meet on a screen as it shows (a control that takes clicks covered, a caption\n"
                "cut, a control past its parent, a picture showing nothing, a list the game\n"
                "should fill left empty, a window behind another):\n"
                "    form<TAB>control<TAB>kind<TAB>detail\n"
                "  and last the line problems=N.\n"
                "Last line printed: forms=N controls=C seconds=S\n",
                kTurnsPlayed, kNeverOpenedLine, kOpenedByPrefix);
}

bool ParseInt(const char* text, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0';
}

// False (after a message) on a bad command line.
bool ParseArguments(int argc, char** argv, TOptions& options)
{
    options.game.Seed = 1;
    options.game.StartYear = 1985;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long long number = 0;
        if (arg == "--seed" && hasValue && ParseInt(argv[i + 1], number) && number >= 0) {
            options.game.Seed = static_cast<uint64_t>(number);
            ++i;
        } else if (arg == "--year" && hasValue && ParseInt(argv[i + 1], number) &&
                   (number == 1980 || number == 1985 || number == 1990 || number == 1995)) {
            options.game.StartYear = static_cast<int32_t>(number);
            ++i;
        } else if (arg == "--check") {
            options.check = true;
        } else if (arg == "--data-dir" && hasValue) {
            options.game.ProgramDir = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && options.outDir.empty()) {
            options.outDir = arg;
        } else {
            std::fprintf(stderr, "vx-screens: bad argument '%s' (see --help)\n", arg.c_str());
            return false;
        }
    }
    if (options.outDir.empty()) {
        std::fprintf(stderr, "vx-screens: OUTDIR is needed (see --help)\n");
        return false;
    }
    return true;
}

void SetUpGame(const TOptions& options, HeadlessPlayerUi& ui)
{
    THeadlessOptions game = options.game;
    game.UntilYear = game.StartYear; // set up and catch up, no week yet
    RunHeadlessGame(World(), game, ui);
    for (int week = 0; week < kTurnsPlayed; ++week)
        NextWeek(World(), true);
}

// Tabs and line breaks would break the one-line-per-control format.
std::string OneLine(const QString& text)
{
    QString line = text;
    line.replace("\r\n", "\\n").replace('\n', "\\n").replace('\r', "\\n").replace('\t', "\\t");
    return FromQt(line);
}

std::string CaptionOf(const QObject& control)
{
    for (const char* property : {"text", "title", "currentText"}) {
        const QVariant value = control.property(property);
        if (value.isValid() && value.canConvert<QString>())
            return OneLine(value.toString());
    }
    return {};
}

std::string BoundsText(const QRect& bounds)
{
    return std::to_string(bounds.x()) + "," + std::to_string(bounds.y()) + "," +
           std::to_string(bounds.width()) + "," + std::to_string(bounds.height());
}

// One control: name, class, bounds in its parent, shown, caption, the
// parent's name and the bounds in its window.
std::string ControlLine(const QObject& control)
{
    QRect bounds;
    QRect inWindow;
    bool visible = false;
    if (const auto* widget = qobject_cast<const QWidget*>(&control)) {
        bounds = widget->geometry();
        inWindow = QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
        visible = widget->isVisible();
    }
    const QObject* parent = control.parent();
    return FromQt(control.objectName()) + "\t" + control.metaObject()->className() + "\t" +
           BoundsText(bounds) + "\t" + (visible ? "1" : "0") + "\t" + CaptionOf(control) + "\t" +
           (parent ? FromQt(parent->objectName()) : std::string()) + "\t" + BoundsText(inWindow);
}

// Windows the program creates but no control or routine of it shows (the
// view of all engines only the tools window's hidden button opens): they are
// drawn, but a player never meets them.
bool NeverOpened(const TForm& form)
{
    static const std::set<std::string> neverOpened = {
        "Form_inbox",          "Form_webbrowse",  "Form_study",
        "Form_view_employees", "form_didyouknow", "Form_boardmeeting",
        "Form_newplatform",    "Form_EngineDeal", "Form_view_engines"};
    return neverOpened.contains(FromQt(form.objectName()));
}

// Writes the form's picture and control list as OUTDIR/<fileName>.png/.txt,
// the list headed by the header line when there is one; returns the number
// of controls listed, or -1 when a file could not be written.
int WriteScreen(TForm& form, const QString& outDir, const QString& fileName,
                const std::string& header, TProblems* problems)
{
    const bool neverOpened = NeverOpened(form);
    if (problems && !neverOpened) {
        // Named after the files, so the picture of each opener can be found.
        for (uidriver::TScreenProblem problem : uidriver::CheckWindow(form)) {
            problem.form = FromQt(fileName);
            problems->push_back(problem);
        }
    }
    const QString base = outDir + "/" + fileName;
    int controls = 0;
    std::string lines = neverOpened      ? std::string(kNeverOpenedLine) + "\n"
                        : header.empty() ? std::string()
                                         : header + "\n";
    for (const QObject* child : form.findChildren<QObject*>()) {
        const QString name = child->objectName();
        if (name.isEmpty() || name.startsWith("qt_"))
            continue;
        lines += ControlLine(*child) + "\n";
        ++controls;
    }
    QFile list(base + ".txt");
    if (!form.grab().save(base + ".png") || !list.open(QIODevice::WriteOnly))
        return -1;
    list.write(lines.data(), static_cast<qint64>(lines.size()));
    return controls;
}

// Opens a screen of a finished game on a task slot lent for the purpose and
// given back afterwards; published tells whether the game has its publisher.
void ShowForSampleGame(bool published, void (*show)(int32_t))
{
    constexpr int32_t Slot = MaxProjects;
    TProject& project = World().Projects[Slot];
    const TProject kept = project;
    project.Name = "Galaxy Raiders";
    project.Game.Title = "Galaxy Raiders";
    project.Game.Company = published ? 1 : 0;
    project.Game.PublisherShare = published ? 12 : 0;
    show(Slot);
    project = kept;
}

// The tools window's hidden panels, which no control of the game opens:
// "engine", "game" or "sequel", each with its first choices made.
void OpenHiddenToolsPanel(TForm_development& tools, const std::string& panel)
{
    auto chooseFirst = [](TComboBox& box, int item) {
        if (box.Items().Count() > item)
            box.SetItemIndex(item);
    };
    if (panel == "engine") {
        tools.dxButton2Click();
        chooseFirst(*tools.Comboengine_genre, 1);
        chooseFirst(*tools.Comboengine_platform, 1);
        tools.Comboengine_genreChange();
    } else if (panel == "game") {
        tools.dxButton3Click();
        for (int item = 1;
             item < tools.ComboGame_genre->Items().Count() && !tools.CheckListBox4->isEnabled();
             ++item) {
            tools.ComboGame_genre->SetItemIndex(item);
            tools.ComboGame_genreChange();
        }
    } else if (panel == "sequel") {
        tools.dxButton11Click();
    }
}

const std::map<std::string, std::function<void()>>& SampleMessages()
{
    static const std::map<std::string, std::function<void()>> messages = {
        // The questions and the notice show nothing until the game asks
        // something, from the turn or from many commands: they are drawn with one
        // of the game's own messages through the routine the game asks with.
        {"ZEZ2Uvuriz",
         [] {
             ZEZ2UvurizInstance->ShowBox("Quit Current Game",
                                         "Are you sure you will quit current game ?", true, true);
         }},
        {"ZEZ2UvurizBox",
         [] {
             ZEZ2UvurizBoxInstance->ShowDialogBox(
                 "New Media",
                 "New media(s), CD, is so popular that you have to switch you production line "
                 "to "
                 "these media(s). Lines production level will be reset to 1.",
                 false);
         }},
        {"Message_box",
         [] {
             Message_box->ShowNotice("Too many tasks",
                                     "All task slots are in use. Finish or cancel a task before "
                                     "starting a new one.",
                                     2000);
         }},
        // Windows the weekly turn opens: the turn's own call, on the seeded
        // game or on a sample task lent for the purpose.
        {"Form_project_finished",
         [] {
             // The player's first platform design, else a finished sample
             // design in the first free task slot.
             int free = 0;
             for (int slot = 1; slot <= MaxProjects; ++slot) {
                 const TProject& task = World().Projects[slot];
                 if (task.Name.Empty() && free == 0)
                     free = slot;
                 if (!task.Name.Empty() && task.Kind == pkPlatform)
                     return ShowProjectFinished(slot);
             }
             TProject& sample = World().Projects[free];
             sample.Name = "Nova Project";
             sample.Kind = pkPlatform;
             sample.SubKind = psNew;
             sample.Team = -1;
             sample.Platform.Name = "Nova 64";
             sample.Platform.TechLevel = 300;
             ShowProjectFinished(free);
         }},
        {"Form_GamePublisher", [] { ShowForSampleGame(false, ShowGamePublishers); }},
        {"form_releasegame", [] { ShowForSampleGame(true, ShowDistribution); }},
        {"Form_E3", [] { Form_E3->ShowTradeShow(); }},
        {"Form_Olym_fifa", [] { Form_Olym_fifa->ShowLicenceOffer(1, World().Run.CurrentYear); }},
        {"Form_publisher_deal",
         [] {
             Form_publisher_deal->ShowPublishingOffer(World().Run.CurrentYear - 1, 1, 26, 90000,
                                                      12);
         }},
        {"Form_Breaking_news",
         [] {
             Form_Breaking_news->ShowBreakingNews(NewCompanyHeadline, NewCompanyNewsText(World()));
         }},

        // Windows a player opens from a product or a task of his own (the
        // products page, the task list's menu), which the seeded game has
        // none of after its first weeks: the routine those openers call.
        {"form_platformPublisher",
         [] {
             // A platform design on a lent task slot, with the first listed
             // publisher signed for it. The deal lives in the slot's record,
             // which is given back as found however the screen returns, so
             // the screens drawn after this one see the game unchanged.
             struct TLentSlot {
                 TProject& slot;
                 const TProject kept;
                 ~TLentSlot() { slot = kept; }
             } lent{World().Projects[MaxProjects], World().Projects[MaxProjects]};
             TProject& project = lent.slot;
             project.Name = "Nova Console";
             project.Kind = pkPlatform;
             project.SubKind = psNew;
             const auto publishers = PlatformPublisherRows(World());
             if (!publishers.empty())
                 AddPlatformDeal(World(), publishers.front().Company, MaxProjects, 4);
             ShowPlatformPublishers(MaxProjects);
         }},
        {"Form_product_status",
         [] {
             // The player's first product, else the first platform on sale.
             for (int slot = 1; slot <= MaxProducts; ++slot) {
                 const TProductRef& product = World().GameState.Products[slot];
                 if (product.Year > 0 && product.Year <= 3000)
                     return ShowProductStatus(product.Year, product.Game);
             }
             for (int platform = 1; platform <= MaxPlatforms; ++platform)
                 if (World().Platforms[platform].OnMarket != 0)
                     return ShowProductStatus(platform, 0);
         }},
        // A campaign for the first platform on sale.
        {"form_vx3advertising",
         [] {
             int platform = 1;
             while (platform < MaxPlatforms && World().Platforms[platform].OnMarket == 0)
                 ++platform;
             World().Run.ProjectScreens.AdPlatform = platform;
             World().Run.ProjectScreens.AdProductRow = 0;
             form_vx3advertising->ShowModal();
         }},
        // The player's first platform design, else a sample design with a
        // running poster campaign in the first free task slot.
        {"form_advertising",
         [] {
             int free = 0;
             for (int slot = 1; slot <= MaxProjects; ++slot) {
                 const TProject& task = World().Projects[slot];
                 if (task.Name.Empty() && free == 0)
                     free = slot;
                 if (!task.Name.Empty() && task.Kind == pkPlatform && task.SubKind == psNew)
                     return form_advertising->ShowAdvertising(ptPlatform, slot, 0, 0);
             }
             TProject& sample = World().Projects[free];
             sample.Name = "Nova Project";
             sample.Kind = pkPlatform;
             sample.SubKind = psNew;
             sample.Team = -1;
             sample.CampaignWeeks[1] = 12;
             form_advertising->ShowAdvertising(ptPlatform, free, 0, 0);
         }},
        {"Form_preview",
         [] {
             // The player's first game in development, else a game of the
             // first genre on the first platform on sale.
             for (int slot = 1; slot <= MaxProjects; ++slot) {
                 const TProject& task = World().Projects[slot];
                 if (!task.Name.Str().empty() && task.Kind == pkGame)
                     return ShowPreview(task.Game.Title.Str(), task.Game.Platform, task.Game.Genre,
                                        task.Game.ReviewScore);
             }
             int platform = 1;
             while (platform < MaxPlatforms && World().Platforms[platform].OnMarket == 0)
                 ++platform;
             ShowPreview("Sample Game", platform, 1, 88);
         }},
        // Last year's first game, analysed at the current week.
        {"form_Analyse",
         [] {
             const TGameEntry& game = World().Games[World().Run.CurrentYear - 1][1];
             form_Analyse->ShowReleaseAnalysis(game.Title.Str(), game.Platform, game.Genre);
         }},
        // The end screen follows "Quit", which ends the program: the routine
        // the quit calls.
        {"form_end_screen",
         [] {
             // The sample's high score goes to the temporary folder, not the
             // program's.
             form_end_screen->ProgramDir = FromQt(QDir::tempPath()) + "/";
             // Its Close hides the ended game's windows, which are drawn
             // after it here.
             const std::function<void()> hide = std::move(form_end_screen->HideEndedGame);
             form_end_screen->HideEndedGame = nullptr;
             form_end_screen->ShowModal();
             form_end_screen->HideEndedGame = hide;
             World().Run.TerminateRequested = 0;
         }},
        // Windows no player meets (see NeverOpened), drawn through the routine
        // written for them.
        {"Form_study",
         [] {
             int32_t employee = 1;
             while (employee < MaxEmployees && !World().Employees[employee].WorksForPlayer)
                 ++employee;
             Form_study->Show_form(employee);
         }},
        {"Form_newplatform",
         [] {
             // A console of the first CPU, GPU and sound chip on offer.
             TForm::SetModalHook([](TForm& shown) {
                 TForm_newplatform& form = *Form_newplatform;
                 if (&shown == &form) {
                     form.Edit1->SetText("Nova Station");
                     for (TComboBox* box : {form.ComboCpu, form.ComboGpu, form.ComboSpu})
                         if (box->Items().Count() > 1)
                             box->SetItemIndex(1);
                     form.ComboCpuChange();
                 }
                 shown.Close();
             });
             Form_newplatform->ShowModal();
         }},
        {"Form_EngineDeal",
         [] {
             // A game the player's engines could serve, else the first rival
             // game still to come, with the developer's own price suggested.
             const std::vector<TEngineDealCandidate> candidates = EngineDealCandidates(World());
             TEngineDealCandidate chosen;
             if (!candidates.empty())
                 chosen = candidates.front();
             for (int row = 1; chosen.Row == 0 && row <= GameRowsPerYear; ++row) {
                 const TGameEntry& game = World().Games[World().Run.CurrentYear + 1][row];
                 if (game.Title.Empty())
                     break;
                 if (game.IsPlayerGame == 0 && game.Platform > 0 && game.Genre > 0)
                     chosen = {World().Run.CurrentYear + 1, row, game.Platform, game.Genre, "", ""};
             }
             TForm::SetModalHook([](TForm& shown) {
                 if (&shown == Form_EngineDeal && Form_EngineDeal->dxButton1->isEnabled())
                     Form_EngineDeal->dxButton1Click();
                 shown.Close();
             });
             Form_EngineDeal->OpenEngineDeal(chosen.Year, chosen.Row, chosen.Platform,
                                             chosen.Genre);
         }},
        {"Form_view_engines",
         [] {
             const auto items = EnginePlatformItems(World());
             if (items.size() > 1)
                 EngineViewPlatform = items.back().Key;
             ShowViewEngines();
         }},
    };
    return messages;
}

// Opens the form by one of a player's openers from the desktop and writes
// its files, named after the form and the opener's name, headed by the steps
// taken; modal windows the steps show on the way are closed unseen. The
// count of listed controls, or -1 (after a message) when a step could not be
// taken, the form did not show or a file could not be written.
int OpenByPlayer(TForm& form, const screens::TOpener& opener, const QString& outDir,
                 TProblems* problems, const std::string& lastStep = {})
{
    const QString fileName =
        form.objectName() + (opener.name.empty() ? QString() : "-" + ToQt(opener.name));
    int listed = -1;
    screens::TOpening opening(form, [&](TForm& shown, const std::string& steps) {
        listed = WriteScreen(shown, outDir, fileName, kOpenedByPrefix + steps + lastStep, problems);
    });
    std::string failures;
    const uidriver::FailureHandler kept = uidriver::SetFailureHandler(
        [&failures](const std::string& message) { failures += "\n  " + message; });
    uidriver::WhenAnyModal([&opening](TForm& shown) { opening.AnswerModal(shown); });
    const bool stepped = opener.open(opening);
    if (stepped && !opening.Captured() && form.isVisible())
        opening.Capture(form);
    uidriver::ClearModalActions();
    uidriver::SetFailureHandler(kept);
    TForm::SetModalHook([](TForm& shown) { shown.Close(); });
    form.Hide();
    if (!opening.Captured())
        std::fprintf(stderr, "vx-screens: %s did not open by its opener (steps taken: %s)%s\n",
                     FromQt(fileName).c_str(), opening.Steps().c_str(), failures.c_str());
    return opening.Captured() ? listed : -1;
}

// The tools window's engine, game and sequel panels, whose buttons the
// window keeps hidden: the window is opened by its menu item, the panel by
// its button's handler, and the files say so. No player meets them, so they
// are not checked; each is put away by its own "Close" once drawn.
int WriteHiddenToolsPanels(const QString& outDir)
{
    const struct {
        const char* name;
        const char* close;
    } panels[] = {{"engine", "BMPButton6"}, {"game", "BMPButton8"}, {"sequel", "BMPButton7"}};
    for (const auto& panel : panels) {
        const screens::TOpener opener{
            panel.name, [panel](screens::TOpening& opening) {
                opening.OnModal(*Form_development, [&opening, panel](TForm& tools) {
                    OpenHiddenToolsPanel(*Form_development, panel.name);
                    opening.Capture(tools);
                    uidriver::Click(tools, panel.close);
                });
                return screens::OpenToolsFromGamesMenu(opening);
            }};
        const std::string lastStep = std::string(" > hidden panel \"") + panel.name +
                                     "\": no control of the window shows its button";
        if (OpenByPlayer(*Form_development, opener, outDir, nullptr, lastStep) < 0)
            return -1;
    }
    return 0;
}

// Opens a form as the game does (a modal one is drawn from inside its loop
// and then closed) and writes its files; the count of listed controls, or
// -1 when they cannot be written. A window a player opens is opened by each
// of his openers; only the main one's controls are counted.
int OpenAndWriteScreen(TForm& form, const QString& outDir, TProblems* problems)
{
    const std::vector<screens::TOpener> openers = screens::PlayerOpeners(FromQt(form.objectName()));
    if (!openers.empty()) {
        // The player starts from the desktop, put away again afterwards as
        // the other windows are drawn on their own.
        Form_main->Show();
        QCoreApplication::processEvents();
        int listed = 0;
        bool opened = true;
        for (const screens::TOpener& opener : openers) {
            const int controls = OpenByPlayer(form, opener, outDir, problems);
            opened = opened && controls >= 0;
            if (opener.name.empty())
                listed = controls;
        }
        if (opened && &form == Form_development)
            opened = WriteHiddenToolsPanels(outDir) >= 0;
        Form_main->Hide();
        return opened ? listed : -1;
    }
    const auto sample = SampleMessages().find(FromQt(form.objectName()));
    if (sample == SampleMessages().end()) {
        form.Show();
        QCoreApplication::processEvents();
        return WriteScreen(form, outDir, form.objectName(), {}, problems);
    }
    int listed = -1;
    bool written = false;
    // Other screens the opener shows on the way are closed unseen.
    TForm::SetModalHook([&](TForm& shown) {
        if (&shown == &form && !written) {
            listed = WriteScreen(shown, outDir, form.objectName(), {}, problems);
            written = true;
        }
        shown.Close();
    });
    sample->second();
    TForm::SetModalHook([](TForm& shown) { shown.Close(); });
    if (!written) {
        QCoreApplication::processEvents();
        listed = WriteScreen(form, outDir, form.objectName(), {}, problems);
    }
    return listed;
}

int ShowAllScreens(const QString& outDir, TProblems* problems)
{
    int controls = 0;
    for (TForm* form : AllForms()) {
        const int listed = OpenAndWriteScreen(*form, outDir, problems);
        form->Hide();
        if (listed < 0) {
            std::fprintf(stderr, "vx-screens: cannot write %s\n",
                         FromQt(form->objectName()).c_str());
            return -1;
        }
        controls += listed;
    }
    return controls;
}

// The desktop's scene corner as a Next Week turn leaves it: the program
// folder's video rewound to its first frames, played to their end, so the
// picture shows a frame of the video rather than the still behind it. A
// missing or unplayable video leaves the still, as in the program.
void ShowSceneAsAfterATurn()
{
    TScenePanel& scene = *Form_main->ScenePanel;
    TMediaPlayer& player = *scene.MediaPlayer_Image;
    scene.OpenSceneVideo();
    if (!player.IsOpen())
        return;
    bool ended = false;
    const std::function<void()> notify = player.OnNotify;
    player.OnNotify = [&] {
        ended = true;
        notify();
    };
    scene.ShowFirstSceneFrame();
    QElapsedTimer clock;
    clock.start();
    while (!ended && clock.elapsed() < kSceneFrameWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    player.OnNotify = notify;
}

// OUTDIR/problems.txt: one line per problem, then problems=N.
bool WriteProblems(const QString& outDir, const TProblems& problems)
{
    std::string text;
    for (const uidriver::TScreenProblem& problem : problems)
        text += uidriver::ProblemLine(problem) + "\n";
    text += "problems=" + std::to_string(problems.size()) + "\n";
    QFile file(outDir + "/problems.txt");
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "vx-screens: cannot write problems.txt\n");
        return false;
    }
    return file.write(text.data(), static_cast<qint64>(text.size())) ==
           static_cast<qint64>(text.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        PrintHelp();
        return 0;
    }
    TOptions options;
    if (!ParseArguments(argc, argv, options))
        return 1;
    const auto start = std::chrono::steady_clock::now();
    TApplication application(argc, argv);
    // The screens' images, timers and GIF painters as in the program.
    InstallImagingPlatform();
    const QString outDir = ToQt(options.outDir);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "vx-screens: cannot create %s\n", options.outDir.c_str());
        return 1;
    }
    HeadlessPlayerUi ui{World()};
    // Nothing may wait for a person: boxes take their default answer and a
    // screen opened modally is closed as soon as its loop runs.
    SetMessageBoxHook(
        [](const std::string&, const std::string&, const std::string&) { return false; });
    TForm::SetModalHook([](TForm& form) { form.Close(); });
    int controls = 0;
    TProblems problems;
    try {
        SetUpGame(options, ui);
        CreateAllForms();
        ConnectDesktop();
        // The forms are made after the game: the desktop shows it as a
        // refresh and the year's picture would.
        Form_main->SetDesktopTheme(AppDir() + "gfx/dtthemes/" +
                                   DesktopThemeFile(World().Run.CurrentYear));
        Form_main->RefreshDesktop();
        ShowSceneAsAfterATurn();
        controls = ShowAllScreens(outDir, options.check ? &problems : nullptr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vx-screens: %s\n", error.what());
        return 1;
    }
    const int forms = static_cast<int>(AllForms().size());
    DestroyAllForms();
    InstallGameUi(nullptr);
    if (controls < 0 || (options.check && !WriteProblems(outDir, problems)))
        return 1;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("forms=%d controls=%d seconds=%.3f\n", forms, controls, seconds);
    return 0;
}
