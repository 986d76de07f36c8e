// The window check lists what a player would meet on a shown window, one
// problem per control, and nothing on a window that is right.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <tuple>
#include <vector>

#include "controls/widgets/dx_check_box.h"
#include "platform/form.h"
#include "uidriver/screen_check.h"

namespace {

std::vector<std::string> Lines(const TForm& form)
{
    std::vector<std::string> lines;
    for (const uidriver::TScreenProblem& problem : uidriver::CheckWindow(form))
        lines.push_back(problem.control + " " + problem.kind);
    return lines;
}

template <typename Control>
Control* Add(QWidget& parent, const char* name, const QRect& bounds, const char* text = "")
{
    auto* control = new Control(text, &parent);
    control->setObjectName(name);
    control->setGeometry(bounds);
    return control;
}

TEST(ScreenCheck, ListsCoveredCutOutsideAndBehind)
{
    TForm form("Form_try", "Try");
    form.setGeometry(0, 0, 300, 200);
    Add<QPushButton>(form, "Fine", QRect(10, 10, 80, 25), "OK");
    Add<QLabel>(form, "Roomy", QRect(10, 40, 200, 20), "Fits");
    Add<QPushButton>(form, "Under", QRect(10, 70, 80, 25), "Go");
    Add<QLabel>(form, "Over", QRect(0, 60, 120, 50))->setAutoFillBackground(true);
    Add<QLabel>(form, "Narrow", QRect(10, 120, 20, 16), "A caption far too long");
    Add<QPushButton>(form, "Beyond", QRect(260, 150, 80, 25), "Far");
    Add<QCheckBox>(form, "Sound", QRect(120, 10, 40, 20), "Sound and music");
    Add<QCheckBox>(form, "Wide", QRect(120, 40, 160, 20), "Sound");
    form.Show();
    EXPECT_EQ(Lines(form), (std::vector<std::string>{"Under covered", "Narrow cut",
                                                    "Beyond outside", "Sound cut"}));

    TForm front("Form_front", "Front");
    front.setGeometry(100, 50, 150, 120);
    front.Show();
    const std::vector<uidriver::TScreenProblem> behind = uidriver::CheckWindow(form);
    ASSERT_FALSE(behind.empty());
    EXPECT_EQ(behind.front().kind, "behind");
    EXPECT_EQ(uidriver::ProblemLine(behind.front()),
              "Form_try\t\tbehind\tits middle lies under Form_front");
    EXPECT_TRUE(Lines(front).empty()) << "the window in front is right";
}

TEST(ScreenCheck, FindsTheCutCaptionOfABoxThatDrawsItsOwnText)
{
    // The box wraps its caption beside the mark: a short one-line box has
    // room for one word, not three.
    TForm form("Form_try", "Try");
    form.setGeometry(0, 0, 300, 200);
    for (const auto& [name, top, width] :
         {std::tuple{"Narrow", 10, 60}, std::tuple{"Wide", 40, 240}}) {
        auto* box = new TdxCheckbox(&form);
        box->setObjectName(name);
        box->setGeometry(10, top, width, 18);
        box->SetCaption("Sound and music");
    }
    form.Show();
    EXPECT_EQ(Lines(form), (std::vector<std::string>{"Narrow cut"}));
}

TEST(ScreenCheck, LeavesAlonePagesLaidOverOthersByDesign)
{
    // The show's booth choice is a page over its closing panel, the platform
    // wizard's chip choice one over its board design; any other panel over
    // the button hides it from the player.
    const struct {
        const char* form;
        const char* cover;
        bool designed;
    } cases[] = {{"Form_E3", "dxContainer1", true},
                 {"Form_E3", "Panel_ad", false},
                 {"Form_hw_design", "DxStartContainer", true},
                 {"Form_hw_design", "dxContainer1", false}};
    for (const auto& c : cases) {
        TForm form(c.form, "Show");
        form.setGeometry(0, 0, 300, 200);
        Add<QPushButton>(form, "BMPButton3", QRect(200, 160, 80, 25), "Close");
        auto* page = new QWidget(&form);
        page->setObjectName(c.cover);
        page->setGeometry(0, 0, 300, 200);
        Add<QLabel>(*page, "Label1", QRect(190, 150, 100, 40), "Booth")->setAutoFillBackground(true);
        form.Show();
        EXPECT_EQ(Lines(form), c.designed ? std::vector<std::string>{}
                                          : std::vector<std::string>{"BMPButton3 covered"})
            << c.form << " " << c.cover;
    }
}

TEST(ScreenCheck, LooksAtTheControlsOfAPageLaidOverByDesign)
{
    // The page's own button under its own label, and its label too narrow
    // for its caption, are met by the player on the page.
    TForm form("Form_E3", "Show");
    form.setGeometry(0, 0, 300, 200);
    auto* page = new QWidget(&form);
    page->setObjectName("dxContainer1");
    page->setGeometry(0, 0, 300, 200);
    Add<QPushButton>(*page, "BMPButton1", QRect(10, 10, 80, 25), "Book");
    Add<QLabel>(*page, "Label2", QRect(0, 0, 120, 50))->setAutoFillBackground(true);
    Add<QLabel>(*page, "Label3", QRect(10, 120, 20, 16), "A caption far too long");
    form.Show();
    EXPECT_EQ(Lines(form), (std::vector<std::string>{"BMPButton1 covered", "Label3 cut"}));
}

TEST(ScreenCheck, LeavesAloneThePreviewPictureWaitingBesideItsPanel)
{
    // The game wizard's pixel preview scrolls two copies of its picture, the
    // second right of the first; any other control there is cut off.
    for (const auto& [form, control, expected] :
         {std::tuple{"Vx3dev", "Image_scroll2", std::vector<std::string>{}},
          std::tuple{"Vx3dev", "Image_scroll1", std::vector<std::string>{"Image_scroll1 outside"}},
          std::tuple{"Form_try", "Image_scroll2",
                     std::vector<std::string>{"Image_scroll2 outside"}}}) {
        TForm window(form, "Wizard");
        window.setGeometry(0, 0, 300, 200);
        auto* panel = new QWidget(&window);
        panel->setObjectName("Panel_preview");
        panel->setGeometry(10, 10, 100, 60);
        Add<QLabel>(*panel, control, QRect(100, 0, 100, 60));
        window.Show();
        EXPECT_EQ(Lines(window), expected) << form << " " << control;
    }
}

} // namespace
