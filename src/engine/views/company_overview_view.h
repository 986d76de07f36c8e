#pragma once
// The company overview without its window: the labels of the company's
// names, finances, regional images and buildings, and the three tables of
// milestones, released games and own platforms.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TWorld;

// Which table the overview shows (the tag of its "Games" button).
enum TOverviewTable : int32_t { otGames = 1, otPlatforms = 2, otMilestones = 3 };

// "None", "Small", "Medium", "Large" for 0..3; empty for other sizes.
std::string BuildingSizeText(int32_t size);

struct TRegionImageView {
    std::string Name;
    std::string Software; // "45%"
    std::string Hardware;
    bool Visible = true; // E. Europe and Russia from 1990 on
};

struct TCompanyOverviewView {
    std::string CompanyName;
    std::string PlayerName;
    std::string Headquarters; // "Company headquarter based in " + region
    std::string Cash;         // "1234$"
    std::string Loan;
    std::string UnpaidTax;
    std::string SharesOwned; // "40%"
    std::array<TRegionImageView, 9> Regions;
    std::string OfficeSpace;
    std::string WarehouseSpace;
    std::string Headquarter;
    std::string ExtraOffices;
    std::string Factory;
    std::string Warehouse;
    std::string CompanyGoal;
    std::string WorldCupLicence; // "Yes" / "No"
    std::string OlympicsLicence;
    int32_t BoardOpinion = 0;
};
TCompanyOverviewView CompanyOverviewView(const TWorld& world);

struct TCompanyTableView {
    std::vector<std::string> Headings; // three
    std::vector<std::vector<std::string>> Rows;
};
TCompanyTableView CompanyTableView(const TWorld& world, int32_t table);
