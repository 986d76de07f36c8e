#pragma once
// The board meeting window "Annual board meeting": the board's message and
// its members' opinion of the player.

#include "platform/form.h"

class TdxButton;
class TLabel;
class TQProgressBar;

class TForm_boardmeeting : public TForm {
    Q_OBJECT
public:
    TForm_boardmeeting();
    std::span<const TControlSpec> Layout() const override;

    void dxButton1Click(); // "Ok"

    TLabel* Label1;
    TQProgressBar* QProgressBar1;
    TdxButton* dxButton1;

protected:
    void FormShow() override;
};

extern TForm_boardmeeting* Form_boardmeeting;
