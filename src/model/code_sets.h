#pragma once
// The code sets that tell kinds of tasks, products, regions, news and
// professions apart. The records store them as bytes or 32-bit numbers, so
// they are plain enumerations that compare with the stored fields directly.

#include <cstdint>

// TProject.Kind
enum TProjectKind : uint8_t {
    pkGame = 0,
    pkPlatform = 1, // own platform design, and its cost-lowering task
    pkEngine = 2,   // engine support for a licence deal, or engine upgrade
    pkWarehouse = 3,
    pkPublisherBuilding = 4,
    pkOffice = 5,
    pkHeadquarters = 6,
    pkFactory = 7,
    pkStudy = 8,
    pkResearch = 10, // hardware research, core-library upgrade, research center
    pkApplication = 11,
    pkChipCentre = 12,
    pkPeripherals = 13, // controller, casing or the peripherals building
};

// TProject.SubKind
enum TProjectSubKind : uint8_t {
    psNew = 0,
    psConstruction = 2,
    psLowerCost = 4,
    psEngineSupport = 5,
    psEngineUpgrade = 6, // engine upgrade, genre upgrade or update
    psStudyLeadership = 10,
    psStudyProgramming = 11,
    psStudyDesign = 12,
    psStudyGraphics = 13,
    psStudyHardware = 14,
    psWordProcessor = 20,
    psSpreadsheet = 21,
    psDatabase = 22,
    psPaint = 23,
    psBrowser = 25,
    psEmailNews = 26,
    psChipSize = 30,
    psMotherboard = 31,
    psChipSpeed = 32,
    ps2DChip = 33,
    ps3DChip = 34,
    psFloatChip = 35,
    psTextLibrary = 40,
    ps2DLibrary = 41,
    ps3DLibrary = 42,
    psLibraryLast = 49, // last value of the core-library range 40..49
    psController = 50,
    psCasing = 51,
};

// Kind of a stored or listed product; also the warehouse space of one unit.
enum TProductType : int32_t {
    ptGame = 1,
    ptPlatform = 4,
};

// The nine market regions. Region sets are bit sets, bit r-1 for region r.
enum TRegion : uint8_t {
    rgUsa = 1,
    rgAsia = 2,
    rgScandinavia = 3,
    rgGermany = 4,
    rgFrance = 5,
    rgUk = 6,
    rgSouthEurope = 7,
    rgEastEurope = 8,
    rgRussia = 9,
};
constexpr int32_t AllRegions = 511;

// First argument of AddNews.
enum TNewsKind : uint8_t {
    nkFinancial = 1, // world economy, company and production news
    nkSoftware = 2,  // software news, hit games, piracy
    nkHardware = 3,  // hardware news, chips, platforms
};

// TEmployee.Profession
enum TEmployeeProfession : uint8_t {
    epProgrammer = 1,
    epDesigner = 2,
    epGraphicsArtist = 3,
    epHardwareEngineer = 4,
    epPublisher = 5,
    epLeader = 6,
};

// Advertising media 1..7: index of TProject.CampaignWeeks and value of
// TPlatform.AdMedia.
constexpr int AdvertisingMediumCount = 7;
