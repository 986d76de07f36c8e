// Saving the running game, from the options panel's "Save game" and by the
// autosave of week 52: the name a save gets, and what the player is told
// when it fails.

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/saves/save_commands.h"
#include "engine/saves/save_file_set.h"
#include "engine/saves/saved_game.h"
#include "model/file_helpers.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "saving_fixture.h"
#include "support/fifo_guard.h"
#include "support/file_size_limit.h"

namespace {

namespace fs = std::filesystem;

// After a load the current save is the loaded file; a later save must not
// go under that file's name, which names another date.
TEST_F(Saving, ASaveKeepsTheLoadedFile)
{
    for (const Saver& saver : Savers()) {
        SCOPED_TRACE(saver.what);
        fs::remove_all(SavedGamesFolder());
        SetDate(1980, 11);
        SaveGame(W(), W().Run.Inbox, SavedGamesFolder(), "Acme 1980 week 11.sav");
        W().Program.SaveGameName = "Acme 1980 week 11.sav"; // as a load leaves it

        SetDate(1982, 52);
        saver.save(*this);
        const std::string name = saver.filesOfTwoYearEnds.front();
        EXPECT_EQ(W().Program.SaveGameName, name);
        const auto saved = ReadSavePreview(SavedGamesFolder() + name);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->year, "1982");
        EXPECT_EQ(saved->week, "52");
        const auto loaded = ReadSavePreview(SavedGamesFolder() + "Acme 1980 week 11.sav");
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->year, "1980");
        EXPECT_EQ(loaded->week, "11");
    }
}

// A game saved at two year ends: "Save game" keeps a file of each date,
// the autosave writes over the game's one file, which holds the later year.
TEST_F(Saving, TheAutosaveKeepsOneFileAGameAndSaveGameOneADate)
{
    for (const Saver& saver : Savers()) {
        SCOPED_TRACE(saver.what);
        fs::remove_all(SavedGamesFolder());
        SetDate(1982, 52);
        saver.save(*this);
        SetDate(1983, 52);
        saver.save(*this);
        EXPECT_EQ(SavedFiles(), saver.filesOfTwoYearEnds);
        const auto last = ReadSavePreview(SavedGamesFolder() + saver.filesOfTwoYearEnds.back());
        ASSERT_TRUE(last.has_value());
        EXPECT_EQ(last->year, "1983");
    }
}

// Two games of one company, the second founded in the same year: each
// autosave writes its own game's file, so the later game's autosave leaves
// the earlier game's alone. The same world gets the same name (a game played
// through the screens and headless saves the same bytes).
TEST_F(Saving, EachGameHasAnAutosaveOfItsOwn)
{
    SetDate(1980, 1);
    W().Run.GameName = NewGameName(W());
    EXPECT_EQ(NewGameName(W()), W().Run.GameName);
    EXPECT_EQ(W().Run.GameName.rfind("Acme 1980 week 01 game ", 0), 0u) << W().Run.GameName;
    const std::string first = AutoSaveGameName(W());
    EXPECT_EQ(first, "Acme " + W().Run.GameName.substr(18) + " autosave.sav");
    SetDate(1982, 52);
    NextWeek(W(), true);

    // A new game: another world, founded in the same year.
    SetDate(1980, 1);
    Hire(2, "Someone New", 1, 0);
    W().Run.GameName = NewGameName(W());
    const std::string second = AutoSaveGameName(W());
    ASSERT_NE(second, first);
    SetDate(1981, 52);
    NextWeek(W(), true);

    EXPECT_EQ(SavedFiles(), (std::vector<std::string>{first, second}));
    const auto earlier = ReadSavePreview(SavedGamesFolder() + first);
    ASSERT_TRUE(earlier.has_value());
    EXPECT_EQ(earlier->year, "1982");
}

// A game keeps its name through saves and loads, so a loaded game's
// autosave writes over that game's own file. A save made before games had
// names gets one from its company, date and CRC-32: the same at every load,
// another for another save. A name read back is made fit for a file name.
// The autosave's name is the company's and the game's number, or the
// game's whole name where it has no number.
TEST_F(Saving, AGameKeepsItsNameAcrossSavesAndLoads)
{
    const struct {
        const char* what;
        std::string firstLine; // of the check file, "" as written
        std::string name;      // "" for one made for an old save
        std::string autosave;  // "" for "Acme game <its number> autosave.sav"
    } cases[] = {
        {"saved with its name", "", "Acme 1980 week 01 game 0000002A", ""},
        {"saved by an older build", "Vexmora III saved game", "", ""},
        {"a name that leaves the folder", "Vexmora III saved game: ../../x/y", ".._.._x_y",
         "Acme .._.._x_y autosave.sav"},
        {"a name of signs other systems refuse", "Vexmora III saved game: a\\b:c*d?\"<>|\te",
         "a_b_c_d______e", "Acme a_b_c_d______e autosave.sav"},
        {"a name of bytes the code page leaves unassigned",
         "Vexmora III saved game: A\x81\x8D\x8F\x90\x9DZ", "A_____Z", "Acme A_____Z autosave.sav"},
        {"an empty name", "Vexmora III saved game: ", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(SavedGamesFolder());
        W().Run.GameName = "Acme 1980 week 01 game 0000002A";
        // Saves the game at the date and returns the name its load gives it.
        auto saveAndLoad = [&](int32_t year) {
            SetDate(year, 30);
            EXPECT_TRUE(SaveGameNow(W(), W().Run.Inbox).Ok);
            const std::string check = SavedGamesFolder() + W().Program.SaveGameName + ".tem";
            if (!c.firstLine.empty()) {
                std::string text = vxtest::ReadTextFile(check);
                vxtest::WriteTextFile(check, text.replace(0, text.find("\r\n"), c.firstLine));
            }
            auto loaded = TWorld::Create();
            LoadSavedGame(*loaded, SavedGamesFolder(), W().Program.SaveGameName);
            auto again = TWorld::Create();
            LoadSavedGame(*again, SavedGamesFolder(), W().Program.SaveGameName);
            EXPECT_EQ(again->Run.GameName, loaded->Run.GameName);
            return loaded->Run.GameName;
        };
        const std::string name = saveAndLoad(1982);
        if (!c.name.empty()) {
            EXPECT_EQ(name, c.name);
        } else {
            EXPECT_EQ(name.rfind("Acme 1982 week 30 game ", 0), 0u) << name;
            EXPECT_NE(saveAndLoad(1983), name); // another save, another name
        }
        // The loaded game's autosave is its own game's file.
        W().Run.GameName = name;
        EXPECT_EQ(AutoSaveGameName(W()),
                  c.autosave.empty() ? "Acme " + name.substr(name.rfind("game ")) + " autosave.sav"
                                     : c.autosave);
    }
}

// Games of one company name, or of names that make one file name, saved in
// one week into one folder: each "Save game" keeps every save of another
// game, byte for byte, and writes its own under a name of its own, the date's
// name and the game's number (twins of one seed share that number, so a
// third game of it counts on). Nothing is asked: a save run headless has no
// player to ask.
TEST_F(Saving, GamesOfOneCompanyNameSavedInOneWeekKeepEachOthersSaves)
{
    struct Game {
        std::string company;
        std::string gameName;
        std::string file; // the save "Save game" writes
    };
    const struct {
        const char* what;
        std::vector<Game> games;
    } cases[] = {
        {"one company name",
         {{"Acme", "Acme 1980 week 01 game 0000002A", "Acme 1994 week 07.sav"},
          {"Acme", "Acme 1981 week 09 game 00C0FFEE", "Acme 1994 week 07 game 00C0FFEE.sav"}}},
        {"names that make one file name",
         {{"A/B", "A_B 1980 week 01 game 0000002A", "A_B 1994 week 07.sav"},
          {"A:B", "A_B 1980 week 01 game 0000002B", "A_B 1994 week 07 game 0000002B.sav"},
          {"A_B", "A_B 1980 week 01 game 0000002C", "A_B 1994 week 07 game 0000002C.sav"}}},
        {"twins of one seed",
         {{"Acme", "Acme 1980 week 01 game 0000002A", "Acme 1994 week 07.sav"},
          {"Acme", "Acme 1980 week 01 game 0000002A", "Acme 1994 week 07 game 0000002A.sav"},
          {"Acme", "Acme 1980 week 01 game 0000002A", "Acme 1994 week 07 game 0000002A 2.sav"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(SavedGamesFolder());
        const size_t eventsBefore = player.Events().size();
        std::vector<std::string> bytes; // of each save as its game wrote it
        int32_t cash = 1000000;
        for (const Game& game : c.games) {
            W().Run = TGameRun{}; // a new game, or a loaded one
            W().Run.Phase = TGamePhase::Playing;
            W().Run.GameName = game.gameName;
            S().CompanyName = game.company;
            S().Cash = ++cash;
            SetDate(1994, 7);
            const TCommandResult saved = SaveGameNow(W(), W().Run.Inbox);
            ASSERT_TRUE(saved.Ok) << saved.Text;
            EXPECT_EQ(W().Program.SaveGameName, game.file);
            bytes.emplace_back();
            EXPECT_TRUE(ReadWholeFile(SavedGamesFolder() + game.file, bytes.back()));
        }
        std::vector<std::string> files;
        for (const Game& game : c.games)
            files.push_back(game.file);
        std::sort(files.begin(), files.end());
        EXPECT_EQ(SavedFiles(), files);
        for (size_t i = 0; i < c.games.size(); ++i) {
            std::string now;
            EXPECT_TRUE(ReadWholeFile(SavedGamesFolder() + c.games[i].file, now));
            EXPECT_TRUE(now == bytes[i]) << c.games[i].file << " changed";
            auto loaded = TWorld::Create();
            LoadSavedGame(*loaded, SavedGamesFolder(), c.games[i].file);
            EXPECT_EQ(loaded->GameState.Cash, 1000001 + static_cast<int64_t>(i));
        }
        for (size_t i = eventsBefore; i < player.Events().size(); ++i)
            EXPECT_TRUE(player.Events()[i].kind != "ShowBox" &&
                        player.Events()[i].kind != "ShowDialogBox")
                << player.Events()[i].kind << ": " << player.Events()[i].caption;
    }
}

// A game saved twice in one week writes over its own save, as long as that
// file still holds what the game wrote; a file of that name that another
// program's save has written over since is kept.
TEST_F(Saving, AGameSavedTwiceInAWeekWritesOverOnlyItsOwnSave)
{
    const struct {
        const char* what;
        bool replacedBetween;
        std::vector<std::string> files;
        std::string secondFile;
    } cases[] = {
        {"its own save as it wrote it", false, {"Acme 1994 week 07.sav"}, "Acme 1994 week 07.sav"},
        {"its save written over by another game's",
         true,
         {"Acme 1994 week 07 game 0000002A.sav", "Acme 1994 week 07.sav"},
         "Acme 1994 week 07 game 0000002A.sav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(SavedGamesFolder());
        W().Run.OwnSave = {};
        SetDate(1994, 7);
        S().Cash = 1000;
        ASSERT_TRUE(SaveGameNow(W(), W().Run.Inbox).Ok);
        if (c.replacedBetween) {
            auto other = TWorld::Create();
            other->GameState.CompanyName = "Acme";
            other->GameState.Cash = 777;
            SaveGame(*other, other->Run.Inbox, SavedGamesFolder(), "Acme 1994 week 07.sav");
        }
        S().Cash = 2000;
        ASSERT_TRUE(SaveGameNow(W(), W().Run.Inbox).Ok);
        EXPECT_EQ(W().Program.SaveGameName, c.secondFile);
        EXPECT_EQ(SavedFiles(), c.files);
        const auto mine = ReadSavePreview(SavedGamesFolder() + c.secondFile);
        ASSERT_TRUE(mine.has_value());
        EXPECT_EQ(mine->money, "$2,000");
        if (c.replacedBetween) {
            const auto other = ReadSavePreview(SavedGamesFolder() + "Acme 1994 week 07.sav");
            ASSERT_TRUE(other.has_value());
            EXPECT_EQ(other->money, "$777");
        }
    }
}

// A failed autosave stays on screen until the player has read why; the
// notice of a saved game is not shown.
TEST_F(Saving, AFailedAutosaveSaysSoAndWhyUntilThePlayerClosesIt)
{
    // A file where the saved-games folder should be: nothing can be saved.
    vxtest::WriteTextFile(temp.file("savegame"), "not a folder");
    SetDate(1982, 52);
    NextWeek(W(), true);
    EXPECT_EQ(W().Program.SaveGameName, "");
    std::vector<TScriptedPlayer::Event> boxes;
    for (const auto& event : player.Events()) {
        EXPECT_NE(event.caption, "Game saved");
        if (event.kind == "ShowBox")
            boxes.push_back(event);
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Save failed");
    EXPECT_NE(boxes[0].text.find(temp.path() + "savegame"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("cannot be created"), std::string::npos) << boxes[0].text;
}

// Autosaves into one folder: an autosave writes over a save of its game
// under its name (its autosave of an earlier year or session, or the one it
// was loaded from) and over no other game's save whose name comes out as
// the same file name, nor over one of its own game of a later date (the
// game loaded from an earlier save, looking back); it takes a name of its
// own then, keeps it, and the notice names it. The file it was loaded from
// goes on as its autosave before the first free name, which may hold
// another line of the game's. The game's autosave under
// the name builds before wrote (its founding date in it) is its autosave
// too: the new one stands in for it, unless it holds a later date.
TEST_F(Saving, AnAutosaveNeverReplacesAnotherGamesNorALaterOneOfItsGame)
{
    const std::string gameName = "Acme 1980 week 01 game 0000002A";
    const std::string autosave = "Acme game 0000002A autosave.sav";
    const std::string second = "Acme game 0000002A autosave 2.sav";
    const std::string old = gameName + " autosave.sav";
    const char* const otherGame = "Acme 1980 week 01 game 0000002B";
    const struct {
        const char* what;
        const char* other;      // the game of a save there before or after the first autosave
        int32_t otherYear;      // the year whose end that save holds
        std::string otherAt;    // its file
        bool otherBefore;       // there before this game's first autosave
        std::string loadedFrom; // the file of 1982 this game was loaded from, if any
        std::vector<std::string> files;
        std::string mine; // the file of this game's last autosave
    } cases[] = {
        // clang-format off
        {"this game's own autosave", nullptr, 0, "", false, "", {autosave}, autosave},
        {"the autosave the game was loaded from", nullptr, 0, "", false, autosave, {autosave},
         autosave},
        {"its autosave of an earlier year, loaded from a save of its own since", gameName.c_str(),
         1981, autosave, true, "", {autosave}, autosave},
        {"another game's save under the autosave's name", otherGame, 1981, autosave, true, "",
         {autosave, second}, second},
        {"its own autosave written over by another game's since", otherGame, 1981, autosave,
         false, "", {autosave, second}, second},
        {"its autosave of a later year, the game loaded from an earlier save", gameName.c_str(),
         1990, autosave, true, "", {autosave, second}, second},
        // At 1983 the later one holds the date of the game's own: the game
        // keeps writing its own instead.
        {"its autosave of the second year end, the game loaded from an earlier save",
         gameName.c_str(), 1983, autosave, true, "", {autosave, second}, second},
        {"its second autosave, the game loaded from it", nullptr, 0, "", false, second, {second},
         second},
        {"its second autosave, the game loaded from it, its first of that year end there",
         gameName.c_str(), 1983, autosave, true, second, {autosave, second}, second},
        {"its autosave under the old name of an earlier year", gameName.c_str(), 1981, old, true,
         "", {autosave}, autosave},
        {"its autosave under the old name, the game loaded from it", nullptr, 0, "", false, old,
         {autosave}, autosave},
        {"its autosave under the old name of a later year", gameName.c_str(), 1990, old, true, "",
         {old, autosave}, autosave},
        {"another game's autosave under this game's old name", otherGame, 1981, old, true, "",
         {old, autosave}, autosave},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewRunOf(gameName);
        const bool otherKept =
            std::find(c.files.begin(), c.files.end(), c.otherAt) != c.files.end() &&
            c.otherAt != c.mine;
        std::string otherBytes;
        // Another program's save of the game named under the name (the
        // program or its build may not know this session's).
        auto otherSaves = [&] {
            auto other = TWorld::Create();
            other->GameState = S(); // a record that loads
            other->Employees = W().Employees;
            other->GameState.Cash = 777;
            other->GameState.SavedYear = c.otherYear;
            other->GameState.SavedWeek = 52;
            other->Run.GameName = c.other;
            SaveGame(*other, other->Run.Inbox, SavedGamesFolder(), c.otherAt);
            ASSERT_TRUE(ReadWholeFile(SavedGamesFolder() + c.otherAt, otherBytes));
        };
        if (c.other && c.otherBefore)
            otherSaves();
        SetDate(1982, 52);
        S().Cash = 1982;
        if (!c.loadedFrom.empty()) {
            SaveGame(W(), W().Run.Inbox, SavedGamesFolder(), c.loadedFrom);
            LoadSavedGame(W(), SavedGamesFolder(), c.loadedFrom);
        } else {
            ASSERT_TRUE(AutoSaveGameNow(W(), W().Run.Inbox).Ok);
        }
        if (c.other && !c.otherBefore)
            otherSaves();
        for (const int32_t year : {1983, 1984}) {
            SetDate(year, 52);
            S().Cash = year;
            ASSERT_TRUE(AutoSaveGameNow(W(), W().Run.Inbox).Ok);
            EXPECT_EQ(W().Program.SaveGameName, c.mine);
            EXPECT_EQ(SavedGameNotice(W()), c.mine == autosave
                                                ? "Game has been saved"
                                                : "Game has been saved as \"" + c.mine + "\"");
        }
        std::vector<std::string> files = c.files;
        std::sort(files.begin(), files.end());
        EXPECT_EQ(SavedFiles(), files);
        auto mine = TWorld::Create();
        LoadSavedGame(*mine, SavedGamesFolder(), c.mine);
        EXPECT_EQ(mine->GameState.Cash, 1984);
        if (otherKept) {
            std::string now;
            EXPECT_TRUE(ReadWholeFile(SavedGamesFolder() + c.otherAt, now));
            EXPECT_TRUE(now == otherBytes) << "the other save changed";
            auto other = TWorld::Create();
            LoadSavedGame(*other, SavedGamesFolder(), c.otherAt);
            EXPECT_EQ(other->GameState.Cash, 777);
        }
    }
}

// A game's own earlier save under the old one-byte spelling of the name it
// saves under now (here the autosave an older build wrote, which the game
// was loaded from) is removed once the save under the UTF-8 name is
// written, and kept when that save fails (the disk full while its record
// is staged: the refusal names that file); another game's save of that
// spelling is kept, and the game saves under a name of its own.
TEST_F(Saving, TheGamesOwnOneByteSaveGoesOnceTheUtf8OneIsWritten)
{
    const std::string gameName = "Krak\xF3w 1980 week 01 game 0000002A";
    const std::string oneByte = "Krak\xF3w game 0000002A autosave.sav";
    const std::string utf8 = CodePageToUtf8(oneByte);
    const std::string utf8Second = CodePageToUtf8("Krak\xF3w game 0000002A autosave 2.sav");
    const std::vector<std::string> suffixes = {"", ".tem", ".nfo", "_INbox.txt"};
    const struct {
        const char* what;
        bool loadedFromIt; // else another game's save of that name
        bool saveFails;    // the new save cannot be written
        bool saved;        // AutoSaveGameNow succeeds
        std::vector<std::string> files;
        int64_t oneByteCash; // what the one-byte save holds, if kept
    } cases[] = {
        {"the game's own, saved", true, false, true, {utf8}, 0},
        {"the game's own, the save failing", true, true, false, {oneByte}, 1982},
        {"another game's", false, false, true, {oneByte, utf8Second}, 1982},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewRunOf(gameName);
        S().CompanyName = "Krak\xF3w";
        SetDate(1982, 52);
        S().Cash = 1982;
        // As an older build wrote it: under the name's code-page bytes; by
        // another game, one whose name comes out as the same file name.
        W().Run.GameName = c.loadedFromIt ? gameName : gameName + "B";
        SaveGame(W(), W().Run.Inbox, SavedGamesFolder(), oneByte);
        W().Run.GameName = gameName;
        for (const std::string& suffix : suffixes)
            fs::rename(SavedGamesFolder() + utf8 + suffix, SavedGamesFolder() + oneByte + suffix);
        if (c.loadedFromIt)
            LoadSavedGame(W(), SavedGamesFolder(), oneByte);
        SetDate(1983, 52);
        S().Cash = 1983;
        std::optional<vxtest::FileSizeLimit> fullDisk;
        if (c.saveFails)
            fullDisk.emplace(1 << 20);
        const TCommandResult saved = AutoSaveGameNow(W(), W().Run.Inbox);
        fullDisk.reset();
        EXPECT_EQ(saved.Ok, c.saved);
        if (c.saveFails) {
            EXPECT_NE(saved.Text.find("writing \"" + SavedGamesFolder() + utf8 + "~new\" failed (" +
                                      std::strerror(EFBIG) + ")"),
                      std::string::npos)
                << saved.Text;
        }
        std::vector<std::string> files = c.files;
        std::sort(files.begin(), files.end());
        EXPECT_EQ(SavedFiles(), files);
        for (const std::string& suffix : suffixes)
            EXPECT_EQ(fs::exists(SavedGamesFolder() + oneByte + suffix), c.oneByteCash != 0)
                << suffix;
        if (c.oneByteCash != 0) {
            auto old = TWorld::Create();
            LoadSavedGame(*old, SavedGamesFolder(), oneByte);
            EXPECT_EQ(old->GameState.Cash, c.oneByteCash);
        }
        if (c.saved) {
            auto mine = TWorld::Create();
            LoadSavedGame(*mine, SavedGamesFolder(), W().Program.SaveGameName);
            EXPECT_EQ(mine->GameState.Cash, 1983);
        }
    }
}

// Only what a save left on its way is the game's to clear: a stranger's
// file whose name ends as a staged file's or a journal's does, but is no
// staged name of a save's file nor a record's journal, stays byte for byte
// through "Save game", the autosave and a load, which clear what a save
// left at such names.
TEST_F(Saving, StrangersFilesEndingAsStagedFilesDoStayThroughSavesAndLoads)
{
    const struct {
        std::string file;
        bool kept;
    } files[] = {
        {"diary.txt~new", true},
        {"Letter to bank.doc~new", true},
        {"notes_INbox.txt~new", true},
        {"Acme 1994 week 07.tem~new", true},
        {"Acme 1994 week 07.sav.bak~new", true},
        {"minutes.txt~commit", true},
        {"lost.sav~new", false},
        {"lost.sav.tem~new", false},
        {"LOST.SAV.nfo~new", false},
        {"lost.sav_INbox.txt~new", false},
        {"torn.sav~commit", false},
    };
    const struct {
        const char* what;
        std::function<void()> act;
    } actions[] = {
        {"Save game", [this] { ASSERT_TRUE(SaveGameNow(W(), W().Run.Inbox).Ok); }},
        {"autosave", [this] { ASSERT_TRUE(AutoSaveGameNow(W(), W().Run.Inbox).Ok); }},
        {"a load", [this] { LoadSavedGame(W(), SavedGamesFolder(), W().Program.SaveGameName); }},
    };
    NewRunOf("Acme 1980 week 01 game 0000002A");
    SetDate(1994, 7);
    for (const auto& action : actions) {
        SCOPED_TRACE(action.what);
        fs::create_directories(SavedGamesFolder());
        for (const auto& f : files)
            vxtest::WriteTextFile(SavedGamesFolder() + f.file, "mine: " + f.file);
        action.act();
        for (const auto& f : files) {
            EXPECT_EQ(fs::exists(SavedGamesFolder() + f.file), f.kept) << f.file;
            if (f.kept) {
                EXPECT_EQ(vxtest::ReadTextFile(SavedGamesFolder() + f.file), "mine: " + f.file);
            }
        }
    }
}

// "Save game" and the autosave of a game of the company, numbered
// 0000002A, at week 7 of 1994: the name each takes in an empty folder, and
// the next where that is held.
struct OwnSaver {
    const char* what;
    std::function<TCommandResult(TWorld&)> save;
    std::string first;
    std::string next;
};
std::vector<OwnSaver> OwnSaversOf(const std::string& company)
{
    return {{"Save game", [](TWorld& w) { return SaveGameNow(w, w.Run.Inbox); },
             company + " 1994 week 07.sav", company + " 1994 week 07 game 0000002A.sav"},
            {"autosave", [](TWorld& w) { return AutoSaveGameNow(w, w.Run.Inbox); },
             company + " game 0000002A autosave.sav", company + " game 0000002A autosave 2.sav"}};
}

// A name is held by whatever stands at any of its four files and is no
// save of the game, and by a folder, a FIFO or a link at a name its save
// writes on its way (a file's staged name, the journal): a stranger's file
// there is kept byte for byte, and a FIFO, a folder or a link is passed
// over, never waited on nor written through; the save takes the next name
// and the notice names it.
TEST_F(Saving, AnythingAtAnyOfANamesFilesHoldsTheName)
{
    enum class Kind { File, Fifo, Folder, Link };
    const struct {
        const char* what;
        std::string suffix;
        Kind kind;
    } strangers[] = {
        {"a file at the record", "", Kind::File},
        {"a file at the check file", ".tem", Kind::File},
        {"a file at the preview", ".nfo", Kind::File},
        {"a file at the inbox", "_INbox.txt", Kind::File},
        {"a FIFO at the record", "", Kind::Fifo},
        {"a FIFO at the check file", ".tem", Kind::Fifo},
        {"a FIFO at the preview", ".nfo", Kind::Fifo},
        {"a FIFO at the inbox", "_INbox.txt", Kind::Fifo},
        {"a folder at the record", "", Kind::Folder},
        {"a folder at the check file", ".tem", Kind::Folder},
        {"a folder at the preview", ".nfo", Kind::Folder},
        {"a folder at the inbox", "_INbox.txt", Kind::Folder},
        {"a folder at the staged record", "~new", Kind::Folder},
        {"a folder at the staged preview", ".nfo~new", Kind::Folder},
        {"a folder at the journal", "~commit", Kind::Folder},
        {"a FIFO at the staged check file", ".tem~new", Kind::Fifo},
        {"a link at the staged inbox", "_INbox.txt~new", Kind::Link},
    };
    for (const OwnSaver& saver : OwnSaversOf("Acme"))
        for (const auto& stranger : strangers) {
            SCOPED_TRACE(std::string(saver.what) + ", " + stranger.what);
            NewRunOf("Acme 1980 week 01 game 0000002A");
            SetDate(1994, 7);
            S().Cash = 1994;
            fs::create_directories(SavedGamesFolder());
            const std::string path = SavedGamesFolder() + saver.first + stranger.suffix;
            const std::string bytes = "a stranger's file";
            const std::string linked = temp.path() + "linked";
            if (stranger.kind == Kind::File) {
                vxtest::WriteTextFile(path, bytes);
            } else if (stranger.kind == Kind::Fifo) {
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            } else if (stranger.kind == Kind::Link) {
                vxtest::WriteTextFile(linked, bytes);
                fs::create_symlink(linked, path);
            } else if (fs::create_directory(path)) {
                vxtest::WriteTextFile(path + "/inside", bytes);
            }

            const TCommandResult saved =
                stranger.kind == Kind::Fifo
                    ? vxtest::WithoutBlocking<TCommandResult>(path, [&] { return saver.save(W()); })
                    : saver.save(W());
            ASSERT_TRUE(saved.Ok) << saved.Text;
            EXPECT_EQ(W().Program.SaveGameName, saver.next);
            EXPECT_EQ(SavedGameNotice(W()), "Game has been saved as \"" + saver.next + "\"");
            if (stranger.kind == Kind::File) {
                EXPECT_EQ(vxtest::ReadTextFile(path), bytes);
            } else if (stranger.kind == Kind::Fifo) {
                EXPECT_TRUE(fs::is_fifo(path));
            } else if (stranger.kind == Kind::Link) {
                EXPECT_TRUE(fs::is_symlink(path));
                EXPECT_EQ(vxtest::ReadTextFile(linked), bytes);
            } else {
                EXPECT_EQ(vxtest::ReadTextFile(path + "/inside"), bytes);
            }
            for (const std::string suffix : {"", ".tem", ".nfo", "_INbox.txt"}) {
                if (suffix == stranger.suffix)
                    continue;
                EXPECT_FALSE(fs::exists(SavedGamesFolder() + saver.first + suffix)) << suffix;
            }
            auto loaded = TWorld::Create();
            LoadSavedGame(*loaded, SavedGamesFolder(), saver.next);
            EXPECT_EQ(loaded->GameState.Cash, 1994);
        }
}

// What a kill left of a save of the game while it was being removed (its
// check file, then its preview and inbox, go last) holds no name: the
// game's next save of that name writes over it, also where it was the old
// one-byte spelling of the name, whose files then go. Another game's check
// file alone still holds the name.
TEST_F(Saving, WhatAKillLeftOfTheGamesOwnSaveHoldsNoName)
{
    const std::string gameName = "Krak\xF3w 1980 week 01 game 0000002A";
    const struct {
        const char* what;
        std::string gameOfTheLeftover;
        bool oneByte; // left under the name's code-page bytes
        std::vector<std::string> left;
        bool nameHeld;
    } cases[] = {
        {"its check file", gameName, false, {".tem"}, false},
        {"its check file and preview", gameName, false, {".tem", ".nfo"}, false},
        {"all but its record", gameName, false, {".tem", ".nfo", "_INbox.txt"}, false},
        {"its one-byte check file", gameName, true, {".tem"}, false},
        {"its one-byte check file and preview", gameName, true, {".tem", ".nfo"}, false},
        {"another game's check file",
         "Krak\xF3w 1980 week 01 game 0000002B",
         false,
         {".tem"},
         true},
        {"another game's one-byte check file",
         "Krak\xF3w 1980 week 01 game 0000002B",
         true,
         {".tem"},
         true},
    };
    for (const OwnSaver& saver : OwnSaversOf("Krak\xF3w"))
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(saver.what) + ", " + c.what);
            NewRunOf(c.gameOfTheLeftover);
            S().CompanyName = "Krak\xF3w";
            SetDate(1994, 7);
            S().Cash = 1;
            SaveGame(W(), W().Run.Inbox, SavedGamesFolder(), saver.first);
            const std::string utf8 = SavedGamesFolder() + CodePageToUtf8(saver.first);
            const std::string left = SavedGamesFolder() + (c.oneByte ? saver.first : utf8);
            for (const std::string suffix : {"", ".tem", ".nfo", "_INbox.txt"}) {
                if (std::find(c.left.begin(), c.left.end(), suffix) == c.left.end())
                    fs::remove(utf8 + suffix);
                else if (c.oneByte)
                    fs::rename(utf8 + suffix, left + suffix);
            }
            const std::string kept = vxtest::ReadTextFile(left + ".tem");

            NewSessionOf(gameName); // a later session of the game
            SetDate(1994, 7);
            S().Cash = 1994;
            const TCommandResult saved = saver.save(W());
            ASSERT_TRUE(saved.Ok) << saved.Text;
            const std::string mine = c.nameHeld ? saver.next : saver.first;
            EXPECT_EQ(W().Program.SaveGameName, mine);
            EXPECT_EQ(SavedFiles(), std::vector<std::string>{CodePageToUtf8(mine)});
            if (c.nameHeld) {
                EXPECT_EQ(vxtest::ReadTextFile(left + ".tem"), kept);
            } else if (c.oneByte) {
                for (const std::string& suffix : c.left)
                    EXPECT_FALSE(fs::exists(left + suffix)) << suffix;
            }
            auto loaded = TWorld::Create();
            LoadSavedGame(*loaded, SavedGamesFolder(), mine);
            EXPECT_EQ(loaded->GameState.Cash, 1994);
            EXPECT_EQ(ReadSavePreview(SavedGamePath(SavedGamesFolder(), mine))->money, "$1,994");
        }
}

// A game's name read from a check file may hold 100 letters of up to 3
// bytes each as UTF-8: every name the game saves under is cut at a letter
// so that each of its files stays a file name of at most 255 bytes, with
// the suffixes that tell the saves apart kept, and saves and loads.
TEST_F(Saving, AGameNameTooLongForAFileNameIsCutAndSaved)
{
    const std::string euros(100, '\x80');
    const struct {
        const char* what;
        std::function<TCommandResult(TWorld&)> save;
        std::string start; // of the name, in the code page
        std::string end;
    } savers[] = {
        {"autosave", [](TWorld& w) { return AutoSaveGameNow(w, w.Run.Inbox); }, "Acme \x80\x80\x80",
         "\x80 autosave.sav"},
        // Another game's save holds the date's name: the game's own name
        // follows the date.
        {"Save game beside another game's of its date",
         [](TWorld& w) {
             auto other = TWorld::Create();
             other->GameState = w.GameState;
             SaveGame(*other, other->Run.Inbox, SavedGamesFolder(), "Acme 1994 week 52.sav");
             return SaveGameNow(w, w.Run.Inbox);
         },
         "Acme 1994 week 52 \x80\x80\x80", "\x80.sav"},
    };
    for (const auto& saver : savers) {
        SCOPED_TRACE(saver.what);
        NewRunOf("Acme 1980 week 01 game 0000002A");
        SetDate(1994, 52);
        S().Cash = 1994;
        // The game loaded from a save whose check file names it so.
        SaveGame(W(), W().Run.Inbox, SavedGamesFolder(), "named.sav");
        const std::string check = SavedGamesFolder() + "named.sav.tem";
        std::string text = vxtest::ReadTextFile(check);
        vxtest::WriteTextFile(
            check, text.replace(0, text.find("\r\n"), "Vexmora III saved game: " + euros));
        LoadSavedGame(W(), SavedGamesFolder(), "named.sav");
        ASSERT_EQ(W().Run.GameName, euros);
        fs::remove_all(SavedGamesFolder());

        const TCommandResult saved = saver.save(W());
        ASSERT_TRUE(saved.Ok) << saved.Text;
        const std::string& name = W().Program.SaveGameName;
        EXPECT_EQ(name.rfind(saver.start, 0), 0u) << name;
        EXPECT_TRUE(name.ends_with(saver.end)) << name;
        for (const std::string& file : ListFiles(SavedGamesFolder(), "*"))
            EXPECT_LE(file.size() + std::string("~new").size(), 255u) << file;
        EXPECT_NE(ListSavedGames(SavedGamesFolder()).size(), 0u);
        auto loaded = TWorld::Create();
        LoadSavedGame(*loaded, SavedGamesFolder(), name);
        EXPECT_EQ(loaded->GameState.Cash, 1994);
        EXPECT_EQ(loaded->Run.GameName, euros);
    }
}

// Whether a program is waiting for the lock of the folder: the system lists
// a waiting flock as "-> FLOCK" with the folder's device and inode.
bool SomeoneWaitsForTheLock(const std::string& folder)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return false;
    const std::string inode = ":" + std::to_string(info.st_ino) + " ";
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find("-> FLOCK") != std::string::npos && line.find(inode) != std::string::npos)
            return true;
    return false;
}

// Two programs saving into one folder at once: "Save game" chooses its
// file's name while it holds the folder's lock, so another program's save
// published while this one waited for the lock is seen and kept, and this
// game saves under a name of its own.
TEST_F(Saving, SaveGameChoosesItsNameUnderTheFolderLock)
{
    SetDate(1994, 7);
    const std::string dated = "Acme 1994 week 07.sav";
    // The other program's save, made ready in a folder of its own.
    vxtest::TempDir elsewhere;
    auto other = TWorld::Create();
    other->GameState.CompanyName = "Acme";
    other->GameState.Cash = 777;
    SaveGame(*other, other->Run.Inbox, elsewhere.path(), dated);
    fs::create_directories(SavedGamesFolder());

    auto otherProgram = std::make_unique<SaveFolderLock>(SavedGamesFolder());
    std::atomic<bool> done = false;
    bool savedOk = false;
    std::string refusal;
    std::thread saver([&] {
        const TCommandResult saved = SaveGameNow(W(), W().Run.Inbox);
        savedOk = saved.Ok;
        refusal = saved.Text;
        done = true;
    });
    // Until the save waits for the lock (or, wrongly, finished without it).
    while (!done && !SomeoneWaitsForTheLock(SavedGamesFolder()))
        std::this_thread::yield();
    const bool waited = !done;
    // The other program publishes its save, then lets go of the lock.
    for (const std::string suffix : {".tem", ".nfo", "_INbox.txt", ""})
        fs::copy_file(elsewhere.file(dated + suffix), SavedGamesFolder() + dated + suffix,
                      fs::copy_options::overwrite_existing);
    otherProgram.reset();
    saver.join();
    EXPECT_TRUE(waited) << "the save did not wait for the folder lock";
    ASSERT_TRUE(savedOk) << refusal;
    EXPECT_EQ(W().Program.SaveGameName, "Acme 1994 week 07 game 0000002A.sav");
    std::string kept;
    std::string written;
    EXPECT_TRUE(ReadWholeFile(SavedGamesFolder() + dated, kept));
    EXPECT_TRUE(ReadWholeFile(elsewhere.file(dated), written));
    EXPECT_TRUE(kept == written) << "the other program's save was replaced";
}

} // namespace
