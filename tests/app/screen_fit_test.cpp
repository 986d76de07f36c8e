// The long lists of the report and choice windows, opened with the data of a
// game started on the start screen (1985): each shows whole rows, the one
// at the bottom not cut in half, and its columns with no horizontal scroll
// bar.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QTableView>
#include <functional>

#include "app/program_world.h"
#include "management/form_company_overview.h"
#include "management/form_cpu.h"
#include "management/form_game_publisher.h"
#include "management/form_platforms.h"
#include "management/form_stock.h"
#include "model/world.h"
#include "support/screen_fit.h"
#include "support/screens_game.h"

namespace {

class ScreenFit : public ScreensGame {
protected:
    void SetUp() override
    {
        ScreensGame::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(StartGameIn(1985));
    }
};

// The grid's faults, with its rows scrolled to the top; a grid with fewer
// rows than fill it would not show the fault, so it must scroll.
void ExpectGridFits(TForm& form, const char* name)
{
    SCOPED_TRACE(form.objectName().toStdString() + "." + name);
    auto* grid = qobject_cast<QTableView*>(vxtest::FindControlOf(form, name));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisible());
    grid->scrollToTop();
    // The scroll bars follow the rows once the view has laid them out.
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible())
        << "the list of " << grid->model()->rowCount() << " rows is longer than the grid";
    for (const std::string& fault : vxtest::GridFitFaults(*grid))
        ADD_FAILURE() << fault;
}

TEST_F(ScreenFit, LongListsShowWholeRows)
{
    struct TCase {
        TForm* (*form)();
        const char* grid;
        std::function<void()> open;
        bool modal;
    };
    const TCase cases[] = {
        {[]() -> TForm* { return form_stock; }, "swStringGrid1", [] { form_stock->Show(); }, false},
        {[]() -> TForm* { return Form_platforms; }, "PLatformsgrid", [] { ShowPlatformSales(); },
         false},
        {[]() -> TForm* { return form_cpu; }, "Cpugrid", [] { ShowChipPrices(); }, false},
        {[]() -> TForm* { return Form_company_overview; }, "StringGrid1",
         [] { ShowCompanyOverview(); }, true},
        {[]() -> TForm* { return Form_GamePublisher; }, "swStringGrid1",
         [] {
             TProject& project = World().Projects[1];
             project.Name = "Galaxy Raiders";
             project.Game.Title = "Galaxy Raiders";
             ShowGamePublishers(1);
         },
         true},
    };
    for (const TCase& c : cases) {
        TForm& form = *c.form();
        bool checked = false;
        if (c.modal) {
            vxtest::WhenModal([&](TForm& shown) {
                EXPECT_EQ(&shown, &form);
                ExpectGridFits(shown, c.grid);
                checked = true;
                shown.Close();
            });
            c.open();
        } else {
            c.open();
            QCoreApplication::processEvents();
            ExpectGridFits(form, c.grid);
            checked = true;
            form.Hide();
        }
        EXPECT_TRUE(checked) << form.objectName().toStdString();
    }
}

} // namespace
