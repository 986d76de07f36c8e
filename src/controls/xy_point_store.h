#pragma once
// The points of a data series in two growable arrays with running extremes.
// The arrays grow 32 entries at a time, so appending point by point does
// not reallocate each time; clearing keeps their size.

#include <optional>
#include <vector>

class TXYPointStore {
public:
    TXYPointStore();

    void Append(double x, double y);
    // Forgets the points; the arrays keep their size.
    void Clear() { count_ = 0; }

    int Count() const { return count_; }
    // The highest index the arrays hold now.
    int High() const { return static_cast<int>(x_.size()) - 1; }
    double X(int index) const { return x_[index]; }
    double Y(int index) const { return y_[index]; }

    // Nothing when there are no points.
    std::optional<double> MinX() const;
    std::optional<double> MaxX() const;
    std::optional<double> MinY() const;
    std::optional<double> MaxY() const;

private:
    struct TExtremes {
        double minX, maxX, minY, maxY;
    };
    void Fold(double x, double y);
    std::optional<double> Extreme(double TExtremes::*which) const;

    std::vector<double> x_, y_;
    int count_ = 0;
    TExtremes extremes_{};
};
