#pragma once
// The player's warehouse (1000 stock records), the factory's assembly lines,
// the product list (3500 entries) and the publishing department's lines and
// staff (100 entries).
//
// A stock record is found by its keys: hardware (kind 4) by the platform
// index alone, a game (kind 1) by release-table year and row. The kind is
// also the space one unit takes.

#include <cstdint>

struct TWorld;
struct TGameRun;

// The record of a product, or 0.
int32_t FindWarehouseRecord(const TWorld& world, int32_t firstKey, int32_t secondKey, int32_t kind);
// Adds units to the product's record, taking the first free record for a
// new product. Returns false, storing nothing, when the product has no
// record and none is free; the caller then refuses the action
// (ShowWarehouseFullNotice).
bool AddToWarehouse(TWorld& world, int32_t firstKey, int32_t secondKey, int32_t kind,
                    int32_t units);
// Takes units from the product's record (the stock may become negative);
// nothing changes for a product without a record.
void TakeFromWarehouse(TWorld& world, int32_t firstKey, int32_t secondKey, int32_t kind,
                       int32_t units);
// Units in stock; 0 for a product without a record.
int32_t WarehouseStock(const TWorld& world, int32_t firstKey, int32_t secondKey, int32_t kind);
// Frees the records with no stock left and packs the others from record 1,
// in their order.
void CompactWarehouse(TWorld& world);
// Storage capacity of the buildings and the warehouse, in space units.
int32_t WarehouseCapacity(const TWorld& world);
// Capacity minus the space taken by the stock and by the products waiting in
// running tasks; negative when overfull.
int64_t WarehouseFreeSpace(const TWorld& world);
// The notice that refuses storing a product when no stock record is free.
void ShowWarehouseFullNotice(const TGameRun& run);

// Weekly output of all usable assembly lines; the output of one line goes to
// outputPerLine.
int32_t ProductionCapacity(const TWorld& world, int32_t& outputPerLine);
// 100 workers for every usable line that has a product.
int32_t LineWorkersNeeded(const TWorld& world);

// Lists a finished product (year or platform index, row, TProductType,
// released flag) in the first free product entry, after emptying the task
// slot when clearTaskFirst is set. Returns the entry, or 0 when all entries
// are in use; then nothing changes, the task slot included, and the caller
// refuses the action (ShowProductListFullNotice).
int32_t AddProductionEntry(TWorld& world, int32_t slot, int32_t year, int32_t row, int32_t kind,
                           uint8_t released, bool clearTaskFirst);
// True when AddProductionEntry would find a free product entry.
bool HasFreeProductEntry(const TWorld& world);
int32_t AddProductionEntryKeep(TWorld& world, int32_t ignored, int32_t year, int32_t row,
                               int32_t kind, uint8_t released);
void ShowProductListFullNotice(const TGameRun& run);

// The first open publishing line that neither runs nor is kept for in-house
// products; false when there is none.
bool FindFreePublishingLine(const TWorld& world, int32_t& line);
// The department's weekly output limit for its present level and staff: the
// base of its level raised by the staff's publishing skill in percent.
int32_t PublisherOutputLimit(const TWorld& world);
// Stores and returns that limit.
int32_t UpdatePublisherMaxOutput(TWorld& world);
// Publishing skill div 10 summed over the leading staff entries.
int32_t PublishingTeamSkill(const TWorld& world);
// The number of leading non-zero staff entries.
int32_t PublishingTeamSize(const TWorld& world);
// The number of non-zero staff entries.
uint8_t CountPublishingStaff(const TWorld& world);
// Takes the employee out of the publishing staff (the later entries move up
// and the last entry becomes free) and off the player's payroll, ending the
// study tasks that name him. Always true.
bool RemoveFromPublishingTeam(TWorld& world, int32_t employee);
// Settles the staff list that edited saves left, as the hiring and the
// leaving keep it: from entry 1 on and once each, the player's own record
// (which stays in the department when the player retires from the staff) and
// the people on the player's staff. Any other entry (a free entry before
// others, an empty record, a person listed again, a person off the player's
// staff) is dropped: the department's size and skill count the entries up to
// the first free one, and nobody pays a person off the staff.
void SettlePublishingStaff(TWorld& world);
