// The edit and the memo: typing limits, password display, Lines and the
// change event.
#include <gtest/gtest.h>

#include <QTest>
#include <QToolTip>

#include "platform/form.h"
#include "platform/std_controls.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

TEST(Edit, MaxLengthLimitsTypingNotCode)
{
    struct Case {
        int maxLength;
        const char* setByCode;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {3, "", "abcdef", "abc"},     {0, "", "abcdef", "abcdef"},  {5, "ab", "cdefg", "abcde"},
        {3, "abcdef", "x", "abcdef"}, {3, "abcdef", "\b", "abcde"}, {1, "", "\xe9\xe9", "\xe9"},
    };
    for (const Case& c : cases) {
        TEdit edit(nullptr);
        edit.SetMaxLength(c.maxLength);
        edit.SetText(c.setByCode);
        edit.show();
        edit.end(false);
        for (char typed : std::string(c.typed)) {
            if (typed == '\b') {
                QTest::keyClick(&edit, Qt::Key_Backspace);
                continue;
            }
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                          ToQt(std::string(1, typed)));
            QApplication::sendEvent(&edit, &key);
        }
        EXPECT_EQ(edit.Text(), c.expected) << "max " << c.maxLength << " typed " << c.typed;
    }
}

TEST(Edit, PasswordCharShowsInPlaceOfEveryCharacter)
{
    TEdit edit(nullptr);
    edit.SetText("secret");
    struct Case {
        char shown;
        const char* display;
    };
    const Case cases[] = {{'*', "******"}, {'#', "######"}, {'\0', "secret"}, {'*', "******"}};
    for (const Case& c : cases) {
        edit.SetPasswordChar(c.shown);
        EXPECT_EQ(edit.PasswordChar(), c.shown);
        EXPECT_EQ(edit.displayText(), QString::fromLatin1(c.display)) << "char " << int(c.shown);
        EXPECT_EQ(edit.Text(), "secret");
    }
}

TEST(Edit, OnChangeForCodeAndTypingButNotTheSameText)
{
    TEdit edit(nullptr);
    int changes = 0;
    edit.OnChange = [&] { ++changes; };
    edit.SetText("one");
    edit.SetText("one");
    EXPECT_EQ(changes, 1);
    edit.show();
    QTest::keyClicks(&edit, "x");
    EXPECT_EQ(changes, 2);
    edit.SetReadOnly(true);
    QTest::keyClicks(&edit, "y");
    EXPECT_EQ(edit.Text(), "onex");
}

TEST(Edit, TextCrossesAsWindows1252)
{
    TEdit edit(nullptr);
    edit.SetText("Caf\xe9 \x80");
    EXPECT_EQ(edit.text(), QString::fromUtf8("Café €"));
    EXPECT_EQ(edit.Text(), "Caf\xe9 \x80");
}

// A refusal shows under the field, over the box right below it: a click on
// the box right after the refused keystroke ticks it, and the refusal goes.
TEST(Edit, ABoxBelowTicksWhenClickedRightAfterARefusal)
{
    struct Case {
        const char* typed;
        char16_t letter; // then typed with a key of its own, 0 for none
        int maxLength;
        const char* reason;
    };
    const Case cases[] = {
        {"", u'\u03a9', 0, "This character cannot be used here."},
        {"Ada ", u'\u0141', 0, "This character cannot be used here."},
        {"Ada ", u'\u017a', 8, "This character cannot be used here."},
        {"Ada Lovelace", 0, 8, "At most 8 characters fit here."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        TForm form("Form_name", "Name");
        form.resize(300, 120);
        auto* edit = new TEdit(&form, "Edit1");
        edit->setGeometry(8, 8, 200, 22);
        edit->SetMaxLength(c.maxLength);
        auto* box = new TCheckBox(&form, "Box");
        box->setGeometry(8, 30, 200, 60);
        box->SetCaption("Game Editor");
        form.Show();
        ASSERT_TRUE(vxtest::Type(form, "Edit1", c.typed));
        if (c.letter)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(QChar(c.letter)),
                                Qt::NoModifier);
        EXPECT_EQ(QToolTip::text().toStdString(), c.reason);
        const QWidget* tip = vxtest::ShownToolTip();
        ASSERT_NE(tip, nullptr);
        ASSERT_TRUE(tip->geometry().intersects(QRect(box->mapToGlobal(QPoint(0, 0)), box->size())))
            << "the refusal lies over the box";
        EXPECT_TRUE(vxtest::Check(form, "Box", true));
        EXPECT_TRUE(box->Checked());
        EXPECT_FALSE(QToolTip::isVisible());
    }
}

TEST(Memo, LinesReadAndChangeTheText)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\n\nthree", {"one", "", "three"}},
    };
    for (const Case& c : cases) {
        TMemo memo(nullptr);
        memo.SetText(c.text);
        EXPECT_EQ(memo.Lines().ToVector(), c.lines) << c.text;
        EXPECT_EQ(memo.Lines().Count(), static_cast<int>(c.lines.size())) << c.text;
    }

    TMemo memo(nullptr);
    int changes = 0;
    memo.OnChange = [&] { ++changes; };
    memo.Lines().Add("first");
    memo.Lines().Add("third");
    memo.Lines().Insert(1, "second");
    EXPECT_EQ(memo.Text(), "first\nsecond\nthird");
    EXPECT_EQ(memo.Lines().Text(), "first\r\nsecond\r\nthird\r\n");
    memo.Lines().Delete(0);
    memo.Lines().SetStrings(1, "last");
    EXPECT_EQ(memo.Lines().ToVector(), (std::vector<std::string>{"second", "last"}));
    EXPECT_THROW(memo.Lines().Strings(2), std::out_of_range);
    EXPECT_EQ(changes, 5);
    memo.Lines().Clear();
    EXPECT_EQ(memo.Lines().Count(), 0);
}

} // namespace
