#pragma once
// TGameState: the one record of the player's company and of the world-wide
// values that belong to no table (3,780,712 bytes), with its sub-records.
// A saved game stores it byte for byte, so every field has a fixed offset,
// checked below; pad and reserved bytes are fields of their own.

#include <cstdint>

#include "model/indexed_array.h"
#include "model/record_layout.h"
#include "model/short_string.h"
#include "model/world_tables.h"

constexpr int TeamCount = 20;
constexpr int TeamMemberCount = 100;
constexpr int EngineGridSize = 150;
constexpr int FirstStatYear = 1980;
constexpr int LastStatYear = 2030;
constexpr int MaxProducts = 3500;
constexpr int MaxSalesHistory = 600;
constexpr int MaxWarehouseItems = 1000;
constexpr int MaxShareHoldings = 10000;
constexpr int AssemblyLineCount = 10;
constexpr int PublishingLineCount = 4;
constexpr int MilestoneLinesPerYear = 100;
constexpr int NewsItemsPerKind = 4;
constexpr int AchievementCount = 14;

// One publishing production line (20 bytes).
struct TPublishingLine {
    int32_t Year;      // year of the product in Games; 0 = no product
    int32_t Game;      // row of the product in that year
    int32_t WeeksLeft; // weeks left of an outside deal; 0 or less for an own product
    uint8_t Running;
    uint8_t InhouseOnly;
    uint8_t Pad14[2];
    int32_t Selected; // copy of Year made when the player puts a product on the line
};
VX_RECORD_SIZE(TPublishingLine, 20);
VX_FIELD_AT(TPublishingLine, WeeksLeft, 8);
VX_FIELD_AT(TPublishingLine, Running, 12);
VX_FIELD_AT(TPublishingLine, InhouseOnly, 13);
VX_FIELD_AT(TPublishingLine, Selected, 16);

// Anti-piracy protection of one platform (8 bytes).
struct TAntiPiracy {
    int32_t Level; // -1 = none
    uint8_t Cracked;
    uint8_t Pad5[3];
};
VX_RECORD_SIZE(TAntiPiracy, 8);
VX_FIELD_AT(TAntiPiracy, Cracked, 4);

// One development team of the player (460 bytes).
struct TTeam {
    ShortString<20> Name;
    uint8_t Pad21[3];
    int32_t Leadership; // the leader's leadership skill
    int32_t Coding;     // summed skills of the members, net of study time
    int32_t Design;
    int32_t Graphics;
    int32_t Hardware;
    int32_t Research;
    IndexedArray<int32_t, 1, TeamMemberCount> Members; // Employees; 1 = leader; 0 = free
    int32_t Spirit;                                    // 5..100
    int32_t Task;                                      // index into Projects; 0 = idle
    int32_t StudyTime;                                 // percent of the time spent studying
};
VX_RECORD_SIZE(TTeam, 460);
VX_FIELD_AT(TTeam, Leadership, 24);
VX_FIELD_AT(TTeam, Coding, 28);
VX_FIELD_AT(TTeam, Design, 32);
VX_FIELD_AT(TTeam, Graphics, 36);
VX_FIELD_AT(TTeam, Hardware, 40);
VX_FIELD_AT(TTeam, Research, 44);
VX_FIELD_AT(TTeam, Members, 48);
VX_FIELD_AT(TTeam, Spirit, 448);
VX_FIELD_AT(TTeam, Task, 452);
VX_FIELD_AT(TTeam, StudyTime, 456);

// Software knowledge points for one platform (12 bytes).
struct TPlatformKnowledge {
    int32_t TextMode;
    int32_t Pixel2D;
    int32_t Vector3D;
};
VX_RECORD_SIZE(TPlatformKnowledge, 12);
VX_FIELD_AT(TPlatformKnowledge, Pixel2D, 4);
VX_FIELD_AT(TPlatformKnowledge, Vector3D, 8);

// A game engine for one platform and genre (44 bytes).
struct TEngine {
    ShortString<20> Name;
    uint8_t Genre;             // genre of an engine deal or upgrade
    uint8_t GenreLevel;        // 0..5
    uint8_t Platform;          // platform of an engine deal
    uint8_t PlatformCodeLevel; // 0..10
    uint8_t Pad25[3];
    int32_t Score; // out of 150; below 1 = no engine
    // The engine's base value, which is also how far it is updated to its
    // platform (0..40): rival releases wear it down, an update restores it.
    union {
        int32_t BaseValue;
        int32_t UpdateLevel;
    };
    int32_t DealProfit;
    int32_t Cost;
};
VX_RECORD_SIZE(TEngine, 44);
VX_FIELD_AT(TEngine, Genre, 21);
VX_FIELD_AT(TEngine, GenreLevel, 22);
VX_FIELD_AT(TEngine, Platform, 23);
VX_FIELD_AT(TEngine, PlatformCodeLevel, 24);
VX_FIELD_AT(TEngine, Score, 28);
VX_FIELD_AT(TEngine, BaseValue, 32);
VX_FIELD_AT(TEngine, UpdateLevel, 32);
VX_FIELD_AT(TEngine, DealProfit, 36);
VX_FIELD_AT(TEngine, Cost, 40);

// A hardware research result (16 bytes).
struct THwResearch {
    uint8_t Level;
    uint8_t Pad1[3];
    int32_t YearMade; // the three chips: date made; 0 = not made yet
    int32_t WeekMade;
    uint8_t Reserved12[4];
};
VX_RECORD_SIZE(THwResearch, 16);
VX_FIELD_AT(THwResearch, YearMade, 4);
VX_FIELD_AT(THwResearch, WeekMade, 8);
VX_FIELD_AT(THwResearch, Reserved12, 12);

// Weekly chart positions and income of one product since its release
// (1008 bytes).
struct TSalesHistory {
    uint8_t Reserved0[8];
    IndexedArray<uint8_t, 1, 200> ChartPos; // 255 = not charted
    IndexedArray<int32_t, 1, 200> WeeklyIncome;
};
VX_RECORD_SIZE(TSalesHistory, 1008);
VX_FIELD_AT(TSalesHistory, ChartPos, 8);
VX_FIELD_AT(TSalesHistory, WeeklyIncome, 208);

// The player's shares in one listed company, at that company's index
// (20 bytes).
struct TShareHolding {
    int32_t Year; // date of the purchase
    int32_t Week;
    int32_t Company; // written at purchase, stored only
    int32_t Price;   // price paid per share
    int32_t Shares;
};
VX_RECORD_SIZE(TShareHolding, 20);
VX_FIELD_AT(TShareHolding, Week, 4);
VX_FIELD_AT(TShareHolding, Company, 8);
VX_FIELD_AT(TShareHolding, Price, 12);
VX_FIELD_AT(TShareHolding, Shares, 16);

// One warehouse entry (24 bytes).
struct TStockItem {
    int32_t Year;  // software: year in Games; hardware: platform index
    int32_t Game;  // software: row in that year
    int32_t Units; // 0 or fewer = free entry
    int32_t Kind;  // TProductType, also the space one unit takes
    uint8_t Reserved16[4];
    uint8_t Reserved20;
    uint8_t Pad21[3];
};
VX_RECORD_SIZE(TStockItem, 24);
VX_FIELD_AT(TStockItem, Game, 4);
VX_FIELD_AT(TStockItem, Units, 8);
VX_FIELD_AT(TStockItem, Kind, 12);
VX_FIELD_AT(TStockItem, Reserved16, 16);
VX_FIELD_AT(TStockItem, Reserved20, 20);

// One factory assembly line (24 bytes).
struct TAssemblyLine {
    int32_t Platform; // platform index of the product made; 0 = idle
    union {
        int32_t SecondKey;
        int32_t Row; // second key of the product, 0 for platforms
    };
    uint8_t Reserved8[4];
    int32_t Kind; // TProductType
    uint8_t Reserved16[8];
};
VX_RECORD_SIZE(TAssemblyLine, 24);
VX_FIELD_AT(TAssemblyLine, SecondKey, 4);
VX_FIELD_AT(TAssemblyLine, Row, 4);
VX_FIELD_AT(TAssemblyLine, Reserved8, 8);
VX_FIELD_AT(TAssemblyLine, Kind, 12);
VX_FIELD_AT(TAssemblyLine, Reserved16, 16);

// One finished product of the player (24 bytes).
struct TProductRef {
    int32_t Year; // year in Games, or platform index; free when <= 0 or > 3000
    int32_t Game; // row in that year
    int32_t Reserved8;
    int32_t Kind; // TProductType
    uint8_t Reserved16[4];
    uint8_t Released;
    uint8_t Pad21[3];
};
VX_RECORD_SIZE(TProductRef, 24);
VX_FIELD_AT(TProductRef, Game, 4);
VX_FIELD_AT(TProductRef, Reserved8, 8);
VX_FIELD_AT(TProductRef, Kind, 12);
VX_FIELD_AT(TProductRef, Reserved16, 16);
VX_FIELD_AT(TProductRef, Released, 20);

// One item of the news board (318 bytes).
struct TNewsItem {
    ShortString<40> Headline;
    ShortString<255> Text;
    ShortString<20> Date;
};
VX_RECORD_SIZE(TNewsItem, 318);
VX_FIELD_AT(TNewsItem, Text, 41);
VX_FIELD_AT(TNewsItem, Date, 297);

// One company achievement (48 bytes).
struct TAchievement {
    uint8_t Reached;
    uint8_t Pad1[3];
    int32_t Year;
    uint8_t Week;
    uint8_t Pad9[3];
    int32_t Value;           // the figure that reached it
    ShortString<30> Product; // the platform's name, or the figure in decimal
    uint8_t Pad47[1];
};
VX_RECORD_SIZE(TAchievement, 48);
VX_FIELD_AT(TAchievement, Year, 4);
VX_FIELD_AT(TAchievement, Week, 8);
VX_FIELD_AT(TAchievement, Value, 12);
VX_FIELD_AT(TAchievement, Product, 16);

using TEngineGrid =
    IndexedArray<IndexedArray<TEngine, 1, EngineGridSize>, 1, EngineGridSize>; // [platform][genre]
using TMilestoneList = IndexedArray<IndexedArray<ShortString<80>, 1, MilestoneLinesPerYear>,
                                    FirstStatYear, LastStatYear>; // [year][line]
using TYearFigures = IndexedArray<int32_t, FirstStatYear, LastStatYear>;
using TWeekFigures = IndexedArray<int32_t, 1, 52>;

// The highest level of a facility (the test centers, the sound studio, the
// packaging center) and of an application or peripheral (AppLevel,
// ControllerLevel, CasingLevel).
constexpr int32_t MaxFacilityLevel = 4;
constexpr int32_t MaxDevelopmentLevel = 4;

// The world-event score: each crisis adds one or two points (a few per
// region at most), a few times a year, so a long game ends below a hundred.
// The points stop at this bound, the most a saved game may hold, so a score
// the load takes is never raised into one it refuses. The oil crisis
// compares it with ten times the game level.
constexpr int32_t MaxWorldEventScore = 100000;

// Weeks in debt: the bank takes the company over in the 21st. The count
// stops at this bound, the most a saved game may hold, so a game loaded at
// the bound and still in debt never saves a count its load refuses.
constexpr int32_t MaxDebtWeeks = 100;

// The player's company and the world statistics (3,780,712 bytes).
struct TGameState {
    uint8_t ComputerShare; // percent; with the console and handheld shares sums to 100
    uint8_t Pad1[3];
    int32_t ComputerBoomFrom;
    int32_t ComputerBoomTo;
    uint8_t ConsoleShare;
    uint8_t HandheldShare;
    uint8_t HasWorldCupLicence;
    uint8_t HasOlympicsLicence;
    uint8_t OpenLines; // publishing lines bought, 1..4
    uint8_t Pad17[3];
    IndexedArray<TPublishingLine, 1, PublishingLineCount> PublishingLines;
    uint8_t PressLevel;     // 1..4
    uint8_t PublisherLevel; // 1..4
    uint8_t Pad102[2];
    int32_t PublisherMaxOutput;
    uint8_t Reserved108[48];
    IndexedArray<int32_t, 1, 100> PublisherStaff; // Employees; 0 = free
    uint8_t Reserved556[12];
    IndexedArray<uint8_t, 1, RegionCount> RegionMarket; // percent
    IndexedArray<uint8_t, 1, RegionCount> RegionTrend;  // 0 crisis .. 10 boom
    uint8_t Pad586[2];
    int32_t PlayerEmployeeId;
    IndexedArray<TAntiPiracy, 1, MaxPlatforms> AntiPiracy;
    int32_t WorldEventScore;
    int32_t WorldEventYear;
    int32_t BoardOpinion;
    uint8_t Reserved4604[28];
    ShortString<107> CompanyGoal;
    uint8_t BoardMeeting;
    uint8_t GameLevel; // 1..3
    uint8_t StartupPoints;
    uint8_t Reserved4743[105];
    int32_t ReplacementDemand;
    IndexedArray<TTeam, 1, TeamCount> Teams;
    uint8_t Reserved14052[20000];
    IndexedArray<uint8_t, 1, MaxPlatforms> GfxToolLevel;
    IndexedArray<uint8_t, 1, MaxPlatforms> CodeToolLevel;
    IndexedArray<uint8_t, 1, MaxPlatforms> ToolLevel4;
    IndexedArray<uint8_t, 1, MaxPlatforms> EditorToolLevel;
    uint8_t Reserved36052;
    IndexedArray<uint8_t, 1, 6> AppLevel; // 0..4
    uint8_t Pad36059[1];
    int32_t HwTestCenterLevel;
    int32_t GameTestCenterLevel;
    int32_t SoundStudioLevel;
    int32_t PackagingCenterLevel;
    uint8_t Reserved36076[12];
    int32_t ControllerLevel;
    int32_t CasingLevel;
    uint8_t Reserved36096[24];
    uint8_t Location; // headquarters region 1..9
    uint8_t TaxPercent;
    uint8_t VatPercent;
    uint8_t Pad36123[1];
    IndexedArray<TPlatformKnowledge, 1, MaxPlatforms> Knowledge;
    int32_t DebtWeeks;
    ShortString<30> CompanyName;
    ShortString<30> PlayerName;
    uint8_t Pad42190[2];
    int64_t Cash; // the only 64-bit amount
    int32_t Loan;
    int32_t UnpaidTax;
    int32_t SharesOwned;
    int32_t CompanyValue;
    TEngineGrid RivalEngines;
    TEngineGrid Engines;
    int32_t Reserved2022216;
    int32_t TopCpuSpeed;
    int32_t TopGpuSpeed;
    int32_t TopSoundSpeed;
    int32_t SavedYear;
    uint8_t SavedWeek;
    uint8_t Pad2022237[3];
    int32_t RetireFactor;
    IndexedArray<int32_t, 1, 2600> WeeklyMarketBase; // by (year - 1977) x 52 + week
    IndexedArray<int32_t, 1, 20> MarketSteps;
    int32_t HwDemand;
    uint8_t Reserved2032728[4];
    IndexedArray<int32_t, 1, 104> ReplacementTrend; // entry k = k weeks ahead
    uint8_t HqLevel;
    uint8_t FactoryLevel; // 0..3
    uint8_t PublisherBuilding;
    uint8_t WarehouseLevel;
    uint8_t ResearchLevel;
    uint8_t ChipCenterLevel;
    uint8_t PeripheralsBuilding;
    uint8_t OfficesLevel;
    uint8_t Reserved2033156[404];
    THwResearch Miniaturization;
    THwResearch MotherboardQuality;
    THwResearch ChipSpeedTweak;
    THwResearch BlitterChip;
    THwResearch VectorChip;
    THwResearch CoProcessor;
    uint8_t Reserved2033656;
    IndexedArray<uint8_t, 1, RegionCount> SoftwareImage;
    uint8_t Reserved2033666;
    IndexedArray<uint8_t, 1, RegionCount> HardwareImage;
    uint8_t Reserved2033676[4];
    IndexedArray<TSalesHistory, 1, MaxSalesHistory> SalesHistory;
    TWeekFigures WeekCash;
    TWeekFigures WeekPerks;
    TWeekFigures WeekWages;
    TWeekFigures WeekLoan;
    TYearFigures YearWages;
    TYearFigures YearPerks;
    TYearFigures YearLoanCost;
    TYearFigures YearIncome;
    TYearFigures YearCash;
    TYearFigures YearDevelopmentCost;
    TYearFigures YearPublisherIncome;
    TYearFigures YearPublishingCost;
    TYearFigures YearBuildingCost;
    TYearFigures YearHired;
    IndexedArray<int32_t, 1, 105> SharePriceHistory; // oldest first; 105 = current
    IndexedArray<TShareHolding, 1, MaxShareHoldings> ShareHoldings;
    int32_t YearScaleValue;
    IndexedArray<TStockItem, 1, MaxWarehouseItems> Warehouse;
    int32_t AssemblyValue;
    uint8_t FactoryLineLevel; // 1..5
    uint8_t Pad2865781[3];
    IndexedArray<TAssemblyLine, 1, AssemblyLineCount> AssemblyLines;
    IndexedArray<TProductRef, 1, MaxProducts> Products;
    IndexedArray<IndexedArray<TNewsItem, 1, NewsItemsPerKind>, 1, 3> NewsBoard; // [kind][item]
    TMilestoneList CompanyMilestones;
    TMilestoneList WorldMilestones;
    IndexedArray<TAchievement, 1, AchievementCount> Achievements;
};
VX_RECORD_SIZE(TGameState, 3780712);
VX_FIELD_AT(TGameState, ComputerBoomFrom, 4);
VX_FIELD_AT(TGameState, ComputerBoomTo, 8);
VX_FIELD_AT(TGameState, ConsoleShare, 12);
VX_FIELD_AT(TGameState, HandheldShare, 13);
VX_FIELD_AT(TGameState, HasWorldCupLicence, 14);
VX_FIELD_AT(TGameState, HasOlympicsLicence, 15);
VX_FIELD_AT(TGameState, OpenLines, 16);
VX_FIELD_AT(TGameState, PublishingLines, 20);
VX_FIELD_AT(TGameState, PressLevel, 100);
VX_FIELD_AT(TGameState, PublisherLevel, 101);
VX_FIELD_AT(TGameState, PublisherMaxOutput, 104);
VX_FIELD_AT(TGameState, Reserved108, 108);
VX_FIELD_AT(TGameState, PublisherStaff, 156);
VX_FIELD_AT(TGameState, Reserved556, 556);
VX_FIELD_AT(TGameState, RegionMarket, 568);
VX_FIELD_AT(TGameState, RegionTrend, 577);
VX_FIELD_AT(TGameState, PlayerEmployeeId, 588);
VX_FIELD_AT(TGameState, AntiPiracy, 592);
VX_FIELD_AT(TGameState, WorldEventScore, 4592);
VX_FIELD_AT(TGameState, WorldEventYear, 4596);
VX_FIELD_AT(TGameState, BoardOpinion, 4600);
VX_FIELD_AT(TGameState, Reserved4604, 4604);
VX_FIELD_AT(TGameState, CompanyGoal, 4632);
VX_FIELD_AT(TGameState, BoardMeeting, 4740);
VX_FIELD_AT(TGameState, GameLevel, 4741);
VX_FIELD_AT(TGameState, StartupPoints, 4742);
VX_FIELD_AT(TGameState, Reserved4743, 4743);
VX_FIELD_AT(TGameState, ReplacementDemand, 4848);
VX_FIELD_AT(TGameState, Teams, 4852);
VX_FIELD_AT(TGameState, Reserved14052, 14052);
VX_FIELD_AT(TGameState, GfxToolLevel, 34052);
VX_FIELD_AT(TGameState, CodeToolLevel, 34552);
VX_FIELD_AT(TGameState, ToolLevel4, 35052);
VX_FIELD_AT(TGameState, EditorToolLevel, 35552);
VX_FIELD_AT(TGameState, Reserved36052, 36052);
VX_FIELD_AT(TGameState, AppLevel, 36053);
VX_FIELD_AT(TGameState, HwTestCenterLevel, 36060);
VX_FIELD_AT(TGameState, GameTestCenterLevel, 36064);
VX_FIELD_AT(TGameState, SoundStudioLevel, 36068);
VX_FIELD_AT(TGameState, PackagingCenterLevel, 36072);
VX_FIELD_AT(TGameState, Reserved36076, 36076);
VX_FIELD_AT(TGameState, ControllerLevel, 36088);
VX_FIELD_AT(TGameState, CasingLevel, 36092);
VX_FIELD_AT(TGameState, Reserved36096, 36096);
VX_FIELD_AT(TGameState, Location, 36120);
VX_FIELD_AT(TGameState, TaxPercent, 36121);
VX_FIELD_AT(TGameState, VatPercent, 36122);
VX_FIELD_AT(TGameState, Knowledge, 36124);
VX_FIELD_AT(TGameState, DebtWeeks, 42124);
VX_FIELD_AT(TGameState, CompanyName, 42128);
VX_FIELD_AT(TGameState, PlayerName, 42159);
VX_FIELD_AT(TGameState, Cash, 42192);
VX_FIELD_AT(TGameState, Loan, 42200);
VX_FIELD_AT(TGameState, UnpaidTax, 42204);
VX_FIELD_AT(TGameState, SharesOwned, 42208);
VX_FIELD_AT(TGameState, CompanyValue, 42212);
VX_FIELD_AT(TGameState, RivalEngines, 42216);
VX_FIELD_AT(TGameState, Engines, 1032216);
VX_FIELD_AT(TGameState, Reserved2022216, 2022216);
VX_FIELD_AT(TGameState, TopCpuSpeed, 2022220);
VX_FIELD_AT(TGameState, TopGpuSpeed, 2022224);
VX_FIELD_AT(TGameState, TopSoundSpeed, 2022228);
VX_FIELD_AT(TGameState, SavedYear, 2022232);
VX_FIELD_AT(TGameState, SavedWeek, 2022236);
VX_FIELD_AT(TGameState, RetireFactor, 2022240);
VX_FIELD_AT(TGameState, WeeklyMarketBase, 2022244);
VX_FIELD_AT(TGameState, MarketSteps, 2032644);
VX_FIELD_AT(TGameState, HwDemand, 2032724);
VX_FIELD_AT(TGameState, Reserved2032728, 2032728);
VX_FIELD_AT(TGameState, ReplacementTrend, 2032732);
VX_FIELD_AT(TGameState, HqLevel, 2033148);
VX_FIELD_AT(TGameState, FactoryLevel, 2033149);
VX_FIELD_AT(TGameState, PublisherBuilding, 2033150);
VX_FIELD_AT(TGameState, WarehouseLevel, 2033151);
VX_FIELD_AT(TGameState, ResearchLevel, 2033152);
VX_FIELD_AT(TGameState, ChipCenterLevel, 2033153);
VX_FIELD_AT(TGameState, PeripheralsBuilding, 2033154);
VX_FIELD_AT(TGameState, OfficesLevel, 2033155);
VX_FIELD_AT(TGameState, Reserved2033156, 2033156);
VX_FIELD_AT(TGameState, Miniaturization, 2033560);
VX_FIELD_AT(TGameState, MotherboardQuality, 2033576);
VX_FIELD_AT(TGameState, ChipSpeedTweak, 2033592);
VX_FIELD_AT(TGameState, BlitterChip, 2033608);
VX_FIELD_AT(TGameState, VectorChip, 2033624);
VX_FIELD_AT(TGameState, CoProcessor, 2033640);
VX_FIELD_AT(TGameState, Reserved2033656, 2033656);
VX_FIELD_AT(TGameState, SoftwareImage, 2033657);
VX_FIELD_AT(TGameState, Reserved2033666, 2033666);
VX_FIELD_AT(TGameState, HardwareImage, 2033667);
VX_FIELD_AT(TGameState, Reserved2033676, 2033676);
VX_FIELD_AT(TGameState, SalesHistory, 2033680);
VX_FIELD_AT(TGameState, WeekCash, 2638480);
VX_FIELD_AT(TGameState, WeekPerks, 2638688);
VX_FIELD_AT(TGameState, WeekWages, 2638896);
VX_FIELD_AT(TGameState, WeekLoan, 2639104);
VX_FIELD_AT(TGameState, YearWages, 2639312);
VX_FIELD_AT(TGameState, YearPerks, 2639516);
VX_FIELD_AT(TGameState, YearLoanCost, 2639720);
VX_FIELD_AT(TGameState, YearIncome, 2639924);
VX_FIELD_AT(TGameState, YearCash, 2640128);
VX_FIELD_AT(TGameState, YearDevelopmentCost, 2640332);
VX_FIELD_AT(TGameState, YearPublisherIncome, 2640536);
VX_FIELD_AT(TGameState, YearPublishingCost, 2640740);
VX_FIELD_AT(TGameState, YearBuildingCost, 2640944);
VX_FIELD_AT(TGameState, YearHired, 2641148);
VX_FIELD_AT(TGameState, SharePriceHistory, 2641352);
VX_FIELD_AT(TGameState, ShareHoldings, 2641772);
VX_FIELD_AT(TGameState, YearScaleValue, 2841772);
VX_FIELD_AT(TGameState, Warehouse, 2841776);
VX_FIELD_AT(TGameState, AssemblyValue, 2865776);
VX_FIELD_AT(TGameState, FactoryLineLevel, 2865780);
VX_FIELD_AT(TGameState, AssemblyLines, 2865784);
VX_FIELD_AT(TGameState, Products, 2866024);
VX_FIELD_AT(TGameState, NewsBoard, 2950024);
VX_FIELD_AT(TGameState, CompanyMilestones, 2953840);
VX_FIELD_AT(TGameState, WorldMilestones, 3366940);
VX_FIELD_AT(TGameState, Achievements, 3780040);
