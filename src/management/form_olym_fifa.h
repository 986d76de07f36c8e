#pragma once
// The sports licence offer: the licence for next year's football world cup
// or olympics, at its price, bought with "Acquire License".

#include <cstdint>
#include <functional>
#include <random>

#include "platform/form.h"

struct TWorld;
class TBMPButton;
class TBMPButtonlong;
class TImage;
class TLabel;

class TForm_Olym_fifa : public TForm {
    Q_OBJECT
public:
    explicit TForm_Olym_fifa(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Opens the offer of the kind (1 world cup, 2 olympics) in the year at a
    // drawn price and shows it modally.
    void ShowLicenceOffer(uint8_t kind, int32_t year);
    // Copies the open offer into the controls.
    void Refresh();

    void BMPButtonlong1Click(); // "Acquire License"
    void BMPButton1Click();     // "Cancel"

    TLabel* Label_header;
    TLabel* Label_event;
    TLabel* Label_start;
    TLabel* Label_end;
    TLabel* Label_price;
    TLabel* Label_competitors;
    TLabel* Label_note;
    TImage* Image_worldcup;
    TImage* Image_olympics;
    TBMPButtonlong* BMPButtonlong1;
    TBMPButton* BMPButton1;

    // The draw of the price, 0 .. 19,999: the screen's own, apart from the
    // game's sequence, so declining an offer leaves the game as it would be
    // without a window. Tests replace it.
    std::function<int32_t()> PriceDraw;

private:
    std::minstd_rand priceDraws_;
    TWorld& world_;
};

extern TForm_Olym_fifa* Form_Olym_fifa;
