#pragma once
// The pre-release advertising screen: the marketing of a platform design,
// up to seven media at a time, each booked for an area and running for its
// weeks.

#include <array>
#include <cstdint>
#include <span>

#include "platform/form.h"

struct TWorld;
class TComboBox;
class TdxButton;
class TdxContainer;
class TLabel;
class TURLtransparantLabel;

class Tform_advertising : public TForm {
    Q_OBJECT
public:
    explicit Tform_advertising(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Keeps the opener's values, names the task, shows the media and the
    // screen (non-modally).
    void ShowAdvertising(int32_t productType, int32_t project, int32_t extra, uint8_t hideList);
    // Each medium's link is enabled exactly while it is ready; its status
    // label shows whether it runs.
    void RefreshCampaigns();

    void URLtransparantLabel1Click(int32_t medium); // any of the seven links
    void ComboBox1Change();
    void dxButton1Click(); // "Start"
    void dxButton2Click(); // "Cancel"

    int32_t AdvertisingKind = 0;
    int32_t AdvertisingProject = 0;
    int32_t AdvertisingExtra = 0;
    uint8_t AdvertisingHideList = 0;
    uint8_t SelectedMedium = 1;

    TLabel* Label8;
    TdxContainer* con_state0;
    std::array<TURLtransparantLabel*, 7> URLtransparantLabel{}; // 1..7
    std::array<TLabel*, 7> lbl_sta{}; // LBL_sta1, lbl_sta2, LBL_sta3, lbl_sta4..lbl_sta7
    TdxContainer* con_numbers;
    TLabel* lbl_header;
    TComboBox* ComboBox1;
    TLabel* LBL_cost;
    TdxButton* dxButton1;
    TdxButton* dxButton2;

private:
    // Shows the price of the selected medium and area; false, with the
    // notice shown, when the cash does not cover it.
    bool PriceSelection();
    TWorld& world_;
};

extern Tform_advertising* form_advertising;
