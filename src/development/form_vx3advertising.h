#pragma once
// The platform advertising screen: one medium and the market regions for a
// campaign of a platform the player has on the market, priced as the boxes
// change, booked by "Start".

#include <array>
#include <span>

#include "platform/form.h"

class TBMPButton;
class TComboBox;
class TdxCheckbox;
class TLabel;
class TURLtransparantLabel;
struct TWorld;

class Tform_vx3advertising : public TForm {
    Q_OBJECT
public:
    explicit Tform_vx3advertising(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Shows the name, offers the regions of the year and prices the
    // campaign for ProjectScreens.AdPlatform / AdProductRow.
    void UpdateAdvertisingCost();

    void URLtransparantLabel1Click(); // "Select all"
    void URLtransparantLabel2Click(); // "Clear all"
    void BMPButton2Click();           // "Start"
    void BMPButton1Click();           // "Close"

    TLabel* Label8;
    TComboBox* ComboBox1;
    TURLtransparantLabel* URLtransparantLabel1;
    TURLtransparantLabel* URLtransparantLabel2;
    std::array<TdxCheckbox*, 9> dxCheckbox{}; // dxCheckbox1 .. dxCheckbox9
    TLabel* LBL_cost;
    TBMPButton* BMPButton2;
    TBMPButton* BMPButton1;

protected:
    void FormShow() override;

private:
    TWorld& world_;
    std::array<bool, 9> Ticks() const;
};

extern Tform_vx3advertising* form_vx3advertising;
