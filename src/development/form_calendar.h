#pragma once
// The release calendar: week by week, which platforms and games come out in
// the current year or one of the next two, coloured by the games' ratings,
// narrowed to one platform or genre.

#include <cstdint>

#include "engine/views/release_calendar_view.h"
#include "platform/form.h"

class TBMPButton;
class TComboBox;
class TdxCheckbox;
class TdxContainer;
class TLabel;
class TRichEdit;
struct TWorld;

class Tform_Calendar : public TForm {
    Q_OBJECT
public:
    explicit Tform_Calendar(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    void FormShow() override;
    void FillCalendarFilters();
    // Appends one week to the pane; returns at once while another week is
    // being written.
    void DrawCalendarWeek(TRichEdit& pane, int32_t year, int32_t week);
    // Empties the four panes and writes all 52 weeks of the chosen year.
    void RedrawCalendar();
    // What the filters and tick boxes ask for now.
    TCalendarChoice Choice() const;

    void ComboBox1Change();
    void ComboBox2Change();
    void dxCheckbox1Click();
    void dxCheckbox2Click();
    void dxCheckbox3Click();
    void dxCheckbox4Click();
    void BMPButton1Click();

    TComboBox* ComboBox1;
    TComboBox* ComboBox3;
    TComboBox* ComboBox4;
    TdxCheckbox* dxCheckbox1;
    TdxCheckbox* dxCheckbox2;
    TdxCheckbox* dxCheckbox3;
    TdxCheckbox* dxCheckbox4;
    TdxCheckbox* dxCheckbox5;
    TdxContainer* dxContainer1;
    TRichEdit* RichEdit1;
    TRichEdit* RichEdit2;
    TRichEdit* RichEdit3;
    TRichEdit* RichEdit4;
    TLabel* LBL_week;
    TLabel* LBL_blue_bold;
    TLabel* LBL_Blue;
    TLabel* LBL_med;
    TLabel* lbl_average;
    TLabel* lbl_good;
    TBMPButton* BMPButton1;

private:
    TWorld& world_;
    TCalendarFilters filters_;
};

extern Tform_Calendar* form_Calendar;
