// The game wizard's preview of the core design, on the real screens in a
// game started from the start screen: the text screen as its timer animates
// it, the 3D cube's overlay and object pictures as the type and object
// boxes choose them, the rich-text samples of the last two text types, the
// type list stopping the preview while it is open, and a program folder
// without the pictures or the samples.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/program_world.h"
#include "controls/widgets/bmp_button_big.h"
#include "development/vx3dev.h"
#include "engine/rules/game_wizard_tables.h"
#include "imaging/widgets/cube_spin.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "model/file_helpers.h"
#include "model/game_wizard_state.h"
#include "model/session_log.h"
#include "model/world.h"
#include "platform/controls/image.h"
#include "platform/controls/memo.h"
#include "platform/controls/panel.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/shape.h"
#include "platform/string_grid.h"
#include "platform/timer.h"
#include "support/form_controls.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"
#include "test_support.h"
#include "uidriver/screen_driver.h"

namespace {

const std::vector<const char*> OverlayPictures = {"Image_overlay1", "Image_overlay2",
                                                  "Image_overlay3"};
const std::vector<const char*> ObjectPictures = {"Image_object1", "Image_object2", "Image_object3",
                                                 "Image_object4"};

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

// The rich-text preview of the text types; nullptr (and a failure) when the
// wizard lacks it.
TKxRichEdit* RichPreview(TVx3dev& wizard)
{
    return qobject_cast<TKxRichEdit*>(vxtest::FindControlOf(wizard, "RichEdit_preview"));
}

// Whether the rich-text preview shows in front of the preview's other
// layers: only the frame shapes, clear outlines, lie over it.
bool RichPreviewOnTop(TVx3dev& wizard)
{
    TKxRichEdit* rich = RichPreview(wizard);
    if (rich == nullptr || !rich->isVisible())
        return false;
    // The panel's children are kept in their stacking order, back to front.
    const QObjectList& layers = wizard.Panel_preview->children();
    const auto richLayer = std::find(layers.begin(), layers.end(), rich);
    if (richLayer == layers.end())
        return false;
    for (auto layer = richLayer + 1; layer != layers.end(); ++layer) {
        const auto* control = qobject_cast<const QWidget*>(*layer);
        if (control != nullptr && control->isVisible() &&
            control != static_cast<QWidget*>(wizard.Shape_frame) &&
            control != static_cast<QWidget*>(wizard.Shape_border))
            return false;
    }
    return true;
}

class GameWizardPreview : public ScreensGame {
protected:
    GameWizardPreview() { ui.Keep({"ShowNotice"}); }

    void StartGame(int32_t year)
    {
        ASSERT_TRUE(StartGameIn(year));
        vxtest::AnswerEveryModal();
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
        ASSERT_EQ(World().Program.GameWizard.Page, wpCore);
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
            EXPECT_EQ(wizard.Memo1->isVisible(), !RichPreviewOnTop(wizard)) << type;
        }
    });
}

// The text types 3 and 4 show their rich-text sample over the text screen,
// whole, in the sample's own colours and fixed-pitch font; the other text
// types show the animated text screen.
TEST_F(GameWizardPreview, LastTwoTextTypesShowTheirRichTextSamples)
{
    struct TextTypeCase {
        int type;
        const char* firstLine; // nullptr: the text screen shows
        QColor firstLineColour;
        const char* command; // a later phrase of the sample and its colour
        QColor commandColour;
    };
    const TextTypeCase cases[] = {
        {0, nullptr, {}, nullptr, {}},
        {3, "THE VAULT OF ECHOES", {120, 230, 120}, "> TAKE LAMP", {240, 200, 80}},
        {1, nullptr, {}, nullptr, {}},
        {4,
         "+------------------------------------+",
         {90, 200, 240},
         "[B]uy [S]ell",
         {240, 200, 80}},
        {2, nullptr, {}, nullptr, {}},
        {3, "THE VAULT OF ECHOES", {120, 230, 120}, "> TAKE LAMP", {240, 200, 80}},
    };
    StartGame(1985);
    OnTheCorePage([&](TVx3dev& wizard) {
        ASSERT_NE(RichPreview(wizard), nullptr);
        ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox1", "2D text"));
        const std::vector<std::string_view> types = WizardTypeNames(wmText);
        for (const TextTypeCase& c : cases) {
            const std::string type(types[static_cast<size_t>(c.type)]);
            ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox2", type));
            wizard.Timer1->OnTimer();
            TKxRichEdit& rich = *RichPreview(wizard);
            if (c.firstLine == nullptr) {
                EXPECT_FALSE(rich.isVisible()) << type;
                EXPECT_TRUE(wizard.Memo1->isVisible()) << type;
                continue;
            }
            ASSERT_TRUE(RichPreviewOnTop(wizard)) << type;
            EXPECT_FALSE(wizard.Memo1->isVisible()) << type;
            EXPECT_EQ(rich.geometry(), wizard.Memo1->geometry()) << type;
            const QTextDocument& text = *rich.document();
            EXPECT_EQ(text.begin().text().toStdString(), c.firstLine) << type;
            QTextCursor firstCharacter(text.begin());
            firstCharacter.movePosition(QTextCursor::NextCharacter);
            EXPECT_EQ(firstCharacter.charFormat().foreground().color(), c.firstLineColour) << type;
            EXPECT_TRUE(QFontInfo(firstCharacter.charFormat().font()).fixedPitch()) << type;
            const QTextCursor command = text.find(c.command);
            ASSERT_FALSE(command.isNull()) << type;
            EXPECT_EQ(command.charFormat().foreground().color(), c.commandColour) << type;
            EXPECT_EQ(rich.palette().color(QPalette::Base), QColor(Qt::black)) << type;
            // The whole sample screen fits the preview, no line wrapped or cut.
            EXPECT_LE(text.size().width(), rich.viewport()->width()) << type;
            EXPECT_LE(text.size().height(), rich.viewport()->height()) << type;
            vxtest::RenderToPng(wizard, "Vx3dev_text_type" + std::to_string(c.type));
        }
    });
}

// Every change of the graphical mode takes the rich-text sample away; back
// in text mode the first type shows the text screen.
TEST_F(GameWizardPreview, ModeChangeHidesTheRichTextSample)
{
    StartGame(1985);
    OnTheCorePage([](TVx3dev& wizard) {
        ASSERT_NE(RichPreview(wizard), nullptr);
        const std::vector<std::string_view> textTypes = WizardTypeNames(wmText);
        for (const char* mode : {"2D Pixel Graphics", "3D Vector", "2D text"}) {
            ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox1", "2D text"));
            ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox2", std::string(textTypes[4])));
            ASSERT_TRUE(RichPreviewOnTop(wizard)) << mode;
            if (std::string(mode) == "2D text") {
                ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox1", "2D Pixel Graphics"));
            }
            ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox1", mode));
            wizard.Timer1->OnTimer();
            EXPECT_FALSE(RichPreview(wizard)->isVisible()) << mode;
            EXPECT_EQ(wizard.Memo1->isVisible(), std::string(mode) == "2D text") << mode;
        }
    });
}

// A program folder whose sample is missing or is not rich text: the text
// screen stays, the wizard goes on, and the log names the sample.
struct UnreadableSample {
    const char* name;
    const char* contents; // nullptr: no file
};

void PrintTo(const UnreadableSample& sample, std::ostream* out)
{
    *out << sample.name;
}

class GameWizardUnreadableSample : public GameWizardPreview,
                                   public ::testing::WithParamInterface<UnreadableSample> {};

TEST_P(GameWizardUnreadableSample, KeepsTheTextScreen)
{
    StartGame(1985);
    vxtest::TempDir folder;
    if (GetParam().contents != nullptr) {
        std::filesystem::create_directories(folder.file("gfx/gifgaf"));
        vxtest::WriteTextFile(folder.file("gfx/gifgaf/1.rtf"), GetParam().contents);
    }
    OverrideAppDir(folder.path());
    const int loggedBefore = LogLinesMentioning("gfx/gifgaf/1.rtf");
    OnTheCorePage([](TVx3dev& wizard) {
        ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox1", "2D text"));
        const std::vector<std::string_view> types = WizardTypeNames(wmText);
        ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox2", std::string(types[3])));
        for (int tick = 0; tick < 20; ++tick)
            ASSERT_NO_THROW(wizard.Timer1->OnTimer());
        EXPECT_TRUE(wizard.Memo1->isVisible());
        EXPECT_FALSE(RichPreview(wizard)->isVisible());
        EXPECT_EQ(wizard.Memo1->Lines().Strings(11), std::string(36, '*'));
        EXPECT_TRUE(Enabled(wizard, "ComboBox2"));
    });
    OverrideAppDir("");
    EXPECT_EQ(LogLinesMentioning("gfx/gifgaf/1.rtf"), loggedBefore + 1)
        << "one line for the sample, however long the preview runs";
}

INSTANTIATE_TEST_SUITE_P(Samples, GameWizardUnreadableSample,
                         ::testing::Values(UnreadableSample{"Missing", nullptr},
                                           UnreadableSample{"NotRichText", "THE VAULT\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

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
