#pragma once
// Tsp_Axis: one of the plot's four axes, a scale with a caption, a margin,
// grid lines, automatic limits and a range saved before zoom and pan. The
// axis tells its owner (the plot) what a change needs repainted, asks it to
// rescale from the data when an automatic limit is turned on, and lets it
// change each tick label.

#include <string>

#include "controls/xy_scale.h"

class Tsp_Axis;

class Tsp_AxisOwner {
public:
    virtual ~Tsp_AxisOwner() = default;
    // Limits, flags, ticks, caption, margin or line changed: repaint all.
    virtual void AxisChanged(Tsp_Axis& axis) = 0;
    // Only the grid changed: repaint the data field.
    virtual void AxisGridChanged(Tsp_Axis& axis) = 0;
    // An automatic limit was turned on: rescale the axis from the data.
    virtual void AxisAutoLimitsChanged(Tsp_Axis& axis) = 0;
    virtual void AxisTickLabel(const Tsp_Axis& axis, int index, double value,
                               std::string& text) const = 0;
};

class Tsp_Axis : public Tsp_Scale {
public:
    explicit Tsp_Axis(uint32_t initialFlags);
    ~Tsp_Axis() override;

    Tsp_LineAttr GridAttr;

    void SetOwner(Tsp_AxisOwner* owner) { owner_ = owner; }
    Tsp_AxisOwner* Owner() const { return owner_; }

    bool Inversed() const { return Has(sfInversed); }
    void SetInversed(bool on) { SetFlag(sfInversed, on); }
    bool NoTicksLabel() const { return Has(sfNoTickLabels); }
    void SetNoTicksLabel(bool on) { SetFlag(sfNoTickLabels, on); }
    bool TicksAdjusted() const { return !Has(sfUniformTicks); }
    void SetTicksAdjusted(bool on) { SetFlag(sfUniformTicks, !on); }
    bool TicksLines() const { return !Has(sfNoTickMarks); }
    void SetTicksLines(bool on) { SetFlag(sfNoTickMarks, !on); }
    bool AutoMin() const { return Has(sfAutoMin); }
    void SetAutoMin(bool on) { SetFlag(sfAutoMin, on); }
    bool AutoMax() const { return Has(sfAutoMax); }
    void SetAutoMax(bool on) { SetFlag(sfAutoMax, on); }
    bool LabelAsDataTime() const { return Has(sfLabelsAsDateTime); }
    void SetLabelAsDataTime(bool on) { SetFlag(sfLabelsAsDateTime, on); }

    int Margin() const { return margin_; }
    void SetMargin(int margin);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // The caption holds a character above the blank.
    bool HasCaption() const { return hasCaption_; }

    // Writing a limit turns that automatic limit off and forgets the saved
    // range; a minimum above the maximum swaps them.
    void SetMin(double value);
    void SetMax(double value);

    // Reads the ticks in use; writes the ticks asked for (at most 21).
    int TicksCount() const { return Ticks(); }
    void SetTicksCount(int count);

    void SetLabelFormat(const std::string& format);
    // Copied unless the same; the line repaints the plot, the grid the field.
    void SetLineAttr(const Tsp_LineAttr& attr);
    void SetGridAttr(const Tsp_LineAttr& attr);

    bool Saved() const { return saved_; }
    double SavedMin() const { return savedMin_; }
    double SavedMax() const { return savedMax_; }
    void SaveRange();
    void RestoreRange();

    // Copies settings, limits and lines of another axis; keeps its own owner
    // and forgets its saved range.
    void Assign(const Tsp_Axis& other);

protected:
    void DoGetTickLabel(int index, std::string& text) const override;
    void ScaleChanged(Tsp_ScaleFlag flag) override;

private:
    void HookLines();
    void Repaint();

    double savedMin_ = 0, savedMax_ = 0;
    int margin_ = 4;
    std::string caption_;
    bool hasCaption_ = false;
    Tsp_AxisOwner* owner_ = nullptr;
    bool saved_ = false;
};
