// Protected text against every way the rich edit's text changes: typing,
// the context menu's commands picked as a user picks them, and the
// control's own text-changing methods.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <sstream>

#include "kxcontrols/widgets/kx_rich_edit.h"
#include "platform/controls/popup_menu.h"

namespace {

// Three paragraphs, "abc", "DEF", "ghi", the middle one protected (4..7).
std::unique_ptr<TKxRichEdit> GuardedEdit()
{
    // Each paragraph break takes one position, although Text() writes it as two characters. So
    // "abc" is 0..3, its break is at 3, "DEF" is 4..7, the next break is at 7 and "ghi" is 8..11.
    // The ranges in the cases below count this way, with the end excluded.
    auto edit = std::make_unique<TKxRichEdit>(nullptr, "KxRichEditGuarded");
    edit->SetBounds(0, 0, 300, 120);
    edit->setPlainText("abc\nDEF\nghi");
    edit->SetProtected(4, 7, true);
    // Drops the undo steps left by the setup, so that the edit menu starts with Undo disabled, as
    // the menu test expects.
    edit->document()->clearUndoRedoStacks();
    edit->show();
    return edit;
}

// The point in viewport coordinates where the character after the position is drawn. The two extra
// pixels move it off the border between two characters. A cursor of its own is used so that the
// control's caret and selection stay as they are.
QPoint ViewPointOf(TKxRichEdit& edit, int position)
{
    QTextCursor cursor(edit.document());
    cursor.setPosition(position);
    return edit.cursorRect(cursor).center() + QPoint(2, 0);
}

// Right-clicks the text and picks the item of that caption from the menu
// that pops up; the captions shown, "(off)" after a disabled one.
std::vector<std::string> PickFromContextMenu(TKxRichEdit& edit, const QString& caption)
{
    std::vector<std::string> shown;
    // The hook receives the menu when it pops up, so the test can look through it and trigger an
    // action without a user. It captures locals of this function by reference and therefore must
    // be removed before the function returns.
    SetPopupMenuHook([&](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            shown.push_back(action->text().toStdString() + (action->isEnabled() ? "" : "(off)"));
            // The caption has to match in full, with its ampersand, as in "Cu&t". An empty caption
            // matches no item shown here, so the call then only lists the menu.
            if (action->text() == caption)
                action->trigger();
        }
    });
    // The click lands in the unprotected "abc", often outside the selection. The cases rely on a
    // right click leaving the selection in place, or Cut and Delete would find nothing to work on.
    QTest::mouseClick(edit.viewport(), Qt::RightButton, {}, ViewPointOf(edit, 1));
    SetPopupMenuHook(nullptr);
    return shown;
}

// Equal start and end place the caret without selecting text.
void Select(TKxRichEdit& edit, int start, int end)
{
    edit.SelectRange(start, end, false);
}

// Selection mode makes the load replace the selected text instead of the whole document. The plain
// text format and this mode together give the SF_TEXT | SFF_SELECTION value that the handler sees
// as wParam.
void LoadIntoSelection(TKxRichEdit& edit, const std::string& text)
{
    std::istringstream stream(text);
    edit.Lines().StreamFormat = TRichStreamFormat::sfPlainText;
    edit.Lines().StreamMode = smSelection;
    edit.Lines().LoadFromStream(stream);
}

// One change and what it should lead to, both when it is refused and when it is allowed. If msg is
// 0 the change must go through even without a handler, and wParam and range are not looked at.
struct TProtectCase {
    const char* what;
    std::function<void(TKxRichEdit&)> change;
    std::string changedText; // the text once the change went through
    int msg;                 // the message asked about; 0: nobody is asked
    int wParam;
    // The whole range the change would replace, not just its protected part: typing over 2..5
    // reports 2..5, although protection begins at 4.
    TKxCharRange range;
};

// GoogleTest finds this function by its name and argument types and prints the case's description
// instead of the raw bytes of the struct.
void PrintTo(const TProtectCase& c, std::ostream* out)
{
    *out << c.what;
}

// Text() joins paragraphs with a carriage return and a line feed, whatever breaks the text was set
// with.
const std::string kGuardedText = "abc\r\nDEF\r\nghi";

} // namespace

class KxRichEditProtect : public ::testing::TestWithParam<TProtectCase> {
protected:
    // The paste cases expect this "P" in their results. It is set again before each case because
    // the cut cases overwrite the clipboard.
    void SetUp() override { QGuiApplication::clipboard()->setText("P"); }
    // Removes a hook that is still set when a test ends, so that it cannot reach into the next
    // one.
    void TearDown() override { SetPopupMenuHook(nullptr); }
};

// Without a handler a change of protected text is refused and changes
// nothing; a handler that allows it is asked once, with the message and
// the range, and the change goes through. A change that does not touch
// protected text goes through unasked.
TEST_P(KxRichEditProtect, IsAskedAndRefusedWithoutAHandler)
{
    const TProtectCase& c = GetParam();
    // The change runs on two fresh controls, one without a handler and one that allows it, so the
    // first run cannot influence the second.
    auto refused = GuardedEdit();
    c.change(*refused);
    // Without a handler an asked-about change must leave the text as it was, while a change with
    // msg 0 must already show its result here.
    EXPECT_EQ(refused->Text(), c.msg ? kGuardedText : c.changedText);

    auto allowed = GuardedEdit();
    std::vector<std::pair<TKxProtectMessage, TKxCharRange>> asked;
    allowed->OnProtectChangeEx = [&](const TKxProtectMessage& message, int start, int end,
                                     bool& allow) {
        // The control passes allow as false, so a handler that does nothing refuses the change.
        EXPECT_FALSE(allow);
        asked.push_back({message, {start, end}});
        allow = true;
    };
    c.change(*allowed);
    EXPECT_EQ(allowed->Text(), c.changedText);
    if (c.msg == 0) {
        EXPECT_TRUE(asked.empty());
        return;
    }
    // Exactly one question per change, even where a command could pass through several methods of
    // the control. As an ASSERT it also guards the element access below.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first.Msg, c.msg);
    EXPECT_EQ(asked[0].first.WParam, c.wParam);
    EXPECT_EQ(asked[0].second, c.range);
}

// Keys sent to the control. Characters, Backspace and Return are reported as WM_CHAR with the
// character code, Delete as WM_KEYDOWN with the key code, and the clipboard shortcuts as the
// clipboard message with a wParam of 0.
INSTANTIATE_TEST_SUITE_P(
    Typing, KxRichEditProtect,
    ::testing::Values(TProtectCase{"a character inside",
                                   [](TKxRichEdit& e) {
                                       Select(e, 5, 5);
                                       QTest::keyClick(&e, 'x');
                                   },
                                   "abc\r\nDxEF\r\nghi",
                                   WM_CHAR,
                                   'x',
                                   {5, 5}},
                      TProtectCase{"a character over a selection reaching in",
                                   [](TKxRichEdit& e) {
                                       // The selection covers "c", the break and "D". It starts in
                                       // unprotected text, but one protected character is enough
                                       // for the whole change to be asked about. Once allowed,
                                       // "ab" and "EF" join around the new character.
                                       Select(e, 2, 5);
                                       QTest::keyClick(&e, 'x');
                                   },
                                   "abxEF\r\nghi",
                                   WM_CHAR,
                                   'x',
                                   {2, 5}},
                      TProtectCase{"Backspace after the last protected character",
                                   [](TKxRichEdit& e) {
                                       // With no selection, Backspace asks about the character
                                       // before the caret, here "F" at 6..7. The caret itself
                                       // stands just behind the protected text.
                                       Select(e, 7, 7);
                                       QTest::keyClick(&e, Qt::Key_Backspace);
                                   },
                                   "abc\r\nDE\r\nghi",
                                   WM_CHAR,
                                   8,
                                   {6, 7}},
                      TProtectCase{"Delete before the first protected character",
                                   [](TKxRichEdit& e) {
                                       // Delete asks about the character after the caret, "D" at
                                       // 4..5, although the caret stands only at the edge of the
                                       // protected text.
                                       Select(e, 4, 4);
                                       QTest::keyClick(&e, Qt::Key_Delete);
                                   },
                                   "abc\r\nEF\r\nghi",
                                   WM_KEYDOWN,
                                   46,
                                   {4, 5}},
                      TProtectCase{"Return inside",
                                   [](TKxRichEdit& e) {
                                       // Return replaces nothing, so the range is empty. It is
                                       // still asked about because the new break would split
                                       // protected text.
                                       Select(e, 5, 5);
                                       QTest::keyClick(&e, Qt::Key_Return);
                                   },
                                   "abc\r\nD\r\nEF\r\nghi",
                                   WM_CHAR,
                                   13,
                                   {5, 5}},
                      TProtectCase{"Ctrl+X over a protected selection",
                                   [](TKxRichEdit& e) {
                                       Select(e, 2, 5);
                                       QTest::keyClick(&e, Qt::Key_X, Qt::ControlModifier);
                                   },
                                   "abEF\r\nghi",
                                   WM_CUT,
                                   0,
                                   {2, 5}},
                      TProtectCase{"Ctrl+V over a protected selection",
                                   [](TKxRichEdit& e) {
                                       // The selected "E" gives way to the "P" that SetUp put on
                                       // the clipboard.
                                       Select(e, 5, 6);
                                       QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
                                   },
                                   "abc\r\nDPF\r\nghi",
                                   WM_PASTE,
                                   0,
                                   {5, 6}},
                      TProtectCase{"a character in unprotected text",
                                   [](TKxRichEdit& e) {
                                       // The caret is in "abc", three positions before the
                                       // protected text, so no question is expected.
                                       Select(e, 1, 1);
                                       QTest::keyClick(&e, 'x');
                                   },
                                   "axbc\r\nDEF\r\nghi",
                                   0,
                                   0,
                                   {}}));

// The same kinds of change picked from the popup menu. They must report the same messages and
// ranges as the shortcuts, so a handler need not know which way the user took.
INSTANTIATE_TEST_SUITE_P(ContextMenu, KxRichEditProtect,
                         ::testing::Values(TProtectCase{"Cut over a protected selection",
                                                        [](TKxRichEdit& e) {
                                                            Select(e, 2, 5);
                                                            PickFromContextMenu(e, "Cu&t");
                                                        },
                                                        "abEF\r\nghi",
                                                        WM_CUT,
                                                        0,
                                                        {2, 5}},
                                           TProtectCase{"Paste over a protected selection",
                                                        [](TKxRichEdit& e) {
                                                            Select(e, 5, 6);
                                                            PickFromContextMenu(e, "&Paste");
                                                        },
                                                        "abc\r\nDPF\r\nghi",
                                                        WM_PASTE,
                                                        0,
                                                        {5, 6}},
                                           TProtectCase{"Paste at a caret inside",
                                                        [](TKxRichEdit& e) {
                                                            // Nothing is selected, so the range is empty, but
                                                            // the caret lies between "D" and "E" and the paste
                                                            // would add text inside the protected run.
                                                            Select(e, 5, 5);
                                                            PickFromContextMenu(e, "&Paste");
                                                        },
                                                        "abc\r\nDPEF\r\nghi",
                                                        WM_PASTE,
                                                        0,
                                                        {5, 5}},
                                           TProtectCase{"Delete over the end of the protected text",
                                                        [](TKxRichEdit& e) {
                                                            // Covers "F", the break at 7 and "g". Once allowed,
                                                            // the rest of both paragraphs joins into "DEhi".
                                                            Select(e, 6, 9);
                                                            PickFromContextMenu(e, "&Delete");
                                                        },
                                                        "abc\r\nDEhi",
                                                        WM_CLEAR,
                                                        0,
                                                        {6, 9}},
                                           TProtectCase{"Delete in unprotected text",
                                                        [](TKxRichEdit& e) {
                                                            Select(e, 0, 2);
                                                            PickFromContextMenu(e, "&Delete");
                                                        },
                                                        "c\r\nDEF\r\nghi",
                                                        0,
                                                        0,
                                                        {}},
                                           TProtectCase{"Cut in unprotected text",
                                                        [](TKxRichEdit& e) {
                                                            // Covers "hi", which begins one position after the
                                                            // unprotected "g", so the cut goes through without a
                                                            // question.
                                                            Select(e, 9, 11);
                                                            PickFromContextMenu(e, "Cu&t");
                                                        },
                                                        "abc\r\nDEF\r\ng",
                                                        0,
                                                        0,
                                                        {}}));

INSTANTIATE_TEST_SUITE_P(
    Code, KxRichEditProtect,
    ::testing::Values(
        TProtectCase{"ReplaceSel over a protected selection",
                     [](TKxRichEdit& e) {
                         // ReplaceSel reports a wParam of 1, where the edits through Lines report
                         // 0, so a handler can tell them apart.
                         Select(e, 5, 6);
                         e.ReplaceSel("xy");
                     },
                     "abc\r\nDxyF\r\nghi",
                     EM_REPLACESEL,
                     1,
                     {5, 6}},
        TProtectCase{"ReplaceSel in unprotected text",
                     [](TKxRichEdit& e) {
                         Select(e, 0, 1);
                         e.ReplaceSel("xy");
                     },
                     "xybc\r\nDEF\r\nghi",
                     0,
                     0,
                     {}},
        TProtectCase{"Lines[1] := new",
                     [](TKxRichEdit& e) { e.Lines().SetStrings(1, "new"); },
                     "abc\r\nnew\r\nghi",
                     EM_REPLACESEL,
                     0,
                     {4, 7}},
        TProtectCase{"Lines.Insert before the protected line",
                     [](TKxRichEdit& e) { e.Lines().Insert(1, "new"); },
                     "abc\r\nnew\r\nDEF\r\nghi",
                     EM_REPLACESEL,
                     0,
                     {4, 4}},
        TProtectCase{"Lines.Delete of the protected line",
                     [](TKxRichEdit& e) { e.Lines().Delete(1); },
                     "abc\r\nghi",
                     EM_REPLACESEL,
                     0,
                     {4, 8}},
        TProtectCase{"Lines.Delete of an unprotected line",
                     [](TKxRichEdit& e) { e.Lines().Delete(0); },
                     "DEF\r\nghi",
                     0,
                     0,
                     {}},
        TProtectCase{"loading into a protected selection",
                     [](TKxRichEdit& e) {
                         // Only "E" is selected, so the load must replace that one character and
                         // keep the rest of the document.
                         Select(e, 5, 6);
                         LoadIntoSelection(e, "P");
                     },
                     "abc\r\nDPF\r\nghi",
                     EM_STREAMIN,
                     static_cast<int>(SF_TEXT | SFF_SELECTION),
                     {5, 6}},
        TProtectCase{"CutToClipboard",
                     [](TKxRichEdit& e) {
                         // The methods for cutting, pasting and clearing give the same message and
                         // range as their menu items, with the same selections as in the menu
                         // cases.
                         Select(e, 2, 5);
                         e.CutToClipboard();
                     },
                     "abEF\r\nghi",
                     WM_CUT,
                     0,
                     {2, 5}},
        TProtectCase{"PasteFromClipboard",
                     [](TKxRichEdit& e) {
                         Select(e, 5, 6);
                         e.PasteFromClipboard();
                     },
                     "abc\r\nDPF\r\nghi",
                     WM_PASTE,
                     0,
                     {5, 6}},
        TProtectCase{"ClearSelection",
                     [](TKxRichEdit& e) {
                         Select(e, 6, 9);
                         e.ClearSelection();
                     },
                     "abc\r\nDEhi",
                     WM_CLEAR,
                     0,
                     {6, 9}},
        // Replacing the whole text starts anew: nothing is asked.
        TProtectCase{
            "Lines.SetText", [](TKxRichEdit& e) { e.Lines().SetText("new"); }, "new\r\n", 0, 0, {}},
        TProtectCase{"Clear", [](TKxRichEdit& e) { e.Clear(); }, "", 0, 0, {}}));

// The edit menu shows what can be done now; a read-only control offers
// only copying and selecting, and its menu changes nothing.
TEST(KxRichEditMenu, EditMenuOffersWhatCanBeDoneNow)
{
    // Paste is offered only while there is something to paste, so the clipboard is filled before
    // the first menu is opened.
    QGuiApplication::clipboard()->setText("P");
    auto edit = GuardedEdit();
    Select(*edit, 0, 2);
    EXPECT_EQ(PickFromContextMenu(*edit, {}),
              (std::vector<std::string>{"&Undo(off)", "Cu&t", "&Copy", "&Paste", "&Delete",
                                        "Select &All"}));
    // With only a caret, Cut, Copy and Delete have nothing to work on and are disabled, while
    // Paste and Select All stay available.
    Select(*edit, 1, 1);
    EXPECT_EQ(PickFromContextMenu(*edit, {}),
              (std::vector<std::string>{"&Undo(off)", "Cu&t(off)", "&Copy(off)", "&Paste",
                                        "&Delete(off)", "Select &All"}));
    // Picking Select All selects the whole text.
    PickFromContextMenu(*edit, "Select &All");
    EXPECT_EQ(edit->SelLength(), edit->TextLength());

    edit->SetReadOnly(true);
    // The range 0..2 is unprotected, so from here on it is the read-only state and not the
    // protection that has to stop the changes.
    Select(*edit, 0, 2);
    EXPECT_EQ(PickFromContextMenu(*edit, "&Delete"),
              (std::vector<std::string>{"&Undo(off)", "Cu&t(off)", "&Copy", "&Paste(off)",
                                        "&Delete(off)", "Select &All"}));
    // The methods are called directly because disabled menu items alone would not show that
    // program calls are stopped as well.
    edit->CutToClipboard();
    edit->ClearSelection();
    edit->PasteFromClipboard();
    EXPECT_EQ(edit->Text(), kGuardedText);
}

// A control with a popup menu of its own shows that one, not the edit menu.
TEST(KxRichEditMenu, OwnPopupMenuReplacesTheEditMenu)
{
    auto edit = GuardedEdit();
    TPopupMenu own(nullptr);
    int clicked = 0;
    own.Add("Mine", [&] { ++clicked; });
    edit->PopupMenu = &own;
    // The full list is compared, so items of the edit menu mixed into the control's own menu would
    // fail the test.
    EXPECT_EQ(PickFromContextMenu(*edit, "Mine"), std::vector<std::string>{"Mine"});
    EXPECT_EQ(clicked, 1);
}
