// Message boxes, input boxes and file dialogs answered by the test hooks.
#include <gtest/gtest.h>

#include "platform/controls/file_dialog.h"
#include "platform/services.h"

namespace {

// Answers message boxes, input boxes and file dialogs through hooks and checks both what the
// dialog asked and what its caller gets back. A test sets a hook, usually one that notes the
// request in a local variable, then calls the dialog and compares. The hooks are set by free
// functions and not on a dialog object, so the fixture clears all four after each of its tests.
// The filter test at the end needs no hook, as it only converts text.
class DialogHooks : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Most of the hooks refer to locals of the test that set them, so one left in place would
        // outlive those locals.
        SetMessageDlgHook(nullptr);
        SetMessageBoxHook(nullptr);
        SetInputBoxHook(nullptr);
        SetFileDialogHook(nullptr);
    }
};

TEST_F(DialogHooks, EachButtonReturnsItsModalResult)
{
    struct Case {
        TMsgDlgBtn button;
        int result;
    };
    const Case cases[] = {
        {mbYes, mrYes},     {mbNo, mrNo},       {mbOK, mrOk},         {mbCancel, mrCancel},
        {mbAbort, mrAbort}, {mbRetry, mrRetry}, {mbIgnore, mrIgnore},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModalResultOf(c.button), c.result);
        TMessageDlgRequest asked{"", "", mtCustom, {}};
        SetMessageDlgHook([&](const TMessageDlgRequest& request) {
            asked = request;
            return ModalResultOf(c.button);
        });
        // Every button is offered, because an answer that is not among the offered buttons is
        // refused with an exception.
        const TMsgDlgButtons offered{mbAbort, mbRetry, mbIgnore, mbYes, mbNo, mbOK, mbCancel};
        EXPECT_EQ(MessageDlg("Go on?", mtConfirmation, offered), c.result);
        // The call passes no title; this one follows from mtConfirmation.
        EXPECT_EQ(asked.title, "Confirm");
        EXPECT_EQ(asked.text, "Go on?");
        EXPECT_TRUE(asked.buttons.Contains(c.button));
    }
}

TEST_F(DialogHooks, AnAnswerNoButtonGivesIsRefused)
{
    // Retry is not one of the two buttons offered below, so MessageDlg throws instead of handing
    // its caller a result it did not ask for.
    SetMessageDlgHook([](const TMessageDlgRequest&) { return mrRetry; });
    EXPECT_THROW(MessageDlg("Sure?", mtWarning, {mbYes, mbNo}), std::logic_error);
}

TEST_F(DialogHooks, ThePlainHookAnswersDialogsYesOrNo)
{
    // true picks Yes, OK or Retry (the first offered), false No, Cancel or
    // Abort.
    struct Case {
        TMsgDlgButtons buttons;
        bool answer;
        int result;
    };
    const Case cases[] = {
        {{mbYes, mbNo}, true, mrYes},
        {{mbYes, mbNo}, false, mrNo},
        {{mbOK, mbCancel}, true, mrOk},
        {{mbOK, mbCancel}, false, mrCancel},
        {{mbAbort, mbRetry, mbIgnore}, true, mrRetry},
        {{mbAbort, mbRetry, mbIgnore}, false, mrAbort},
        {{mbOK}, false, mrOk},
    };
    for (const Case& c : cases) {
        std::string kind;
        // No message dialog hook is set here, so MessageDlg turns to this plain one and maps its
        // true or false to an offered button. With OK alone, false has no button of its own and
        // still gives mrOk.
        SetMessageBoxHook([&](const std::string& asked, const std::string&, const std::string&) {
            kind = asked;
            return c.answer;
        });
        EXPECT_EQ(MessageDlg("text", mtInformation, c.buttons), c.result);
        EXPECT_EQ(kind, "dialog");
    }
}

TEST_F(DialogHooks, InputBoxTakesTheEnteredTextOrKeepsTheDefault)
{
    struct Case {
        std::optional<std::string> entered;
        const char* boxResult;
        bool queryResult;
        const char* queryValue;
    };
    const Case cases[] = {
        {std::string("Ann"), "Ann", true, "Ann"},
        {std::nullopt, "Default", false, "start"},
        {std::string(""), "", true, ""},
    };
    for (const Case& c : cases) {
        std::string prompted;
        // No value means the box was cancelled: InputBox then returns its default, while
        // InputQuery returns false and leaves the caller's variable at "start".
        SetInputBoxHook([&](const std::string&, const std::string& prompt, const std::string&) {
            prompted = prompt;
            return c.entered;
        });
        EXPECT_EQ(InputBox("Name", "Your name", "Default"), c.boxResult);
        EXPECT_EQ(prompted, "Your name");
        // Set afresh for each case, since InputQuery writes the entered text into it.
        std::string value = "start";
        EXPECT_EQ(InputQuery("Name", "Your name", value), c.queryResult);
        EXPECT_EQ(value, c.queryValue);
    }
}

TEST_F(DialogHooks, FileDialogsReportTheChosenFile)
{
    std::vector<TFileDialogRequest> asked;
    std::optional<std::string> answer;
    // The hook refers to the answer variable, so changing that variable is enough to answer the
    // next dialog.
    SetFileDialogHook([&](const TFileDialogRequest& request) {
        asked.push_back(request);
        return answer;
    });
    TSaveDialog save(nullptr);
    save.DefaultExt = "sav";
    save.Filter = "Saved games|*.sav";
    save.FileName = "old.sav";
    answer = "/games/new";
    EXPECT_TRUE(save.Execute());
    // The chosen name has no extension, so DefaultExt is added; the ".bak" chosen next has its own
    // and stays as it is.
    EXPECT_EQ(save.FileName, "/games/new.sav");
    answer = "/games/other.bak";
    EXPECT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, "/games/other.bak");

    TOpenDialog open(nullptr);
    open.FileName = "keep.txt";
    answer = std::nullopt;
    EXPECT_FALSE(open.Execute());
    // A cancelled dialog leaves the file name as it was.
    EXPECT_EQ(open.FileName, "keep.txt");
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_TRUE(asked[0].save);
    // The request carries the name from before the dialog, although Execute has since replaced it
    // in the dialog object.
    EXPECT_EQ(asked[0].fileName, "old.sav");
    EXPECT_EQ(asked[0].filter, "Saved games|*.sav");
    EXPECT_FALSE(asked[2].save);
}

// The framework's list alternates description and patterns, parted by bars. Each pair becomes one
// Qt entry with the patterns in brackets, semicolons turn into spaces, and double semicolons join
// the entries.
TEST(FileDialogFilter, FrameworkListsBecomeQtFilters)
{
    struct Case {
        const char* filter;
        const char* qt;
    };
    const Case cases[] = {
        {"", ""},
        {"Text files|*.txt", "Text files (*.txt)"},
        {"Pictures|*.bmp;*.jpg|All files|*.*", "Pictures (*.bmp *.jpg);;All files (*.*)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterToQt(c.filter), c.qt) << c.filter;
}

} // namespace
