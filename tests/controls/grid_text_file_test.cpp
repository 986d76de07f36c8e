// The separated text files of the file-backed string grid: how lines are
// counted, skipped and split, what a failed load reports and leaves, and
// what a save writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "controls/separated_text_file.h"
#include "model/string_table.h"
#include "support/fifo_guard.h"
#include "test_support.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Returns whole rows from index first down to the last one. Passing 1 leaves out the title row,
// passing 0 includes it. Each row comes at the full width of the grid, so comparing the result
// checks the column count too.
Rows RowsOf(const StringTable& grid, int first)
{
    Rows rows;
    for (int row = first; row < grid.RowCount(); ++row)
        rows.push_back(grid.Row(row));
    return rows;
}

// Only the exact text "#9" becomes a tab. "#9#9" comes back unchanged, so this is no general
// replacement of codes inside a longer separator.
TEST(GridTextFile, EffectiveSeparatorReadsHashNineAsTab)
{
    EXPECT_EQ(EffectiveSeparator("#9"), "\t");
    EXPECT_EQ(EffectiveSeparator(";"), ";");
    EXPECT_EQ(EffectiveSeparator("#9#9"), "#9#9");
    EXPECT_EQ(EffectiveSeparator("::"), "::");
    EXPECT_EQ(EffectiveSeparator(" "), " ");
}

// A line normally has one field more than it has separators, so "a;" counts 2 and a trailing tab
// still opens a field. A blank line counts 0. A separator of several characters is matched from
// the left without overlap: "a:::b" splits after "a" and leaves ":b", which makes 2. With a space
// as separator, runs count once and spaces at either end count for nothing.
TEST(GridTextFile, FieldCountOfALine)
{
    const struct {
        const char* line;
        const char* separator;
        int count;
    } cases[] = {
        {"a;b;c", ";", 3},    {"a;;b", ";", 3},     {";a", ";", 2},       {"a;", ";", 2},
        {"abc", ";", 1},      {"", ";", 0},         {"    ", ";", 0},     {"  a;b  ", ";", 2},
        {"a  b   c", " ", 3}, {"  a  b  ", " ", 2}, {"a::b::c", "::", 3}, {"a:::b", "::", 2},
        {"a\tb\t", "\t", 3},  {"a\t\tb", "\t", 3},  {"\ta", "\t", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeparatedFieldCount(c.line, c.separator), c.count)
            << "\"" << c.line << "\" by \"" << c.separator << "\"";
}

// The cases fit two reasons to skip: the line has at most one character, or it equals the
// separator once blanks around it are trimmed. Two spaces are therefore kept, being too long for
// the first and not a separator for the second. " \t " by tab is kept as well, because trimming
// takes the tab away too.
TEST(GridTextFile, SkippedLines)
{
    const struct {
        const char* line;
        const char* separator;
        bool skipped;
    } cases[] = {
        {"", ";", true},      {"x", ";", true},     {";", ";", true},   {" ; ", ";", true},
        {"\t;\t", ";", true}, {";;", ";", false},   {"ab", ";", false}, {"a;", ";", false},
        {"  ", ";", false},   {" :: ", "::", true}, {"\t", "\t", true}, {" \t ", "\t", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSkippedGridLine(c.line, c.separator), c.skipped)
            << "\"" << c.line << "\" by \"" << c.separator << "\"";
}

TEST(GridTextFile, LinesEndAtCrLfLfOrCr)
{
    // CR LF has to count as one line end. Taken as two, it would put an empty line between "a" and
    // "b".
    EXPECT_EQ(SplitFileLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitFileLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    // A line end closes a line but does not open another, so a lone one gives a single empty line
    // and empty text gives none.
    EXPECT_EQ(SplitFileLines("\n"), (std::vector<std::string>{""}));
    EXPECT_TRUE(SplitFileLines("").empty());
}

// The first line fixes two things for the whole file: how many cells each line writes, and the
// column count, which is its fields plus one but at least 3. "a;b;c" gives 4 columns, while "x"
// gives 3 and lets "c;d;e" write only "c". A blank first line has no fields, so the later lines
// take up rows but write nothing.
TEST(GridTextFile, LoadCases)
{
    const struct {
        const char* what;
        const char* contents;
        const char* separator;
        int colCount;
        Rows rows; // rows 1 on
    } cases[] = {
        {"one line", "a;b;c", ";", 4, {{"a", "b", "c", ""}}},
        {"empty last line", "a;b\r\nc;d\r\n\r\n", ";", 3, {{"a", "b", ""}, {"c", "d", ""}}},
        {"skipped lines move the rest up",
         "a;b\r\n\r\n ; \r\nx\r\n;\r\nc;d\r\n",
         ";",
         3,
         {{"a", "b", ""}, {"c", "d", ""}}},
        {"surplus fields are dropped",
         "a;b\r\nc;d;e;f\r\n",
         ";",
         3,
         {{"a", "b", ""}, {"c", "d", ""}}},
        {"a short line repeats its last field",
         "a;b;c\r\nd;e\r\n",
         ";",
         4,
         {{"a", "b", "c", ""}, {"d", "e", "e", ""}}},
        {"a line without separator gives empty cells",
         "a;b\r\nword\r\n",
         ";",
         3,
         {{"a", "b", ""}, {"", "", ""}}},
        {"one-field lines load empty", "alpha\r\nbeta\r\n", ";", 3, {{"", "", ""}, {"", "", ""}}},
        {"the first line sets the columns even when skipped",
         "x\r\nc;d;e\r\n",
         ";",
         3,
         {{"c", "", ""}}},
        {"a blank first line writes no cell",
         "   \r\na;b;c\r\nd;e\r\n",
         ";",
         3,
         {{"", "", ""}, {"", "", ""}, {"", "", ""}}},
        {"#9 reads tabs",
         "t1\t1990\tdev\r\nt2\t1991\tdev2\r\n",
         "#9",
         4,
         {{"t1", "1990", "dev", ""}, {"t2", "1991", "dev2", ""}}},
        {"a text separator",
         "a::b::c\r\nd::e::f\r\n",
         "::",
         4,
         {{"a", "b", "c", ""}, {"d", "e", "f", ""}}},
        {"runs of spaces",
         "  a   b  c \r\nd e    f\r\n",
         " ",
         4,
         {{"a", "b", "c", ""}, {"d", "e", "f", ""}}},
        {"bare CR ends lines", "a;b\rc;d", ";", 3, {{"a", "b", ""}, {"c", "d", ""}}},
    };
    for (const auto& c : cases) {
        vxtest::TempDir dir;
        vxtest::WriteTextFile(dir.file("grid.txt"), c.contents);
        // Larger than any of the results, so the load has to shrink both the columns and the rows.
        // The cells start empty, which is why unwritten ones are expected as "".
        StringTable grid(5, 5);
        // A marker text, to show that a successful load leaves the caller's message alone.
        std::string lastError = "earlier";
        EXPECT_TRUE(LoadGridTextFile(grid, dir.file("grid.txt"), EffectiveSeparator(c.separator),
                                     lastError))
            << c.what;
        EXPECT_EQ(lastError, "earlier") << c.what;
        EXPECT_EQ(grid.ColCount(), c.colCount) << c.what;
        // The rows are the lines kept plus the title row, which the load does not fill.
        EXPECT_EQ(grid.RowCount(), static_cast<int>(c.rows.size()) + 1) << c.what;
        EXPECT_EQ(RowsOf(grid, 1), c.rows) << c.what;
    }
}

// The first line has two fields, so 4 x 5 shrinks to 3 x 3 and only columns 0 and 1 of rows 1 and
// 2 are written. Column 2 still shows the old "v".
TEST(GridTextFile, LoadKeepsTheTitleRowAndCellsItDoesNotWrite)
{
    vxtest::TempDir dir;
    vxtest::WriteTextFile(dir.file("grid.txt"), "a;b\r\nc;d\r\n");
    StringTable grid(4, 5);
    for (int row = 0; row < 5; ++row)
        grid.SetRow(row, {"t" + std::to_string(row), "u", "v", "w"});
    std::string lastError;
    ASSERT_TRUE(LoadGridTextFile(grid, dir.file("grid.txt"), ";", lastError));
    EXPECT_EQ(RowsOf(grid, 0), (Rows{{"t0", "u", "v"}, {"a", "b", "v"}, {"c", "d", "v"}}));
}

// A directory is reported like a missing path. Each failure returns false, cuts the grid to three
// columns and leaves the rows and the remaining cells as they were.
TEST(GridTextFile, FailedLoadsReportThroughTheMessageAndLeaveThreeColumns)
{
    vxtest::TempDir dir;
    vxtest::WriteTextFile(dir.file("empty.txt"), "");
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {dir.file("none.txt"), " File does not exist (" + dir.file("none.txt") + ")"},
        {dir.path(), " File does not exist (" + dir.path() + ")"},
        {dir.file("empty.txt"), " File Empty (" + dir.file("empty.txt") + ")"},
        // A file that opens but cannot be read.
        {"/proc/self/mem", " File Locked (/proc/self/mem)"},
    };
    for (const auto& c : cases) {
        StringTable grid(6, 3);
        grid.SetRow(1, {"a", "b", "c", "d", "e", "f"});
        grid.SetRow(2, {"g", "h", "i", "j", "k", "l"});
        std::string lastError;
        EXPECT_FALSE(LoadGridTextFile(grid, c.path, ";", lastError)) << c.path;
        EXPECT_EQ(lastError, c.message);
        EXPECT_EQ(grid.ColCount(), 3) << c.path;
        EXPECT_EQ(RowsOf(grid, 1), (Rows{{"a", "b", "c"}, {"g", "h", "i"}})) << c.path;
    }
}

TEST(GridTextFile, AFifoIsReportedAsLockedWithoutWaiting)
{
    vxtest::TempDir dir;
    const std::string fifo = dir.file("inbox.txt");
    // Without the FIFO the load would report a missing file and the test would say nothing about
    // waiting, so it stops here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    StringTable grid(6, 3);
    std::string lastError;
    // Opening a FIFO for reading normally waits until a writer opens it. The watch is set up
    // before the load so that it covers the whole call.
    vxtest::FifoWatch watch(fifo);
    EXPECT_FALSE(LoadGridTextFile(grid, fifo, ";", lastError));
    EXPECT_FALSE(watch.Blocked());
    EXPECT_EQ(lastError, " File Locked (" + fifo + ")");
}

// Separators stand between columns only, so an empty row of three columns is written as ";;".
// Every row ends in CR LF, the last one included.
TEST(GridTextFile, SaveWritesEveryColumnOfRowsBelowTheTitle)
{
    StringTable grid(3, 4);
    grid.SetRow(0, {"Title", "Year", "Kind"});
    grid.SetRow(1, {"a", "1990", ""});
    grid.SetRow(2, {"", "", ""});
    grid.SetRow(3, {"b", "", "x"});
    EXPECT_EQ(GridTextFileContents(grid, ";"), "a;1990;\r\n;;\r\nb;;x\r\n");
    EXPECT_EQ(GridTextFileContents(grid, "\t"), "a\t1990\t\r\n\t\t\r\nb\t\tx\r\n");
    EXPECT_EQ(GridTextFileContents(StringTable(3, 1), ";"), "");

    vxtest::TempDir dir;
    SaveGridTextFile(grid, dir.file("out.txt"), "::");
    EXPECT_EQ(vxtest::ReadTextFile(dir.file("out.txt")), "a::1990::\r\n::::\r\nb::::x\r\n");
    // Saving to the same path again replaces the earlier contents, here with an empty file because
    // the grid has only its title row.
    SaveGridTextFile(StringTable(3, 1), dir.file("out.txt"), ";");
    EXPECT_EQ(vxtest::ReadTextFile(dir.file("out.txt")), "");
    // Unlike a load, a save reports failure by throwing, and it does not create missing folders.
    EXPECT_THROW(SaveGridTextFile(grid, dir.file("no/such/folder/out.txt"), ";"), EFCreateError);
}

// Three saved fields load as 3 + 1 = 4 columns, so each further round trip would widen the grid
// again.
TEST(GridTextFile, SavingAndLoadingAgainAddsOneEmptyColumn)
{
    StringTable grid(3, 3);
    grid.SetRow(1, {"a", "b", "c"});
    grid.SetRow(2, {"d", "", "f"});
    vxtest::TempDir dir;
    SaveGridTextFile(grid, dir.file("round.txt"), "\t");
    StringTable loaded;
    std::string lastError;
    ASSERT_TRUE(LoadGridTextFile(loaded, dir.file("round.txt"), "\t", lastError));
    EXPECT_EQ(loaded.ColCount(), 4);
    EXPECT_EQ(RowsOf(loaded, 1), (Rows{{"a", "b", "c", ""}, {"d", "", "f", ""}}));

    // A row of empty cells in a two-column grid saves as the separator alone
    // and is skipped when read back.
    StringTable narrow(2, 3);
    narrow.SetRow(1, {"", ""});
    narrow.SetRow(2, {"x", "y"});
    SaveGridTextFile(narrow, dir.file("narrow.txt"), ";");
    // Starts from a new table because a load keeps cells it does not write: column 2 of row 1
    // would still hold the "c" of the first load.
    loaded = StringTable();
    ASSERT_TRUE(LoadGridTextFile(loaded, dir.file("narrow.txt"), ";", lastError));
    EXPECT_EQ(RowsOf(loaded, 1), (Rows{{"x", "y", ""}}));
}

} // namespace
