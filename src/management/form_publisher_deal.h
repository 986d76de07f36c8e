#pragma once
// The publishing deal offer: a developer asks the player's publishing
// department to publish its game, for a fixed sum or a third of it and a
// share of the sales.

#include <cstdint>

#include "platform/form.h"

struct TWorld;
class TBMPButton;
class TLabel;

class TForm_publisher_deal : public TForm {
    Q_OBJECT
public:
    explicit TForm_publisher_deal(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Fills the offer for the game in the row of the year's release table
    // and shows it modally; returns the deal taken: 0 none, 1 or 2.
    int ShowPublishingOffer(int32_t year, int32_t row, int32_t weeks, int32_t payment,
                            int32_t share);
    // Fills the offer without showing it.
    void Prepare(int32_t year, int32_t row, int32_t weeks, int32_t payment, int32_t share);

    void bmpbutton_stopClick(); // "Choose" deal one
    void BMPButton1Click();     // "Choose" deal two
    void BMPButton2Click();     // "Cancel"

    TLabel* Label_game;
    TLabel* Label_platform;
    TLabel* Label_contract;
    TLabel* Label_deal1;
    TLabel* Label_deal2;
    TLabel* Label_share;
    TBMPButton* bmpbutton_stop;
    TBMPButton* BMPButton1;
    TBMPButton* BMPButton2;

private:
    void Answer(int deal);
    int chosenDeal_ = 0;
    TWorld& world_;
};

extern TForm_publisher_deal* Form_publisher_deal;
