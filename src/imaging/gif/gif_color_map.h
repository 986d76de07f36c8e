#pragma once
// Colour tables of a GIF: the global table of the header and the local
// table of a frame. At most 256 entries of red, green, blue bytes.

#include <cstdint>
#include <vector>

#include "imaging/gif/gif_types.h"

namespace vxgif {

class TStream;
class TGIFImage;
class TGIFSubImage;

struct TGIFColor {
    uint8_t Red = 0, Green = 0, Blue = 0;
};

// (colour index, pixel count) pairs used when a map is sorted by use.
struct TUsageCount {
    int ColorIndex = 0;
    int Count = 0;
};

constexpr int GIFMaxColors = 256;

// Smallest b >= 1 with 2^b >= count; 0 for no colours.
int BitsForColors(int count);

class TGIFColorMap {
public:
    virtual ~TGIFColorMap() = default;

    int Count() const { return static_cast<int>(colors_.size()); }
    int Capacity() const { return capacity_; }
    bool Optimized() const { return optimized_; }
    void SetOptimized(bool value) { optimized_ = value; }
    const TGIFColor& Entry(int index) const { return colors_[static_cast<size_t>(index)]; }
    const std::vector<TGIFColor>& Entries() const { return colors_; }

    void Clear();
    int IndexOfColor(TColor color) const;
    int AddColor(TColor color);
    int AddUniqueColor(TColor color);
    void DeleteColor(int index);
    // Reports "Invalid color index" for an index out of range and then uses
    // entry 0; an empty map raises "Color table is empty".
    TColor ColorAt(int index);
    void SetColorAt(int index, TColor color);
    int BitsPerPixel() const { return BitsForColors(Count()); }

    void ImportPalette(const HPALETTE& palette);
    // quads: blue, green, red, reserved per entry.
    void ImportQuads(const uint8_t* quads, int count);
    // The colour table of a bitmap's DIB: its palette, up to 256 entries.
    void ImportDIBColors(const HPALETTE& palette) { ImportPalette(palette); }
    HPALETTE ExportPalette() const;

    void Assign(const TGIFColorMap& source);
    // Reads count colour triples (count <= 256).
    void LoadFromStream(TStream& stream, int count);
    // Writes the colours, padded with black to 2^BitsPerPixel entries.
    void SaveToStream(TStream& stream) const;

    // Sorts the map by falling use and remaps the pixels; false for maps of
    // 0 or 1 colours.
    bool OptimizeOrder();

    virtual void Warn(uint8_t severity, const std::string& text) = 0;
    virtual void CountUsage(std::vector<TUsageCount>& counts) = 0;
    virtual void RemapPixels(const std::vector<int>& oldToNew) = 0;
    virtual bool OptimizeMap() = 0;
    virtual void ColorsChanged() = 0;

protected:
    void GrowTo(int count);

    std::vector<TGIFColor> colors_;
    int capacity_ = 0;
    bool optimized_ = false;
};

class TGIFGlobalColorMap : public TGIFColorMap {
public:
    explicit TGIFGlobalColorMap(TGIFImage* image) : image_(image) {}
    void Warn(uint8_t severity, const std::string& text) override;
    void CountUsage(std::vector<TUsageCount>& counts) override;
    void RemapPixels(const std::vector<int>& oldToNew) override;
    bool OptimizeMap() override;
    void ColorsChanged() override;

private:
    TGIFImage* image_;
};

class TGIFLocalColorMap : public TGIFColorMap {
public:
    explicit TGIFLocalColorMap(TGIFSubImage* frame) : frame_(frame) {}
    void Warn(uint8_t severity, const std::string& text) override;
    void CountUsage(std::vector<TUsageCount>& counts) override;
    void RemapPixels(const std::vector<int>& oldToNew) override;
    bool OptimizeMap() override;
    void ColorsChanged() override;

private:
    TGIFSubImage* frame_;
};

} // namespace vxgif
