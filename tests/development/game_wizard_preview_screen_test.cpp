// The game wizard's preview of the core design, on the real screens in a
// game started from the start screen: the text screen as its timer animates
// it, the 3D cube's overlay and object pictures as the type and object
// boxes choose them, the type list stopping the preview while it is open,
// and a program folder without the pictures.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/screens_game.h"
#include "controls/widgets/bmp_button_big.h"
#include "development/vx3dev.h"
#include "engine/game_wizard_tables.h"
#include "imaging/widgets/cube_spin.h"
#include "model/file_helpers.h"
#include "model/game_wizard_state.h"
#include "model/session_log.h"
#include "platform/controls/image.h"
#include "platform/controls/memo.h"
#include "platform/controls/panel.h"
#include "platform/controls/popup_menu.h"
#include "platform/string_grid.h"
#include "platform/timer.h"
#include "support/form_controls.h"
#include "test_support.h"
#include "uidriver/screen_driver.h"

namespace {

const std::vector<const char*> OverlayPictures = {"Image_overlay1", "Image_overlay2",
                                                  "Image_overlay3"};
const std::vector<const char*> ObjectPictures = {"Image_object1", "Image_object2", "Image_object3",
                                                 "Image_object4"};

class PreviewNotingUi : public QtGameUi {
public:
    void ShowNotice(const std::string& caption, const std::string& text, int) override
    {
        notices.push_back(caption + ": " + text);
    }
    std::vector<std::string> notices;
};

int LogLinesMentioning(const std::string& text)
{
    const auto& lines = ProgramLog().Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

// The picture control of the wizard by name; nullptr (and a failure) when
// the wizard lacks it.
TImage* Picture(TVx3dev& wizard, const char* name)
{
    return qobject_cast<TImage*>(vxtest::FindControlOf(wizard, name));
}

// Whether each of the named pictures shows.
std::vector<bool> PicturesShown(TVx3dev& wizard, const std::vector<const char*>& names)
{
    std::vector<bool> shown;
    for (const char* name : names) {
        const TImage* picture = Picture(wizard, name);
        shown.push_back(picture != nullptr && picture->isVisible());
    }
    return shown;
}

class GameWizardPreview : public ScreensGame {
protected:
    GameWizardPreview() : ScreensGame(ui) {}

    void StartGame(int32_t year)
    {
        ASSERT_TRUE(StartGameIn(year));
        vxtest::WhenAnyModal([](TForm& form) { form.Close(); });
    }

    // The desktop's "Develope new game" with the offered team taken; the
    // action runs on the core design page of the first listed platform.
    void OnTheCorePage(const std::function<void(TVx3dev&)>& action)
    {
        vxtest::WhenModal([](TForm& team) { vxtest::Click(team, "BMPButton1"); });
        vxtest::WhenModal([&](TForm& form) {
            EXPECT_EQ(&form, Vx3dev);
            ChooseThePlatformAndRun(*Vx3dev, action);
            // Closed whatever the action found, so no failure leaves the
            // wizard waiting.
            if (Vx3dev->isVisible())
                vxtest::Click(*Vx3dev, "BMPButton3"); // "Cancel"
            if (Vx3dev->isVisible())
                Vx3dev->Close();
        });
        ASSERT_TRUE(StartGameWizardFromTheDesktop());
        EXPECT_EQ(vxtest::PendingModalActions(), 0);
    }

    static void ChooseThePlatformAndRun(TVx3dev& wizard,
                                        const std::function<void(TVx3dev&)>& action)
    {
        ASSERT_GT(wizard.sg_company_knowledge->RowCount(), 1);
        ClickGridRow(*wizard.sg_company_knowledge, 1);
        ASSERT_TRUE(vxtest::Click(wizard, "BBB_Company"));
        ASSERT_EQ(GameWizard.Page, wpCore);
        action(wizard);
    }

    static bool StartGameWizardFromTheDesktop()
    {
        SetPopupMenuHook([](QMenu& games) {
            for (QAction* action : games.actions())
                if (action->text() == "Develope new game")
                    action->trigger();
        });
        const bool clicked = vxtest::Click(*Form_main, "BMPButton7");
        SetPopupMenuHook(nullptr);
        return clicked;
    }

    static void ChooseThreeDType(TVx3dev& wizard, int type)
    {
        ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox1", "3D Vector"));
        const std::vector<std::string_view> types = WizardTypeNames(wmVector);
        ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox2", std::string(types[type])));
    }

    PreviewNotingUi ui;
};

// The text screen keeps its lines however long the timer animates it, for
// every text type: its fixed row of asterisks stays, and no tick fails.
TEST_F(GameWizardPreview, TextScreenKeepsItsLinesAsTheTimerAnimatesIt)
{
    StartGame(1985);
    OnTheCorePage([](TVx3dev& wizard) {
        ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox1", "2D text"));
        const std::vector<std::string_view> types = WizardTypeNames(wmText);
        for (const std::string_view type : types) {
            ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox2", std::string(type)));
            for (int tick = 0; tick < 400; ++tick)
                ASSERT_NO_THROW(wizard.Timer1->OnTimer()) << type << ", tick " << tick;
            const TStrings& lines = wizard.Memo1->Lines();
            ASSERT_GE(lines.Count(), 12) << type;
            EXPECT_EQ(lines.Strings(11), std::string(36, '*')) << type;
            EXPECT_TRUE(wizard.Memo1->isVisible()) << type;
        }
    });
}

// In 3D the overlay pictures come with the textured types, one more from
// each of the last three types, and each object level adds its picture.
TEST_F(GameWizardPreview, CubeShowsOverlaysByTypeAndObjectPicturesByObjectLevel)
{
    StartGame(1990);
    OnTheCorePage([](TVx3dev& wizard) {
        for (const char* name : OverlayPictures) {
            const TImage* picture = Picture(wizard, name);
            ASSERT_NE(picture, nullptr) << name;
        }
        for (const char* name : ObjectPictures) {
            const TImage* picture = Picture(wizard, name);
            ASSERT_NE(picture, nullptr) << name;
        }
        const std::vector<std::vector<bool>> overlaysByType = {
            {false, false, false}, {false, false, false}, {false, false, false},
            {true, false, false},  {true, true, false},   {true, true, true}};
        ASSERT_EQ(WizardTypeNames(wmVector).size(), overlaysByType.size());
        for (size_t type = 0; type < overlaysByType.size(); ++type) {
            ChooseThreeDType(wizard, static_cast<int>(type));
            EXPECT_EQ(PicturesShown(wizard, OverlayPictures), overlaysByType[type])
                << "type " << type;
        }
        const std::vector<std::string_view> objects = WizardObjectNames(1990);
        const std::vector<std::vector<bool>> picturesByLevel = {{false, false, false, false},
                                                                {true, false, false, false},
                                                                {true, true, false, false},
                                                                {true, true, true, false},
                                                                {true, true, true, true}};
        ASSERT_EQ(objects.size(), picturesByLevel.size());
        for (size_t level = 0; level < objects.size(); ++level) {
            ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox3", std::string(objects[level])));
            EXPECT_EQ(PicturesShown(wizard, ObjectPictures), picturesByLevel[level])
                << objects[level];
        }
        // Each picture was read from the program folder.
        for (const char* name : OverlayPictures)
            EXPECT_FALSE(Picture(wizard, name)->Empty()) << name;
        for (const char* name : ObjectPictures)
            EXPECT_FALSE(Picture(wizard, name)->Empty()) << name;
        wizard.Timer1->OnTimer();
        vxtest::RenderToPng(wizard, "Vx3dev_cube_pictures");
        // Another mode takes the cube's pictures away.
        ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox1", "2D Pixel Graphics"));
        EXPECT_EQ(PicturesShown(wizard, OverlayPictures), std::vector<bool>(3, false));
        EXPECT_EQ(PicturesShown(wizard, ObjectPictures), std::vector<bool>(4, false));
    });
}

// Opening the type list stops the preview and hides the overlays; closing
// it starts the preview again and the overlays of the type come back.
TEST_F(GameWizardPreview, OpenTypeListStopsThePreviewUntilItCloses)
{
    StartGame(1985);
    OnTheCorePage([](TVx3dev& wizard) {
        ChooseThreeDType(wizard, 5);
        ASSERT_TRUE(wizard.Timer1->Enabled());
        ASSERT_EQ(PicturesShown(wizard, OverlayPictures), std::vector<bool>(3, true));
        auto& types = *static_cast<QComboBox*>(vxtest::FindControlOf(wizard, "ComboBox2"));
        ASSERT_TRUE(
            uidriver::ClickAt(wizard, "ComboBox2", QPoint(types.width() - 6, types.height() / 2)));
        ASSERT_TRUE(types.view()->isVisible()) << "the list opened";
        EXPECT_FALSE(wizard.Timer1->Enabled());
        EXPECT_EQ(PicturesShown(wizard, OverlayPictures), std::vector<bool>(3, false));

        QTest::keyClick(types.view(), Qt::Key_Escape);
        ASSERT_FALSE(types.view()->isVisible()) << "the list closed";
        EXPECT_TRUE(wizard.Timer1->Enabled());
        wizard.Timer1->OnTimer();
        EXPECT_EQ(PicturesShown(wizard, OverlayPictures), std::vector<bool>(3, true));
    });
}

// A program folder without the cube's pictures: the preview runs on with
// empty pictures, and the log names each picture it could not load.
TEST_F(GameWizardPreview, MissingPicturesAreLoggedAndThePreviewRunsOn)
{
    StartGame(1985);
    vxtest::TempDir emptyFolder;
    OverrideAppDir(emptyFolder.path());
    const int missingBefore = LogLinesMentioning("gfx/wizard3d/");
    OnTheCorePage([](TVx3dev& wizard) {
        ChooseThreeDType(wizard, 5);
        ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox3", "Large objects"));
        for (int tick = 0; tick < 20; ++tick)
            ASSERT_NO_THROW(wizard.Timer1->OnTimer());
        for (const char* name : OverlayPictures) {
            const TImage* picture = Picture(wizard, name);
            ASSERT_NE(picture, nullptr) << name;
            EXPECT_TRUE(picture->Empty()) << name;
        }
        EXPECT_TRUE(wizard.CubeSpin1->isVisible());
        EXPECT_TRUE(Enabled(wizard, "ComboBox2"));
    });
    OverrideAppDir("");
    EXPECT_EQ(LogLinesMentioning("gfx/wizard3d/"), missingBefore + 7)
        << "one line for each of the three overlays and four objects";
}

} // namespace
