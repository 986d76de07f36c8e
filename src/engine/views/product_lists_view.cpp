/*
 * Turns the product slots of the game state into two display lists: finished products waiting for
 * release, and products already on the market. A slot holds a kind, a key pair and a release flag,
 * so the helpers look up the game, platform or engine behind it and build a line that carries the
 * slot number along. The released list is filtered by age and state first, and then one page of it
 * becomes tiles. The world is read and never changed, so each call builds its view afresh.
 */
#include "engine/views/product_lists_view.h"

#include <algorithm>

#include "model/code_sets.h"
#include "model/rules/name_lookups.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

namespace {

constexpr int32_t ReleasedEngineKind = 2;
constexpr int32_t NoAgeLimit = 9999;
constexpr int32_t ReleasedListWeeksPerYear = 52;
constexpr int AgeFilterYears = 10;

// A product slot is free when its key is 0 or below, or past every table.
bool InUse(const TProductRef& product)
{
    return product.Year > 0 && product.Year <= 3000;
}

// A product whose key lies outside its table reads as an empty entry, so it
// still gets a line, with an empty name.
const TGameEntry& GameOrEmpty(const TWorld& world, const TProductRef& product)
{
    // Static, because the function returns a reference that must outlive the call.
    static const TGameEntry empty{};
    if (!TGameTable::InRange(product.Year) || !TGameYearRows::InRange(product.Game))
        return empty;
    return world.Games[product.Year][product.Game];
}

const TPlatform& PlatformOrEmpty(const TWorld& world, const TProductRef& product)
{
    static const TPlatform empty{};
    if (!TPlatformTable::InRange(product.Year))
        return empty;
    return world.Platforms[product.Year];
}

const TEngine& EngineOf(const TWorld& world, const TProductRef& product)
{
    static const TEngine empty{};
    // For an engine the slot's Year is the platform and its Game the genre, so both are checked
    // before they index the grid.
    const TEngineGrid& engines = world.GameState.Engines;
    using TEngineRow = IndexedArray<TEngine, 1, EngineGridSize>;
    if (!TEngineGrid::InRange(product.Year) || !TEngineRow::InRange(product.Game))
        return empty;
    return engines[product.Year][product.Game];
}

std::string CutToLength(const std::string& text, size_t length)
{
    return text.substr(0, length);
}

// The text, then " (" and the platform's name in brackets; the text with
// its " (" is cut to a width.
TProductLine PlatformBracketLine(const std::string& text, size_t width, const std::string& platform,
                                 int32_t slot)
{
    // The cut covers the text and " (" but not the platform name, so the finished line can be
    // longer than the width.
    return {CutToLength(text + " (", width) + platform + ")", slot};
}

TProductLine ReadyLine(const TWorld& world, const TProductRef& product, int32_t slot)
{
    if (product.Kind == ptPlatform) {
        const TPlatform& platform = PlatformOrEmpty(world, product);
        // The slot still counts as unreleased here while the entry's own flag is set, which gives
        // the "(Releasing)" prefix. Its 11 characters count towards the 36, leaving 25 for the
        // name.
        if (platform.ReleasedByPlayer != 0)
            return {CutToLength("(Releasing)" + platform.Name.Str(), 36), slot};
        return {platform.Name.Str(), slot};
    }
    const TGameEntry& game = GameOrEmpty(world, product);
    if (game.Released != 0)
        return {CutToLength("(Releasing)" + game.Title.Str(), 41), slot};
    return PlatformBracketLine(game.Title.Str(), 32, PlatformNameOf(world, game.Platform), slot);
}

bool IsReadyLine(const TProductRef& product)
{
    return product.Kind == ptPlatform || product.Kind == ptGame;
}

// The released list's entry of a product, or false when the filter or the
// product's state keeps it off the list.
bool ReleasedEntry(const TWorld& world, const TProductRef& product, int32_t slot, int32_t limit,
                   TReleasedEntry& entry)
{
    if (product.Kind == ptGame) {
        const TGameEntry& game = GameOrEmpty(world, product);
        // With "3 years or newer" the limit is 156, so a game at 155 weeks is listed and one at
        // 156 is not.
        if (game.Released == 0 || game.WeeksOnMarket >= limit)
            return false;
        // Cutting to 36 leaves room for the two characters of " (" within the 38 used below, so
        // the opening bracket survives a long title. The prefix takes 6, which leaves 30 for the
        // title.
        const std::string title = CutToLength("Game :" + game.Title.Str(), 36);
        entry.Product = PlatformBracketLine(title, 38, PlatformNameOf(world, game.Platform), slot);
        entry.Kind = ptGame;
        entry.Stock = game.PublishedByPlayer != 0
                          ? WarehouseStock(world, product.Year, product.Game, ptGame)
                          : UnpublishedGameStock;
        return true;
    }
    if (product.Kind == ReleasedEngineKind) {
        // Engines skip the age limit. Their entry keeps Kind 0, so ReleasedTile gives them the
        // default colour and no low-stock mark although Stock is 0.
        const std::string name = CutToLength("Engine :" + EngineOf(world, product).Name.Str(), 28);
        entry.Product = {name, slot};
        return true;
    }
    if (product.Kind == ptPlatform) {
        const TPlatform& platform = PlatformOrEmpty(world, product);
        if (platform.WeeksOnMarket >= limit || platform.Stopped != 0)
            return false;
        entry.Product = {platform.Name.Str(), slot};
        entry.Kind = ptPlatform;
        entry.Stock = WarehouseStock(world, product.Year, 0, ptPlatform);
        return true;
    }
    return false;
}

TReleasedTileView ReleasedTile(const TReleasedEntry& entry, int32_t index)
{
    TReleasedTileView tile;
    tile.Visible = true;
    tile.Caption = entry.Product.Text;
    // The tag is a position in ListBox4, not a product slot; the slot is found through that
    // entry's Product.
    tile.Tag = index;
    const bool game = entry.Kind == ptGame;
    const bool platform = entry.Kind == ptPlatform;
    if (game)
        tile.FontColour = GameTileColour;
    if (platform)
        tile.FontColour = PlatformTileColour;
    // The limits are exclusive: a game with 5000 units shows no mark, one with 4999 does.
    if ((game && entry.Stock < GameLowStock) || (platform && entry.Stock < PlatformLowStock)) {
        tile.LowStockVisible = true;
        tile.LowStockTag = index;
    }
    return tile;
}

} // namespace

std::vector<std::string> AgeFilterItems()
{
    // The order matters: an item's index is its number of years, which AgeFilterLimit multiplies
    // by 52. Index 0 has to stay "All Products".
    std::vector<std::string> items = {"All Products", "1 year or newer"};
    for (int years = 2; years <= AgeFilterYears; ++years)
        items.push_back(std::to_string(years) + " years or newer");
    return items;
}

int32_t AgeFilterLimit(int32_t itemIndex)
{
    return itemIndex > 0 ? itemIndex * ReleasedListWeeksPerYear : NoAgeLimit;
}

TReadyProductsView ReadyProductsView(const TWorld& world)
{
    TReadyProductsView view;
    for (int32_t slot = 1; slot <= MaxProducts; ++slot) {
        const TProductRef& product = world.GameState.Products[slot];
        if (InUse(product) && product.Released == 0 && IsReadyLine(product))
            view.ListBox2.push_back(ReadyLine(world, product, slot));
    }
    const size_t count = view.ListBox2.size();
    view.URLtransparantLabel55Enabled = count > 0;
    view.URLtransparantLabel55 =
        count > 0 ? std::to_string(count) + " unreleased products" : "No New Products";
    view.BMPButton51 = count > 0 ? " Products(" + std::to_string(count) + ")" : " Products";
    // The labels take the first twelve lines. With 14 ready products the last two get no label but
    // still count in both captions.
    for (size_t line = 0; line < count && line < view.ReadyLabels.size(); ++line)
        view.ReadyLabels[line] = {view.ListBox2[line].Text, true, static_cast<int32_t>(line)};
    return view;
}

TReleasedProductsView ReleasedProductsView(const TWorld& world, int32_t ageFilterIndex,
                                           int32_t page)
{
    TReleasedProductsView view;
    const int32_t limit = AgeFilterLimit(ageFilterIndex);
    for (int32_t slot = 1; slot <= MaxProducts; ++slot) {
        const TProductRef& product = world.GameState.Products[slot];
        // Declared inside the loop so that each slot starts from Kind 0 and Stock 0, which the
        // engine branch leaves unset.
        TReleasedEntry entry;
        if (InUse(product) && product.Released != 0 &&
            ReleasedEntry(world, product, slot, limit, entry))
            view.ListBox4.push_back(entry);
    }
    page = std::clamp(page, 0, LastReleasedPage);
    view.Label199 = "Page " + std::to_string(page + 1);
    // The page's entries fill the tiles from tile 1, highest index first.
    const int32_t first = ReleasedTilesPerPage * page;
    // With 20 entries, page 1 starts at 15 and ends at min(30, 20) - 1 = 19. A page past the end
    // gets a last index below first, so its tiles stay hidden.
    const int32_t last =
        std::min(first + ReleasedTilesPerPage, static_cast<int32_t>(view.ListBox4.size())) - 1;
    // For those 20 entries, entry 19 goes to the first tile and entry 15 to the fifth. The index
    // is signed because page 0 counts down to -1 to end the loop.
    for (int32_t index = last, tile = 0; index >= first; --index, ++tile)
        view.Tiles[static_cast<size_t>(tile)] =
            ReleasedTile(view.ListBox4[static_cast<size_t>(index)], index);
    return view;
}
