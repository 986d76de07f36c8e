#pragma once
// TDDLedBar: a column (or row) of LED segments in three zone colours, lit up
// to the position; unlit segments show their colour at half strength. Every
// paint draws the whole bar into a fresh bitmap and copies it in one go.

#include <QWidget>
#include <cstdint>

#include "controls/led_bar_segments.h"
#include "platform/colors.h"
#include "platform/controls/control.h"
#include "platform/controls/track_bar.h"
#include "platform/layout.h"

class TDDLedBar : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TDDLedBar(QWidget* parent);

    TColor ColorLow() const { return colorLow_; }
    void SetColorLow(TColor color);
    TColor ColorMid() const { return colorMid_; }
    void SetColorMid(TColor color);
    TColor ColorHi() const { return colorHi_; }
    void SetColorHi(TColor color);
    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor color);

    TTrackBarOrientation Orientation() const { return orientation_; }
    // Turning the bar also swaps its width and height.
    void SetOrientation(TTrackBarOrientation orientation);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value);
    int Position() const { return position_; }
    void SetPosition(int value);
    // Ignored unless above 2 and below the bar's length less 4.
    uint16_t BarSize() const { return barSize_; }
    void SetBarSize(uint16_t value);
    // The zone limits: ignored unless they keep 100 > LowToMid > MidToHi.
    uint8_t LowToMidPos() const { return lowToMid_; }
    void SetLowToMidPos(uint8_t value);
    uint8_t MidToHiPos() const { return midToHi_; }
    void SetMidToHiPos(uint8_t value);

    int SegmentCount() const { return LedSegmentCount(Length(), barSize_); }

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Length() const;
    TColor ZoneColor(TLedZone zone) const;
    QImage Render() const;

    TColor colorLow_ = clLime;
    TColor colorMid_ = clYellow;
    TColor colorHi_ = clRed;
    TColor backColor_ = clBlack;
    TTrackBarOrientation orientation_ = trVertical;
    int maxValue_ = 100;
    int position_ = 0;
    uint16_t barSize_ = 5;
    uint8_t lowToMid_ = 32;
    uint8_t midToHi_ = 16;
};

inline constexpr TControlKind ckDDLedBar = ControlKindOf<TDDLedBar>("TDDLedBar");
