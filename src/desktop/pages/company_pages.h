#pragma once
// The company's own pages of the desktop's page area: knowledge and
// research, applications and peripherals, buildings, and statistics.

#include <memory>
#include <span>
#include <vector>

#include "desktop/pages/applications_page.h"
#include "desktop/pages/buildings_page.h"
#include "desktop/pages/knowledge_page.h"
#include "desktop/pages/statistics_page.h"
#include "platform/layout.h"

class TDesktopShell;
struct TWorld;

class TCompanyPages {
public:
    static std::span<const TControlSpec> Layout();

    TCompanyPages(TWorld& world, TDesktopShell& shell);

    // Hides what lies over the page area besides its six pages.
    void HidePages();

    std::unique_ptr<TKnowledgePage> Knowledge;
    std::unique_ptr<TApplicationsPage> Applications;
    std::unique_ptr<TBuildingsPage> Buildings;
    std::unique_ptr<TStatisticsPage> Statistics;
};
