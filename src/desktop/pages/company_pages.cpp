/*
 * Joins the control rows of four pages into one table and creates those pages on the same world
 * and shell.
 */
#include "desktop/pages/company_pages.h"

#include "controls/widgets/bmp_button.h"
#include "desktop/desktop_shell.h"
#include "platform/form.h"
#include "platform/std_controls.h"

namespace {

std::vector<TControlSpec> MakeLayout()
{
    std::vector<TControlSpec> layout;
    for (const std::span<const TControlSpec> page :
         {TKnowledgePage::Layout(), TApplicationsPage::Layout(), TBuildingsPage::Layout(),
          TStatisticsPage::Layout()})
        layout.insert(layout.end(), page.begin(), page.end());
    return layout;
}

} // namespace

std::span<const TControlSpec> TCompanyPages::Layout()
{
    // Built on the first call and kept until the program ends, because the returned span only
    // points into this vector.
    static const std::vector<TControlSpec> layout = MakeLayout();
    return layout;
}

TCompanyPages::TCompanyPages(TWorld& world, TDesktopShell& shell)
    : Knowledge(std::make_unique<TKnowledgePage>(world, shell)),
      Applications(std::make_unique<TApplicationsPage>(world, shell)),
      Buildings(std::make_unique<TBuildingsPage>(world, shell)),
      Statistics(std::make_unique<TStatisticsPage>(world, shell))
{
}

void TCompanyPages::HidePages()
{
    // The other three pages are not touched here.
    Statistics->HideAll();
}
