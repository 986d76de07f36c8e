// The generated pictures and texts of the program folder, read back the way
// the game reads them.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/database/game_database_build.h"
#include "engine/database_test_support.h"
#include "engine/new_game/platform_setup.h"
#include "engine/rules/music_rotation.h"
#include "model/file_helpers.h"
#include "model/random.h"
#include "model/text_helpers.h"
#include "platform/bitmap.h"
#include "platform/controls/image.h"
#include "platform/media/midi_file.h"

namespace {

// A path below the program folder as the game spells it; the game's path
// lookup forgives the letter case ("GFX/" for "gfx/").
std::string ProgramFile(const std::string& relative)
{
    return ResolvePathCase(dbtest::BinDir() + relative);
}

QImage LoadPicture(const std::string& relative)
{
    TImage image(nullptr);
    if (!image.LoadFromFile(ProgramFile(relative)))
        return {};
    return image.Picture();
}

struct TPictureFile {
    const char* path;
    int width, height; // the size the screens draw it at; 0 = any
};

const TPictureFile kPictures[] = {
    {"gfx/back600x600.jpg", 600, 600},
    {"gfx/logosmall.jpg", 0, 0},
    {"gfx/no3.bmp", 0, 0},
    {"gfx/platf/null.jpg", 0, 0},
    {"gfx/scroll.jpg", 312, 0},
    {"gfx/isometric.jpg", 312, 0},
    {"gfx/mb1.jpg", 300, 445},
    {"gfx/mb2.jpg", 300, 445},
    {"gfx/mb3.jpg", 300, 445},
    {"gfx/back_factory.jpg", 0, 0},
    {"GFX/back_factory.jpg", 0, 0},
    {"gfx/bkblue.jpg", 0, 0},
    {"gfx/bkgray.jpg", 0, 0},
    {"gfx/expo_2.jpg", 0, 0},
    {"gfx/expo_3.jpg", 0, 0},
    {"GFX/dtthemes/dows_1977.jpg", 1024, 768},
    {"GFX/dtthemes/csf_1981.jpg", 1024, 768},
    {"GFX/dtthemes/amg_1987.jpg", 1024, 768},
    {"GFX/dtthemes/vind_1991.jpg", 1024, 768},
    {"GFX/dtthemes/vind_1996.jpg", 1024, 768},
    {"GFX/dtthemes/vind_2000.jpg", 1024, 768},
};

TEST(ProgramFolderPictures, EveryPictureLoadsAtItsSize)
{
    for (const TPictureFile& file : kPictures) {
        SCOPED_TRACE(file.path);
        const QImage picture = LoadPicture(file.path);
        ASSERT_FALSE(picture.isNull());
        if (file.width) {
            EXPECT_EQ(picture.width(), file.width);
        }
        if (file.height) {
            EXPECT_EQ(picture.height(), file.height);
        }
        EXPECT_GE(picture.width(), 32);
        EXPECT_GE(picture.height(), 32);
    }
}

struct TButtonFace {
    const char* path;
    int width, height;
};

// Normal, hover and pressed faces of the three bitmap-button sizes.
const TButtonFace kButtonFaces[] = {
    {"buttons/black.bmp", 78, 25},
    {"buttons/white.bmp", 78, 25},
    {"buttons/whitePress.bmp", 78, 25},
    {"buttons/black_big.bmp", 78, 50},
    {"buttons/white_big.bmp", 78, 50},
    {"buttons/whitePress_big.bmp", 78, 50},
    {"buttons/black_long.bmp", 116, 25},
    {"buttons/white_long.bmp", 116, 25},
    {"buttons/whitePress_long.bmp", 116, 25},
};

TEST(ProgramFolderPictures, ButtonFacesCoverTheFaceAndKeepBlackCaptionsReadable)
{
    for (const TButtonFace& face : kButtonFaces) {
        SCOPED_TRACE(face.path);
        TBitmap bitmap;
        ASSERT_NO_THROW(bitmap.LoadFromFile(ProgramFile(face.path)));
        EXPECT_GE(bitmap.Width(), face.width);
        EXPECT_GE(bitmap.Height(), face.height);
        const QImage pixels = bitmap.ToImage();
        // The corner is the transparency key: the face itself must not use it.
        const QRgb key = pixels.pixel(0, pixels.height() - 1);
        const QRgb centre = pixels.pixel(pixels.width() / 2, pixels.height() / 2);
        EXPECT_NE(centre, key);
        // The caption is drawn black (blue when pressed) onto the face.
        EXPECT_GT(qGray(centre), 140);
    }
}

// The heat test of the platform designer takes strongly red board pixels for
// heat, so a board must not have any of its own.
TEST(ProgramFolderPictures, MotherboardsHaveNoPixelTheHeatTestWouldTakeForHeat)
{
    for (const char* path : {"gfx/mb1.jpg", "gfx/mb2.jpg", "gfx/mb3.jpg"}) {
        SCOPED_TRACE(path);
        const QImage board = LoadPicture(path);
        ASSERT_FALSE(board.isNull());
        int hot = 0;
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x) {
                const QRgb pixel = board.pixel(x, y);
                hot += qRed(pixel) > 175 && qGreen(pixel) < 50 && qBlue(pixel) < 50;
            }
        EXPECT_EQ(hot, 0);
    }
}

// Every platform a new game can hold: the database's platforms and the
// future's platforms the world generator adds.
std::vector<std::string> GamePlatformNames()
{
    vxtest::TempDir program;
    std::filesystem::copy_file(dbtest::ShippedArchive(), program.file("data.zip"));
    TRandom random;
    random.SetSeed(77);
    TDatabaseBuildRequest request;
    request.ProgramDir = program.path();
    request.SenderName = "Button1";
    const TGameDatabase db = BuildGameDatabase(request, random);

    std::vector<std::string> names;
    for (int row = 1; row < db.list_platforms.RowCount(); ++row) {
        const std::string name = TrimChar(db.list_platforms.Cell(0, row), ' ');
        if (!name.empty())
            names.push_back(name);
    }
    for (const TFantasyPlatform& fantasy : FantasyPlatformTable)
        names.emplace_back(fantasy.Name);
    return names;
}

TEST(ProgramFolderPictures, EveryPlatformOfANewGameHasItsPicture)
{
    const std::vector<std::string> names = GamePlatformNames();
    ASSERT_GT(names.size(), 40u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(LoadPicture("gfx/platf/" + name + ".jpg").isNull());
    }
}

std::string ReadProgramFile(const std::string& relative)
{
    std::string contents;
    EXPECT_TRUE(ReadWholeFile(ProgramFile(relative), contents)) << relative;
    return contents;
}

// The tips pane scrolls to the start of a paragraph: a non-empty line after
// a truly empty one. The text is plain ASCII with CR LF line ends.
TEST(ProgramFolderTexts, TipsAreParagraphsSeparatedByEmptyLines)
{
    const std::string text = ReadProgramFile("gfx/dykt.his");
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F);
    }));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
              std::count(text.begin(), text.end(), '\r'));

    const std::vector<std::string> lines = SplitLines(text);
    int paragraphStarts = 0;
    for (size_t i = 1; i < lines.size(); ++i)
        paragraphStarts += lines[i - 1].empty() && !lines[i].empty();
    EXPECT_GT(lines.size(), 16u);
    EXPECT_GE(paragraphStarts, 40);
}

TEST(ProgramFolderTexts, WizardSamplesAreRichTextAndVersionFileHasAVersion)
{
    for (const char* path : {"gfx/gifgaf/1.rtf", "gfx/gifgaf/2.rtf"}) {
        SCOPED_TRACE(path);
        const std::string rtf = ReadProgramFile(path);
        EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
        EXPECT_EQ(std::count(rtf.begin(), rtf.end(), '{'), std::count(rtf.begin(), rtf.end(), '}'));
    }
    const std::vector<std::string> version = SplitLines(ReadProgramFile("ver.txt"));
    ASSERT_FALSE(version.empty());
    EXPECT_FALSE(version[0].empty());
    EXPECT_EQ(version[0].find_first_not_of("0123456789."), std::string::npos);
}

// The background music rotation names its five tracks; each must be a MIDI
// file the player can read.
TEST(ProgramFolderMusic, EveryTrackOfTheRotationIsThere)
{
    for (int32_t track = 0; track < 5; ++track) {
        const std::string file(MusicTrackFile(track));
        SCOPED_TRACE(file);
        ASSERT_FALSE(file.empty());
        TMidiFile midi;
        std::string error;
        EXPECT_TRUE(LoadMidiFile(ProgramFile(file), midi, error)) << error;
    }
}

} // namespace
