#pragma once
// The records of the world tables: chips, games per year, platforms, people,
// computer-run companies, genres and base genres. Their layout is also the
// saved-game layout, so every field has a fixed offset (checked below) and
// pad and reserved bytes are fields of their own that are written back as
// they were read. A zero record is a free slot.

#include <cstdint>

#include "model/indexed_array.h"
#include "model/record_layout.h"
#include "model/short_string.h"

// Capacities and index ranges of the tables.
constexpr int MaxChips = 500;
constexpr int MaxPlatforms = 500;
constexpr int MaxEmployees = 5000;
constexpr int MaxCompanies = 500;
constexpr int MaxGenres = 30;
constexpr int MaxBaseGenres = 9;
constexpr int FirstGameYear = 1977;
constexpr int LastGameYear = 2030;
constexpr int GameRowsPerYear = 2500;
constexpr int FirstDatabaseYear = 1970;
constexpr int LastDatabaseYear = 2099;
constexpr int RegionCount = 9;

// TChip: a CPU, graphics chip or sound chip on the market (268 bytes).
struct TChip {
    ShortString<25> Name; // empty = free slot
    uint8_t ChipType;     // 1 CPU, 2 GPU, 3 all-in-one, 4 SPU
    uint8_t Pad27[1];
    int32_t ReleaseYear;
    int32_t ReleaseWeek;
    int32_t SpeedIndex;
    int32_t LaunchPrice;
    int32_t ListValue; // third column of the database's chip list, stored only
    ShortString<3> Bits;
    int32_t Price;
    uint8_t Released;
    uint8_t Pad57[3];
    IndexedArray<int32_t, 1, 52> PriceHistory; // price of each week of the current year
};
VX_RECORD_SIZE(TChip, 268);
VX_FIELD_AT(TChip, ChipType, 26);
VX_FIELD_AT(TChip, ReleaseYear, 28);
VX_FIELD_AT(TChip, ReleaseWeek, 32);
VX_FIELD_AT(TChip, SpeedIndex, 36);
VX_FIELD_AT(TChip, LaunchPrice, 40);
VX_FIELD_AT(TChip, ListValue, 44);
VX_FIELD_AT(TChip, Bits, 48);
VX_FIELD_AT(TChip, Price, 52);
VX_FIELD_AT(TChip, Released, 56);
VX_FIELD_AT(TChip, PriceHistory, 60);

// TGameEntry: one game on one platform, released or announced (160 bytes).
// The work-left and focus fields are used only in the copy a game project
// holds.
struct TGameEntry {
    ShortString<30> Title; // empty = free row
    uint8_t Genre;         // index into Genres
    uint8_t SubGenre;
    uint8_t Platform; // index into Platforms
    int16_t Company;  // TCompany.CompanyNum; player games: the publisher's (0 none, 9999 in-house)
    uint8_t PublisherShare;
    uint8_t Pad37[3];
    int32_t PublisherOutput;
    int16_t PublisherAdvertising; // in-house publishing: the production line 1..4
    int16_t ReleaseYear;          // 2999 = parked, never released
    uint8_t ReleaseWeek;          // 1..52; 99 = not scheduled
    uint8_t IsPlayerGame;
    uint8_t WorldCupLicence;
    uint8_t OlympicsLicence;
    int16_t Fans;
    uint8_t Pad54[2];
    uint8_t UsesPlayerEngine;
    uint8_t EngineRoyalty;
    int16_t Reserved58;
    int32_t UnitsSold;                               // whole dollars of sales value
    IndexedArray<int32_t, 1, RegionCount> WeekSales; // per region, dollars
    int16_t ReleaseRegions;                          // bit r-1 = region r; 511 = all
    uint8_t Pad102[2];
    int32_t Hype;
    uint8_t SequelNumber;
    uint8_t SequelMade;
    uint8_t Pad110[2];
    int32_t Expenses;
    uint8_t Reserved116;
    uint8_t Reserved117;
    uint8_t Rating;
    uint8_t ReviewScore;
    uint8_t Reserved120;
    uint8_t BestChartPosition; // 255 = none
    uint8_t ChartPosition;     // 1..150; 255 = none
    uint8_t Released;
    int16_t WeeksOnMarket;
    uint8_t Price; // 50 full price, 25 budget
    uint8_t Pad127[1];
    int16_t SalesPotential;
    uint8_t Pad130[2];
    int32_t WorkLeftProgramming;
    int32_t WorkLeftDesign;
    int32_t WorkLeftGraphics;
    uint8_t GameplayFocus;
    uint8_t NewFeaturesFocus;
    uint8_t StandardQuality;
    uint8_t GameplayQuality;
    uint8_t NewFeaturesProgress;
    uint8_t Reserved149;
    uint8_t Reserved150;
    uint8_t Reserved151;
    int32_t UnitsInStock;
    uint8_t PublishedByPlayer;
    uint8_t PlayerPublishingShare;
    uint8_t Pad158[2];
};
VX_RECORD_SIZE(TGameEntry, 160);
VX_FIELD_AT(TGameEntry, Genre, 31);
VX_FIELD_AT(TGameEntry, SubGenre, 32);
VX_FIELD_AT(TGameEntry, Platform, 33);
VX_FIELD_AT(TGameEntry, Company, 34);
VX_FIELD_AT(TGameEntry, PublisherShare, 36);
VX_FIELD_AT(TGameEntry, PublisherOutput, 40);
VX_FIELD_AT(TGameEntry, PublisherAdvertising, 44);
VX_FIELD_AT(TGameEntry, ReleaseYear, 46);
VX_FIELD_AT(TGameEntry, ReleaseWeek, 48);
VX_FIELD_AT(TGameEntry, IsPlayerGame, 49);
VX_FIELD_AT(TGameEntry, WorldCupLicence, 50);
VX_FIELD_AT(TGameEntry, OlympicsLicence, 51);
VX_FIELD_AT(TGameEntry, Fans, 52);
VX_FIELD_AT(TGameEntry, UsesPlayerEngine, 56);
VX_FIELD_AT(TGameEntry, EngineRoyalty, 57);
VX_FIELD_AT(TGameEntry, Reserved58, 58);
VX_FIELD_AT(TGameEntry, UnitsSold, 60);
VX_FIELD_AT(TGameEntry, WeekSales, 64);
VX_FIELD_AT(TGameEntry, ReleaseRegions, 100);
VX_FIELD_AT(TGameEntry, Hype, 104);
VX_FIELD_AT(TGameEntry, SequelNumber, 108);
VX_FIELD_AT(TGameEntry, SequelMade, 109);
VX_FIELD_AT(TGameEntry, Expenses, 112);
VX_FIELD_AT(TGameEntry, Reserved116, 116);
VX_FIELD_AT(TGameEntry, Reserved117, 117);
VX_FIELD_AT(TGameEntry, Rating, 118);
VX_FIELD_AT(TGameEntry, ReviewScore, 119);
VX_FIELD_AT(TGameEntry, Reserved120, 120);
VX_FIELD_AT(TGameEntry, BestChartPosition, 121);
VX_FIELD_AT(TGameEntry, ChartPosition, 122);
VX_FIELD_AT(TGameEntry, Released, 123);
VX_FIELD_AT(TGameEntry, WeeksOnMarket, 124);
VX_FIELD_AT(TGameEntry, Price, 126);
VX_FIELD_AT(TGameEntry, SalesPotential, 128);
VX_FIELD_AT(TGameEntry, WorkLeftProgramming, 132);
VX_FIELD_AT(TGameEntry, WorkLeftDesign, 136);
VX_FIELD_AT(TGameEntry, WorkLeftGraphics, 140);
VX_FIELD_AT(TGameEntry, GameplayFocus, 144);
VX_FIELD_AT(TGameEntry, NewFeaturesFocus, 145);
VX_FIELD_AT(TGameEntry, StandardQuality, 146);
VX_FIELD_AT(TGameEntry, GameplayQuality, 147);
VX_FIELD_AT(TGameEntry, NewFeaturesProgress, 148);
VX_FIELD_AT(TGameEntry, Reserved149, 149);
VX_FIELD_AT(TGameEntry, Reserved150, 150);
VX_FIELD_AT(TGameEntry, Reserved151, 151);
VX_FIELD_AT(TGameEntry, UnitsInStock, 152);
VX_FIELD_AT(TGameEntry, PublishedByPlayer, 156);
VX_FIELD_AT(TGameEntry, PlayerPublishingShare, 157);

// TPublisherDeal: one publisher deal slot of a player platform (8 bytes).
struct TPublisherDeal {
    int32_t Company; // index into Companies; 0 = free
    int32_t Games;   // games still to come under the deal
};
VX_RECORD_SIZE(TPublisherDeal, 8);
VX_FIELD_AT(TPublisherDeal, Games, 4);

// TPlatform: a computer, console or handheld on the market (528 bytes).
struct TPlatform {
    ShortString<25> Name; // empty = free slot
    uint8_t Kind;         // 0 computer, 1 console, 2 handheld
    uint8_t SelfIndex;    // the record's own index (low byte)
    uint8_t Piracy;
    uint8_t StillInUse;
    uint8_t LowSalesWeeks;
    uint8_t LossWeeks;
    uint8_t Stopped;
    uint8_t Pad33[3];
    int32_t Bits;
    uint8_t Reserved40;
    uint8_t Pad41[3];
    int32_t GameCount;
    int32_t MarketRank; // 1 = best; 0 = not active
    int32_t Popularity;
    int32_t TechLevel;
    int32_t Price;
    int32_t Score;
    int32_t Appeal;
    uint8_t ReleaseWeek;
    uint8_t Pad73[3];
    int32_t ReleaseYear; // 2999 = excluded by the active MOD
    uint8_t PlayerMade;
    uint8_t Pad81[3];
    int32_t UnitsSold;
    int32_t MakerCash;
    IndexedArray<int32_t, 1, RegionCount> WeekSales;       // units this week per region
    IndexedArray<int32_t, 1, RegionCount> RegionUnitsSold; // units per region since release
    int32_t ProductionSpending;
    int32_t UnitsInStock;
    uint8_t BugCoolDown;
    uint8_t Extra1; // a controller is sold with the platform
    uint8_t Extra2; // a game is sold with the platform
    uint8_t Pad175[1];
    // The values chosen with the two extra options: the design wizard keeps
    // the year and row of the game sold with the platform in them.
    union {
        int32_t Extra1Value;
        int32_t BundleGameYear;
    };
    union {
        int32_t Extra2Value;
        int32_t BundleGameRow;
    };
    int32_t MainCpu;   // index into Chips
    int32_t SecondCpu; // 0 = none
    int32_t Gpu;       // 0 = none
    int32_t Spu;       // 0 = none
    int32_t Ram;
    int32_t CostReduction;
    int32_t ShowInterest;
    int32_t AdWeeksLeft;
    int32_t AdMedia; // 1..7
    int32_t AdReach;
    uint8_t Reserved224;
    uint8_t ReleasedByPlayer;
    uint8_t OnMarket;
    uint8_t Pad227[1];
    int32_t WeeksOnMarket;
    int32_t UnitCost;
    uint8_t Reserved236;
    uint8_t ScoreRank;      // 255 at creation
    uint8_t PrevMarketRank; // 255 at creation
    uint8_t Pad239[1];
    IndexedArray<TPublisherDeal, 1, 10> PublisherDeals;
    uint8_t Reserved320[208];
};
VX_RECORD_SIZE(TPlatform, 528);
VX_FIELD_AT(TPlatform, Kind, 26);
VX_FIELD_AT(TPlatform, SelfIndex, 27);
VX_FIELD_AT(TPlatform, Piracy, 28);
VX_FIELD_AT(TPlatform, StillInUse, 29);
VX_FIELD_AT(TPlatform, LowSalesWeeks, 30);
VX_FIELD_AT(TPlatform, LossWeeks, 31);
VX_FIELD_AT(TPlatform, Stopped, 32);
VX_FIELD_AT(TPlatform, Bits, 36);
VX_FIELD_AT(TPlatform, Reserved40, 40);
VX_FIELD_AT(TPlatform, GameCount, 44);
VX_FIELD_AT(TPlatform, MarketRank, 48);
VX_FIELD_AT(TPlatform, Popularity, 52);
VX_FIELD_AT(TPlatform, TechLevel, 56);
VX_FIELD_AT(TPlatform, Price, 60);
VX_FIELD_AT(TPlatform, Score, 64);
VX_FIELD_AT(TPlatform, Appeal, 68);
VX_FIELD_AT(TPlatform, ReleaseWeek, 72);
VX_FIELD_AT(TPlatform, ReleaseYear, 76);
VX_FIELD_AT(TPlatform, PlayerMade, 80);
VX_FIELD_AT(TPlatform, UnitsSold, 84);
VX_FIELD_AT(TPlatform, MakerCash, 88);
VX_FIELD_AT(TPlatform, WeekSales, 92);
VX_FIELD_AT(TPlatform, RegionUnitsSold, 128);
VX_FIELD_AT(TPlatform, ProductionSpending, 164);
VX_FIELD_AT(TPlatform, UnitsInStock, 168);
VX_FIELD_AT(TPlatform, BugCoolDown, 172);
VX_FIELD_AT(TPlatform, Extra1, 173);
VX_FIELD_AT(TPlatform, Extra2, 174);
VX_FIELD_AT(TPlatform, Extra1Value, 176);
VX_FIELD_AT(TPlatform, BundleGameYear, 176);
VX_FIELD_AT(TPlatform, Extra2Value, 180);
VX_FIELD_AT(TPlatform, BundleGameRow, 180);
VX_FIELD_AT(TPlatform, MainCpu, 184);
VX_FIELD_AT(TPlatform, SecondCpu, 188);
VX_FIELD_AT(TPlatform, Gpu, 192);
VX_FIELD_AT(TPlatform, Spu, 196);
VX_FIELD_AT(TPlatform, Ram, 200);
VX_FIELD_AT(TPlatform, CostReduction, 204);
VX_FIELD_AT(TPlatform, ShowInterest, 208);
VX_FIELD_AT(TPlatform, AdWeeksLeft, 212);
VX_FIELD_AT(TPlatform, AdMedia, 216);
VX_FIELD_AT(TPlatform, AdReach, 220);
VX_FIELD_AT(TPlatform, Reserved224, 224);
VX_FIELD_AT(TPlatform, ReleasedByPlayer, 225);
VX_FIELD_AT(TPlatform, OnMarket, 226);
VX_FIELD_AT(TPlatform, WeeksOnMarket, 228);
VX_FIELD_AT(TPlatform, UnitCost, 232);
VX_FIELD_AT(TPlatform, Reserved236, 236);
VX_FIELD_AT(TPlatform, ScoreRank, 237);
VX_FIELD_AT(TPlatform, PrevMarketRank, 238);
VX_FIELD_AT(TPlatform, PublisherDeals, 240);
VX_FIELD_AT(TPlatform, Reserved320, 320);

// TEmployee: a person on the job market, on a rival's or the player's staff;
// the player is a record too (108 bytes).
struct TEmployee {
    uint8_t Rank;
    uint8_t Team;       // team 1..20 of the player's company; 0 = none
    uint8_t Profession; // TEmployeeProfession
    uint8_t Reserved3;
    ShortString<40> Name; // the player's own record holds "*you* (" + name + ")"
    uint8_t Age;
    uint8_t Leadership; // 0..100
    uint8_t Reserved47;
    uint8_t FavouriteGenre; // index into Genres
    uint8_t FlairLeadership;
    uint8_t FlairHardware;
    uint8_t FlairDesign;
    uint8_t FlairGraphics;
    uint8_t FlairCoding;
    uint8_t Programming; // 1..10
    uint8_t Design;      // 1..10
    uint8_t Graphics;    // 1..10
    uint8_t Hardware;    // 0..100
    uint8_t Publishing;  // 0..100
    uint8_t Research;
    uint8_t FavouritePlatform; // index into Platforms
    uint8_t WorksForPlayer;
    uint8_t Pad62[2];
    int32_t Employer; // index into Companies; below 1 = none
    int32_t Wage;     // monthly, dollars
    uint8_t RaisePercent;
    uint8_t Pad73[3];
    int32_t MarketYear;
    int32_t Rating;
    int32_t StudyPoints;
    int32_t StudyPointsTotal;
    int32_t HireYear;
    int32_t HireWeek;
    uint8_t Refuses;
    uint8_t CoolDown;
    uint8_t Reserved102;
    uint8_t FreeCar;
    uint8_t FreePhone;
    uint8_t Reserved105;
    uint8_t FreeComputer;
    uint8_t Pad107[1];
};
VX_RECORD_SIZE(TEmployee, 108);
VX_FIELD_AT(TEmployee, Team, 1);
VX_FIELD_AT(TEmployee, Profession, 2);
VX_FIELD_AT(TEmployee, Reserved3, 3);
VX_FIELD_AT(TEmployee, Name, 4);
VX_FIELD_AT(TEmployee, Age, 45);
VX_FIELD_AT(TEmployee, Leadership, 46);
VX_FIELD_AT(TEmployee, Reserved47, 47);
VX_FIELD_AT(TEmployee, FavouriteGenre, 48);
VX_FIELD_AT(TEmployee, FlairLeadership, 49);
VX_FIELD_AT(TEmployee, FlairHardware, 50);
VX_FIELD_AT(TEmployee, FlairDesign, 51);
VX_FIELD_AT(TEmployee, FlairGraphics, 52);
VX_FIELD_AT(TEmployee, FlairCoding, 53);
VX_FIELD_AT(TEmployee, Programming, 54);
VX_FIELD_AT(TEmployee, Design, 55);
VX_FIELD_AT(TEmployee, Graphics, 56);
VX_FIELD_AT(TEmployee, Hardware, 57);
VX_FIELD_AT(TEmployee, Publishing, 58);
VX_FIELD_AT(TEmployee, Research, 59);
VX_FIELD_AT(TEmployee, FavouritePlatform, 60);
VX_FIELD_AT(TEmployee, WorksForPlayer, 61);
VX_FIELD_AT(TEmployee, Employer, 64);
VX_FIELD_AT(TEmployee, Wage, 68);
VX_FIELD_AT(TEmployee, RaisePercent, 72);
VX_FIELD_AT(TEmployee, MarketYear, 76);
VX_FIELD_AT(TEmployee, Rating, 80);
VX_FIELD_AT(TEmployee, StudyPoints, 84);
VX_FIELD_AT(TEmployee, StudyPointsTotal, 88);
VX_FIELD_AT(TEmployee, HireYear, 92);
VX_FIELD_AT(TEmployee, HireWeek, 96);
VX_FIELD_AT(TEmployee, Refuses, 100);
VX_FIELD_AT(TEmployee, CoolDown, 101);
VX_FIELD_AT(TEmployee, Reserved102, 102);
VX_FIELD_AT(TEmployee, FreeCar, 103);
VX_FIELD_AT(TEmployee, FreePhone, 104);
VX_FIELD_AT(TEmployee, Reserved105, 105);
VX_FIELD_AT(TEmployee, FreeComputer, 106);

// TCompany: a computer-run company, its stock listing and its cross-holdings
// with the player (540 bytes).
struct TCompany {
    ShortString<40> Name; // empty = free slot
    uint8_t Pad41[3];
    int32_t GameCount;
    int32_t Cash;
    int32_t Reserved52;
    int32_t Debt;
    int32_t StakeInPlayer;                    // percent of the player's company, steps of 5
    IndexedArray<int32_t, 1, 105> SharePrice; // oldest first; 105 = current
    int32_t PlayerStake;                      // percent held by the player, steps of 5
    int32_t FirstYear;
    IndexedArray<int32_t, 1, 10> Staff; // indexes into Employees; 0 = free
    int32_t CompanyNum;                 // the key by which games name their company
    uint8_t Reserved536;
    uint8_t PublisherBusyWeeks;
    uint8_t Pad538[2];
};
VX_RECORD_SIZE(TCompany, 540);
VX_FIELD_AT(TCompany, GameCount, 44);
VX_FIELD_AT(TCompany, Cash, 48);
VX_FIELD_AT(TCompany, Reserved52, 52);
VX_FIELD_AT(TCompany, Debt, 56);
VX_FIELD_AT(TCompany, StakeInPlayer, 60);
VX_FIELD_AT(TCompany, SharePrice, 64);
VX_FIELD_AT(TCompany, PlayerStake, 484);
VX_FIELD_AT(TCompany, FirstYear, 488);
VX_FIELD_AT(TCompany, Staff, 492);
VX_FIELD_AT(TCompany, CompanyNum, 532);
VX_FIELD_AT(TCompany, Reserved536, 536);
VX_FIELD_AT(TCompany, PublisherBusyWeeks, 537);

// TGenre: a game genre of the world (60 bytes).
struct TGenre {
    ShortString<30> Name; // empty = free slot
    ShortString<10> Code; // genre code of the game database
    uint8_t Pad42[2];
    int32_t Popularity;
    int32_t YearAvailable; // 2999 = excluded by the active MOD
    int32_t Activity;
    int32_t Trend; // -4..+4
};
VX_RECORD_SIZE(TGenre, 60);
VX_FIELD_AT(TGenre, Code, 31);
VX_FIELD_AT(TGenre, Popularity, 44);
VX_FIELD_AT(TGenre, YearAvailable, 48);
VX_FIELD_AT(TGenre, Activity, 52);
VX_FIELD_AT(TGenre, Trend, 56);

// TBaseGenre: one of the nine base genres that steer the work of a game
// project (36 bytes; not saved, set from constants at every start of play).
struct TBaseGenre {
    ShortString<23> Name;
    int32_t WorkFactor;
    IndexedArray<uint8_t, 1, 3> WorkShare;     // programming, design, graphics percent
    IndexedArray<uint8_t, 1, 3> ExpectedLevel; // element 1 (gameplay) moves during play
    uint8_t Pad34[2];
};
VX_RECORD_SIZE(TBaseGenre, 36);
VX_FIELD_AT(TBaseGenre, WorkFactor, 24);
VX_FIELD_AT(TBaseGenre, WorkShare, 28);
VX_FIELD_AT(TBaseGenre, ExpectedLevel, 31);

using TChipTable = IndexedArray<TChip, 1, MaxChips>;
using TGameYearRows = IndexedArray<TGameEntry, 1, GameRowsPerYear>;
using TGameTable = IndexedArray<TGameYearRows, FirstGameYear, LastGameYear>;
using TReleaseCountTable = IndexedArray<int32_t, FirstGameYear, LastGameYear>;
using TPlatformTable = IndexedArray<TPlatform, 1, MaxPlatforms>;
using TEmployeeTable = IndexedArray<TEmployee, 1, MaxEmployees>;
using TDatabaseGamesTable = IndexedArray<int32_t, FirstDatabaseYear, LastDatabaseYear>;
using TCompanyTable = IndexedArray<TCompany, 1, MaxCompanies>;
using TGenreTable = IndexedArray<TGenre, 1, MaxGenres>;
using TBaseGenreTable = IndexedArray<TBaseGenre, 1, MaxBaseGenres>;
