/*
 * Collects points one at a time and keeps their smallest and largest coordinates up to date, so
 * the extremes are read without a scan. Clear only resets the count, after which Append overwrites
 * the old entries from index 0.
 */
#include "controls/xy_point_store.h"

namespace {

constexpr int GrowBy = 32;

} // namespace

TXYPointStore::TXYPointStore() : x_(GrowBy + 1), y_(GrowBy + 1) {}

void TXYPointStore::Append(double x, double y)
{
    // Grows while one entry is still free: 33 entries make High 32, so the 33rd point triggers the
    // resize to 65.
    if (count_ >= High()) {
        x_.resize(x_.size() + GrowBy);
        y_.resize(y_.size() + GrowBy);
    }
    x_[count_] = x;
    y_[count_] = y;
    // The first point after a clear starts the extremes afresh.
    if (count_ == 0)
        extremes_ = {x, x, y, y};
    else
        Fold(x, y);
    ++count_;
}

void TXYPointStore::Fold(double x, double y)
{
    // The minimum never exceeds the maximum, so one value cannot move both.
    if (x < extremes_.minX)
        extremes_.minX = x;
    else if (x > extremes_.maxX)
        extremes_.maxX = x;
    if (y < extremes_.minY)
        extremes_.minY = y;
    else if (y > extremes_.maxY)
        extremes_.maxY = y;
}

std::optional<double> TXYPointStore::Extreme(double TExtremes::*which) const
{
    if (count_ == 0)
        return std::nullopt;
    return extremes_.*which;
}

std::optional<double> TXYPointStore::MinX() const
{
    return Extreme(&TExtremes::minX);
}

std::optional<double> TXYPointStore::MaxX() const
{
    return Extreme(&TExtremes::maxX);
}

std::optional<double> TXYPointStore::MinY() const
{
    return Extreme(&TExtremes::minY);
}

std::optional<double> TXYPointStore::MaxY() const
{
    return Extreme(&TExtremes::maxY);
}
