// The game development wizard on the real screens, offscreen, in a 1985
// game started from the start screen: opened as the desktop opens it, its
// three pages driven as a player clicks them, and the game project it
// creates.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_container.h"
#include "development/vx3dev.h"
#include "engine/rules/game_wizard_tables.h"
#include "engine/views/game_wizard_settings_view.h"
#include "imaging/widgets/cube_spin.h"
#include "imaging/widgets/gradient.h"
#include "imaging/widgets/texture_panel.h"
#include "kxcontrols/widgets/kx_slider.h"
#include "model/game_wizard_state.h"
#include "model/rules/team_rules.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/string_grid.h"
#include "platform/timer.h"
#include "support/form_controls.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"
#include "uidriver/screen_driver.h"

namespace {

// Answers the team dialog with its "OK" (the team it shows) or without a
// team: "Cancel" where it shows one, else closing the window.
void AnswerTeamDialog(bool ok)
{
    vxtest::WhenModal([ok](TForm& form) {
        ASSERT_EQ(FromQt(form.objectName()), "Form_choose_team");
        if (ok)
            vxtest::Click(form, "BMPButton1");
        else if (vxtest::FindControlOf(form, "BMPButton2")->isVisible())
            vxtest::Click(form, "BMPButton2");
        else
            form.Close();
    });
}

class GameWizardScreen : public ScreensGame {
protected:
    GameWizardScreen() { ui.Keep({"ShowNotice", "ShowBox"}); }

    void StartGame()
    {
        ASSERT_TRUE(StartGameIn(1985));
        vxtest::AnswerEveryModal();
        ui.Forget();
    }

    // The platform of the company's own knowledge that the grid lists first.
    static int32_t FirstListedPlatform(TVx3dev& wizard)
    {
        TStringGrid& grid = *wizard.sg_company_knowledge;
        return grid.RowCount() > 1 ? std::stoi(grid.Cells(5, 1)) : 0;
    }

    // From the platform page to a playable core: the first listed platform,
    // then the first mode and type whose frame rate is reached.
    // beforeMode runs on the core page before a graphical mode is chosen.
    static bool DesignPlayableCore(TVx3dev& wizard, int32_t& platform,
                                   const std::function<void()>& beforeMode = {})
    {
        platform = FirstListedPlatform(wizard);
        if (platform == 0)
            return false;
        ClickGridRow(*wizard.sg_company_knowledge, 1);
        if (!wizard.Panel_hardware->isVisible() || !vxtest::Click(wizard, "BBB_Company"))
            return false;
        if (beforeMode)
            beforeMode();
        for (const std::string_view mode : WizardModeNames) {
            vxtest::Choose(wizard, "ComboBox1", std::string(mode));
            if (wizard.BMPButtonbig1->isEnabled())
                return true;
        }
        return false;
    }
};

// The desktop's "Develope new game" to a created game: a platform, a core,
// settings with an extra platform and a bought extra, and the project in
// the task table with the costs charged.
TEST_F(GameWizardScreen, CreatesAGameProjectFromThePlatformToTheTaskTable)
{
    StartGame();
    ASSERT_TRUE(HasIdleTeam(World()));
    const int64_t cashBefore = World().GameState.Cash;
    int32_t platform = 0;
    int32_t extraPlatform = 0;
    int32_t slot = 0;
    AnswerTeamDialog(true); // the team picked as the wizard shows
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, Vx3dev);
        TVx3dev& wizard = *Vx3dev;
        // The platform page first, with the known platforms and no details.
        EXPECT_TRUE(wizard.dxContainer1->isVisible());
        EXPECT_FALSE(wizard.dxContainer2->isVisible());
        EXPECT_EQ(wizard.sg_company_knowledge->Cells(0, 0), "Platform");
        // The three pages share the one background picture.
        for (const char* name : {"Image_back1", "Image_back2", "Image_back3"}) {
            const auto* back = wizard.findChild<TImage*>(name);
            ASSERT_NE(back, nullptr) << name;
            EXPECT_EQ(back->Picture().size(), QSize(600, 600)) << name;
        }
        EXPECT_EQ(wizard.ComboBox7->Text(), "Max. 5 years old");
        EXPECT_FALSE(wizard.Panel_hardware->isVisible());
        EXPECT_FALSE(wizard.BBB_Company->isEnabled());
        ASSERT_GT(wizard.sg_company_knowledge->RowCount(), 2);
        // No platform picture stands there before a platform is clicked.
        EXPECT_FALSE(wizard.Image_platform->isVisible());
        vxtest::RenderToPng(wizard, "Vx3dev_platform_page_unchosen");
        ClickGridRow(*wizard.sg_company_knowledge, 1);
        EXPECT_EQ(Caption(wizard, "LBL_hw_name"), wizard.sg_company_knowledge->Cells(0, 1));
        EXPECT_NE(Caption(wizard, "LBL_cpu_flops"), "");
        EXPECT_TRUE(wizard.Image_platform->isVisible());
        EXPECT_FALSE(wizard.Image_platform->Picture().isNull());
        vxtest::RenderToPng(wizard, "Vx3dev_platform_page");

        // The preview area shows only once a graphical mode is chosen.
        ASSERT_TRUE(DesignPlayableCore(wizard, platform, [&wizard] {
            EXPECT_EQ(World().Program.GameWizard.Core.Mode, wmNone);
            EXPECT_FALSE(wizard.Panel_preview->isVisible());
            vxtest::RenderToPng(wizard, "Vx3dev_core_page_no_mode");
        }));
        EXPECT_TRUE(wizard.Panel_preview->isVisible());
        EXPECT_FALSE(wizard.dxContainer1->isVisible());
        EXPECT_EQ(Caption(wizard, "LBL_core_platform"),
                  "Platform : " + World().Platforms[platform].Name.Str());
        EXPECT_EQ(Caption(wizard, "LBL_quality").rfind("Game core : ", 0), 0u);
        EXPECT_NE(Caption(wizard, "LBL_core_approx"), "NA");
        EXPECT_TRUE(wizard.Timer1->Enabled());
        (void)vxtest::ProcessEventsUntil([] { return false; }, 300); // a few preview frames
        vxtest::RenderToPng(wizard, "Vx3dev_core_page");

        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig1"));
        EXPECT_FALSE(wizard.Timer1->Enabled());
        EXPECT_TRUE(wizard.dxContainer2->isVisible());
        EXPECT_TRUE(wizard.Ez_more_platforms->isVisible());
        EXPECT_FALSE(wizard.BMPButtonbig2->isVisible());
        TCheckListBox& list = *wizard.CheckListBox1;
        ASSERT_GT(list.Items().Count(), 0);
        vxtest::RenderToPng(wizard, "Vx3dev_extra_platforms");
        // The player ticks the first platform of the list.
        list.item(0)->setCheckState(Qt::Checked);
        // The item shows the platform's name, never its number.
        const std::vector<TExtraPlatformItem> offered =
            ExtraPlatformItems(World(), World().Program.GameWizard);
        ASSERT_FALSE(offered.empty());
        extraPlatform = offered[0].Platform;
        EXPECT_EQ(list.Items().Strings(0).find(';'), std::string::npos);
        for (int i = 0; i < list.Items().Count(); ++i)
            EXPECT_EQ(list.ItemData(i), offered[static_cast<size_t>(i)].Platform) << i;
        EXPECT_EQ(list.Items().Strings(0).rfind(World().Platforms[extraPlatform].Name.Str(), 0),
                  0u);
        EXPECT_EQ(World().Program.GameWizard.ExtraPlatforms[1], extraPlatform);
        EXPECT_EQ(World().Program.GameWizard.ExtraChance[0], 95);
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton6"));
        EXPECT_FALSE(wizard.Ez_more_platforms->isVisible());
        EXPECT_TRUE(wizard.BMPButtonbig2->isVisible());

        // "Endorse" in 1985 costs 20 x (1985 - 1970) x 733 dollars.
        ASSERT_TRUE(vxtest::Click(wizard, "dxCheckbox8"));
        EXPECT_TRUE(wizard.dxCheckbox8->Checked());
        EXPECT_EQ(World().Program.GameWizard.GameExternalCosts, 20 * 15 * 733);
        // Moving one focus slider sets the other to the rest of 100.
        wizard.KxSlider1->setFocus();
        for (int step = 0; step < 5; ++step)
            QTest::keyClick(wizard.KxSlider1, Qt::Key_Right);
        const int gameplay = wizard.KxSlider1->Value();
        EXPECT_NE(gameplay, 50);
        EXPECT_EQ(wizard.KxSlider2->Value(), 100 - gameplay);
        EXPECT_EQ(Caption(wizard, "LBL_slider2"), std::to_string(100 - gameplay));
        EXPECT_EQ(World().Program.GameWizard.Settings.GameplayFocus, gameplay);

        // The three sliders stand 225 x 25 at left 96: a 213-pixel ruler
        // from x 6 with the 9-pixel thumb beside it, which at the scale's 50
        // stands halfway along its 204 pixels of travel. A click on the
        // ruler right of the thumb steps the scale up by 10.
        for (TKxSlider* slider : {wizard.KxSlider1, wizard.KxSlider2, wizard.KxSlider3}) {
            SCOPED_TRACE(FromQt(slider->objectName()));
            EXPECT_EQ(slider->geometry().left(), 96);
            EXPECT_EQ(slider->size(), QSize(225, 25));
            EXPECT_EQ(slider->BuiltRuler().Width(), 213);
            EXPECT_EQ(slider->RulerCorner(), (TPoint{6, 10}));
            EXPECT_EQ(slider->TravelLength(), 204);
        }
        TKxSlider& scale = *wizard.KxSlider3;
        ASSERT_EQ(scale.Value(), 50);
        EXPECT_EQ(scale.ThumbBox(), (TRect{108, 6, 117, 23}));
        ASSERT_TRUE(uidriver::ClickAt(wizard, "KxSlider3", QPoint(180, 14)));
        EXPECT_EQ(scale.Value(), 60);
        EXPECT_EQ(scale.ThumbBox(), (TRect{128, 6, 137, 23}));
        EXPECT_EQ(Caption(wizard, "LBL_slider3"), "60");
        EXPECT_EQ(World().Program.GameWizard.Settings.Scale, 60);

        // No name, then a name a game of 1984 already has: refused with a box.
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig2"));
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0], "Missing Game name: You need to name your new Game");
        const std::string taken = World().Games[1984][1].Title.Str();
        ASSERT_FALSE(taken.empty());
        ASSERT_TRUE(vxtest::Type(wizard, "Edit1", "  " + taken + " "));
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig2"));
        ASSERT_EQ(Boxes().size(), 2u);
        EXPECT_EQ(Boxes()[1].rfind("Invalid Game name: ", 0), 0u);
        EXPECT_TRUE(wizard.isVisible());

        ASSERT_TRUE(vxtest::Type(wizard, "Edit1", "Star Quest"));
        vxtest::RenderToPng(wizard, "Vx3dev_settings_page");
        AnswerTeamDialog(true);
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig2"));
    });
    StartGameWizard();

    EXPECT_EQ(vxtest::PendingModalActions(), 0);
    EXPECT_FALSE(Vx3dev->isVisible());
    EXPECT_EQ(World().Program.GameWizard.Page, wpClosed);
    for (int32_t i = 1; i <= 500; ++i)
        if (World().Projects[i].Name.Str() == "Game Star Quest")
            slot = i;
    ASSERT_GT(slot, 0);
    const TProject& project = World().Projects[slot];
    EXPECT_EQ(project.Game.Title.Str(), "Star Quest");
    EXPECT_EQ(project.Game.Platform, platform);
    EXPECT_EQ(project.Game.GameplayFocus + project.Game.NewFeaturesFocus, 100);
    EXPECT_EQ(project.ExtraPlatforms[1], extraPlatform);
    EXPECT_EQ(project.PlatformList.Str(), std::to_string(extraPlatform) + ";");
    EXPECT_EQ(project.Game.Expenses, 20 * 15 * 733);
    EXPECT_EQ(World().GameState.Cash, cashBefore - 20 * 15 * 733);
    EXPECT_EQ(World().GameState.Teams[World().Program.GameWizard.WizardTeam].Task, slot);
    EXPECT_THAT(Notices(), ::testing::Contains(std::string("New Game: Game Development started")));
}

// "Ω Ł ó ź" typed into the game's name: each letter the game cannot store
// (all but ó) is refused with a note under the field, over the extras'
// boxes below it. A box clicked right after, where the note lies, is
// ticked, and so are the boxes clicked next.
TEST_F(GameWizardScreen, ABoxClickedRightAfterALetterRefusedInTheNameIsTicked)
{
    StartGame();
    AnswerTeamDialog(true);
    int ticked = 0;
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, Vx3dev);
        TVx3dev& wizard = *Vx3dev;
        int32_t platform = 0;
        ASSERT_TRUE(DesignPlayableCore(wizard, platform));
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig1"));
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton6")); // the additional platforms' OK
        ASSERT_TRUE(vxtest::Type(wizard, "Edit1", "Star "));
        for (const QChar letter : QStringLiteral("Ω Ł ó ź"))
            QTest::sendKeyEvent(QTest::Click, wizard.Edit1, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
        EXPECT_EQ(wizard.Edit1->Text(), "Star   \xf3 ");
        EXPECT_EQ(QToolTip::text().toStdString(), "This character cannot be used here.");
        QWidget* note = vxtest::ShownToolTip();
        ASSERT_NE(note, nullptr);
        vxtest::RenderScreenToPng(wizard.frameGeometry(), {&wizard, note},
                                  "Vx3dev_settings_page_name_refused");
        // The boxes in the order a player ticks the extras, the ones the note
        // lies over clicked where it lies.
        const char* boxes[] = {"dxCheckbox1", "dxCheckbox4", "dxCheckbox3", "dxCheckbox5"};
        std::vector<QPoint> clickAt;
        int underTheNote = 0;
        for (const char* name : boxes) {
            const QWidget& box = *vxtest::FindControlOf(wizard, name);
            const QRect under =
                note->geometry().intersected(QRect(box.mapToGlobal(QPoint(0, 0)), box.size()));
            underTheNote += !under.isEmpty();
            clickAt.push_back(under.isEmpty() ? box.rect().center()
                                              : box.mapFromGlobal(under.center()));
        }
        ASSERT_GT(underTheNote, 0) << "the note lies over the boxes";
        for (size_t i = 0; i < std::size(boxes); ++i) {
            SCOPED_TRACE(boxes[i]);
            ASSERT_TRUE(uidriver::ClickAt(wizard, boxes[i], clickAt[i]));
            ticked += static_cast<TdxCheckbox*>(vxtest::FindControlOf(wizard, boxes[i]))->Checked();
        }
        vxtest::RenderToPng(wizard, "Vx3dev_settings_page_ticked_after_refusal");
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton4")); // "Cancel"
    });
    StartGameWizard();
    EXPECT_EQ(ticked, 4);
}

// Escape where the player is in the wizard, each step reached as a player
// reaches it: it closes a panel in front that has an "X" or "Cancel" of its
// own, or only an "Ok" as the panel of additional platforms has, and
// nothing else. The wizard stays with what was chosen: its "Cancel" throws
// that away, so no Escape takes it, whether on a page or typed in the
// game's name.
TEST_F(GameWizardScreen, EscapeClosesOnlyWhatStandsInFrontOfTheWizard)
{
    StartGame();
    using Part = std::function<QWidget*(TVx3dev&)>;
    const auto none = [](TVx3dev&) -> QWidget* { return nullptr; };
    const auto toCore = [](TVx3dev& wizard) {
        ClickGridRow(*wizard.sg_company_knowledge, 1);
        ASSERT_TRUE(vxtest::Click(wizard, "BBB_Company"));
    };
    const auto toExtraPlatforms = [](TVx3dev& wizard) {
        int32_t platform = 0;
        ASSERT_TRUE(DesignPlayableCore(wizard, platform));
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig1"));
    };
    const auto toSettings = [=](TVx3dev& wizard) {
        toExtraPlatforms(wizard);
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton6")); // "Ok"
    };
    const struct {
        const char* where;
        std::function<void(TVx3dev&)> reach;
        Part closes; // the panel Escape closes, if any
        Part stays;  // what still shows after it
    } cases[] = {
        {"platform details", [](TVx3dev& w) { ClickGridRow(*w.sg_company_knowledge, 1); },
         [](TVx3dev& w) -> QWidget* { return w.Panel_hardware; },
         [](TVx3dev& w) -> QWidget* { return w.dxContainer1; }},
        {"core page", toCore, none, [](TVx3dev& w) -> QWidget* { return w.BMPButtonbig1; }},
        {"additional platforms", toExtraPlatforms,
         [](TVx3dev& w) -> QWidget* { return w.Ez_more_platforms; },
         [](TVx3dev& w) -> QWidget* { return w.BMPButtonbig2; }},
        {"settings page", toSettings, none, [](TVx3dev& w) -> QWidget* { return w.BMPButtonbig2; }},
        {"game's name",
         [=](TVx3dev& w) {
             toSettings(w);
             ASSERT_TRUE(vxtest::Type(w, "Edit1", "Star Quest")); // the box keeps the focus
         },
         none, [](TVx3dev& w) -> QWidget* { return w.Edit1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        bool reached = false;
        bool wizardOpen = false;
        bool closedInFront = true;
        bool stayed = false;
        TWizardPage pageBefore = wpClosed;
        TWizardPage pageAfter = wpClosed;
        AnswerTeamDialog(true);
        vxtest::WhenModal([&](TForm& form) {
            ASSERT_EQ(&form, Vx3dev);
            TVx3dev& wizard = *Vx3dev;
            c.reach(wizard);
            QWidget* inFront = c.closes(wizard);
            ASSERT_TRUE(!inFront || inFront->isVisible());
            reached = true;
            pageBefore = World().Program.GameWizard.Page;
            // Where the player's keyboard sends it: to the focused control.
            QTest::keyClick(wizard.windowHandle(), Qt::Key_Escape);
            wizardOpen = wizard.isVisible();
            pageAfter = World().Program.GameWizard.Page;
            closedInFront = !inFront || !inFront->isVisible();
            stayed = c.stays(wizard)->isVisible();
            if (wizard.isVisible())
                wizard.Close();
        });
        StartGameWizard();
        vxtest::ClearModalActions();
        vxtest::AnswerEveryModal();
        ASSERT_TRUE(reached);
        EXPECT_TRUE(wizardOpen);
        EXPECT_TRUE(closedInFront);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(int{pageAfter}, int{pageBefore});
    }
}

// "Create game core" is offered only with a reason beside it when it is
// not: for no mode, and for each mode the platform cannot carry; the flops
// figure is never negative.
TEST_F(GameWizardScreen, TheCorePageSaysWhyNoCoreCanBeCreated)
{
    StartGame();
    AnswerTeamDialog(true);
    int refused = 0;
    int offered = 0;
    vxtest::WhenModal([&](TForm& form) {
        TVx3dev& wizard = static_cast<TVx3dev&>(form);
        ASSERT_GT(wizard.sg_company_knowledge->RowCount(), 1);
        ClickGridRow(*wizard.sg_company_knowledge, 1);
        ASSERT_TRUE(vxtest::Click(wizard, "BBB_Company"));
        EXPECT_FALSE(wizard.BMPButtonbig1->isEnabled());
        ASSERT_NE(vxtest::FindControlOf(wizard, "LBL_core_refusal"), nullptr);
        EXPECT_TRUE(vxtest::FindControlOf(wizard, "LBL_core_refusal")->isVisible());
        EXPECT_EQ(Caption(wizard, "LBL_core_refusal").rfind("Choose ", 0), 0u);
        for (const std::string_view mode : WizardModeNames) {
            SCOPED_TRACE(mode);
            vxtest::Choose(wizard, "ComboBox1", std::string(mode));
            const std::string reason = Caption(wizard, "LBL_core_refusal");
            EXPECT_NE(Caption(wizard, "Label6").rfind('-', 0), 0u) << Caption(wizard, "Label6");
            if (wizard.BMPButtonbig1->isEnabled()) {
                ++offered;
                EXPECT_EQ(reason, "");
                continue;
            }
            ++refused;
            EXPECT_FALSE(reason.empty());
            // The preview's ticks keep the reason while the design stands.
            (void)vxtest::ProcessEventsUntil([] { return false; }, 200);
            EXPECT_EQ(Caption(wizard, "LBL_core_refusal"), reason);
            vxtest::RenderToPng(wizard, "Vx3dev_core_page_refused_" + std::to_string(refused));
        }
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton3")); // "Cancel"
    });
    StartGameWizard();
    EXPECT_GT(refused, 0); // text in 1985 loses more than it can score
    EXPECT_GT(offered, 0);
}

// The special effects' two arrow gradients, light aqua into blue and wider
// than the screen they cross (one over the 2D screen, one inside the cube),
// and the settings page's three sliders at their stored place.
TEST_F(GameWizardScreen, TheEffectGradientsAndTheSettingsSlidersStandAsStored)
{
    StartGame();
    AnswerTeamDialog(true);
    vxtest::WhenModal([](TForm& form) {
        TVx3dev& wizard = static_cast<TVx3dev&>(form);
        for (TGradient* gradient : {wizard.Gradient1, wizard.Gradient2}) {
            SCOPED_TRACE(gradient->objectName().toStdString());
            EXPECT_EQ(gradient->Style(), gsArrowL);
            EXPECT_EQ(gradient->ColorBegin(), 16777088u);
            EXPECT_EQ(gradient->ColorEnd(), clBlue);
            EXPECT_EQ(gradient->width(), 313);
        }
        EXPECT_EQ(wizard.Gradient2->parentWidget(), wizard.CubeSpin1);
        EXPECT_NE(wizard.Gradient1->parentWidget(), wizard.CubeSpin1);
        for (const char* name : {"KxSlider1", "KxSlider2", "KxSlider3"}) {
            const QWidget* slider = vxtest::FindControlOf(wizard, name);
            ASSERT_NE(slider, nullptr) << name;
            EXPECT_EQ(slider->x(), 96) << name;
            EXPECT_EQ(slider->size(), QSize(225, 25)) << name;
        }
        wizard.Close();
    });
    StartGameWizard();
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

// Without an idle team the desktop's command only explains why.
TEST_F(GameWizardScreen, NoIdleTeamGivesTheNoticeAndNoWizard)
{
    StartGame();
    for (int32_t team = 1; team <= TeamCount; ++team)
        World().GameState.Teams[team].Task = 1;
    ASSERT_FALSE(HasIdleTeam(World()));
    StartGameWizard();
    EXPECT_FALSE(Vx3dev->isVisible());
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_EQ(Notices()[0],
              "No teams available: All of your teams are working on task. You need to free some "
              "of the existing teams or hire employees for a new team before you can start "
              "making a game.");
}

// A team dialog cancelled as the wizard opens leaves no wizard open and no
// team sums to divide by.
TEST_F(GameWizardScreen, CancelledTeamAtOpeningClosesTheWizard)
{
    StartGame();
    AnswerTeamDialog(false);
    StartGameWizard();
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
    EXPECT_FALSE(Vx3dev->isVisible());
    EXPECT_EQ(World().Program.GameWizard.Page, wpClosed);
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_EQ(Notices()[0].rfind("No team selected: ", 0), 0u);
}

// A team dialog cancelled at creation makes nothing and charges nothing.
TEST_F(GameWizardScreen, CancelledTeamAtCreationMakesNoProject)
{
    StartGame();
    const int64_t cashBefore = World().GameState.Cash;
    AnswerTeamDialog(true);
    vxtest::WhenModal([&](TForm& form) {
        TVx3dev& wizard = static_cast<TVx3dev&>(form);
        int32_t platform = 0;
        ASSERT_TRUE(DesignPlayableCore(wizard, platform));
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig1"));
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton6"));
        ASSERT_TRUE(vxtest::Click(wizard, "dxCheckbox2")); // actors cost money
        ASSERT_TRUE(vxtest::Type(wizard, "Edit1", "Never Made"));
        AnswerTeamDialog(false);
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig2"));
    });
    StartGameWizard();
    EXPECT_FALSE(Vx3dev->isVisible());
    EXPECT_EQ(World().GameState.Cash, cashBefore);
    for (int32_t i = 1; i <= 500; ++i)
        EXPECT_NE(World().Projects[i].Name.Str(), "Game Never Made");
    EXPECT_THAT(Notices(),
                ::testing::Contains(std::string("Cancelled: You cancelled the project")));
}

} // namespace
