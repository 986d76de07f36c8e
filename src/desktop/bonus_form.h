#pragma once
// The holder of the reference ranking lists: never shown; its five memos
// keep the ranking lists that the game database conversion reads.

#include "platform/form.h"
#include "platform/std_controls.h"

class TBonusForm : public TForm {
    Q_OBJECT
public:
    TBonusForm();
    std::span<const TControlSpec> Layout() const override;

    TMemo* Top25Memo;
    TMemo* Top10All_memo;
    TMemo* GenreBest_memo;
    TMemo* Yearbest_memo;
    TMemo* Platformbest_memo;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
};

extern TBonusForm* BonusForm;
