// The company report windows on the real forms, offscreen, in a 1985 game
// started from the start screen: the company overview from the desktop's
// link, a publisher deal for a platform design made from its project view
// (offers raised until one is accepted, then signed), the engine comparison,
// the tips window and the board meeting window. Pictures go to
// build/test/bin/screens/.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "app/program_world.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/q_progress_bar.h"
#include "controls/widgets/sw_string_grid.h"
#include "development/form_project_progress.h"
#include "engine/views/engine_comparison_view.h"
#include "engine/views/platform_publisher_view.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "management/form_boardmeeting.h"
#include "management/form_company_overview.h"
#include "management/form_didyouknow.h"
#include "management/form_platform_publisher.h"
#include "management/form_view_engines.h"
#include "model/code_sets.h"
#include "model/rules/project_rules.h"
#include "model/text_helpers.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/rich_edit.h"
#include "platform/controls/up_down.h"
#include "platform/string_grid.h"
#include "support/form_controls.h"
#include "support/screen_fit.h"
#include "support/screens_game.h"

namespace {

// The grid's data row whose first cell reads text; 0 when none does.
int RowNamed(TStringGrid& grid, const std::string& text)
{
    // Row 0 holds the headings, so the search starts at 1 and a result of 0 can only mean that the
    // name is missing. The match is exact, and the first of several equal names wins.
    for (int row = 1; row < grid.RowCount(); ++row)
        if (grid.Cells(0, row) == text)
            return row;
    return 0;
}

// Common ground for the tests below: SetUp starts a game in 1985 and TearDown resets the world, so
// a test may write straight into World() without its values reaching the next one.
class CompanyReportsScreens : public ScreensGame {
protected:
    CompanyReportsScreens() { ui.Keep({"ShowNotice"}); }

    void SetUp() override
    {
        ScreensGame::SetUp();
        // A skip raised in the base SetUp leaves only that function, so it has to be asked about
        // here before a game is started.
        if (IsSkipped())
            return;
        // When this fails, gtest leaves the test body out but still runs TearDown.
        ASSERT_TRUE(StartGameIn(1985));
        ui.Forget();
    }
    void TearDown() override
    {
        // The base class finishes first and the world is reset last. This runs after a skipped
        // test as well.
        ScreensGame::TearDown();
        World().Reset();
    }
};

TEST_F(CompanyReportsScreens, TheCompanyOverviewFromTheDesktopLink)
{
    TGameState& state = World().GameState;
    state.Cash = 123456;
    state.Loan = 50000;
    state.HasOlympicsLicence = 1;
    state.HasWorldCupLicence = 0;
    state.BoardOpinion = 64;
    // The checks on the window sit in the handler, which runs only if a modal window opens.
    // Without this flag the test would pass when the link opened nothing.
    bool shown = false;
    vxtest::WhenModal([&](TForm& form) {
        shown = true;
        // An ASSERT in the handler leaves the handler alone; the test goes on after the click that
        // opened the window.
        ASSERT_EQ(&form, Form_company_overview);
        EXPECT_EQ(Caption(form, "LBL_company"), "Ada Soft");
        EXPECT_EQ(Caption(form, "LBL_ceo"), "Ada");
        EXPECT_EQ(Caption(form, "LBL_cash"), "123456$");
        EXPECT_EQ(Caption(form, "LBL_loan"), "50000$");
        EXPECT_EQ(Caption(form, "LBL_olympic"), "Yes");
        EXPECT_EQ(Caption(form, "LBL_fifa"), "No");
        EXPECT_NE(Caption(form, "LBL_headquarter").find("Company headquarter based in "),
                  std::string::npos);
        EXPECT_FALSE(Caption(form, "LBL_region1").empty());
        // Here the bar shows the opinion itself, 64 for 64. The board meeting's meter runs the
        // other way and would show 36.
        EXPECT_EQ(Form_company_overview->QProgressBar1->position(), 64);
        // The milestones table first, then the games and platforms tables.
        TStringGrid& grid = *Form_company_overview->StringGrid1;
        EXPECT_EQ(grid.Cells(0, 0), "Milestone");
        EXPECT_EQ(grid.Cells(1, 0), "Date");
        vxtest::RenderToPng(form, "company_overview");
        ASSERT_TRUE(vxtest::Click(form, "BMPButton2"));
        // The buttons refill the same grid, so the reference stays good and the headings tell
        // which table is on view. Column 2 sets games ("Public image") apart from platforms
        // ("Expenses").
        EXPECT_EQ(grid.Cells(1, 0), "Income");
        EXPECT_EQ(grid.Cells(2, 0), "Public image");
        ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
        EXPECT_EQ(grid.Cells(2, 0), "Expenses");
        ASSERT_TRUE(vxtest::Click(form, "BMPButton4"));
        EXPECT_EQ(grid.Cells(0, 0), "Milestone");
        // Closing the window ends the modal run, which lets the click on the desktop's link return
        // to the test.
        vxtest::Click(form, "BMPButton1");
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel9"));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Form_company_overview->isVisible());
}

TEST_F(CompanyReportsScreens, TheCompanyOverviewKeepsItsLogoPlaceEmpty)
{
    bool shown = false;
    vxtest::WhenModal([&](TForm& form) {
        shown = true;
        ASSERT_EQ(&form, Form_company_overview);
        // The cast gives null both when no control has this name and when the control is not a
        // TImage, so the next line covers both cases.
        auto* logo = qobject_cast<TImage*>(vxtest::FindControlOf(form, "CompanyLogo"));
        ASSERT_NE(logo, nullptr);
        EXPECT_TRUE(logo->isVisible());
        EXPECT_TRUE(logo->Empty());
        EXPECT_TRUE(logo->Picture().isNull());
        // Its place is its own: inside the window and clear of every other
        // control shown there.
        EXPECT_TRUE(form.rect().contains(logo->geometry()));
        // Only direct children are compared, because their geometry() is in the form's own
        // coordinates, as the logo's is. A control nested deeper would report a position relative
        // to its own parent.
        for (QWidget* other : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != logo && other->isVisible() && !other->objectName().isEmpty()) {
                EXPECT_FALSE(other->geometry().intersects(logo->geometry()))
                    << other->objectName().toStdString();
            }
        }
        vxtest::Click(form, "BMPButton1");
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel9"));
    EXPECT_TRUE(shown);
}

TEST_F(CompanyReportsScreens, APublisherDealForAPlatformDesignFromItsProjectView)
{
    TWorld& world = World();
    const int32_t slot = CreateProject(world, "Nova Project", pkPlatform, psNew, 9000, 0, -1);
    ASSERT_GT(slot, 0);
    world.Projects[slot].Platform.Name = "Nova 64";
    world.GameState.Cash = 2000000;
    // The year may already carry development costs, so the end of the test checks the growth over
    // this figure and not a fixed sum.
    const int64_t costBefore = world.GameState.YearDevelopmentCost[world.Run.CurrentYear];
    const std::vector<TPublisherRow> publishers = PlatformPublisherRows(world);
    // Two publishers are needed: row 1 is signed, and row 2 is talked to and then cancelled.
    ASSERT_GE(publishers.size(), 2u) << "rival publishers with games in 1985";

    // These are kept outside the handler, which fills them in, so that the world's data can be
    // compared with them after the window has closed.
    int refusals = 0;
    int32_t paid = 0;
    int32_t games = 0;
    std::string signedName;
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, form_platformPublisher);
        Tform_platformPublisher& screen = *form_platformPublisher;
        TswStringGrid& grid = *screen.swStringGrid1;
        EXPECT_EQ(grid.Cells(0, 0), "Publisher");
        EXPECT_EQ(grid.Cells(1, 0), "Planned Games");
        // One row for each publisher counted before the window opened, plus the heading row.
        EXPECT_EQ(grid.RowCount(), static_cast<int>(publishers.size()) + 1);
        EXPECT_EQ(Caption(form, "LBL_info1"), "0/3");
        EXPECT_EQ(screen.ListBox1->Items().Count(), 0);
        EXPECT_FALSE(Shown(form, "dxContainer1"));
        // The id and hits columns are kept out of sight; the rest fit the grid.
        EXPECT_TRUE(grid.isColumnHidden(3));
        EXPECT_TRUE(grid.isColumnHidden(4));
        EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
        vxtest::RenderToPng(form, "platform_publishers");

        // Talks with the first listed publisher: its sheet and first answer.
        signedName = grid.Cells(0, 1);
        ClickGridRow(grid, 1);
        ASSERT_TRUE(Shown(form, "dxContainer1"));
        EXPECT_NE(screen.RichEdit3->Text().find("Publisher       : " + signedName),
                  std::string::npos);
        EXPECT_EQ(screen.RichEdit3->verticalScrollBar()->value(), 0)
            << "the sheet opens at the publisher's name";
        EXPECT_FALSE(Caption(form, "publisher_comment").empty());
        EXPECT_NE(Caption(form, "LBL_MOOD").find("Publisher Mood : "), std::string::npos);
        EXPECT_FALSE(Shown(form, "BMPButton3")) << "nothing to sign before an offer";

        // As many games as the publisher has made, for the least money; the
        // offer doubled after each refusal until the publisher accepts.
        screen.UpDown1->SetPosition(screen.UpDown1->Max());
        games = screen.UpDown1->Max();
        EXPECT_EQ(screen.Edit2->Text(), std::to_string(games));
        screen.KxSpinEdit1->SetValue(PublisherOfferMinimum);
        // At most twelve offers are made, which bounds the loop if the publisher never accepts.
        // Short of the maximum, the twelfth would be 2048 times the first. BMPButton3 coming into
        // view is the sign of acceptance and ends the loop early.
        for (int round = 0; round < 12 && !Shown(form, "BMPButton3"); ++round) {
            ASSERT_TRUE(Shown(form, "dxContainer3")) << "the publisher lost interest";
            ASSERT_TRUE(vxtest::Click(form, "BMPButton2"));
            const TPublisherNegotiation& talks = screen.Talks();
            // The pictures and the sign button are compared with the offer only while some mood is
            // left. If the talks have closed instead, the dxContainer3 check at the start of the
            // next round reports it.
            if (talks.PublisherMood > 0) {
                // An offer equal to the asked total is already enough. Exactly one of the two
                // images is expected to show, Image1 for yes and Image2 for no.
                const bool accepted = talks.PublisherOffer >= talks.AskTotal;
                EXPECT_EQ(Shown(form, "BMPButton3"), accepted);
                EXPECT_EQ(Shown(form, "Image1"), accepted);
                EXPECT_EQ(Shown(form, "Image2"), !accepted);
            }
            if (!Shown(form, "BMPButton3")) {
                ++refusals;
                // The doubling is done in 64 bits and then cut to the maximum, so the field is not
                // handed a value above the highest offer.
                screen.KxSpinEdit1->SetValue(std::min<int64_t>(
                    static_cast<int64_t>(screen.KxSpinEdit1->Value()) * 2, PublisherOfferMaximum));
            }
        }
        ASSERT_TRUE(Shown(form, "BMPButton3")) << "no offer was accepted";
        // The loop raises the offer only after a refusal, so the field still holds the accepted
        // amount. It is read before signing, which puts the talks out of sight.
        paid = static_cast<int32_t>(screen.KxSpinEdit1->Value());
        vxtest::RenderToPng(form, "platform_publisher_accepted");
        ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
        EXPECT_FALSE(Shown(form, "dxContainer1"));
        EXPECT_EQ(Caption(form, "LBL_info1"), "1/3");
        ASSERT_EQ(screen.ListBox1->Items().Count(), 1);
        // The list shows the name with the number of games in brackets right behind it, so 5 games
        // would read "Name(5)".
        EXPECT_EQ(screen.ListBox1->Items().Strings(0),
                  signedName + "(" + std::to_string(games) + ")");

        // The same publisher again: refused with a notice, no talks.
        ClickGridRow(grid, 1);
        EXPECT_FALSE(Shown(form, "dxContainer1"));
        EXPECT_EQ(TimedNotices().back(), "Publisher already signed: Publisher has already been "
                                         "signed on this project (2000)");

        // Talks with another publisher, then "Cancel": nothing signed.
        ClickGridRow(grid, 2);
        ASSERT_TRUE(Shown(form, "dxContainer1"));
        ASSERT_TRUE(vxtest::Click(form, "BMPButton4"));
        EXPECT_FALSE(Shown(form, "dxContainer1"));
        EXPECT_EQ(Caption(form, "LBL_info1"), "1/3");
        vxtest::RenderToPng(form, "platform_publisher_signed");
        vxtest::Click(form, "BMPButton1");
    });
    // The project view has to be open on this slot first, since its button opens the publisher
    // window. The handler above runs inside that click.
    ShowProjectView(slot);
    ASSERT_TRUE(vxtest::Click(*Form_Project_progress, "dxbutton3"));
    // No action left waiting means the handler was used, so its checks did run.
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
    EXPECT_GE(refusals, 1) << "the first offer was meant to be too low";

    const TPlatform& design = world.Projects[slot].Platform;
    // Deals are counted from 1, and Company is an index into the world's companies. The cancelled
    // talks must leave deal 2 at company 0.
    ASSERT_EQ(world.Companies[design.PublisherDeals[1].Company].Name.Str(), signedName);
    EXPECT_EQ(design.PublisherDeals[1].Games, games);
    EXPECT_EQ(design.PublisherDeals[2].Company, 0);
    EXPECT_GE(paid, PublisherOfferMinimum);
    // The accepted offer is paid once: it leaves the cash and is booked in full as this year's
    // development cost.
    EXPECT_EQ(world.GameState.Cash, 2000000 - paid);
    EXPECT_EQ(world.GameState.YearDevelopmentCost[world.Run.CurrentYear], costBefore + paid);
}

TEST_F(CompanyReportsScreens, TheEngineComparisonForAChosenPlatform)
{
    TWorld& world = World();
    const std::vector<TKeyedItem> items = EnginePlatformItems(world);
    // Three entries are the least that will do: the "Choose Platform" line, the platform to be
    // chosen, and another whose key goes into the chosen one's name.
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items.front().Text, "Choose Platform");
    // A name that holds ";" and another platform's index still picks its own
    // platform; the list shows the name alone.
    const int32_t platform = items[1].Key;
    // If the other key were 7, the name would read "Orbit;7 Pocket". A choice that took its index
    // from the text would then land on 7 instead of this platform.
    world.Platforms[platform].Name = "Orbit;" + std::to_string(items[2].Key) + " Pocket";
    const std::string platformName = world.Platforms[platform].Name.Str();
    const std::string genre = world.Genres[1].Name.Str();
    ASSERT_FALSE(genre.empty());
    world.GameState.Engines[platform][1].Score = 77;
    world.GameState.Engines[platform][1].Name = "Own Engine";
    world.GameState.RivalEngines[platform][1].Score = 120;
    world.GameState.RivalEngines[platform][1].Name = "Rival Engine Deluxe";
    // A score of 0 on both sides stands for no engine in genre 2, whatever the new game had put
    // there.
    world.GameState.RivalEngines[platform][2].Score = 0;
    world.GameState.Engines[platform][2].Score = 0;
    // Cleared before the window opens, so that the later check can only be met by the choice made
    // in the list.
    EngineViewPlatform = 0;

    ShowViewEngines();
    TForm& form = *Form_view_engines;
    ASSERT_TRUE(form.isVisible());
    TswStringGrid& grid = *Form_view_engines->swStringGrid1;
    EXPECT_EQ(grid.Cells(3, 0), "NOR");
    ASSERT_EQ(Form_view_engines->Comboengine_platform->Items().Strings(1), platformName);
    ASSERT_TRUE(vxtest::Choose(form, "Comboengine_platform", platformName));
    EXPECT_EQ(EngineViewPlatform, platform);
    const int row = RowNamed(grid, genre);
    ASSERT_GT(row, 0);
    // Searching backwards from position 0 tests whether the cell starts with this text. What
    // follows "Rival" is left open, so the test does not depend on how much of the long name is
    // shown.
    EXPECT_EQ(grid.Cells(1, row).rfind("120/150 - Rival", 0), 0u) << grid.Cells(1, row);
    EXPECT_EQ(grid.Cells(2, row), "77");
    const int second = RowNamed(grid, world.Genres[2].Name.Str());
    if (second > 0) {
        EXPECT_EQ(grid.Cells(1, second), "No engine");
        EXPECT_EQ(grid.Cells(2, second), "No engine");
    }
    vxtest::RenderToPng(form, "view_engines");

    // "Choose Platform" forgets the choice and leaves the rows on view.
    ASSERT_TRUE(vxtest::Choose(form, "Comboengine_platform", "Choose Platform"));
    EXPECT_EQ(EngineViewPlatform, 0);
    EXPECT_EQ(grid.Cells(2, row), "77");
    ASSERT_TRUE(vxtest::Click(form, "dxButton1"));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(CompanyReportsScreens, TheTipsWindowShowsATipAtTheTop)
{
    Tform_didyouknow& tips = *form_didyouknow;
    tips.Show();
    ASSERT_TRUE(tips.isVisible());
    TKxRichEdit& text = *tips.KxRichEdit1;
    const int lines = text.Lines().Count();
    ASSERT_GT(lines, 16) << "the game's tips text was loaded";
    // Every tip shown starts a paragraph: the line before it is empty.
    const auto expectTipAtTop = [&] {
        const int top = text.FirstVisibleLine();
        ASSERT_GE(top, 0);
        ASSERT_LT(top, lines);
        EXPECT_FALSE(TrimChar(text.Lines().Strings(top), ' ').empty());
        if (top > 0) {
            EXPECT_TRUE(TrimChar(text.Lines().Strings(top - 1), ' ').empty()) << top;
        }
        // The box shows whole lines: its last one is not cut in half.
        for (const std::string& cut : vxtest::CutTextLines(text))
            ADD_FAILURE() << "tip at line " << top << ": " << cut;
    };
    expectTipAtTop();
    vxtest::RenderToPng(tips, "did_you_know");
    // No order of tips is assumed; each press only has to land on the start of one.
    for (int next = 0; next < 5; ++next) {
        ASSERT_TRUE(vxtest::Click(tips, "dxButton1"));
        expectTipAtTop();
    }
    // The first tip (the text unscrolled) and the last one fit as well.
    text.LineScroll(0, -lines);
    EXPECT_EQ(text.FirstVisibleLine(), 0);
    expectTipAtTop();
    // The search starts at the end and first steps back over trailing blank lines. With 20 lines,
    // the last two blank, it goes from 19 to 17.
    int lastTip = lines - 1;
    while (lastTip > 0 && TrimChar(text.Lines().Strings(lastTip), ' ').empty())
        --lastTip;
    // Then it climbs to the paragraph's first line: with text on 16 and 17 and a blank 15, it
    // stops at 16.
    while (lastTip > 0 && !TrimChar(text.Lines().Strings(lastTip - 1), ' ').empty())
        --lastTip;
    text.LineScroll(0, lastTip);
    EXPECT_EQ(text.FirstVisibleLine(), lastTip);
    expectTipAtTop();
    ASSERT_TRUE(vxtest::Click(tips, "dxButton2"));
    EXPECT_FALSE(tips.isVisible());
}

// The meter stands under a scale from "Good" (left) to "Bad" (right): a
// well-liked player's meter stays short, a disliked one's runs long.
TEST_F(CompanyReportsScreens, TheBoardMeetingShowsTheBoardsOpinion)
{
    struct TCase {
        int32_t opinion;
        int meter;
    };
    // The meter is 100 less the opinion, held between 0 and 100: 81 gives 19, 130 would give -30
    // and shows 0, and -5 would give 105 and shows 100.
    const TCase cases[] = {{81, 19}, {20, 80}, {100, 0}, {0, 100}, {130, 0}, {-5, 100}};
    TForm_boardmeeting& board = *Form_boardmeeting;
    EXPECT_EQ(board.QProgressBar1->maximum(), 100);
    for (const TCase& c : cases) {
        // The opinion is set before Show, and the same window is closed and shown again for each
        // case, so every opening must take up the new value.
        World().GameState.BoardOpinion = c.opinion;
        board.Show();
        ASSERT_TRUE(board.isVisible());
        EXPECT_EQ(board.QProgressBar1->position(), c.meter) << c.opinion;
        if (c.opinion == 81)
            vxtest::RenderToPng(board, "board_meeting");
        ASSERT_TRUE(vxtest::Click(board, "dxButton1"));
        EXPECT_FALSE(board.isVisible());
    }
}

} // namespace
