// The edit and the memo: typing limits, password display, Lines and the
// change event.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QToolTip>

#include "model/text_helpers.h"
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

// What a player typed or pasted into an edit, as the edit kept it in the
// code page, or "" with the refusal's reason when the edit refused it and
// kept what it held before.
struct EditEntry {
    std::string kept;
    std::string refusal;
};

EditEntry EnterIntoEdit(const QString& entry, bool paste)
{
    QToolTip::hideText();
    TForm form("Form_name", "Name");
    form.resize(300, 80);
    auto* edit = new TEdit(&form, "Edit1");
    edit->setGeometry(8, 8, 200, 22);
    form.Show();
    const std::string before = "Ada ";
    EXPECT_TRUE(vxtest::Type(form, "Edit1", before));
    if (paste) {
        QGuiApplication::clipboard()->setText(entry);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, entry, Qt::NoModifier);
    }
    if (!QToolTip::isVisible())
        return {edit->Text(), ""};
    EXPECT_EQ(edit->Text(), before) << "a refused entry changes nothing";
    return {"", QToolTip::text().toStdString()};
}

constexpr const char* Unusable = "This character cannot be used here.";

// A name field takes the letters the records' code page holds and keeps each
// as its byte of the page; a character the page lacks, and a control
// character (a line break would split the line of a names or preview file),
// are refused, typed or pasted.
TEST(Edit, KeepsTheCodePagesLettersAndRefusesOtherCharacters)
{
    struct Case {
        const char16_t* entry;
        const char* kept; // after "Ada "; nullptr: refused
    };
    const Case cases[] = {
        {u"Zo\u00e9", "Ada Zo\xE9"},
        {u"\u00ff\u00df\u00d8", "Ada \xFF\xDF\xD8"},
        {u"\u0152\u0160\u017d\u0178", "Ada \x8C\x8A\x8E\x9F"},
        {u"\u20ac\u2122\u2026", "Ada \x80\x99\x85"},
        {u"\u0143", nullptr}, // a letter of another code page
        {u"\u0151", nullptr},
        {u"e\u0301", nullptr},     // an accent that combines with the letter before
        {u"\U0001F600", nullptr},  // outside the 16-bit plane
        {u"Zo\r\nNovak", nullptr}, // a line break
        {u"Zo\tNovak", nullptr},
        {u"\u0081", nullptr}, // the code page's unassigned bytes are controls
        {u"\u009d", nullptr},
    };
    for (const Case& c : cases) {
        const QString entry = QString::fromUtf16(c.entry);
        for (const bool paste : {false, true}) {
            SCOPED_TRACE(entry.toStdString() + (paste ? " pasted" : " typed"));
            const EditEntry result = EnterIntoEdit(entry, paste);
            if (!c.kept) {
                // Typed, Qt's edit itself passes over a control character.
                if (!paste && entry.front().category() == QChar::Other_Control)
                    continue;
                EXPECT_EQ(result.refusal, Unusable);
                continue;
            }
            EXPECT_EQ(result.kept, c.kept);
            EXPECT_EQ(result.refusal, "");
        }
    }
}

// A control character that code set stays, and the player may still type
// into the rest of the text, but not add another.
TEST(Edit, AControlCharacterSetByCodeLeavesTheTextEditable)
{
    QToolTip::hideText();
    TForm form("Form_name", "Name");
    auto* edit = new TEdit(&form, "Edit1");
    edit->setGeometry(8, 8, 200, 22);
    form.Show();
    edit->SetText("Ada\tLovelace");
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, "!");
    EXPECT_EQ(edit->Text(), "Ada\tLovelace!");
    EXPECT_FALSE(QToolTip::isVisible());
    QGuiApplication::clipboard()->setText("\t");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "Ada\tLovelace!");
    EXPECT_EQ(QToolTip::text().toStdString(), Unusable);
}

// Every printable character of the code page, typed, is kept as its byte.
TEST(Edit, KeepsEveryPrintableCharacterOfTheCodePage)
{
    for (int byte = 0x20; byte < 0x100; ++byte) {
        const char32_t code = CodePointOfByte(static_cast<unsigned char>(byte));
        if (QChar::category(code) == QChar::Other_Control)
            continue;
        SCOPED_TRACE(byte);
        const EditEntry result = EnterIntoEdit(QString(QChar(static_cast<char16_t>(code))), false);
        EXPECT_EQ(result.kept, "Ada " + std::string(1, static_cast<char>(byte)));
    }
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
