/*
 * Paints the board into a pixel buffer and decides from the pixels whether it overheats.
 * RunBoardTest first checks the chips' positions and stops at the first bad one; otherwise it gets
 * the heat zones and the wires, has ComposeBoard paint them and lets FindHotPixel search the
 * result. Paint order matters to the verdict: chips lie under the heat and wires lie over it, so a
 * wire pixel hides the heat beneath it.
 */
#include "engine/platform_design/board_test.h"

#include <algorithm>
#include <cmath>

#include "model/platform_design.h"

namespace {

constexpr uint32_t Argb(int r, int g, int b)
{
    // The channels are not masked, so each must be within 0 to 255 or its bits spill into the
    // neighbouring ones. Alpha is fixed at opaque.
    return 0xFF000000u | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
           static_cast<uint32_t>(b);
}
int RedOf(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int GreenOf(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int BlueOf(uint32_t p) { return static_cast<int>(p & 0xFF); }

struct TChipLook {
    int w, h;
    uint32_t body, mark;
};

// Natural sizes of the chip pictures and their colours: dark packages with a
// lighter stripe, never red enough to pass for heat.
const TChipLook kLooks[ChipPictureCount - 1] = {
    {20, 56, Argb(40, 44, 52), Argb(150, 150, 160)},   // memory
    {92, 96, Argb(60, 60, 72), Argb(190, 190, 200)},   // CPU
    {89, 97, Argb(56, 64, 80), Argb(170, 180, 200)},   // second CPU
    {114, 36, Argb(36, 56, 70), Argb(120, 170, 200)},  // sound
    {114, 36, Argb(50, 40, 70), Argb(170, 140, 210)},  // graphics
    {28, 86, Argb(44, 52, 44), Argb(140, 190, 140)},   // blitter
    {38, 114, Argb(60, 50, 40), Argb(200, 180, 120)},  // vector
    {106, 54, Argb(48, 48, 48), Argb(170, 170, 170)},  // IO
    {110, 36, Argb(40, 60, 60), Argb(140, 200, 200)},  // co-processor
};

} // namespace

TBoardPicture::TBoardPicture(int width, int height, uint32_t fill)
    : Width(width), Height(height), Pixels(static_cast<size_t>(width * height), fill)
{
}

TBoardPicture ChipPicture(int index)
{
    if (index == HeatPicture) {
        TBoardPicture heat(200, 200);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                // Distance from the centre, 0 there and 1 at the middle of an
                // edge; full red inside 0.55, falling to 2 in the corners.
                const double d = std::hypot(x - 99.5, y - 99.5) / 100.0;
                // At d = 1.0 the red is 254 - 252 * 0.45 / 0.86, about 122. At full opacity the
                // part that IsHotPixel accepts reaches out to a d of about 0.81.
                int r = 254;
                if (d > 0.55)
                    r = static_cast<int>(std::lround(254.0 - 252.0 * std::min(1.0, (d - 0.55) / 0.86)));
                heat.Set(x, y, Argb(std::max(r, 2), 0, 0));
            }
        return heat;
    }
    // The table has no entry for the heat picture, which is handled above. Other numbers out of
    // range are clamped, so -3 draws memory and 20 the co-processor.
    const TChipLook& look = kLooks[std::clamp(index, 0, ChipPictureCount - 2)];
    TBoardPicture chip(look.w, look.h, look.body);
    for (int y = 0; y < look.h; ++y)
        for (int x = 0; x < look.w; ++x) {
            const bool edge = x < 2 || y < 2 || x >= look.w - 2 || y >= look.h - 2;
            // Pins are tested before the edge so that they show through the dark border: three
            // rows of pin, then three without.
            const bool pin = (x < 3 || x >= look.w - 3) && (y % 6 < 3);
            if (pin)
                chip.Set(x, y, Argb(200, 200, 200));
            else if (edge)
                chip.Set(x, y, Argb(20, 20, 24));
            else if (y > 4 && y < 9 && x > 5 && x < look.w - 6)
                chip.Set(x, y, look.mark);
        }
    return chip;
}

TBoardPicture PlainBoardPicture()
{
    // One line across and one down are enough, because ComposeBoard repeats the tile every 64
    // pixels and so draws a grid.
    TBoardPicture board(64, 64, Argb(24, 92, 56));
    for (int i = 0; i < 64; ++i) {
        board.Set(i, 20, Argb(56, 140, 90));
        board.Set(44, i, Argb(56, 140, 90));
    }
    return board;
}

uint32_t BlendPixel(uint32_t under, uint32_t over, int opacity)
{
    // Opacity 0 keeps the lower pixel and 255 gives the upper one. Full heat (red 254) over a CPU
    // body of red 60 gives 60 + 194 * 128 / 255 = 157 at opacity 128, which is not hot; from
    // opacity 153 it reaches 176 and is.
    auto mix = [opacity](int u, int o) { return u + (o - u) * opacity / 255; };
    return Argb(mix(RedOf(under), RedOf(over)), mix(GreenOf(under), GreenOf(over)),
                mix(BlueOf(under), BlueOf(over)));
}

namespace {

void StretchOnto(TBoardPicture& target, const TBoardPicture& picture, int left, int top, int width,
                 int height, int opacity)
{
    // An empty picture has no pixels to sample, and a rectangle without size draws nothing.
    if (width <= 0 || height <= 0 || picture.Width <= 0 || picture.Height <= 0)
        return;
    for (int j = 0; j < height; ++j) {
        const int y = top + j;
        // TBoardPicture::Set does no bounds check, so parts hanging over the border are clipped
        // here and in the column loop.
        if (y < 0 || y >= target.Height)
            continue;
        // Picks the nearest source row by integer scaling: with the 200-row heat picture drawn 100
        // high, row 50 samples row 100. As j stays below height, the result stays inside the
        // picture.
        const int sy = j * picture.Height / height;
        for (int i = 0; i < width; ++i) {
            const int x = left + i;
            if (x < 0 || x >= target.Width)
                continue;
            const uint32_t src = picture.At(i * picture.Width / width, sy);
            target.Set(x, y, opacity >= 255 ? src : BlendPixel(target.At(x, y), src, opacity));
        }
    }
}

} // namespace

TBoardPicture ComposeBoard(const TMotherboard& board, const TBoardPicture& background,
                           const THeatZone* zones, const TBoardConnections* links)
{
    TBoardPicture surface(BoardWidth, BoardHeight);
    // The conditional yields a temporary copy whose life the reference extends to the end of the
    // function. A background with a width must also have a height, as both are used as a modulus
    // below.
    const TBoardPicture& tile = background.Width > 0 ? background : PlainBoardPicture();
    for (int y = 0; y < BoardHeight; ++y)
        for (int x = 0; x < BoardWidth; ++x)
            surface.Set(x, y, tile.At(x % tile.Width, y % tile.Height));
    // Painted once on the first call and reused. The position in the vector is the picture number,
    // so the order must match ChipPicture.
    static const std::vector<TBoardPicture> pictures = [] {
        std::vector<TBoardPicture> all;
        for (int i = 0; i < ChipPictureCount; ++i)
            all.push_back(ChipPicture(i));
        return all;
    }();
    for (int c = 0; c < BoardChipCount; ++c) {
        const TChipRect& r = board[c];
        if (r.OnBoard)
            StretchOnto(surface, pictures[static_cast<size_t>(BoardChipInfo(c).picture)], r.Left,
                        r.Top, r.Width, r.Height, 255);
    }
    // A non-null pointer must lead to BoardChipCount zones. They are blended one after another, so
    // overlaps add up: at the centres of two zones of opacity 100, a CPU body's red goes from 60
    // to 136 and then to 182, hot only through the pair.
    if (zones)
        for (int c = 0; c < BoardChipCount; ++c) {
            const THeatZone& z = zones[c];
            if (z.Visible)
                StretchOnto(surface, pictures[HeatPicture], z.Left, z.Top, z.Width, z.Height,
                            z.Opacity);
        }
    if (links)
        for (const auto& [colour, link] : links->Links)
            for (const TLinkPixel& p : link.Drawn)
                if (p.X >= 0 && p.X < BoardWidth && p.Y >= 0 && p.Y < BoardHeight)
                    surface.Set(p.X, p.Y, colour);
    return surface;
}

bool IsHotPixel(uint32_t pixel)
{
    // Both wire colours fail this test, yellow by its green and blue by its missing red.
    return RedOf(pixel) > 175 && GreenOf(pixel) < 50 && BlueOf(pixel) < 50;
}

bool FindHotPixel(const TBoardPicture& surface, int& x, int& y)
{
    // The leftmost hot column wins, so (40, 300) is found before (41, 5). Row 0 and column 0 are
    // not searched, and x and y keep their values when nothing is hot.
    for (int cx = 1; cx < surface.Width; ++cx)
        for (int cy = 1; cy < surface.Height; ++cy)
            if (IsHotPixel(surface.At(cx, cy))) {
                x = cx;
                y = cy;
                return true;
            }
    return false;
}

TBoardTestResult RunBoardTest(const TMotherboard& board, const TPlatformDesign& design,
                              const TBoardPicture& background)
{
    TBoardTestResult result;
    // Replaces the whole memo with one line, while append extends the last line and add starts a
    // new one. Earlier progress lines are thus gone from the returned memo.
    auto setText = [&](std::string text) {
        result.Memo = {std::move(text)};
    };
    auto append = [&](const std::string& text) {
        if (result.Memo.empty())
            result.Memo.emplace_back();
        result.Memo.back() += text;
    };
    auto add = [&](std::string line) {
        result.Memo.push_back(std::move(line));
    };

    result.MemoColour = MemoTeal;
    result.Memo.clear();
    add("Initilizing Board Test....");
    append("..........");
    setText("Init Done!");
    result.MemoColour = MemoWhite;
    setText("Checking chip integrity..");

    for (int chip : PositionCheckOrder) {
        const TChipRect& r = board[chip];
        if (!r.OnBoard)
            continue;
        append(chip == bcMainCpu ? "....." : ".");
        // The first misplaced chip ends the test with HeatTested still false, so one position
        // error is reported at a time. For a chip 90 by 96 at (100, 60) the pointer is put at
        // (145, 92).
        if (!ChipPlacedWell(r)) {
            add(BoardChipInfo(chip).positionError);
            result.MemoColour = MemoRed;
            result.MisplacedChip = chip;
            result.PointerLeft = r.Left + r.Width / 2;
            result.PointerTop = r.Top + r.Height / 3;
            result.PointerVisible = true;
            return result;
        }
    }

    setText("Runing Heat and Interference test..");
    append(std::string(20, '.'));
    result.HeatTested = true;
    const auto zones = HeatZones(board, design);
    TPlatformDesign scratch = design; // tracing sets the design's figures
    const TBoardConnections links = ComputeConnections(board, scratch);
    const TBoardPicture surface = ComposeBoard(board, background, zones.data(), &links);

    int x = 0, y = 0;
    result.Memo.clear();
    if (FindHotPixel(surface, x, y)) {
        result.Hot = true;
        result.HotX = x;
        result.HotY = y;
        result.ShapeVisible = true;
        result.ShapeLeft = x - 8;
        result.ShapeTop = y - 8;
        result.PointerVisible = true;
        result.PointerLeft = x;
        // Raised by the pointer's height so that its lower edge meets the spot: a hot pixel at
        // (120, 80) puts the pointer at (120, 40) and the shape at (112, 72).
        result.PointerTop = y - PointerHeight;
        result.MemoColour = MemoRed;
        add("ERROR Overheating !!! Redesign please");
    } else {
        result.MemoColour = MemoLime;
        add("OK No heat Error");
        add("OK BOARD working");
        result.Passed = true;
    }
    return result;
}
