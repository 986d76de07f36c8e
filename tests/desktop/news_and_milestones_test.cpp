// The news ticker, the news panel and the milestones panel on the desktop.

#include "desktop/pages/milestones_panel.h"
#include "desktop/pages/news_panel.h"
#include "desktop/pages/news_ticker.h"

#include "controls/widgets/dx_container.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop_panels_fixture.h"
#include "model/rules/news_rules.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/controls/rich_edit.h"
#include "platform/timer.h"

namespace {

// Checks the ticker's timing, the news panel's blocks and the milestones panel's lists through
// clicks and timer steps made by hand. FontColour reads a label's text colour back from its
// palette, so that a colour change can be compared with the program's own colour values. The panel
// tests fill the world's news board or milestones first and then open the panel that shows them.
// Ticks add up within a test, so an expectation about the ticker depends on the ticks made before
// it.
TColor FontColour(const QLabel& label)
{
    return ColorFromQRgb(label.palette().color(QPalette::WindowText).rgb());
}

class NewsAndMilestones : public DesktopPanels {
protected:
    TNewsTicker& ticker() { return *desktop->NewsTicker; }
    // Calls the timer's handler directly, so a test moves the ticker by an exact number of steps
    // without waiting for real time.
    void Tick(int times)
    {
        for (int i = 0; i < times; ++i)
            ticker().NewsTimerTimer();
    }
};

TEST_F(NewsAndMilestones, TheTickerShowsItsLinesAndAStopEmptiesIt)
{
    ticker().SetLines({"1985, 03 - 4 - One", "1985, 03 - 11 - Two"});
    ticker().Start();
    EXPECT_TRUE(ticker().NewsTimer->Enabled());
    Tick(11);
    EXPECT_EQ(ticker().NewsLabel->Caption(), "1985, 03 - 4 - One");
    EXPECT_EQ(FontColour(*ticker().NewsLabel), TickerSilver);
    // Makes 11 + 91 = 102 ticks. Counted as in the blink test below, where call 101 is tick 0 of
    // the next line, this is tick 1 of the second line.
    Tick(91);
    EXPECT_EQ(ticker().NewsLabel->Caption(), "1985, 03 - 11 - Two");
    EXPECT_EQ(FontColour(*ticker().NewsLabel), TickerWhite);

    ticker().Stop();
    EXPECT_FALSE(ticker().NewsTimer->Enabled());
    EXPECT_EQ(ticker().NewsLabel->Caption(), "");
    EXPECT_EQ(ticker().Newsmemo->Lines().Count(), 0);
    // The stop has emptied Newsmemo, so handler calls that still come must not bring a line back.
    Tick(5);
    EXPECT_EQ(ticker().NewsLabel->Caption(), "");
}

TEST_F(NewsAndMilestones, TheWarningLineBlinksWhenItExists)
{
    Tick(60); // without the warning line there is nothing to blink
    // The label is made after 60 ticks, so the ticker has to find it by its object name while it
    // runs. The desktop is its parent and so owns it.
    auto* warning = new TURLtransparantLabel(desktop.get());
    warning->setObjectName("URLtransparantLabel57");
    warning->SetCaption("Low cash");
    warning->SetFontColor(WarningCyan);
    Tick(40); // tick 100
    EXPECT_EQ(FontColour(*warning), WarningYellow);
    Tick(9); // tick 8 of the next line
    EXPECT_EQ(FontColour(*warning), WarningCyan);
    warning->SetCaption("");
    // Set by hand, so that WarningCyan after the next tick comes from the ticker: a warning
    // without a caption is put back to that colour.
    warning->SetFontColor(0x0000FF);
    Tick(1);
    EXPECT_EQ(FontColour(*warning), WarningCyan);
}

TEST_F(NewsAndMilestones, TheTickerLineOpensTheFinancialNews)
{
    // The first index picks the list and the second the block, counted from 1: [1][1] shows in
    // Headlines[0] of the list opened first, [2][2] in Headlines[1] of the list behind
    // dxButton5_SW.
    world.GameState.NewsBoard[1][1].Headline = "Bank rates rise";
    world.GameState.NewsBoard[2][2].Headline = "New game engine";
    ASSERT_TRUE(vxtest::Click(*desktop, "NewsLabel"));
    TNewsPanel& news = *desktop->NewsPanel;
    EXPECT_TRUE(news.Con_news->isVisible());
    EXPECT_EQ(news.Con_news->pos(), QPoint(264, 144));
    EXPECT_EQ(news.Headlines[0]->Caption(), "Bank rates rise");

    ASSERT_TRUE(vxtest::Click(*desktop, "dxButton5_SW"));
    EXPECT_EQ(news.Headlines[0]->Caption(), "");
    EXPECT_EQ(news.Headlines[1]->Caption(), "New game engine");
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel63"));
    EXPECT_EQ(news.Headlines[0]->Caption(), "Bank rates rise");
    // This list was given no headlines, so both blocks must be emptied and not keep those of the
    // list before.
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel65"));
    EXPECT_EQ(news.Headlines[0]->Caption(), "");
    EXPECT_EQ(news.Headlines[1]->Caption(), "");
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton97"));
    EXPECT_FALSE(news.Con_news->isVisible());
}

TEST_F(NewsAndMilestones, TheHeadlinesAndTextsFillTheFourBlocks)
{
    // A CR LF within a text reaches the caption as a single LF.
    desktop->NewsPanel->ShowHeadlines({"A", "B", "", ""}, {"text a\r\n - date", "text b", "", ""});
    EXPECT_EQ(desktop->NewsPanel->Headlines[1]->Caption(), "B");
    EXPECT_EQ(desktop->NewsPanel->Texts[0]->Caption(), "text a\n - date");
    EXPECT_EQ(desktop->NewsPanel->Texts[3]->Caption(), "");
}

// A rival's release news, the longest text of the board, shows whole in each
// of the four blocks: its words wrap within the block and its date line is
// not cut off by the block below.
TEST_F(NewsAndMilestones, EveryBlockHoldsAWholeReleaseNews)
{
    for (const int32_t score : {111, 126, 141}) {
        const std::string text =
            "The game Doden Skiing Championship was released this week by Wurgel Development "
            "International.\r\nThe game is for the Commodore Amiga 500 platform.\r\n\r\n" +
            GameReviewText(score) + "\r\n - 1981, Mar 16";
        desktop->NewsPanel->ShowHeadlines(
            {"Software News", "Software News", "Software News", "Software News"},
            {text, text, text, text});
        for (const TLabel* block : desktop->NewsPanel->Texts) {
            SCOPED_TRACE(block->objectName().toStdString() + " at score " + std::to_string(score));
            // Measures the wrapped text at the block's width in a rectangle 10000 high, which
            // gives the height the text needs and not one limited by the block.
            const QRect needed = block->fontMetrics().boundingRect(
                QRect(0, 0, block->width(), 10000), Qt::TextWordWrap,
                QString::fromStdString(block->Caption()));
            EXPECT_LE(needed.height(), block->height());
        }
    }
}

TEST_F(NewsAndMilestones, TheMilestonesIconOpensTheCompanyListAfterAPause)
{
    // Milestones are indexed by year, then by entry. The test fills only 1984 for the company, yet
    // expects headings for 1980 and 1985 as well.
    world.GameState.CompanyMilestones[1984][1] = "Company founded";
    world.GameState.WorldMilestones[1982][1] = "A console appears";
    ASSERT_TRUE(vxtest::Click(*desktop, "Image69"));
    TMilestonesPanel& milestones = *desktop->MilestonesPanel;
    EXPECT_TRUE(milestones.Con_milestone->isVisible());
    EXPECT_EQ(milestones.Con_milestone->pos(), QPoint(0, 80));
    EXPECT_TRUE(milestones.RichEdit1->isVisible());
    EXPECT_EQ(host.waitedMs, 500);
    const std::string company = milestones.RichEdit1->Text();
    EXPECT_NE(company.find("Year : 1980"), std::string::npos);
    EXPECT_NE(company.find("Year : 1985"), std::string::npos);
    EXPECT_NE(company.find("Company founded"), std::string::npos);

    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButtonbig13"));
    // waitedMs is a running total: 500 for opening, 500 more for the world list, and 250 for
    // dxButton7 below make 1250.
    EXPECT_EQ(host.waitedMs, 1000);
    EXPECT_NE(milestones.RichEdit1->Text().find("A console appears"), std::string::npos);
    EXPECT_EQ(milestones.RichEdit1->Text().find("Company founded"), std::string::npos);
    ASSERT_TRUE(vxtest::Click(*desktop, "dxButton7"));
    EXPECT_EQ(host.waitedMs, 1250);

    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton98"));
    EXPECT_FALSE(milestones.Con_milestone->isVisible());
}

} // namespace
