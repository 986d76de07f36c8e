#pragma once
// The holder of the reference ranking lists: never shown; its five memos
// keep the ranking lists that the game database conversion reads.

#include "platform/form.h"
#include "platform/std_controls.h"

class QPlainTextEdit;

class TBonusForm : public TForm {
    Q_OBJECT
public:
    TBonusForm();
    std::span<const TControlSpec> Layout() const override;

    QPlainTextEdit* Top25Memo;
    QPlainTextEdit* Top10All_memo;
    QPlainTextEdit* GenreBest_memo;
    QPlainTextEdit* Yearbest_memo;
    QPlainTextEdit* Platformbest_memo;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
};

extern TBonusForm* BonusForm;
