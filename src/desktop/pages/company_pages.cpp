#include "desktop/pages/company_pages.h"

#include "controls/widgets/bmp_button.h"
#include "desktop/form_main.h"
#include "desktop/pages/navigation_panel.h"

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
    static const std::vector<TControlSpec> layout = MakeLayout();
    return layout;
}

TCompanyPages::TCompanyPages(TForm_main& desktop)
    : Knowledge(std::make_unique<TKnowledgePage>(desktop)),
      Applications(std::make_unique<TApplicationsPage>(desktop)),
      Buildings(std::make_unique<TBuildingsPage>(desktop)),
      Statistics(std::make_unique<TStatisticsPage>(desktop))
{
    // The navigation's "Peripherals" opens the applications page too.
    desktop.NavigationPanel->BMPButton11->OnClick = [this] {
        Applications->BMPButton13Click();
    };
}

void TCompanyPages::HidePages()
{
    Statistics->HideAll();
}
