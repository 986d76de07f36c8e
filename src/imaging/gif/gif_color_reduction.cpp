/*
 * Turns a picture into an 8-bit one with a chosen palette. ReduceColorDepth reads the source as
 * 24-bit rows, picks a fixed palette or has an octree build one from the pixels, and sends each
 * pixel through a ditherer. The ditherer adds the error left by earlier pixels, asks a colour
 * look-up for the palette index and spreads the new error; it also sets the order of columns,
 * which reverses on each row. Indices go into a writer that collects a whole bottom-up picture and
 * hands it to the bitmap when committed, at the latest in its destructor.
 */
#include "imaging/gif/gif_color_reduction.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vxgif {

// ------------------------------------------------------------ DIB access

TDIBReader::TDIBReader(TGIFBitmap& bitmap, TPixelFormat format) : TDIB(&bitmap, format)
{
    // The caller's own bitmap is converted in place, so it keeps this depth after the reader is
    // gone.
    bitmap.SetPixelFormat(format);
}

// Only checks its arguments; memory is taken at the first RowPointer or at the commit.
TDIBWriter::TDIBWriter(TGIFBitmap& bitmap, HPALETTE palette, int height, int width,
                       TPixelFormat format)
    : TDIB(&bitmap, format), palette_(std::move(palette)), height_(height), width_(width)
{
    if (format != TPixelFormat::pf8bit && format != TPixelFormat::pf24bit)
        RaiseGIFError(gifmsg::UnsupportedPixelFormat);
    if (width == 0 || height == 0)
        RaiseGIFError(gifmsg::InvalidDimensions);
    // The product is formed in 64 bits, since two large int sides could overflow before the
    // comparison.
    if (width < 0 || height < 0 || int64_t(width) * height > MaxSurfacePixels)
        RaiseGIFError(gifmsg::InvalidDimensions);
}

// Leaving the scope of a writer publishes its picture. Exceptions stop here because one that
// escapes a destructor ends the program.
TDIBWriter::~TDIBWriter()
{
    try {
        CommitDIB();
    } catch (...) {
        // A failed hand-over leaves the bitmap as it was.
    }
}

static void Put32(std::vector<uint8_t>& v, size_t at, uint32_t value)
{
    std::memcpy(v.data() + at, &value, 4);
}

// Builds a 40-byte DIB header, for 8-bit pictures followed by 256 four-byte colours in the order
// blue, green, red, zero. The positive height marks the rows as bottom-up. Pixels start as zero,
// so rows that are never written are index 0 or black.
void TDIBWriter::AllocateDIB()
{
    bool eight = format_ == TPixelFormat::pf8bit;
    int bits = eight ? 8 : 24;
    header_.assign(eight ? 40 + 1024 : 40, 0);
    Put32(header_, 0, 40);
    Put32(header_, 4, uint32_t(width_));
    Put32(header_, 8, uint32_t(height_));
    header_[12] = 1; // planes
    header_[14] = uint8_t(bits);
    if (eight) {
        int count = palette_ ? std::min<int>(256, int(palette_->size())) : 0;
        Put32(header_, 32, 256);
        Put32(header_, 36, uint32_t(count));
        for (int i = 0; i < count; ++i) {
            const TPaletteEntry& e = (*palette_)[size_t(i)];
            header_[40 + 4 * i] = e.peBlue;
            header_[40 + 4 * i + 1] = e.peGreen;
            header_[40 + 4 * i + 2] = e.peRed;
        }
    }
    try {
        // Rows are padded to 32 bits: 5 pixels of 24 bits are 120 bits, rounded up to 128, so 16
        // bytes. The size_t cast keeps the product with the height out of int range limits.
        bits_.assign(size_t(RowBytes(width_, bits, 32)) * height_, 0);
    } catch (const std::bad_alloc&) {
        bits_.clear();
        throw std::runtime_error(gifmsg::DIBAllocFailed);
    }
    // Set only after the memory was obtained, so a failed allocation is tried again by the next
    // call.
    allocated_ = true;
}

uint8_t* TDIBWriter::RowPointer(int row)
{
    if (!allocated_)
        AllocateDIB();
    // CommitDIB moves the buffer away while allocated_ stays true, so asking for a row after the
    // commit ends here.
    if (bits_.empty())
        RaiseGIFError(gifmsg::NoDIB);
    if (row < 0 || row >= height_)
        RaiseGIFError(gifmsg::ScanLineRange);
    int stride = RowBytes(width_, format_ == TPixelFormat::pf8bit ? 8 : 24, 32);
    // Row 0 is the top row and lies last in memory: with 3 rows it starts at 2 x stride.
    return bits_.data() + size_t(height_ - 1 - row) * stride;
}

void TDIBWriter::CommitDIB()
{
    if (committed_)
        return;
    // Set before the work, so that a commit that throws is not repeated by the destructor.
    committed_ = true;
    // A writer whose rows were never asked for still delivers a zeroed picture of the right size.
    if (!allocated_)
        AllocateDIB();
    bitmap_->AssignDIB(width_, height_, format_,
                       format_ == TPixelFormat::pf8bit ? palette_ : nullptr, std::move(bits_));
}

// -------------------------------------------------------------- look-ups

TFastColorLookup::TFastColorLookup(const HPALETTE& palette)
    : TColorLookup(palette ? std::min<int>(256, int(palette->size())) : 0),
      inverse_(32768, int16_t(-1))
{
    if (palette)
        entries_.assign(palette->begin(), palette->begin() + colors_);
    // The table has one cell for each combination of the top five bits of blue, green and red, 32
    // x 32 x 32 = 32768. When several entries fall into one cell the first keeps it; -1 marks a
    // cell that Lookup has yet to fill.
    for (int i = 0; i < colors_; ++i) {
        const TPaletteEntry& e = entries_[size_t(i)];
        int cell = (e.peBlue >> 3) * 1024 + (e.peGreen >> 3) * 32 + (e.peRed >> 3);
        if (inverse_[size_t(cell)] == -1)
            inverse_[size_t(cell)] = int16_t(i);
    }
}

// Finds the index through the five-bit cell of the colour: red 200, green 100, blue 50 give 6 x
// 1024 + 12 x 32 + 25 = 6553. The components must be 0 to 255, or the cell would lie outside the
// table. The colour returned in r, g, b is the palette's own, which the ditherers need to work out
// the error.
int TFastColorLookup::Lookup(int red, int green, int blue, int& r, int& g, int& b)
{
    int cell = (blue >> 3) * 1024 + (green >> 3) * 32 + (red >> 3);
    int index = inverse_[size_t(cell)];
    if (index < 0) {
        // Larger than the greatest possible distance, 3 x 255 = 765, so the first entry is always
        // taken; on a tie the lower index wins.
        int best = 196608;
        index = 0;
        for (int i = 0; i < colors_; ++i) {
            const TPaletteEntry& e = entries_[size_t(i)];
            int d =
                std::abs(red - e.peRed) + std::abs(green - e.peGreen) + std::abs(blue - e.peBlue);
            if (d < best) {
                best = d;
                index = i;
            }
        }
        // The answer is kept for the whole cell, so later colours in it get the entry found for
        // the first one, even if another is slightly nearer to them.
        inverse_[size_t(cell)] = int16_t(index);
    }
    // With an empty palette there is no entry to read, so black and index 0 are returned.
    if (colors_ == 0) {
        r = g = b = 0;
        return 0;
    }
    const TPaletteEntry& e = entries_[size_t(index)];
    r = e.peRed;
    g = e.peGreen;
    b = e.peBlue;
    return index;
}

// Computes the index without a search and relies on the entry order of WebCubePalette. Each
// component moves to step 1 at 48, to step 2 at 99 and so on. Red 255, green 100, blue 0 give
// steps 5, 2, 0, so the colour 255, 102, 0 and index 180 + 12 + 0 = 192.
int TNetscapeColorLookup::Lookup(int red, int green, int blue, int& r, int& g, int& b)
{
    int rc = (red + 3) / 51, gc = (green + 3) / 51, bc = (blue + 3) / 51;
    r = 51 * rc;
    g = 51 * gc;
    b = 51 * bc;
    return 36 * rc + 6 * gc + bc;
}

int TGrayScaleLookup::Lookup(int red, int green, int blue, int& r, int& g, int& b)
{
    // The weights add up to 256, so white gives exactly 255. The grey level serves as the index
    // because entry i of GrayPalette256 is grey i.
    int y = (77 * red + 150 * green + 29 * blue) >> 8;
    r = g = b = y;
    return y;
}

int TMonochromeLookup::Lookup(int red, int green, int blue, int& r, int& g, int& b)
{
    // The weighted sum is not shifted down here: grey 127 gives 127 x 256 = 32512 and turns black,
    // grey 128 gives 32768 and turns white.
    if (77 * red + 150 * green + 29 * blue < 32513) {
        r = g = b = 0;
        return 0;
    }
    r = g = b = 255;
    return 1;
}

// ------------------------------------------------------------- ditherers

int TDitherEngine::Dither(int red, int green, int blue, int& r, int& g, int& b)
{
    // The plain engine spreads no error; it only maps the pixel and moves on.
    int index = lookup_.Lookup(red, green, blue, r, g, b);
    NextColumn();
    return index;
}

// Reverses the direction, so rows run alternately left to right and right to left, and starts at
// the matching end.
void TDitherEngine::NextLine()
{
    direction_ = -direction_;
    column_ = direction_ == 1 ? 0 : width_ - 1;
}

TFloydSteinbergDitherer::TFloydSteinbergDitherer(int width, TColorLookup& lookup)
    : TDitherEngine(width, lookup)
{
    for (auto& row : errors_)
        row.assign(size_t(width) + 2, 0);
    pos_ = 0;
}

// Spreads the error in sixteenths: 7 to the next pixel of the row, and 3, 5 and 1 to the row
// below. The shares for below wait in belowPrev_ and below_, so that one cell gathers 3 parts of
// this pixel, 5 of the one before and 1 of the one before that. One array serves both rows, since
// each cell is read before it is overwritten.
int TFloydSteinbergDitherer::Dither(int red, int green, int blue, int& r, int& g, int& b)
{
    int input[3] = {red, green, blue};
    int value[3];
    for (int c = 0; c < 3; ++c) {
        int e = errors_[size_t(c)][size_t(pos_)];
        // Errors are stored times 16, and 8 is added for rounding: an error of 10 carries 70, and
        // 78 / 16 adds 4. The clamp keeps the value within the range the look-ups accept.
        value[c] = std::clamp(input[c] + (e + current_[c] + 8) / 16, 0, 255);
    }
    int index = lookup_.Lookup(value[0], value[1], value[2], r, g, b);
    int chosen[3] = {r, g, b};
    for (int c = 0; c < 3; ++c) {
        // Measured from the clamped value, so the part cut off by the clamp is not passed on.
        int err = value[c] - chosen[c];
        errors_[size_t(c)][size_t(pos_)] = belowPrev_[c] + 3 * err;
        belowPrev_[c] = below_[c] + 5 * err;
        below_[c] = err;
        current_[c] = 7 * err;
    }
    pos_ += direction_;
    NextColumn();
    return index;
}

// Stores the sum still waiting from the last pixel and then clears the carries, so that no error
// runs over into the start of the next row. The base call must come before pos_ is set, because it
// flips the direction that pos_ depends on.
void TFloydSteinbergDitherer::NextLine()
{
    for (int c = 0; c < 3; ++c) {
        if (pos_ >= 0 && pos_ < int(errors_[size_t(c)].size()))
            errors_[size_t(c)][size_t(pos_)] = belowPrev_[c];
        current_[c] = below_[c] = belowPrev_[c] = 0;
    }
    TDitherEngine::NextLine();
    pos_ = direction_ == 1 ? 0 : width_ + 1;
}

// Each colour gets as many error rows as the kernel reaches down, with a margin on both sides.
// Pixel x sits at x + Margin, so weights that point past the picture's edge land in cells that are
// never read.
TKernelDitherer::TKernelDitherer(int width, TColorLookup& lookup, const TDitherKernel& kernel)
    : TDitherEngine(width, lookup), kernel_(kernel), pos_(kernel.Margin)
{
    for (auto& colour : rows_)
        colour.assign(size_t(kernel.Rows), std::vector<int>(size_t(width + 2 * kernel.Margin), 0));
}

// Row 0 of the buffers belongs to the current line and the following rows to the lines below.
// Errors are stored times the divisor and divided with rounding when the pixel is reached: with
// the Stucki kernel an error of 42 leaves 42 x 8 = 336 for the next pixel, which then adds (336 +
// 21) / 42 = 8.
int TKernelDitherer::Dither(int red, int green, int blue, int& r, int& g, int& b)
{
    int input[3] = {red, green, blue};
    int value[3];
    int divisor = kernel_.Divisor;
    for (int c = 0; c < 3; ++c) {
        int e = rows_[size_t(c)][0][size_t(pos_)];
        value[c] = std::clamp(input[c] + (e + divisor / 2) / divisor, 0, 255);
    }
    int index = lookup_.Lookup(value[0], value[1], value[2], r, g, b);
    int chosen[3] = {r, g, b};
    int size = width_ + 2 * kernel_.Margin;
    for (int c = 0; c < 3; ++c) {
        int err = value[c] - chosen[c];
        if (err == 0)
            continue;
        for (const auto& w : kernel_.Weights) {
            // Offsets are written for a row going right; multiplying by the direction mirrors them
            // for a row going left, so weights in row 0 always point at pixels still to come.
            int at = pos_ + w.Offset * direction_;
            if (at >= 0 && at < size)
                rows_[size_t(c)][size_t(w.Row)][size_t(at)] += err * w.Value;
        }
    }
    pos_ += direction_;
    NextColumn();
    return index;
}

void TKernelDitherer::NextLine()
{
    // The finished row is cleared and moved to the back, where it serves as the farthest line
    // below: rows 0, 1, 2 become 1, 2, 0.
    for (auto& colour : rows_) {
        std::fill(colour[0].begin(), colour[0].end(), 0);
        std::rotate(colour.begin(), colour.begin() + 1, colour.end());
    }
    TDitherEngine::NextLine();
    pos_ = direction_ == 1 ? kernel_.Margin : width_ + kernel_.Margin - 1;
}

// A kernel gives the divisor, the number of rows, the margin and then weights as row, offset and
// value. The weights must add up to the divisor to pass on the full error: here 12 + 20 + 10 = 42.
// Rows and margin must cover the largest row and offset used.
const TDitherKernel& StuckiKernel()
{
    static const TDitherKernel k{42,
                                 3,
                                 2,
                                 {{0, 1, 8},
                                  {0, 2, 4},
                                  {1, -2, 2},
                                  {1, -1, 4},
                                  {1, 0, 8},
                                  {1, 1, 4},
                                  {1, 2, 2},
                                  {2, -2, 1},
                                  {2, -1, 2},
                                  {2, 0, 4},
                                  {2, 1, 2},
                                  {2, 2, 1}}};
    return k;
}

// The rows add up to 8 + 17 + 7 = 32.
const TDitherKernel& SierraKernel()
{
    static const TDitherKernel k{32,
                                 3,
                                 2,
                                 {{0, 1, 5},
                                  {0, 2, 3},
                                  {1, -2, 2},
                                  {1, -1, 4},
                                  {1, 0, 5},
                                  {1, 1, 4},
                                  {1, 2, 2},
                                  {2, -1, 2},
                                  {2, 0, 3},
                                  {2, 1, 2}}};
    return k;
}

// The rows add up to 12 + 23 + 13 = 48.
const TDitherKernel& JaJuNiKernel()
{
    static const TDitherKernel k{48,
                                 3,
                                 2,
                                 {{0, 1, 7},
                                  {0, 2, 5},
                                  {1, -2, 3},
                                  {1, -1, 5},
                                  {1, 0, 7},
                                  {1, 1, 5},
                                  {1, 2, 3},
                                  {2, -2, 1},
                                  {2, -1, 3},
                                  {2, 0, 5},
                                  {2, 1, 3},
                                  {2, 2, 1}}};
    return k;
}

// Reaches three pixels sideways and three rows down, hence 4 rows and margin 3. The direct
// neighbour gets nothing; the rows add up to 32 + 84 + 50 + 34 = 200.
const TDitherKernel& SteveArcheKernel()
{
    static const TDitherKernel k{200,
                                 4,
                                 3,
                                 {{0, 2, 32},
                                  {1, -3, 12},
                                  {1, -1, 26},
                                  {1, 1, 30},
                                  {1, 3, 16},
                                  {2, -2, 12},
                                  {2, 0, 26},
                                  {2, 2, 12},
                                  {3, -3, 5},
                                  {3, -1, 12},
                                  {3, 1, 12},
                                  {3, 3, 5}}};
    return k;
}

// Uses just one row below the current one: 12 + 20 = 32.
const TDitherKernel& BurkesKernel()
{
    static const TDitherKernel k{
        32, 2, 2, {{0, 1, 8}, {0, 2, 4}, {1, -2, 2}, {1, -1, 4}, {1, 0, 8}, {1, 1, 4}, {1, 2, 2}}};
    return k;
}

// Gives null for an unknown mode, which the caller has to test. The look-up must match the palette
// that the indices will be used with.
std::unique_ptr<TDitherEngine> CreateDitherer(int mode, int width, TColorLookup& lookup)
{
    switch (mode) {
    case 0:
        return std::make_unique<TDitherEngine>(width, lookup);
    case 1:
        return std::make_unique<TFloydSteinbergDitherer>(width, lookup);
    case 2:
        return std::make_unique<TKernelDitherer>(width, lookup, StuckiKernel());
    case 3:
        return std::make_unique<TKernelDitherer>(width, lookup, SierraKernel());
    case 4:
        return std::make_unique<TKernelDitherer>(width, lookup, JaJuNiKernel());
    case 5:
        return std::make_unique<TKernelDitherer>(width, lookup, SteveArcheKernel());
    case 6:
        return std::make_unique<TKernelDitherer>(width, lookup, BurkesKernel());
    default:
        return nullptr;
    }
}

// ---------------------------------------------------------------- octree

struct TColorQuantizer::Node {
    bool leaf = false;
    int pixelCount = 0;
    // Sums over the pixels that ended in this leaf; divided by pixelCount they give its mean
    // colour.
    int redSum = 0, greenSum = 0, blueSum = 0;
    // Links inner nodes of the same level in the reducible_ lists. It does not own its target;
    // only children does.
    Node* next = nullptr;
    Node* children[8] = {};
    ~Node()
    {
        for (Node* child : children)
            delete child;
    }
};

// The bit count is also the depth of the tree, and the mask table in AddPixel has eight levels,
// hence the clamp.
TColorQuantizer::TColorQuantizer(int maxColors, int colorBits)
    : maxColors_(maxColors), colorBits_(std::clamp(colorBits, 1, 8))
{
}

TColorQuantizer::~TColorQuantizer()
{
    // Frees the whole tree through the node destructor; the reducible_ lists only point into it.
    delete root_;
}

// Walks down from the root, creating missing nodes, until it meets a leaf. Each level takes one
// bit of each component, highest first, as child number red, green, blue: for red 200, green 100,
// blue 50 the path starts with child 4 (1, 0, 0) and then 6 (1, 1, 0). A node that ReduceTree made
// a leaf ends the walk early, so similar colours merge there.
void TColorQuantizer::AddPixel(Node*& root, int red, int green, int blue, int level)
{
    static constexpr int Mask[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
    Node** slot = &root;
    for (;;) {
        if (!*slot) {
            Node* created = new Node;
            if (level == colorBits_) {
                created->leaf = true;
                ++leafCount_;
            } else {
                // New inner nodes go to the head of the list, so the latest one of a level is
                // folded first.
                created->next = reducible_[size_t(level)];
                reducible_[size_t(level)] = created;
            }
            *slot = created;
        }
        Node* node = *slot;
        if (node->leaf) {
            ++node->pixelCount;
            node->redSum += red;
            node->greenSum += green;
            node->blueSum += blue;
            return;
        }
        int shift = 7 - level;
        int index = (((red & Mask[level]) >> shift) << 2) |
                    (((green & Mask[level]) >> shift) << 1) | ((blue & Mask[level]) >> shift);
        slot = &node->children[index];
        ++level;
    }
}

void TColorQuantizer::AddColor(int red, int green, int blue)
{
    AddPixel(root_, red, green, blue, 0);
    // One reduction may not be enough, because folding a node with a single child leaves the
    // number of leaves unchanged.
    while (leafCount_ > maxColors_ && ReduceTree()) {
    }
}

bool TColorQuantizer::ReduceTree()
{
    // Looks for the deepest level that still has inner nodes. As no inner nodes exist below it,
    // the children of the chosen node are all leaves and can be added up and deleted.
    int level = colorBits_ - 1;
    while (level > 0 && !reducible_[size_t(level)])
        --level;
    Node* node = reducible_[size_t(level)];
    if (!node)
        return false;
    // The node leaves the list because it becomes a leaf and must not be folded again.
    reducible_[size_t(level)] = node->next;
    int children = 0;
    for (Node*& child : node->children) {
        if (!child)
            continue;
        node->pixelCount += child->pixelCount;
        node->redSum += child->redSum;
        node->greenSum += child->greenSum;
        node->blueSum += child->blueSum;
        delete child;
        child = nullptr;
        ++children;
    }
    node->leaf = true;
    // The children vanish and the node itself becomes a leaf: folding 3 children lowers the count
    // by 2.
    leafCount_ -= children - 1;
    return true;
}

void TColorQuantizer::ProcessImage(TDIBReader& reader, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = reader.RowPointer(y);
        // Pixels are stored as blue, green, red, so the reader must have been opened as 24-bit.
        for (int x = 0; x < width; ++x)
            AddColor(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    }
}

std::vector<std::array<uint8_t, 4>> TColorQuantizer::GetColorTable() const
{
    std::vector<std::array<uint8_t, 4>> table;
    std::vector<const Node*> stack;
    if (root_)
        stack.push_back(root_);
    while (!stack.empty()) {
        const Node* node = stack.back();
        stack.pop_back();
        if (node->leaf) {
            std::array<uint8_t, 4> quad{};
            if (node->pixelCount > 0) {
                quad[0] = uint8_t(node->blueSum / node->pixelCount);
                quad[1] = uint8_t(node->greenSum / node->pixelCount);
                quad[2] = uint8_t(node->redSum / node->pixelCount);
            }
            table.push_back(quad);
            continue;
        }
        // Pushed from 7 down to 0, so child 0 is popped first and the table follows the order of
        // the tree.
        for (int i = 7; i >= 0; --i)
            if (node->children[i])
                stack.push_back(node->children[i]);
    }
    return table;
}

// --------------------------------------------------------------- palettes

HPALETTE WebCubePalette()
{
    static const HPALETTE palette = [] {
        TPaletteData entries;
        // Blue runs fastest, so the entry for steps r, g, b is 36r + 6g + b, as
        // TNetscapeColorLookup computes it.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    entries.push_back(
                        TPaletteEntry{uint8_t(51 * r), uint8_t(51 * g), uint8_t(51 * b), 0});
        return MakePalette(std::move(entries));
    }();
    return palette;
}

HPALETTE GrayPalette256()
{
    static const HPALETTE palette = [] {
        TPaletteData entries;
        for (int i = 0; i < 256; ++i)
            entries.push_back(TPaletteEntry{uint8_t(i), uint8_t(i), uint8_t(i), PC_NOCOLLAPSE});
        return MakePalette(std::move(entries));
    }();
    return palette;
}

HPALETTE BlackWhitePalette()
{
    // Black must be entry 0 and white entry 1, the indices TMonochromeLookup returns.
    static const HPALETTE palette = MakePalette(
        {TPaletteEntry{0, 0, 0, PC_NOCOLLAPSE}, TPaletteEntry{255, 255, 255, PC_NOCOLLAPSE}});
    return palette;
}

HPALETTE FourGrayPalette()
{
    static const HPALETTE palette = [] {
        TPaletteData entries;
        for (int level : {0, 128, 192, 255})
            entries.push_back(
                TPaletteEntry{uint8_t(level), uint8_t(level), uint8_t(level), PC_NOCOLLAPSE});
        return MakePalette(std::move(entries));
    }();
    return palette;
}

HPALETTE StockPalette20()
{
    // The order matters: HalftonePalette and BuildOctreePalette put the first ten entries at the
    // start of their palettes and the last ten at the end.
    static const HPALETTE palette = MakePalette({
        {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},
        {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0},
        {192, 220, 192, 0}, {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0},
        {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},     {255, 255, 0, 0},
        {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
    });
    return palette;
}

HPALETTE HalftonePalette()
{
    // The screen's halftone palette: the stock colours around a colour cube
    // and a ramp of greys.
    static const HPALETTE palette = [] {
        HPALETTE stock = StockPalette20();
        TPaletteData entries(stock->begin(), stock->begin() + 10);
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    entries.push_back(TPaletteEntry{uint8_t(51 * r), uint8_t(51 * g),
                                                    uint8_t(51 * b), PC_NOCOLLAPSE});
        // Twenty greys from 255 / 21 = 12 to 20 x 255 / 21 = 242, leaving out black and white,
        // which the cube has. Together with the others this makes 10 + 216 + 20 + 10 = 256
        // entries.
        for (int i = 1; i <= 20; ++i) {
            uint8_t v = uint8_t(i * 255 / 21);
            entries.push_back(TPaletteEntry{v, v, v, PC_NOCOLLAPSE});
        }
        entries.insert(entries.end(), stock->begin() + 10, stock->end());
        return MakePalette(std::move(entries));
    }();
    return palette;
}

// Without stock colours the result has exactly the clamped number of entries, with black where the
// octree found fewer. With them the colors argument is not used: the palette has 256 entries, the
// stock colours at 0 to 9 and 246 to 255 and up to 236 octree colours between.
HPALETTE BuildOctreePalette(TDIBReader& reader, int width, int height, int colors, int colorBits,
                            bool withStockColors)
{
    TPaletteData entries;
    if (!withStockColors) {
        colors = std::clamp(colors, 1, 256);
        TColorQuantizer quantizer(colors, colorBits);
        quantizer.ProcessImage(reader, width, height);
        auto table = quantizer.GetColorTable();
        entries.assign(size_t(colors), TPaletteEntry{0, 0, 0, PC_NOCOLLAPSE});
        for (size_t i = 0; i < table.size() && i < entries.size(); ++i)
            entries[i] = TPaletteEntry{table[i][2], table[i][1], table[i][0], PC_NOCOLLAPSE};
    } else {
        HPALETTE stock = StockPalette20();
        entries.assign(256, TPaletteEntry{0, 0, 0, PC_NOCOLLAPSE});
        for (int i = 0; i < 10; ++i) {
            entries[size_t(i)] = (*stock)[size_t(i)];
            entries[size_t(246 + i)] = (*stock)[size_t(10 + i)];
        }
        TColorQuantizer quantizer(236, colorBits);
        quantizer.ProcessImage(reader, width, height);
        auto table = quantizer.GetColorTable();
        for (size_t i = 0; i < table.size() && i < 236; ++i)
            entries[10 + i] = TPaletteEntry{table[i][2], table[i][1], table[i][0], PC_NOCOLLAPSE};
    }
    return MakePalette(std::move(entries));
}

HPALETTE BuildOctreePaletteOf(TGIFBitmap& bitmap, int colors, int colorBits, bool withStockColors)
{
    // Changes the passed bitmap to 24 bits per pixel.
    TDIBReader reader(bitmap, TPixelFormat::pf24bit);
    return BuildOctreePalette(reader, bitmap.Width(), bitmap.Height(), colors, colorBits,
                              withStockColors);
}

std::unique_ptr<TGIFBitmap> ReduceColorDepth(TGIFBitmap& bitmap, int reduction, int ditherMode,
                                             const HPALETTE& palette, int reductionBits)
{
    auto result = std::make_unique<TGIFBitmap>();
    if (reduction == 0) {
        // Working on a copy leaves the source in its own format; the other reductions convert it
        // through the reader.
        TGIFBitmap copy = bitmap;
        copy.SetPixelFormat(TPixelFormat::pf24bit);
        *result = std::move(copy);
        return result;
    }
    TDIBReader reader(bitmap, TPixelFormat::pf24bit);
    int width = bitmap.Width(), height = bitmap.Height();
    HPALETTE reductionPalette;
    std::unique_ptr<TColorLookup> lookup;
    switch (reduction) {
    case 1:
        reductionPalette = StockPalette20();
        break;
    case 2:
        reductionPalette = HalftonePalette();
        break;
    case 3:
        reductionPalette = FourGrayPalette();
        break;
    case 4:
        reductionPalette = BlackWhitePalette();
        lookup = std::make_unique<TMonochromeLookup>();
        break;
    case 5:
        reductionPalette = GrayPalette256();
        lookup = std::make_unique<TGrayScaleLookup>();
        break;
    case 6:
        reductionPalette = WebCubePalette();
        lookup = std::make_unique<TNetscapeColorLookup>();
        break;
    case 7:
        // The bits set the palette size, so 5 gives 1 << 5 = 32 colours; the tree itself uses all
        // 8 bits of a component.
        reductionPalette = BuildOctreePalette(reader, width, height,
                                              1 << std::clamp(reductionBits, 1, 8), 8, false);
        break;
    case 8:
        reductionPalette = BuildOctreePalette(reader, width, height, 236, 8, true);
        break;
    case 9:
        reductionPalette = palette ? MakePalette(*palette) : nullptr;
        break;
    default:
        return result;
    }
    // The look-ups chosen above compute their index from the known order of a fixed palette; the
    // remaining palettes have to be searched.
    if (!lookup)
        lookup = std::make_unique<TFastColorLookup>(reductionPalette);
    // A missing or empty custom palette ends here with an empty result, as does an empty picture,
    // which the writer would refuse with an error.
    if (lookup->Colors() == 0 || width == 0 || height == 0)
        return result;
    std::unique_ptr<TDitherEngine> ditherer = CreateDitherer(ditherMode, width, *lookup);
    if (!ditherer)
        return result;
    {
        // The inner scope matters: the writer's destructor hands the pixels to the result before
        // it is returned.
        TDIBWriter writer(*result, reductionPalette, height, width, TPixelFormat::pf8bit);
        int r, g, b;
        for (int y = 0; y < height; ++y) {
            const uint8_t* source = reader.RowPointer(y);
            uint8_t* target = writer.RowPointer(y);
            // Dither moves the column itself, up or down by row, so the loop ends past either
            // edge. Setting x beforehand is needed because the column has changed once Dither
            // returns.
            while (ditherer->Column() >= 0 && ditherer->Column() < width) {
                int x = ditherer->Column();
                target[x] = uint8_t(
                    ditherer->Dither(source[3 * x + 2], source[3 * x + 1], source[3 * x], r, g, b));
            }
            // Must follow each row: it brings the column back into the picture and moves the
            // stored errors on to the next line.
            ditherer->NextLine();
        }
    }
    return result;
}

} // namespace vxgif
