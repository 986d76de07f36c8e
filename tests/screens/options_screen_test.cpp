// The options screen: its controls and texts, the hidden language part
// with the chosen language, the display check boxes (one ticks the other
// off, a change by the program runs no handler, the screen closes) and the
// language export of a small form.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <filesystem>
#include <functional>
#include <memory>

#include "controls/widgets/dx_button.h"
#include "controls/widgets/url_transparant_label.h"
#include "model/file_helpers.h"
#include "model/world.h"
#include "platform/controls/track_bar.h"
#include "platform/std_controls.h"
#include "screens/form_lng.h"
#include "screens/language_export.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

// Each test builds its own forms on this world. The forms are locals of the test body, so they are
// gone before the fixture and its world are destroyed.
class OptionsScreen : public ::testing::Test {
protected:
    std::unique_ptr<TWorld> ownedWorld_ = TWorld::Create();
    // Bound to what ownedWorld_ points at, so it has to stay declared after it: members are
    // initialised in the order of their declaration.
    TWorld& world = *ownedWorld_;

    // LanguageListAndChoice points the app folder at its own temporary folder. TearDown runs even
    // when an ASSERT ends a test early, so that path does not carry over into the next test.
    void TearDown() override { OverrideAppDir(""); }
};

TEST_F(OptionsScreen, ControlsAndTextsVisibleAndHidden)
{
    TForm_lng form(world);
    struct Row {
        const char* name;
        std::string caption;
        bool shown;
    };
    const Row rows[] = {
        {"CHK_windowed", "Run in windowed mode", true},
        {"chk_background", "Run without background.", true},
        {"Label3",
         "NOTE : Caution. This mode can cause undesired results.\r\n"
         "Run all game windows in windowed mode that is sizeable.\r\n"
         "Black background will be removed.",
         true},
        {"Label4",
         "Black Background will be removed and main game window will run in a sizeable window.",
         true},
        {"BMPButton1", "Close", true},
        {"Label1", "Choose language", false},
        {"dxButton1", "Choose", false},
        {"dxButton2", "Cancel", false},
        {"URLtransparantLabel6", "Download additional Languages", false},
    };
    // A child widget counts as visible only while its window is shown, so without this call every
    // row marked as shown would fail.
    form.Show();
    for (const Row& row : rows) {
        QObject* control = FindControl(form, row.name);
        ASSERT_NE(control, nullptr) << row.name;
        // Stays empty when the control is none of the three kinds below. Every row expects some
        // text, so such a control fails the comparison instead of slipping through.
        std::string caption;
        // The URL label derives from TLabel, so this first cast catches it too.
        if (auto* label = qobject_cast<TLabel*>(control))
            caption = label->Caption();
        else if (auto* styled = qobject_cast<TdxCustomControl*>(control))
            caption = styled->Caption();
        else if (auto* button = qobject_cast<TBMPButton*>(control))
            caption = button->Caption();
        EXPECT_EQ(caption, row.caption) << row.name;
        EXPECT_EQ(qobject_cast<QWidget*>(control)->isVisible(), row.shown) << row.name;
    }
    // Checked apart from the table because a list box has no caption to compare.
    EXPECT_FALSE(form.ListBox1->isVisible());
    EXPECT_EQ(form.Caption(), "Options");
    EXPECT_EQ(FromQt(form.dxButton2->toolTip()),
              "If you cancel VX2 will run with the default text in English");
    EXPECT_FALSE(form.CHK_windowed->Checked());
    EXPECT_FALSE(form.chk_background->Checked());
    vxtest::RenderToPng(form, "Form_lng");
}

TEST_F(OptionsScreen, LanguageListAndChoice)
{
    vxtest::TempDir dir;
    std::filesystem::create_directory(dir.file("lng"));
    vxtest::WriteTextFile(dir.file("lng/Deutsch.lng"), "x");
    // Must come before the form is built: the list is counted right after construction, with no
    // Show between, so the folder is already read by then.
    OverrideAppDir(dir.path());
    TForm_lng form(world);
    // One fixed line for English plus one for the single file, shown without its ".lng". The file
    // holds just "x", so its content does not decide whether it is listed.
    ASSERT_EQ(form.ListBox1->Items().Count(), 2);
    EXPECT_EQ(form.ListBox1->Items().Strings(0), "English Default");
    EXPECT_EQ(form.ListBox1->Items().Strings(1), "Deutsch");

    // "Choose" with a line picked keeps it and closes. The language list
    // and its buttons are hidden on this form, so no player reaches them:
    // their routines are called.
    form.Show();
    form.ListBox1->SetItemIndex(1);
    // Called by hand after the index is set, so the test does not depend on a selection made by
    // program running the click handler. This call alone already stores the language.
    form.ListBox1Click();
    EXPECT_EQ(world.Program.UiLanguage, "Deutsch");
    form.dxButton1Click();
    EXPECT_EQ(world.Program.UiLanguage, "Deutsch");
    EXPECT_FALSE(form.Visible());

    // "Choose" with nothing picked empties the choice.
    form.ListBox1->SetItemIndex(-1);
    // The form was closed by the choice before. The routine goes by the list's index, where -1
    // means no line, and needs no visible window.
    form.dxButton1Click();
    EXPECT_EQ(world.Program.UiLanguage, "");

    // "Cancel" and Escape empty it and close.
    struct Case {
        const char* how;
        std::function<void(TForm_lng&)> act;
    };
    const Case cases[] = {
        {"Cancel", [](TForm_lng& f) { f.dxButton2Click(); }},
        {"Escape",
         [](TForm_lng& f) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             // sendEvent delivers the key before it returns, so the results can be checked at once
             // without running the event loop.
             QApplication::sendEvent(&f, &escape);
         }},
    };
    for (const Case& c : cases) {
        // Set again for each case: the one before left the language empty, and the check would
        // then pass even if the action did nothing.
        world.Program.UiLanguage = "Deutsch";
        form.Show();
        c.act(form);
        EXPECT_EQ(world.Program.UiLanguage, "") << c.how;
        EXPECT_FALSE(form.Visible()) << c.how;
    }
}

TEST_F(OptionsScreen, DisplayBoxesTickEachOtherOffAndClose)
{
    TForm_lng form(world);
    std::vector<TDisplayModeChange> changes;
    form.OnDisplayModeChange = [&](const TDisplayModeChange& change) { changes.push_back(change); };

    form.Show();
    ASSERT_TRUE(vxtest::Click(form, "chk_background"));
    EXPECT_TRUE(form.chk_background->Checked());
    EXPECT_FALSE(form.Visible());
    ASSERT_EQ(changes.size(), 1u);
    // The background box leaves the window border alone and only takes the backdrop away.
    EXPECT_EQ(changes[0].HardwareDesignBorder, TWindowBorder::Unchanged);
    EXPECT_FALSE(changes[0].BackdropShown);

    // Ticking the windowed mode unticks "without background" by program,
    // which runs no second handler; the windowed settings stay in force.
    form.Show();
    // Each click on a box closes the form, which is why every step shows it again first.
    ASSERT_TRUE(vxtest::Click(form, "CHK_windowed"));
    EXPECT_TRUE(form.CHK_windowed->Checked());
    EXPECT_FALSE(form.chk_background->Checked());
    EXPECT_FALSE(form.Visible());
    // Both boxes changed state here, yet the count goes from 1 to 2 and not to 3: one click
    // reports one change.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].HardwareDesignBorder, TWindowBorder::Sizeable);
    EXPECT_TRUE(changes[1].DesktopBackgroundTicked);

    form.Show();
    ASSERT_TRUE(vxtest::Click(form, "CHK_windowed"));
    EXPECT_FALSE(form.CHK_windowed->Checked());
    ASSERT_EQ(changes.size(), 3u);
    // Unticking the windowed mode is reported as well and brings the backdrop back, with both
    // boxes now off.
    EXPECT_TRUE(changes[2].BackdropShown);
    EXPECT_FALSE(changes[2].DesktopBackgroundTicked);

    form.Show();
    ASSERT_TRUE(vxtest::Click(form, "BMPButton1"));
    EXPECT_FALSE(form.Visible());
    // Closing by the button reports nothing, so the count stays at 3.
    EXPECT_EQ(changes.size(), 3u);
}

// A form with one control of each interesting kind, some with hints.
class ExportFixture : public TForm {
public:
    ExportFixture() : TForm("Form_fixture", "Fixture")
    {
        // Names the control and sets a tooltip only when a hint is given; nullptr leaves it
        // without one. The controls are never deleted here, as their Qt parent owns them.
        auto add = [this](QWidget* control, const char* name, const char* hint) {
            control->setObjectName(name);
            if (hint)
                control->setToolTip(hint);
            return control;
        };
        auto* panel = new TPanel(this);
        add(panel, "Panel1", "a plain panel is not exported");
        auto* label = new TLabel(panel); // inside the panel: still the form's
        label->SetCaption("Name:");
        add(label, "Label1", "Your name");
        auto* edit = new TEdit(this);
        edit->SetText("Acme");
        add(edit, "Edit1", "Company");
        auto* nohint = new TButton(this);
        nohint->SetCaption("OK");
        // Has a caption but no hint, and the expected export leaves it out: a caption alone does
        // not get a control exported.
        add(nohint, "Button1", nullptr);
        auto* dx = new TdxButton(this);
        dx->SetCaption("Go");
        add(dx, "dxButton1", "Two\r\nlines");
        auto* link = new TURLtransparantLabel(this); // derives from TLabel
        link->SetCaption("Site");
        add(link, "URLtransparantLabel1", "http://example.org");
        add(new TTrackBar(this), "TrackBar1", "Speed");
        add(new TMemo(this), "Memo1", "a memo is not exported");
        add(new TListBox(this), "ListBox1", "Choices");
    }
};

TEST_F(OptionsScreen, LanguageExportOfASmallForm)
{
    vxtest::TempDir dir;
    ExportFixture fixture;
    TForm_lng options(world);
    // Label3 gets a hint here so that a caption of several lines is exported too. Label4 has a
    // caption but gets no hint, and no block is expected for it.
    options.Label3->setToolTip("Warning");
    // The order of the forms here is the order of their blocks in the file.
    std::vector<QWidget*> forms{&fixture, &options};
    ExportLanguageFile(forms, dir.file("Test.lng"));

    // The parentheses matter: with braces, 67 would be taken as a character code and the string
    // would hold two characters instead of 67 dashes.
    const std::string dashes(67, '-');
    // Builds the block expected for one control. With an empty text its line is dropped whole, so
    // TrackBar1 gives dashes, "*OBJ=Form_fixture.TrackBar1", "**HINT=Speed" and dashes.
    // Neighbouring blocks therefore meet in two dashed lines.
    auto block = [&](const std::string& obj, const std::string& text, const std::string& hint) {
        return dashes + "\r\n*OBJ=" + obj + "\r\n" + (text.empty() ? "" : text + "\r\n") +
               "**HINT=" + hint + "\r\n" + dashes + "\r\n";
    };
    const std::string expected =
        block("Form_fixture.Label1", "**Caption=Name:", "Your name") +
        block("Form_fixture.Edit1", "**TEXT=Acme", "Company") +
        block("Form_fixture.dxButton1", "**Caption=Go", "Two\r\nlines") +
        block("Form_fixture.URLtransparantLabel1", "**Caption=Site", "http://example.org") +
        block("Form_fixture.TrackBar1", "", "Speed") +
        block("Form_fixture.ListBox1", "", "Choices") +
        block("Form_lng.Label3",
              "**Caption=NOTE : Caution. This mode can cause undesired results.\r\n"
              "Run all game windows in windowed mode that is sizeable.\r\n"
              "Black background will be removed.",
              "Warning") +
        block("Form_lng.dxButton2", "**Caption=Cancel",
              "If you cancel VX2 will run with the default text in English");
    // Comparing the whole file also proves what is absent: a block for Panel1, Button1 or Memo1,
    // or a changed order, would fail here.
    EXPECT_EQ(vxtest::ReadTextFile(dir.file("Test.lng")), expected);
}

TEST_F(OptionsScreen, LanguageExportThatCannotWriteKeepsNothingHalfWritten)
{
    vxtest::TempDir dir;
    ExportFixture fixture;
    std::vector<QWidget*> forms{&fixture};
    // The folder "missing" was never made, so the file cannot be created in it.
    EXPECT_THROW(ExportLanguageFile(forms, dir.file("missing/Test.lng")), EFCreateError);
    // The failed export must not have made the folder on its way either.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

} // namespace
