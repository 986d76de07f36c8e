/*
 * Walks each chip-to-chip link one pixel at a time and turns its length and crossings into a
 * value, a rating and a price. ComputeConnections drives the work: it picks a CPU for each chip
 * with NearerToSecondCpu, has TraceLink walk the wire, and fills the table row through SetRow.
 * TraceLink asks PointOverOtherChip about each pixel it reaches. The totals go into the returned
 * TBoardConnections and partly into the design, which is therefore changed by the call.
 */
#include "engine/platform_design/board_connections.h"

#include <cstdlib>

#include "model/platform_design.h"

bool PointOverOtherChip(const TMotherboard& board, int x, int y, int a, int b)
{
    for (int c = 0; c < BoardChipCount; ++c) {
        // The link's own two chips are skipped, since a wire starts at the centre of one and ends
        // on the other and would otherwise count them as crossings.
        if (c == a || c == b)
            continue;
        const TChipRect& r = board[c];
        if (r.OnBoard && r.Left < x && x < r.Right() && r.Top < y && y < r.Bottom())
            return true;
    }
    return false;
}

namespace {

int Distance(const TChipRect& a, const TChipRect& b)
{
    // Centres at (100, 50) and (130, 90) are 30 + 40 = 70 apart.
    return std::abs(a.CentreX() - b.CentreX()) + std::abs(a.CentreY() - b.CentreY());
}

} // namespace

bool NearerToSecondCpu(const TMotherboard& board, bool secondCpuInstalled, int chip)
{
    if (!secondCpuInstalled)
        return false;
    return Distance(board[chip], board[bcSecondCpu]) < Distance(board[chip], board[bcMainCpu]);
}

TTracedLink TraceLink(const TMotherboard& board, int source, int target, bool cpuToCpu)
{
    const TChipRect& s = board[source];
    const TChipRect& t = board[target];
    TTracedLink link;
    int x = s.CentreX();
    int y = s.CentreY();
    bool xSettled = false;
    bool ySettled = false;
    // Each axis steps before it is tested, so even a source centred over its target takes one step
    // in x and one in y. With target columns 150 to 200, a start at x = 100 takes 50 steps to 150,
    // and a start at 260 takes 60 steps to 200. The y axis waits until x has settled, which gives
    // the wire a single bend.
    while (!(xSettled && ySettled)) {
        bool xMoved = false;
        if (!xSettled) {
            x += t.Left >= x ? 1 : -1;
            xMoved = true;
            xSettled = t.Left <= x && x <= t.Right();
        }
        if (!xMoved) {
            y += t.Top >= y ? 1 : -1;
            ySettled = t.Top <= y && y <= t.Bottom();
        }
        // A covered pixel is left out of Drawn but still counts as a step. A wire of 100 steps
        // with 10 under another chip has 90 drawn pixels and a value of 110, or 120 between the
        // CPUs.
        if (PointOverOtherChip(board, x, y, source, target))
            link.Crossings += cpuToCpu ? 2 : 1;
        else
            link.Drawn.push_back({x, y});
        ++link.Steps;
    }
    return link;
}

void ConnectionRatingText(int32_t value, std::string& text)
{
    if (value >= 1 && value <= 25)
        text = "Excellent";
    else if (value >= 26 && value <= 60)
        text = "Very Good";
    else if (value >= 61 && value <= 110)
        text = "Good";
    else if (value >= 111 && value <= 200)
        text = "Fair";
    else if (value >= 201 && value <= 1900)
        text = "Bad";
}

namespace {

std::string RatingOf(int32_t value)
{
    // Starts empty because ConnectionRatingText leaves the text alone outside its bands, so a
    // value of 0 yields an empty rating.
    std::string text;
    ConnectionRatingText(value, text);
    return text;
}

void SetRow(TConnectionRow& row, int32_t value, int32_t price)
{
    row.Exists = true;
    row.Value = value;
    row.Price = price;
    row.Rating = RatingOf(value);
    row.Cost = "$" + std::to_string(price);
}

} // namespace

TBoardConnections ComputeConnections(const TMotherboard& board, TPlatformDesign& design)
{
    TBoardConnections out;
    // Must come before the flag is read below, because both the CPU-to-CPU link and the choice of
    // CPU for the other chips depend on it.
    if (board[bcSecondCpu].OnBoard)
        design.SecondCpuInstalled = 1;
    const bool second = design.SecondCpuInstalled != 0;
    // A better board gives a smaller divisor and so dearer wires: indexes 0 to 3 give 20, 10, 6
    // and 5. The index must lie within 0 to 9, since d / 2 is also used as a divisor and becomes 0
    // above that.
    const int d = 20 / (design.BoardQualityIndex + 1);
    int32_t total = 0;
    int links = 0;

    static const char* const names[ConnectionRows] = {
        "CPU <---> CPU2", "COProcessor <---> CPU", "IO <---> CPU",      "GFX <---> CPU",
        "SFX <---> CPU",  "AVG RAM <---> CPU",     "2D <---> GFX",      "3D <---> GFX"};
    for (int r = 0; r < ConnectionRows; ++r) {
        out.Rows[static_cast<size_t>(r)].Name = names[r];
        out.Rows[static_cast<size_t>(r)].Rating = "NA";
        out.Rows[static_cast<size_t>(r)].Cost = "NA";
    }
    if (!board[bcCoProcessor].OnBoard)
        out.Rows[1].Name = "COprocessor <---> CPU";

    auto link = [&](int row, int source, int target, bool cpuToCpu, int divisor) {
        TTracedLink traced = TraceLink(board, source, target, cpuToCpu);
        // A single covered pixel adds no layer on an ordinary wire, but it does between the CPUs,
        // where it counts as two crossings.
        if (traced.Crossings > 1)
            ++out.Layers;
        const int32_t value = traced.Value();
        const int32_t price = value / divisor;
        SetRow(out.Rows[static_cast<size_t>(row)], value, price);
        out.Cost += price;
        total += value;
        ++links;
        const uint32_t colour =
            (target == bcMainCpu || target == bcSecondCpu) ? LinkToCpuColour : LinkToGfxColour;
        out.Links.emplace_back(colour, std::move(traced));
    };
    auto cpuFor = [&](int chip) {
        return NearerToSecondCpu(board, second, chip) ? bcSecondCpu : bcMainCpu;
    };

    if (second)
        link(0, bcMainCpu, bcSecondCpu, true, 2 * d);
    if (board[bcCoProcessor].OnBoard)
        link(1, bcCoProcessor, cpuFor(bcCoProcessor), false, d / 2);
    if (board[bcIo].OnBoard)
        link(2, bcIo, cpuFor(bcIo), false, d);
    if (board[bcGfx].OnBoard)
        link(3, bcGfx, cpuFor(bcGfx), false, d / 2);
    if (board[bcSound].OnBoard)
        link(4, bcSound, cpuFor(bcSound), false, d);

    // Memory is measured, not traced: from the nearer CPU of the first
    // memory chip to each memory chip's top-left corner.
    {
        const TChipRect& cpu = board[cpuFor(bcRam1)];
        int32_t sum = 0;
        int count = 0;
        for (int c = bcRam1; c <= bcRam6; ++c) {
            const TChipRect& ram = board[c];
            if (!ram.OnBoard)
                continue;
            sum += std::abs(cpu.CentreX() - ram.Left) + std::abs(cpu.CentreY() - ram.Top);
            ++count;
        }
        const int32_t average = (sum > 0 && count > 0) ? sum / count : 0;
        const int32_t price = average / (d / 2);
        SetRow(out.Rows[5], average, price);
        out.Cost += price;
        total += average;
        // The memory row counts even with no memory chip on the board, which keeps the divisor of
        // the average timing above zero.
        ++links;
    }

    if (board[bcBlt].OnBoard)
        link(6, bcBlt, bcGfx, false, d / 2);
    if (board[bcVector].OnBoard)
        link(7, bcVector, bcGfx, false, d / 2);

    out.AverageTiming = total / links;
    out.AverageText = RatingOf(out.AverageTiming);
    // BoardPoints in the chip score reads the AverageTiming stored here.
    design.ConnectionCost = out.Cost;
    design.AverageTiming = out.AverageTiming;
    return out;
}
