// The texture panels, animated containers and see-through check boxes the
// screens place, met as a player opens the screens: the start screen by the
// desktop's start timer, the desktop by a new game, the game wizard from the
// desktop's "Games" menu. Each screen's panels are named with their face, so
// a panel that is missing, extra or of another face fails by name.

#include <QAction>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/start_screen_hooks.h"
#include "controls/widgets/tr_check_box.h"
#include "development/vx3dev.h"
#include "imaging/widgets/dib_anim_container.h"
#include "imaging/widgets/dib_container.h"
#include "imaging/widgets/dib_image_container.h"
#include "imaging/widgets/texture_panel.h"
#include "platform/colors.h"
#include "platform/controls/popup_menu.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"

namespace {

using TPanelFaces = std::map<std::string, TTextureType>;

TPanelFaces TexturePanelsOf(const QWidget& form)
{
    TPanelFaces faces;
    for (TEZTexturePanel* panel : form.findChildren<TEZTexturePanel*>())
        faces[panel->objectName().toStdString()] = panel->Settings().TextureType();
    return faces;
}

std::vector<std::string> NamesOf(const QList<TDIBAnimContainer*>& containers)
{
    std::vector<std::string> names;
    for (const TDIBAnimContainer* container : containers)
        names.push_back(container->objectName().toStdString());
    return names;
}

// The desktop: the see-through panels over its picture, the two plain
// staff dialogs and the gradients.
const TPanelFaces DesktopPanels = {
    {"big_panel", ttBlend},
    {"EZTexturePanel2", ttBlend},
    {"Inbox_panel", ttBlend},
    {"EZTexturePanel7", ttBlend},
    {"Con_status", ttBlend},
    {"Con_navigation", ttBlend},
    {"Con_market", ttBlend},
    {"Con_scene", ttBlend},
    {"Panel_turnbar", ttBlend},
    {"Con_newsticker", ttBlend},
    {"Con_desk_icons", ttBlend},
    {"Con_options_links", ttBlend},
    {"Con_inbox_links", ttBlend},
    {"Panel_team_name", ttNone},
    {"Panel_study", ttNone},
    {"EZ_Main", ttGradient},
    {"EZ_Main_products", ttGradient},
    {"EZ_main_retired", ttGradient},
    {"EZT_gameinfo", ttGradient},
    {"con_events", ttGradient},
    {"EZinboxsetup", ttGradient},
    {"EZTexturePanel1", ttGradient},
    {"EZTexturePanel10", ttGradient},
    {"EZTexturePanel11", ttGradient},
    {"ez_panel_study", ttGradient},
    {"EZTexturePanel3", ttGradient},
    {"EZTexturePanel4", ttGradient},
    {"EZTexturePanel5", ttGradient},
    {"EZTexturePanel6", ttGradient},
    {"EZTexturePanel16", ttGradient},
    {"EZTexturePanel13", ttGradient},
    {"EZTexturePanel15", ttGradient},
    {"EZTexturePanel21", ttGradient},
    {"EZTexturePanel22", ttGradient},
    {"EZTexturePanel23", ttGradient},
    {"EZTexturePanel24", ttGradient},
    {"EZTexturePanel_facilities", ttGradient},
    {"Panel_line1", ttGradient},
    {"Panel_line2", ttGradient},
    {"Panel_line3", ttGradient},
    {"Panel_line4", ttGradient},
    {"Con_graphreport", ttGradient},
    {"Panel_Software_KB", ttGradient},
};

// The game wizard: the extra-platform panel and the groups of the core and
// settings pages see through; the platform's details are a gradient.
const TPanelFaces WizardPanels = {
    {"Ez_more_platforms", ttBlend}, {"EZTexturePanel1", ttBlend}, {"EZTexturePanel2", ttBlend},
    {"EZTexturePanel3", ttBlend},   {"EZTexturePanel4", ttBlend}, {"EZTexturePanel5", ttBlend},
    {"Panel_hardware", ttGradient},
};

// Every DIB container of one exact class on every form, as "form/name".
std::vector<std::string> DIBContainersOfClass(const char* className)
{
    std::vector<std::string> found;
    for (TForm* form : AllForms())
        for (TCustomDIBContainer* container : form->findChildren<TCustomDIBContainer*>())
            if (std::string(container->metaObject()->className()) == className)
                found.push_back(form->objectName().toStdString() + "/" +
                                container->objectName().toStdString());
    std::sort(found.begin(), found.end());
    return found;
}

template <typename T> T& ChildOf(QWidget& form, const char* name)
{
    auto* child = form.findChild<T*>(name);
    if (!child)
        throw std::logic_error(std::string("no ") + name + " on " +
                               form.objectName().toStdString());
    return *child;
}

class PlacedPanels : public ScreensGame {};

TEST_F(PlacedPanels, TheStartScreenKeepsTwoLikeSnapshotsAndSevenSeeThroughChoices)
{
    // The desktop's one-shot timer brings the start screen up, wired as the
    // program's start-up wires it.
    ConnectStartScreen("");
    Form_VX2Starter->Hide();
    Form_main->Hide();
    Form_main->Show();
    ASSERT_TRUE(vxtest::ProcessEventsUntil([] { return Form_VX2Starter->isVisible(); }));

    const auto* screen = qobject_cast<TDIBImageAnimContainer*>(
        vxtest::FindControlOf(*Form_VX2Starter, "DIBImageAnimContainer1"));
    ASSERT_NE(screen, nullptr);
    TDIBContainerSnapShots& snapshots = Form_VX2Starter->DIBImageAnimContainer1->SnapShots();
    ASSERT_EQ(snapshots.Count(), 2);
    const TDIBContainerSnapShot& start = snapshots.Items(0);
    const TDIBContainerSnapShot& second = snapshots.Items(1);
    EXPECT_EQ(start.DisplayName, "start");
    EXPECT_EQ(second.DisplayName, "2");
    ASSERT_FALSE(start.Controls.empty());
    ASSERT_EQ(start.Controls.size(), second.Controls.size());
    for (size_t i = 0; i < start.Controls.size(); ++i) {
        const TDIBSnapShotControl& a = *start.Controls[i];
        const TDIBSnapShotControl& b = *second.Controls[i];
        EXPECT_EQ(a.Control, b.Control);
        ASSERT_EQ(a.Properties.size(), b.Properties.size());
        for (size_t p = 0; p < a.Properties.size(); ++p) {
            EXPECT_EQ(a.Properties[p].PropName, b.Properties[p].PropName);
            EXPECT_EQ(a.Properties[p].Value, b.Properties[p].Value);
        }
    }
    EXPECT_EQ(TexturePanelsOf(*Form_VX2Starter), (TPanelFaces{{"EZTexturePanel1", ttGradient}}));
    EXPECT_EQ(Form_VX2Starter->EZTexturePanel1->findChildren<TTrCheckBox*>().size(), 7);

    // "Start" opens the new-game panel with its choices.
    ASSERT_TRUE(vxtest::Click(*Form_VX2Starter, "BMPButton3"));
    EXPECT_TRUE(Form_VX2Starter->EZTexturePanel1->isVisible());
    vxtest::RenderToPng(*Form_VX2Starter, "start_screen_new_game_panel");
}

TEST_F(PlacedPanels, TheDesktopAndTheWizardPlaceEveryPanelAndAnimatedContainer)
{
    SetInstantWaits(true);
    ASSERT_TRUE(StartGameIn(1985));
    TForm_main& desktop = *Form_main;

    EXPECT_EQ(TexturePanelsOf(desktop), DesktopPanels);
    // The staff page's two plain dialogs show their own colour.
    for (const char* plain : {"Panel_team_name", "Panel_study"}) {
        const auto* panel = qobject_cast<TEZTexturePanel*>(vxtest::FindControlOf(desktop, plain));
        ASSERT_NE(panel, nullptr) << plain;
        EXPECT_EQ(panel->Color(), 0x00402818u) << plain;
    }
    const QList<TDIBAnimContainer*> animated = desktop.findChildren<TDIBAnimContainer*>();
    EXPECT_EQ(NamesOf(animated),
              (std::vector<std::string>{"DIBAnimContainer1", "DIBAnimContainer2"}));
    for (TDIBAnimContainer* container : animated) {
        EXPECT_EQ(container->SnapShots().Count(), 0);
        EXPECT_TRUE(container->isVisible()) << container->objectName().toStdString();
    }
    EXPECT_EQ(desktop.DIBTimer1->Name, "DIBTimer1");
    EXPECT_EQ(desktop.DIBTimer1->Interval(), 30u);
    EXPECT_EQ(desktop.findChildren<TTrCheckBox*>().size(), 15);

    // The wizard, opened from the "Games" menu after its team.
    TPanelFaces wizardPanels;
    vxtest::AnswerEveryModal();
    vxtest::WhenModal([](TForm& team) { vxtest::Click(team, "BMPButton1"); });
    vxtest::WhenModal([&wizardPanels](TForm& wizard) {
        wizardPanels = TexturePanelsOf(wizard);
        wizard.Close();
    });
    SetPopupMenuHook([](QMenu& games) {
        for (QAction* action : games.actions())
            if (action->text() == "Develope new game")
                action->trigger();
    });
    ASSERT_TRUE(vxtest::Click(desktop, "BMPButton7")); // "Games"
    SetPopupMenuHook(nullptr);
    EXPECT_EQ(wizardPanels, WizardPanels);
}

// Every form of the program together: the counts of faces the panels are
// stored with.
TEST_F(PlacedPanels, TheFormsHoldFiftyThreeTexturePanelsTwentyOneOfThemSeeThrough)
{
    std::map<TTextureType, int> faces;
    int moveable = 0;
    std::vector<std::string> shaded;
    int square = 0;
    for (TForm* form : AllForms())
        for (TEZTexturePanel* panel : form->findChildren<TEZTexturePanel*>()) {
            TEZTextureSettings& settings = panel->Settings();
            ++faces[settings.TextureType()];
            moveable += settings.Moveable ? 1 : 0;
            if (settings.ShadeShow())
                shaded.push_back(panel->objectName().toStdString());
            square += settings.TextureType() == ttGradient && settings.GradientType() == gtSquare;
        }
    EXPECT_EQ(faces, (std::map<TTextureType, int>{{ttNone, 2}, {ttGradient, 30}, {ttBlend, 21}}));
    EXPECT_EQ(moveable, 7);
    // The task and product areas and the quality panel draw drop shades.
    std::sort(shaded.begin(), shaded.end());
    EXPECT_EQ(shaded, (std::vector<std::string>{"EZT_gameinfo", "EZ_Main", "EZ_Main_products",
                                                "EZ_main_retired"}));
    EXPECT_EQ(square, 3);
}

// The plain and picture DIB containers: the desktop's holder of its two
// switches, and on the hardware-design screen the board (tiled) and its
// close-up (centred) over the same white-backed picture, each in a black
// frame two pixels wider on every side that lies behind it.
TEST_F(PlacedPanels, TheFormsHoldThreePlainDIBContainersAndTwoBoardPictures)
{
    EXPECT_EQ(
        DIBContainersOfClass("TDIBContainer"),
        (std::vector<std::string>{"Form_hw_design/DIBContainer2", "Form_hw_design/DIBContainer3",
                                  "Form_main/DIBContainer1"}));
    EXPECT_EQ(DIBContainersOfClass("TDIBImageContainer"),
              (std::vector<std::string>{"Form_hw_design/DIBImageContainer1",
                                        "Form_hw_design/DIBImageContainer2"}));

    TForm* hardware = nullptr;
    for (TForm* form : AllForms())
        if (form->objectName() == "Form_hw_design")
            hardware = form;
    ASSERT_NE(hardware, nullptr);
    struct Case {
        const char* board;
        const char* frame;
        TTileMethod tiling;
    };
    for (const Case& c : {Case{"DIBImageContainer1", "DIBContainer2", TTileMethod::tmTile},
                          Case{"DIBImageContainer2", "DIBContainer3", TTileMethod::tmCenter}}) {
        SCOPED_TRACE(c.board);
        auto& board = ChildOf<TDIBImageContainer>(*hardware, c.board);
        auto& frame = ChildOf<TDIBContainer>(*hardware, c.frame);
        EXPECT_EQ(board.TileMethod(), c.tiling);
        EXPECT_EQ(board.Color(), clWhite);
        EXPECT_EQ(board.ImageIndex(), 0);
        EXPECT_NE(board.DIBImageList(), nullptr);
        EXPECT_EQ(frame.Color(), clBlack);
        EXPECT_EQ(frame.parentWidget(), board.parentWidget());
        EXPECT_EQ(frame.geometry(), board.geometry().adjusted(-2, -2, 2, 2));
        const QObjectList& siblings = board.parentWidget()->children();
        EXPECT_LT(siblings.indexOf(&frame), siblings.indexOf(&board)) << "the frame lies behind";
    }
    EXPECT_EQ(ChildOf<TDIBImageContainer>(*hardware, "DIBImageContainer1").DIBImageList(),
              ChildOf<TDIBImageContainer>(*hardware, "DIBImageContainer2").DIBImageList());
}

} // namespace
