#pragma once
// Getting to and from 8-bit pictures: row access to bitmaps and an in-memory
// DIB writer, nearest-colour look-ups, seven ditherers scanning in serpentine
// order, an octree quantizer, fixed palettes and ReduceColorDepth.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "imaging/gif/gif_canvas.h"

namespace vxgif {

class TDIB {
public:
    TDIB(TGIFBitmap* bitmap, TPixelFormat format) : bitmap_(bitmap), format_(format) {}
    virtual ~TDIB() = default;
    virtual uint8_t* RowPointer(int row) = 0;

protected:
    TGIFBitmap* bitmap_;
    TPixelFormat format_;
};

// Converts the bitmap to the given format and gives access to its rows.
class TDIBReader : public TDIB {
public:
    TDIBReader(TGIFBitmap& bitmap, TPixelFormat format);
    uint8_t* RowPointer(int row) override { return bitmap_->ScanLine(row); }
};

// Builds an 8- or 24-bit DIB in memory; destroying the writer hands it to
// the bitmap in one step.
class TDIBWriter : public TDIB {
public:
    TDIBWriter(TGIFBitmap& bitmap, HPALETTE palette, int height, int width, TPixelFormat format);
    ~TDIBWriter() override;
    uint8_t* RowPointer(int row) override;
    // The 40-byte header with its colour table, as it is handed over.
    const std::vector<uint8_t>& Header() const { return header_; }
    void CommitDIB();

private:
    void AllocateDIB();

    std::vector<uint8_t> header_;
    std::vector<uint8_t> bits_;
    bool allocated_ = false;
    bool committed_ = false;
    HPALETTE palette_;
    int height_, width_;
};

// ------------------------------------------------------------- look-ups

class TColorLookup {
public:
    explicit TColorLookup(int colors) : colors_(colors) {}
    virtual ~TColorLookup() = default;
    int Colors() const { return colors_; }
    virtual int Lookup(int red, int green, int blue, int& r, int& g, int& b) = 0;

protected:
    int colors_;
};

class TFastColorLookup : public TColorLookup {
public:
    explicit TFastColorLookup(const HPALETTE& palette);
    int Lookup(int red, int green, int blue, int& r, int& g, int& b) override;

private:
    std::vector<TPaletteEntry> entries_;
    std::vector<int16_t> inverse_;
};

class TNetscapeColorLookup : public TColorLookup {
public:
    TNetscapeColorLookup() : TColorLookup(216) {}
    int Lookup(int red, int green, int blue, int& r, int& g, int& b) override;
};

class TGrayScaleLookup : public TColorLookup {
public:
    TGrayScaleLookup() : TColorLookup(256) {}
    int Lookup(int red, int green, int blue, int& r, int& g, int& b) override;
};

class TMonochromeLookup : public TColorLookup {
public:
    TMonochromeLookup() : TColorLookup(2) {}
    int Lookup(int red, int green, int blue, int& r, int& g, int& b) override;
};

// ------------------------------------------------------------- ditherers

class TDitherEngine {
public:
    TDitherEngine(int width, TColorLookup& lookup) : lookup_(lookup), width_(width) {}
    virtual ~TDitherEngine() = default;
    virtual int Dither(int red, int green, int blue, int& r, int& g, int& b);
    virtual void NextLine();
    void NextColumn() { column_ += direction_; }
    int Direction() const { return direction_; }
    int Column() const { return column_; }
    int Width() const { return width_; }

protected:
    int direction_ = 1;
    int column_ = 0;
    TColorLookup& lookup_;
    int width_;
};

class TFloydSteinbergDitherer : public TDitherEngine {
public:
    TFloydSteinbergDitherer(int width, TColorLookup& lookup);
    int Dither(int red, int green, int blue, int& r, int& g, int& b) override;
    void NextLine() override;

private:
    std::array<std::vector<int>, 3> errors_;
    int pos_ = 1;
    int current_[3] = {}, below_[3] = {}, belowPrev_[3] = {};
};

// Error-diffusion kernels over several rows: weights by (row, offset).
struct TDitherKernel {
    int Divisor;
    int Rows;   // rows below and including the current one
    int Margin; // entries left and right of the row
    struct Weight {
        int Row, Offset, Value;
    };
    std::vector<Weight> Weights;
};

class TKernelDitherer : public TDitherEngine {
public:
    TKernelDitherer(int width, TColorLookup& lookup, const TDitherKernel& kernel);
    int Dither(int red, int green, int blue, int& r, int& g, int& b) override;
    void NextLine() override;

private:
    const TDitherKernel& kernel_;
    // rows_[colour][row] of width + 2 x margin entries.
    std::array<std::vector<std::vector<int>>, 3> rows_;
    int pos_;
};

const TDitherKernel& StuckiKernel();
const TDitherKernel& SierraKernel();
const TDitherKernel& JaJuNiKernel();
const TDitherKernel& SteveArcheKernel();
const TDitherKernel& BurkesKernel();

// Makes the ditherer of a dither mode (0..6); nullptr for others.
std::unique_ptr<TDitherEngine> CreateDitherer(int mode, int width, TColorLookup& lookup);

// ---------------------------------------------------------------- octree

class TColorQuantizer {
public:
    TColorQuantizer(int maxColors, int colorBits);
    ~TColorQuantizer();
    void ProcessImage(TDIBReader& reader, int width, int height);
    void AddColor(int red, int green, int blue);
    int LeafCount() const { return leafCount_; }
    // (blue, green, red, 0) quads of the leaves in tree order.
    std::vector<std::array<uint8_t, 4>> GetColorTable() const;

private:
    struct Node;
    void AddPixel(Node*& node, int red, int green, int blue, int level);
    // False when no node is left to reduce.
    bool ReduceTree();

    Node* root_ = nullptr;
    int leafCount_ = 0;
    std::array<Node*, 9> reducible_{};
    int maxColors_, colorBits_;
};

// --------------------------------------------------------------- palettes

HPALETTE WebCubePalette();
HPALETTE GrayPalette256();
HPALETTE BlackWhitePalette();
HPALETTE FourGrayPalette();
HPALETTE HalftonePalette();
HPALETTE StockPalette20();

HPALETTE BuildOctreePalette(TDIBReader& reader, int width, int height, int colors, int colorBits,
                            bool withStockColors);
HPALETTE BuildOctreePaletteOf(TGIFBitmap& bitmap, int colors, int colorBits, bool withStockColors);

// A new 8-bit bitmap (24-bit for rcNone) reduced by the method and dither.
std::unique_ptr<TGIFBitmap> ReduceColorDepth(TGIFBitmap& bitmap, int reduction, int ditherMode,
                                             const HPALETTE& palette, int reductionBits);

} // namespace vxgif
