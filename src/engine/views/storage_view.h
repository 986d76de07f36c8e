#pragma once
// The warehouse screen without its window: the storage figures and one row
// per stored product (item, stock, record number).

#include <cstdint>
#include <string>
#include <vector>

struct TWorld;

// The longest text of the Item column.
inline constexpr size_t StorageItemWidth = 56;

struct TStorageRow {
    std::string Item;
    std::string Stock;
    std::string Id; // the warehouse record
    int32_t Record = 0;
};

struct TStorageView {
    std::string LBL_storage;     // free space
    std::string LBL_max_storage; // capacity
    std::string Label3;          // "Software units: " + free space
    std::string Label2;          // "Hardware units: " + free space div 4
    // The stored products in record order; the grid shows them below its
    // title row and keeps one empty row after them.
    std::vector<TStorageRow> Rows;
};

TStorageView StorageView(const TWorld& world);

// What the Item column shows for a record; empty for a free record or a
// kind and key that belong to no product.
std::string StorageItemText(const TWorld& world, int32_t record);
