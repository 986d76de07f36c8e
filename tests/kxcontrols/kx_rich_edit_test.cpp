/*
 * Tests the rich edit as a text control: loading and saving, wrapped lines, scrolling, selection,
 * formats, protected text, links, the clipboard and the find hooks. Most tests build a pane with
 * TipsPane, fill it through Lines() and read back lines, positions or attributes. Two notions of
 * line meet here: Lines() lists the wrapped lines without the empty one after a final break, while
 * LineCount() includes it. Positions count a paragraph break as one character, although Text()
 * writes it as two.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <cstdlib>
#include <sstream>

#include "kxcontrols/widgets/kx_rich_edit.h"
#include "model/text_helpers.h"
#include "test_support.h"

namespace {

// A pane as the game's tips panes are stored.
std::unique_ptr<TKxRichEdit> TipsPane(int width, int height)
{
    // The pane is read-only and disabled, which stops the user but not the program: the tests
    // still load, edit, select and scroll it through its methods.
    auto pane = std::make_unique<TKxRichEdit>(nullptr, "KxRichEdit1");
    pane->SetBounds(8, 18, width, height);
    pane->AutoURLDetect = false;
    pane->AutoVerbMenu = false;
    pane->SetBorderStyle(bsNone);
    pane->SetScrollBars(ssNone);
    pane->SetReadOnly(true);
    pane->setEnabled(false);
    return pane;
}

// Reads the lines as Lines() counts them, so wrapped parts of a paragraph come out as separate
// entries and the empty line after a final break is missing.
std::vector<std::string> LinesOf(TKxRichEdit& edit)
{
    std::vector<std::string> lines;
    for (int i = 0; i < edit.Lines().Count(); ++i)
        lines.push_back(edit.Lines()[i]);
    return lines;
}

// How the desktop picks a tip: a non-empty line after an empty one.
std::vector<int> ParagraphStarts(TKxRichEdit& edit)
{
    std::vector<int> starts;
    for (int i = 1; i < edit.Lines().Count(); ++i) {
        if (edit.Lines()[i - 1].empty() && !edit.Lines()[i].empty())
            starts.push_back(i);
    }
    return starts;
}

const std::string kLongParagraph =
    "Every turn is one week. Press Next Week when your plans for the week are made, or Fast "
    "forward to let the weeks run until something needs you.";

} // namespace

TEST(KxRichEdit, LoadsPlainTextFileByLines)
{
    vxtest::TempDir dir;
    // Every kind of line end, an empty line, and an extension that is
    // neither txt nor rtf.
    vxtest::WriteTextFile(dir.file("tips.his"), "first\r\nsecond\nthird\r\rfifth\r\n");
    auto edit = TipsPane(400, 200);
    edit->Lines().LoadFromFile(dir.file("tips.his"));
    // The two carriage returns in a row are two line ends, which makes the empty fourth line. The
    // break at the end of the file adds no sixth entry.
    EXPECT_EQ(LinesOf(*edit), (std::vector<std::string>{"first", "second", "third", "", "fifth"}));
    EXPECT_EQ(edit->Text(), "first\r\nsecond\r\nthird\r\n\r\nfifth\r\n");
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 0);
    // Index 5 is just past the last entry. Reading there, at -1 or far beyond gives an empty
    // string and does not raise.
    EXPECT_EQ(edit->Lines()[5], "");
    EXPECT_EQ(edit->Lines()[-1], "");
    EXPECT_EQ(edit->Lines()[99], "");
    // A converter is chosen by the file's extension, and "his" has none.
    EXPECT_EQ(edit->Lines().ActiveConverter(), nullptr);
}

TEST(KxRichEdit, TxtHoldingRichTextLoadsAsPlainAndRtfAsRich)
{
    vxtest::TempDir dir;
    const std::string rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 plain \\b bold\\b0\\par next}";
    vxtest::WriteTextFile(dir.file("a.txt"), rtf);
    vxtest::WriteTextFile(dir.file("a.rtf"), rtf);
    auto edit = TipsPane(400, 200);
    edit->Lines().LoadFromFile(dir.file("a.txt"));
    // The markup itself becomes the text, because the extension decides here and not the content.
    EXPECT_EQ(edit->Lines()[0], rtf);
    EXPECT_NE(edit->Lines().ActiveConverter(), nullptr);

    edit->Lines().LoadFromFile(dir.file("a.rtf"));
    EXPECT_EQ(LinesOf(*edit), (std::vector<std::string>{"plain bold", "next"}));
    // In "plain bold" the second word takes up 6..10. The space after the \b control word only
    // ends that word and is not part of the text.
    edit->SelectRange(6, 10, false);
    EXPECT_EQ(edit->SelText(), "bold");
    EXPECT_TRUE(edit->SelAttributes().Style() & fsBold);
    edit->SelectRange(0, 5, false);
    EXPECT_FALSE(edit->SelAttributes().Style() & fsBold);
}

TEST(KxRichEdit, MissingFileRaisesAndFreesTheConverter)
{
    vxtest::TempDir dir;
    vxtest::WriteTextFile(dir.file("ok.txt"), "x");
    auto edit = TipsPane(400, 200);
    edit->Lines().LoadFromFile(dir.file("ok.txt"));
    ASSERT_NE(edit->Lines().ActiveConverter(), nullptr);
    // Set to rich text so the check below can tell that a failed load of a txt file, which is read
    // as plain text, does not leave its own format behind.
    edit->Lines().StreamFormat = TRichStreamFormat::sfRichText;
    EXPECT_THROW(edit->Lines().LoadFromFile(dir.file("missing.txt")), EKxRichEditError);
    EXPECT_EQ(edit->Lines().ActiveConverter(), nullptr);
    EXPECT_EQ(edit->Lines().StreamFormat, TRichStreamFormat::sfRichText);
    // The failed load must not clear what the control held before.
    EXPECT_EQ(edit->Lines()[0], "x");
}

// Rich text is the default format; text that is not rich text is read as
// plain text by the retry, and only a stream that fails both ways raises.
TEST(KxRichEdit, StreamFallsBackToPlainTextAndReportsReadFailures)
{
    auto edit = TipsPane(400, 200);
    std::istringstream plain("no rich text here");
    edit->Lines().LoadFromStream(plain);
    EXPECT_EQ(edit->Lines()[0], "no rich text here");

    // A device that fails while reading fails both attempts.
    struct TFailingBuffer : std::streambuf {
        // Throwing here imitates a device that breaks in the middle of a read.
        int_type underflow() override { throw std::runtime_error("device gone"); }
    } failing;
    std::istream broken(&failing);
    // By default a stream swallows an exception from its buffer and only sets badbit. With this
    // mask it passes the exception on, so the control meets a real throw while reading.
    broken.exceptions(std::ios::badbit);
    EXPECT_THROW(edit->Lines().LoadFromStream(broken), EKxRichEditError);
    EXPECT_EQ(edit->Lines()[0], "no rich text here");
}

TEST(KxRichEdit, RichTextSavesAndReloadsWithFormats)
{
    auto edit = TipsPane(400, 200);
    edit->Lines().SetText("alpha beta\ngamma");
    // The range 6..10 is "beta". The text before it stays unformatted, so the copy can be checked
    // for formats that spread too far.
    edit->SelectRange(6, 10, false);
    edit->SelAttributes().SetStyle(fsItalic | fsUnderline);
    edit->SelAttributes().SetColor(clRed);
    std::stringstream rtf;
    edit->Lines().StreamFormat = TRichStreamFormat::sfRichText;
    edit->Lines().SaveToStream(rtf);
    EXPECT_EQ(rtf.str().rfind("{\\rtf1", 0), 0u);

    auto copy = TipsPane(400, 200);
    copy->Lines().LoadFromStream(rtf);
    EXPECT_EQ(LinesOf(*copy), (std::vector<std::string>{"alpha beta", "gamma"}));
    copy->SelectRange(6, 10, false);
    EXPECT_EQ(copy->SelAttributes().Style(), TFontStyles(fsItalic | fsUnderline));
    EXPECT_EQ(copy->SelAttributes().Color(), clRed);
    copy->SelectRange(0, 5, false);
    // The unformatted part must come back in the default window text colour, not in the red of its
    // neighbour.
    EXPECT_EQ(copy->SelAttributes().Color(), clWindowText);

    // Plain text keeps the characters and drops the formats.
    copy->SetPlainText(true);
    EXPECT_EQ(LinesOf(*copy), (std::vector<std::string>{"alpha beta", "gamma"}));
    copy->SelectRange(6, 10, false);
    EXPECT_EQ(copy->SelAttributes().Style(), TFontStyles(fsNone));
}

TEST(KxRichEdit, LinesAreTheWrappedLinesAtThePaneWidth)
{
    auto edit = TipsPane(200, 120);
    edit->Lines().SetText(kLongParagraph + "\n\nshort");
    const std::vector<std::string> lines = LinesOf(*edit);
    // At least three wrapped lines of the paragraph, then the empty line and "short".
    ASSERT_GE(lines.size(), 5u);
    // The control also has the empty line after the last paragraph break.
    EXPECT_EQ(edit->LineCount(), static_cast<int>(lines.size()) + 1);
    EXPECT_EQ(lines.back(), "short");
    EXPECT_EQ(lines[lines.size() - 2], "");
    std::string joined;
    // Leaves out the last two lines, "" and "short". The 2 is added to i rather than taken from
    // the size, because the size is unsigned and would wrap round if it were smaller than 2.
    for (size_t i = 0; i + 2 < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].empty());
        joined += lines[i];
    }
    // The pieces are joined without a separator, so this holds only if each wrapped line keeps the
    // space at which it was broken.
    EXPECT_EQ(joined, kLongParagraph);
    // The same text is fewer lines in a wider pane.
    edit->SetBounds(8, 18, 600, 120);
    EXPECT_LT(edit->Lines().Count(), static_cast<int>(lines.size()));
    // Lines of the control and character positions agree.
    for (int line = 0; line < edit->LineCount(); ++line)
        EXPECT_EQ(edit->LineFromChar(edit->LineIndex(line)), line);
}

TEST(KxRichEdit, LineScrollBringsTheLineToTheTop)
{
    auto edit = TipsPane(200, 60);
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "line " + std::to_string(i) + "\n";
    edit->Lines().SetText(text);
    // Confirms that no line wraps at this width; otherwise the line numbers below would not match
    // the numbers in the text.
    ASSERT_EQ(edit->Lines().Count(), 30);
    struct TCase {
        int lines;
        int expectedTop;
    };
    // From the top each time: the desktop scrolls up 2000 lines, then down.
    for (const TCase c : {TCase{3, 3}, TCase{0, 0}, TCase{29, 29}, TCase{500, 30}}) {
        SCOPED_TRACE(c.lines);
        // Goes back to the top before each case, since LineScroll moves from the current line.
        // Scrolling down 500 then stops at 30, the empty line after the last break, so even the
        // last line can stand at the top of the pane.
        edit->LineScroll(0, -2000);
        EXPECT_EQ(edit->FirstVisibleLine(), 0);
        edit->LineScroll(0, c.lines);
        EXPECT_EQ(edit->FirstVisibleLine(), c.expectedTop);
    }
    // Relative scrolling moves from where the view is.
    edit->LineScroll(0, -2000);
    edit->LineScroll(0, 5);
    edit->LineScroll(0, -2);
    EXPECT_EQ(edit->FirstVisibleLine(), 3);
}

// The caret goes to 0 without scrolling back; a selection length scrolls
// the caret into view.
TEST(KxRichEdit, SelStartDoesNotScrollSelLengthDoes)
{
    auto edit = TipsPane(200, 60);
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "row" + std::to_string(i) + "\n";
    edit->Lines().SetText(text);
    edit->LineScroll(0, 20);
    const int top = edit->FirstVisibleLine();
    ASSERT_EQ(top, 20);
    edit->SetSelStart(0);
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->FirstVisibleLine(), top);
    edit->SetSelLength(4);
    EXPECT_EQ(edit->SelText(), "row0");
    EXPECT_EQ(edit->FirstVisibleLine(), 0);
    EXPECT_EQ(edit->CaretPos(), QPoint(4, 0));
    edit->SelectRange(edit->LineIndex(7) + 2, edit->LineIndex(7) + 2, true);
    EXPECT_EQ(edit->CaretPos(), QPoint(2, 7));
    EXPECT_EQ(edit->LineIndex(-1), edit->LineIndex(7));
}

TEST(KxRichEdit, LineEditsFollowTheControlsLines)
{
    auto edit = TipsPane(400, 200);
    struct TCase {
        const char* name;
        const char* start;
        std::function<void(TStrings&)> change;
        std::vector<std::string> expected;
    };
    // An insert at the index just past the last line appends, as with index 2 in "a\nb". Indexes
    // outside the list, negative or too large, leave the text unchanged and do not raise, for
    // inserting, replacing and deleting alike.
    const TCase cases[] = {
        {"insert before", "a\nb", [](TStrings& l) { l.Insert(1, "x"); }, {"a", "x", "b"}},
        {"insert at end", "a\nb", [](TStrings& l) { l.Insert(2, "x"); }, {"a", "b", "x"}},
        {"insert after empty line", "a\n\n", [](TStrings& l) { l.Insert(3, "x"); }, {"a", ""}},
        {"insert negative", "a", [](TStrings& l) { l.Insert(-1, "x"); }, {"a"}},
        {"put", "a\nb\nc", [](TStrings& l) { l.SetStrings(1, "B"); }, {"a", "B", "c"}},
        {"put missing", "a", [](TStrings& l) { l.SetStrings(4, "B"); }, {"a"}},
        {"delete middle", "a\nb\nc", [](TStrings& l) { l.Delete(1); }, {"a", "c"}},
        {"delete last", "a\nb", [](TStrings& l) { l.Delete(1); }, {"a"}},
        {"delete missing", "a", [](TStrings& l) { l.Delete(3); }, {"a"}},
        {"add", "a", [](TStrings& l) { l.Add("z"); }, {"a", "z"}},
        {"clear", "a\nb", [](TStrings& l) { l.Clear(); }, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One control serves all the cases, so each starts by replacing the whole text that the
        // case before it left behind.
        edit->Lines().SetText(c.start);
        c.change(edit->Lines());
        EXPECT_EQ(LinesOf(*edit), c.expected);
    }
}

TEST(KxRichEdit, LongLineReadsBackCutAndLimitsHold)
{
    auto edit = TipsPane(400, 200);
    // Without wrapping, the 5000 characters stay on one line, so the cut at 4096 comes from
    // reading a line and not from the width of the pane.
    edit->SetWordWrap(false);
    edit->Lines().SetText(std::string(5000, 'q'));
    EXPECT_EQ(edit->Lines()[0], std::string(4096, 'q'));
    // The default limit is 2 to the power of 24, less one.
    EXPECT_EQ(edit->TextLimit(), 16777215);
    edit->SetMaxLength(10);
    edit->Lines().Clear();
    // Only 10 of the 13 characters fit the limit and the rest is dropped. The inserted text stays
    // selected, which the next checks rely on.
    edit->ReplaceSel("0123456789abc");
    EXPECT_EQ(edit->Text(), "0123456789");
    EXPECT_EQ(edit->SelText(), "0123456789");
    char buffer[4];
    EXPECT_EQ(edit->GetSelTextBuf(buffer, 4), 4);
    // All four places hold text and no terminating zero is expected, so the string is built with
    // an explicit length.
    EXPECT_EQ(std::string(buffer, 4), "0123");
}

TEST(KxRichEdit, SelectionChangeFiresOncePerChange)
{
    auto edit = TipsPane(400, 200);
    edit->Lines().SetText("hello world");
    int fired = 0;
    edit->OnSelectionChange = [&] { ++fired; };
    edit->SelectRange(0, 5, false);
    EXPECT_EQ(fired, 1);
    // Setting the range that is already selected is no change, so the handler must stay silent.
    edit->SelectRange(0, 5, false);
    EXPECT_EQ(fired, 1);
    // This moves the start and drops the selection, yet it has to be reported once, not as two
    // changes.
    edit->SetSelStart(3);
    EXPECT_EQ(fired, 2);
}

TEST(KxRichEdit, ParagraphAttributesReadBackWhatWasSet)
{
    auto edit = TipsPane(400, 200);
    edit->Lines().SetText("para");
    TKxParaAttributes& para = edit->Paragraph();
    para.SetAlignment(TKxAlignment::taCenter);
    EXPECT_EQ(para.Alignment(), TKxAlignment::taCenter);
    para.SetFirstIndent(12);
    para.SetLeftIndent(6);
    para.SetRightIndent(9);
    EXPECT_EQ(para.FirstIndent(), 12);
    EXPECT_EQ(para.LeftIndent(), 6);
    EXPECT_EQ(para.RightIndent(), 9);
    // Turning numbering on replaces the left indent of 6 with 10, and turning it off sets it to 0.
    // The earlier value does not come back, so an indent has to be set after the numbering.
    para.SetNumbering(1);
    EXPECT_EQ(para.Numbering(), 1);
    EXPECT_EQ(para.LeftIndent(), 10);
    para.SetNumbering(0);
    EXPECT_EQ(para.Numbering(), 0);
    EXPECT_EQ(para.LeftIndent(), 0);
    para.SetTab(0, 36);
    EXPECT_EQ(para.TabCount(), 1);
    EXPECT_EQ(para.Tab(0), 36);
    // The count follows the highest tab set: index 3 makes it 4, and the tabs skipped in between
    // read as 0.
    para.SetTab(3, 144);
    EXPECT_EQ(para.TabCount(), 4);
    EXPECT_EQ(para.Tab(3), 144);
    EXPECT_EQ(para.Tab(1), 0);
}

// The game's tips file from the program folder, in the desktop's pane: its
// paragraphs are wrapped at 401 pixels and each can be scrolled to the top.
TEST(KxRichEdit, TipsFileOfTheProgramFolderScrollsToParagraphStarts)
{
    const char* bin = std::getenv("VX_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    const std::string path = std::string(bin) + "/gfx/dykt.his";
    const std::vector<std::string> fileLines = SplitLines(vxtest::ReadTextFile(path));
    auto pane = TipsPane(401, 207);
    pane->Lines().LoadFromFile(path);
    const int count = pane->Lines().Count();
    // Paragraphs wider than the pane wrap into more lines than the file has.
    EXPECT_GT(count, static_cast<int>(fileLines.size()));
    // The starts are line numbers of the wrapped text and hold only for this pane width, so they
    // must be taken after the file is loaded into the pane.
    const std::vector<int> starts = ParagraphStarts(*pane);
    ASSERT_GE(starts.size(), 40u);
    // The first, the middle and the last paragraph. The last is the hardest, as there may be too
    // little text below it to fill the pane.
    for (int start : {starts[0], starts[starts.size() / 2], starts.back()}) {
        SCOPED_TRACE(start);
        pane->SetSelStart(0);
        pane->LineScroll(0, -2000);
        pane->LineScroll(0, start);
        EXPECT_EQ(pane->FirstVisibleLine(), start);
        // The line at the top begins one of the file's paragraphs.
        const std::string top = pane->Lines()[start];
        // The top line may be only the first part of a wrapped paragraph, so it is compared as a
        // prefix of a file line: rfind from position 0 matches at the start or not at all.
        const bool startsParagraph =
            std::any_of(fileLines.begin(), fileLines.end(),
                        [&](const std::string& l) { return !l.empty() && l.rfind(top, 0) == 0; });
        EXPECT_TRUE(startsParagraph) << top;
    }
}

namespace {

// An editable, shown control holding "abcDEFghi" with "DEF" protected.
std::unique_ptr<TKxRichEdit> ProtectedEdit()
{
    // A single paragraph, so positions match the characters one to one: "abc" is 0..3, "DEF" 3..6
    // and "ghi" 6..9.
    auto edit = std::make_unique<TKxRichEdit>(nullptr, "KxRichEdit2");
    edit->SetBounds(0, 0, 300, 120);
    edit->setPlainText("abcDEFghi");
    edit->SetProtected(3, 6, true);
    edit->show();
    return edit;
}

// Puts the caret (start == end) or a selection in place, then the key.
void PressAt(TKxRichEdit& edit, int start, int end, QKeySequence::StandardKey key)
{
    edit.SelectRange(start, end, false);
    // Looks up the platform's own shortcut for the command, so the test does not depend on a fixed
    // key. The first combination is split into its key and modifiers, because keyClick takes them
    // apart.
    const QKeySequence sequence(key);
    QTest::keyClick(&edit, static_cast<Qt::Key>(sequence[0].key()), sequence[0].keyboardModifiers());
}

void TypeAt(TKxRichEdit& edit, int start, int end, char c)
{
    edit.SelectRange(start, end, false);
    QTest::keyClick(&edit, c);
}

QPoint PointOf(TKxRichEdit& edit, int position)
{
    // A separate cursor finds the place on screen without moving the control's caret. The two
    // pixels added to the result put the point inside the character after the position.
    QTextCursor cursor(edit.document());
    cursor.setPosition(position);
    return edit.cursorRect(cursor).center() + QPoint(2, 0);
}

} // namespace

TEST(KxRichEditProtected, EditsOfProtectedTextAreRefusedWithoutAHandler)
{
    // Each edit runs on two new controls. In the first, without a handler, it must fail if it
    // touches "DEF"; in the second a handler allows it and the result must be changedText.
    // Backspace at 8, for example, removes "h" and touches nothing protected, so it works in both
    // and the handler is not asked.
    struct Case {
        const char* what;
        std::function<void(TKxRichEdit&)> edit;
        std::string changedText; // what the edit makes of unprotected text
        bool touchesProtected;
    };
    const Case cases[] = {
        {"typing inside", [](TKxRichEdit& e) { TypeAt(e, 4, 4, 'x'); }, "abcDxEFghi", true},
        {"typing over a selection reaching in", [](TKxRichEdit& e) { TypeAt(e, 1, 4, 'x'); },
         "axEFghi", true},
        {"backspace after the last protected character",
         [](TKxRichEdit& e) { e.SelectRange(6, 6, false); QTest::keyClick(&e, Qt::Key_Backspace); },
         "abcDEghi", true},
        {"delete before the first protected character",
         [](TKxRichEdit& e) { e.SelectRange(3, 3, false); QTest::keyClick(&e, Qt::Key_Delete); },
         "abcEFghi", true},
        {"cut of a protected selection", [](TKxRichEdit& e) { PressAt(e, 2, 5, QKeySequence::Cut); },
         "abFghi", true},
        {"typing in plain text", [](TKxRichEdit& e) { TypeAt(e, 1, 1, 'x'); }, "axbcDEFghi",
         false},
        {"backspace in plain text",
         [](TKxRichEdit& e) { e.SelectRange(8, 8, false); QTest::keyClick(&e, Qt::Key_Backspace); },
         "abcDEFgi", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto edit = ProtectedEdit();
        c.edit(*edit);
        EXPECT_EQ(edit->Text(), c.touchesProtected ? "abcDEFghi" : c.changedText);
        // The same edit with a handler that allows it goes through.
        auto allowed = ProtectedEdit();
        int asked = 0;
        allowed->OnProtectChange = [&](int, int, bool& allow) {
            ++asked;
            allow = true;
        };
        c.edit(*allowed);
        EXPECT_EQ(allowed->Text(), c.changedText);
        EXPECT_EQ(asked, c.touchesProtected ? 1 : 0);
    }
}

TEST(KxRichEditProtected, HandlersSeeTheRangeAndTheExtendedOneWins)
{
    auto edit = ProtectedEdit();
    std::vector<std::pair<int, int>> ranges;
    bool answer = false;
    // Reads answer by reference, so the test can switch from refusing to allowing without
    // assigning a new handler.
    edit->OnProtectChange = [&](int start, int end, bool& allow) {
        ranges.emplace_back(start, end);
        EXPECT_FALSE(allow); // the control starts by refusing
        allow = answer;
    };
    TypeAt(*edit, 2, 5, 'x');
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{2, 5}}));
    EXPECT_EQ(edit->Text(), "abcDEFghi");
    answer = true;
    // Backspace at 5 removes "E", the character at 4..5. This leaves "abcDFghi", with only "D" and
    // "F" still protected, and the positions below refer to that text.
    edit->SelectRange(5, 5, false);
    QTest::keyClick(edit.get(), Qt::Key_Backspace);
    EXPECT_EQ(ranges.back(), (std::pair<int, int>{4, 5}));
    EXPECT_EQ(edit->Text(), "abcDFghi");

    // With both assigned only the extended handler is asked, with the key.
    int plainAsked = 0;
    edit->OnProtectChange = [&](int, int, bool& allow) {
        ++plainAsked;
        allow = true;
    };
    TKxProtectMessage seen;
    edit->OnProtectChangeEx = [&](const TKxProtectMessage& message, int, int, bool& allow) {
        seen = message;
        allow = false;
    };
    // Position 4 lies between "D" and "F". The plain handler would allow the key, so the unchanged
    // text shows that its answer is not used.
    TypeAt(*edit, 4, 4, 'z');
    EXPECT_EQ(edit->Text(), "abcDFghi");
    EXPECT_EQ(plainAsked, 0);
    EXPECT_EQ(seen.Msg, WM_CHAR);
    EXPECT_EQ(seen.WParam, 'z');

    // A paste into protected text is asked about too.
    QGuiApplication::clipboard()->setText("PASTE");
    edit->SelectRange(3, 4, false);
    // Calls the text edit's own paste slot rather than PasteFromClipboard, so the question has to
    // be asked on this route as well.
    edit->paste();
    EXPECT_EQ(seen.Msg, WM_PASTE);
    EXPECT_EQ(edit->Text(), "abcDFghi");
    // Unprotecting the text lets the same paste through unasked.
    edit->SetProtected(0, edit->TextLength(), false);
    // Clears what the last question left behind; a Msg that is still 0 after the paste then proves
    // that no handler was called. The "D" at 3..4 is replaced by the pasted word.
    seen = {};
    edit->SelectRange(3, 4, false);
    edit->paste();
    EXPECT_EQ(seen.Msg, 0);
    EXPECT_EQ(edit->Text(), "abcPASTEFghi");
}

TEST(KxRichEditLinks, DetectedAddressesAreClickedWithTheSameButton)
{
    auto edit = std::make_unique<TKxRichEdit>(nullptr, "KxRichEdit3");
    edit->SetBounds(0, 0, 400, 160);
    edit->Lines().SetText("see http://vx.example/a now\r\nwww.vexmora.example and mailto:\r\n"
                          "ftp://files.example");
    // A right press would open the context menu.
    edit->setContextMenuPolicy(Qt::PreventContextMenu);
    edit->show();
    std::vector<std::string> found;
    for (const TKxCharRange& link : edit->LinkRanges())
        found.push_back(edit->TextOfRange(link.start, link.end));
    // A bare "mailto:" names nothing and is no link.
    EXPECT_EQ(found, (std::vector<std::string>{"http://vx.example/a", "www.vexmora.example",
                                               "ftp://files.example"}));
    // One extra selection for each link: the links are marked on top of the text, not in its own
    // formats.
    EXPECT_EQ(edit->extraSelections().size(), 3);

    std::vector<std::pair<std::string, TMouseButton>> clicks;
    edit->OnURLClick = [&](const std::string& url, TMouseButton button) {
        clicks.emplace_back(url, button);
    };
    // Three characters into the link, so the computed point lies well inside it and not on its
    // edge.
    const int first = edit->LinkRanges()[0].start + 3;
    const int second = edit->LinkRanges()[1].start + 3;
    QWidget* view = edit->viewport();
    struct Case {
        const char* what;
        Qt::MouseButton down, up;
        int downAt, upAt;
        bool clicked;
    };
    const Case cases[] = {
        {"left click", Qt::LeftButton, Qt::LeftButton, first, first, true},
        {"right click", Qt::RightButton, Qt::RightButton, second, second, true},
        {"left down, right up", Qt::LeftButton, Qt::RightButton, first, first, false},
        {"down on one link, up on another", Qt::LeftButton, Qt::LeftButton, first, second, false},
        {"plain text", Qt::LeftButton, Qt::LeftButton, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        // Press and release are sent separately, because a click counts only if both use the same
        // button and fall on the same link. The cases vary one of the two at a time.
        QTest::mousePress(view, c.down, {}, PointOf(*edit, c.downAt));
        QTest::mouseRelease(view, c.up, {}, PointOf(*edit, c.upAt));
        if (!c.clicked) {
            EXPECT_TRUE(clicks.empty());
            continue;
        }
        ASSERT_EQ(clicks.size(), 1u);
        const bool left = c.down == Qt::LeftButton;
        EXPECT_EQ(clicks[0].first, left ? "http://vx.example/a" : "www.vexmora.example");
        EXPECT_EQ(clicks[0].second, left ? mbLeft : mbRight);
    }

    // Without detection nothing is a link.
    edit->AutoURLDetect = false;
    edit->Lines().SetText("http://vx.example/a");
    EXPECT_TRUE(edit->LinkRanges().empty());
    EXPECT_TRUE(edit->extraSelections().isEmpty());
    clicks.clear();
    // Position 3 would lie inside the address if it were still taken for a link.
    QTest::mouseClick(view, Qt::LeftButton, {}, PointOf(*edit, 3));
    EXPECT_TRUE(clicks.empty());
}

TEST(KxRichEditClipboard, GoingControlAsksWhetherTheClipboardKeepsItsText)
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    struct Case {
        const char* what;
        bool copyLast; // whether the control's copy is still on the clipboard
        bool answer;
        std::string kept;
    };
    // The question is asked only while the clipboard still holds this control's copy. If it is
    // answered with no, the clipboard is emptied; if another text was copied since, that text
    // stays and nobody is asked.
    const Case cases[] = {
        {"kept", true, true, "hello"},
        {"dropped", true, false, ""},
        {"another copy came after", false, false, "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int asked = 0;
        auto edit = std::make_unique<TKxRichEdit>(nullptr, "KxRichEdit4");
        edit->Lines().SetText("hello world");
        edit->OnSaveClipboard = [&](int objects, int chars, bool& save) {
            ++asked;
            EXPECT_EQ(objects, 0);
            EXPECT_EQ(chars, 5);
            EXPECT_TRUE(save); // the control starts by keeping it
            save = c.answer;
        };
        edit->SelectRange(0, 5, false);
        edit->copy();
        ASSERT_EQ(clipboard.text().toStdString(), "hello");
        if (!c.copyLast)
            clipboard.setText("other");
        // Destroying the control is what triggers the question, so asked and the clipboard can be
        // checked only after this line.
        edit.reset();
        EXPECT_EQ(asked, c.copyLast ? 1 : 0);
        EXPECT_EQ(clipboard.text().toStdString(), c.kept);
    }
}

TEST(KxRichEditFind, FindHooksPassTheirTextAndDialog)
{
    TKxRichEdit edit(nullptr, "KxRichEdit5");
    // Without handlers the hooks do nothing.
    QDialog dialog;
    // The first two calls run with no handler assigned and must simply return.
    edit.DoTextNotFound("lost");
    edit.DoCloseFindDialog(dialog);
    std::string notFound;
    QDialog* closed = nullptr;
    edit.OnTextNotFound = [&](const std::string& text) { notFound = text; };
    edit.OnCloseFindDialog = [&](QDialog& shown) { closed = &shown; };
    edit.DoTextNotFound("Vexmora");
    edit.DoCloseFindDialog(dialog);
    EXPECT_EQ(notFound, "Vexmora");
    // Compares addresses: the handler must be given the very dialog that was passed in.
    EXPECT_EQ(closed, &dialog);
}
