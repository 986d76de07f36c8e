#pragma once
// The board meeting window "Annual board meeting": the board's message and
// its members' opinion of the player.

#include "platform/form.h"

struct TWorld;
class TdxButton;
class TLabel;
class TQProgressBar;

class TForm_boardmeeting : public TForm {
    Q_OBJECT
public:
    explicit TForm_boardmeeting(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    void dxButton1Click(); // "Ok"

    TLabel* Label1;
    TQProgressBar* QProgressBar1;
    TdxButton* dxButton1;

protected:
    void FormShow() override;

private:
    TWorld& world_;
};

extern TForm_boardmeeting* Form_boardmeeting;
