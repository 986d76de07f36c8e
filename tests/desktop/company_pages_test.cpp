// The company pages on the desktop alone, from a small hand-made world:
// what their controls show where copying the view is more than a caption
// (the report's colours, the top-100 list's fonts, the grid's platform
// column), and that the pages give way to one another.

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "controls/widgets/bmp_button_big.h"
#include "desktop/pages/company_pages.h"
#include "desktop_panels_fixture.h"
#include "imaging/widgets/texture_panel.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/rich_edit.h"
#include "platform/string_grid.h"

namespace {

class CompanyPagesTest : public DesktopPanels {
protected:
    TCompanyPages& Pages() { return *desktop->CompanyPages; }

    // The colour of the text at the start of the rich edit's line.
    static QColor LineColour(TRichEdit& box, int line)
    {
        const QTextBlock block = box.document()->findBlockByNumber(line);
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::Right);
        return cursor.charFormat().foreground().color();
    }
};

TEST_F(CompanyPagesTest, ReportShowsALossInRedBesideItsCaptions)
{
    TGameState& state = world.GameState;
    state.YearIncome[1985] = 100;
    state.YearWages[1985] = 300;
    state.YearCash[1985] = 42;
    state.YearIncome[1984] = 500;
    state.YearWages[1984] = 100;
    ASSERT_TRUE(vxtest::Click(*desktop, "Image35"));
    TStatisticsPage& page = *Pages().Statistics;
    ASSERT_TRUE(desktop->con_report->isVisible());
    TRichEdit& now = *page.Rich_cur_year_minus0;
    // Line 14 (from 1) is "Result Year": -200 in red; line 18 the cash.
    EXPECT_EQ(page.RichReport_text->document()->findBlockByNumber(13).text(), "Result Year");
    EXPECT_EQ(now.document()->findBlockByNumber(13).text(), "-200");
    EXPECT_EQ(now.document()->findBlockByNumber(17).text(), "42");
    EXPECT_EQ(LineColour(now, 13), QColor(Qt::red));
    EXPECT_EQ(LineColour(now, 17), QColor(Qt::red));
    EXPECT_EQ(LineColour(now, 0), QColor(0, 128, 0));
    TRichEdit& last = *page.Rich_cur_year_minus1;
    EXPECT_EQ(last.document()->findBlockByNumber(13).text(), "400");
    EXPECT_EQ(LineColour(last, 13), QColor(0, 128, 0));
    EXPECT_EQ(page.lbl_cur_year_minus2->Caption(), "1983");
}

TEST_F(CompanyPagesTest, TopListMarksThePlayersGames)
{
    world.Platforms[1].Name = "Nebula 64";
    TGameEntry& mine = world.Games[1984][1];
    mine.Title = "My Hit";
    mine.Released = 1;
    mine.UnitsSold = 5000;
    mine.Platform = 1;
    mine.IsPlayerGame = 1;
    TGameEntry& theirs = world.Games[1983][7];
    theirs.Title = "Their Hit";
    theirs.Released = 1;
    theirs.UnitsSold = 9000;
    theirs.Platform = 1;
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel27"));
    TRichEdit& list = *Pages().Statistics->Richtop100;
    ASSERT_TRUE(list.isVisible());
    const QTextDocument& text = *list.document();
    EXPECT_TRUE(text.findBlockByNumber(1).text().startsWith("1.   Their Hit"));
    EXPECT_TRUE(text.findBlockByNumber(2).text().startsWith("2.   My Hit"));
    // The title column of the player's game is bold in its own colour.
    QTextCursor cursor(text.findBlockByNumber(2));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 7);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    QTextCursor other(text.findBlockByNumber(1));
    other.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 7);
    EXPECT_NE(other.charFormat().foreground().color(), cursor.charFormat().foreground().color());
    EXPECT_EQ(text.blockCount(), 4); // header, two games, the empty last line
}

// A game's sales are kept in dollars and its units counted at 50 dollars
// each: the top 100 heads its figure column "Units sold" over the units,
// the best average "Units/week" over the units a week, read from the
// heading's column of the game's line.
TEST_F(CompanyPagesTest, TopListsHeadTheirFigureWithWhatItCounts)
{
    world.Platforms[1].Name = "Nebula 64";
    TGameEntry& game = world.Games[1982][1];
    game.Title = "Long Seller";
    game.ReleaseYear = 1982;
    game.Released = 1;
    game.Platform = 1;
    game.UnitsSold = 74'999;  // 1,499 units of 50 dollars
    game.WeeksOnMarket = 149; // (74,999 + 1) / 150 = 500 dollars, 10 units a week
    struct Case {
        const char* button;
        const char* heading;
        const char* figure;
    };
    const Case cases[] = {
        {"BMPButton2", "Units sold", "1499"},
        {"BMPButton100", "Units/week", "10"},
    };
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel27"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(vxtest::Click(*desktop, c.button));
        const QTextDocument& text = *Pages().Statistics->Richtop100->document();
        const QString header = text.findBlockByNumber(0).text();
        const QString line = text.findBlockByNumber(1).text();
        ASSERT_TRUE(line.startsWith("1.   Long Seller"));
        const qsizetype column = header.indexOf(c.heading);
        ASSERT_GT(column, 0) << header.toStdString();
        EXPECT_EQ(header.mid(column).trimmed().toStdString(), c.heading);
        EXPECT_EQ(line.mid(column).trimmed().toStdString(), c.figure);
    }
}

TEST_F(CompanyPagesTest, EmptyKnowledgeGridOffersNoUpgrade)
{
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel24"));
    TKnowledgePage& page = *Pages().Knowledge;
    EXPECT_EQ(page.sg_company_knowledge->RowCount(), 1);
    EXPECT_FALSE(page.BBB_Company->isEnabled());
    world.Platforms[3].Name = "Nebula 64";
    world.Platforms[3].ReleaseYear = 1984;
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel24"));
    EXPECT_TRUE(page.BBB_Company->isEnabled());
    // A row whose platform cell was emptied names no platform.
    page.sg_company_knowledge->SetCells(5, 1, "");
    ASSERT_TRUE(vxtest::ClickCell(*desktop, "sg_company_knowledge", 0, 1));
    EXPECT_FALSE(page.BBB_Company->isEnabled());
}

TEST_F(CompanyPagesTest, OpeningAPageHidesTheOthersAndTheStatistics)
{
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel27"));
    ASSERT_TRUE(Pages().Statistics->Con_graphreport->isVisible());
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel12"));
    EXPECT_TRUE(desktop->Panel_buildings->isVisible());
    EXPECT_FALSE(Pages().Statistics->Con_graphreport->isVisible());
    EXPECT_FALSE(Pages().Statistics->Con_list->isVisible());
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton13"));
    EXPECT_TRUE(desktop->Panel_application->isVisible());
    EXPECT_FALSE(desktop->Panel_buildings->isVisible());
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel24"));
    EXPECT_TRUE(desktop->Panel_company_knowledge->isVisible());
    EXPECT_FALSE(desktop->Panel_application->isVisible());
}

} // namespace
