/*
 * Turns changes to an axis's settings into recalculated ticks and notices to its owner. Setters
 * store a new value, rebuild what depends on it and notify, while flag changes arrive through
 * SetFlag and ScaleChanged. The line and grid attributes report through the callbacks that
 * HookLines installs. SaveRange, RestoreRange and Assign send no notice, so a repaint after them
 * is up to the caller.
 */
#include "controls/xy_axis.h"

#include <algorithm>

namespace {

constexpr TLineColor GridGrey = 0x808080;

bool HoldsVisibleCharacter(const std::string& text)
{
    // Compared as unsigned, so bytes from 0x80 up, as in UTF-8 letters, count as visible even
    // where char is signed.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

} // namespace

Tsp_Axis::Tsp_Axis(uint32_t initialFlags) : Tsp_Scale(initialFlags)
{
    Tsp_LineAttr grid;
    grid.SetColor(GridGrey);
    grid.SetVisible(false);
    GridAttr.Assign(grid);
    HookLines();
}

Tsp_Axis::~Tsp_Axis()
{
    // LineAttr is a base class member and outlives this part of the object, while its callback
    // still points here.
    LineAttr.OnChange = nullptr;
    GridAttr.OnChange = nullptr;
}

void Tsp_Axis::HookLines()
{
    LineAttr.OnChange = [this] { Repaint(); };
    GridAttr.OnChange = [this] {
        if (owner_)
            owner_->AxisGridChanged(*this);
    };
}

void Tsp_Axis::Repaint()
{
    if (owner_)
        owner_->AxisChanged(*this);
}

void Tsp_Axis::SetMargin(int margin)
{
    if (margin == margin_)
        return;
    margin_ = margin;
    Repaint();
}

void Tsp_Axis::SetCaption(const std::string& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    hasCaption_ = HoldsVisibleCharacter(caption);
    Repaint();
}

void Tsp_Axis::SetMin(double value)
{
    // Cleared without notice, since ScaleChanged would ask the owner to rescale from the data
    // while a fixed limit is being set.
    SetFlag(sfAutoMin, false, false);
    saved_ = false;
    if (value == Min())
        return;
    SetMinMax(value, Max());
    Repaint();
}

void Tsp_Axis::SetMax(double value)
{
    SetFlag(sfAutoMax, false, false);
    saved_ = false;
    if (value == Max())
        return;
    SetMinMax(Min(), value);
    Repaint();
}

void Tsp_Axis::SetTicksCount(int count)
{
    count = std::clamp(count, 0, MaxScaleTicks);
    if (count == RequestedTicks())
        return;
    SetRequestedTicks(count);
    BuildTicks();
    PlaceTicks();
    Repaint();
}

void Tsp_Axis::SetLabelFormat(const std::string& format)
{
    if (format == LabelFormat)
        return;
    LabelFormat = format;
    Repaint();
}

void Tsp_Axis::SetLineAttr(const Tsp_LineAttr& attr)
{
    if (LineAttr.IsSame(attr))
        return;
    LineAttr.Assign(attr);
    LineAttr.Changed();
}

void Tsp_Axis::SetGridAttr(const Tsp_LineAttr& attr)
{
    if (GridAttr.IsSame(attr))
        return;
    GridAttr.Assign(attr);
    GridAttr.Changed();
}

void Tsp_Axis::SaveRange()
{
    // Only the first call stores, so several zoom steps in a row still return to the range before
    // the first.
    if (saved_)
        return;
    savedMin_ = Min();
    savedMax_ = Max();
    saved_ = true;
}

void Tsp_Axis::RestoreRange()
{
    if (!saved_)
        return;
    SetMinMax(savedMin_, savedMax_);
    saved_ = false;
}

void Tsp_Axis::Assign(const Tsp_Axis& other)
{
    if (&other == this)
        return;
    AssignScale(other);
    margin_ = other.margin_;
    caption_ = other.caption_;
    hasCaption_ = other.hasCaption_;
    saved_ = false;
    // Has to follow AssignScale, because the mapping and ticks are built from the flags, line
    // position and tick count copied there.
    SetMinMax(other.Min(), other.Max());
    LineAttr.Assign(other.LineAttr);
    GridAttr.Assign(other.GridAttr);
    HookLines();
}

void Tsp_Axis::DoGetTickLabel(int index, std::string& text) const
{
    Tsp_Scale::DoGetTickLabel(index, text);
    if (owner_)
        owner_->AxisTickLabel(*this, index, TickValue(index), text);
}

void Tsp_Axis::ScaleChanged(Tsp_ScaleFlag flag)
{
    switch (flag) {
    case sfInversed:
        // Inverting moves the origin to the other limit and flips the direction, so the mapping is
        // renewed before the ticks are placed.
        UpdateMapping();
        BuildTicks();
        PlaceTicks();
        Repaint();
        break;
    case sfNoTickMarks:
    case sfNoTickLabels:
    case sfUniformTicks:
        BuildTicks();
        PlaceTicks();
        Repaint();
        break;
    case sfAutoMin:
    case sfAutoMax:
        if (owner_)
            owner_->AxisAutoLimitsChanged(*this);
        break;
    default:
        Repaint();
        break;
    }
}
