#pragma once
// The leader choice dialog "Let team leader choose employees": whether a
// new task's leader gathers idle employees himself, and how many.

#include <cstdint>

#include "platform/form.h"

struct TWorld;
class TdxButton;
class TKxSpinEdit;
class TLabel;

class Tform_leaderchoose : public TForm {
    Q_OBJECT
public:
    explicit Tform_leaderchoose(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Fills the dialog for the leader (an Employees index) and shows it
    // modally; returns LeaderChosenCount, which a window closed without an
    // answer leaves as the previous use left it.
    int32_t Show_form(int32_t leader);
    // Fills the dialog without showing it.
    void Prepare(int32_t leader);

    void dxButton1Click(); // "No. I will choose the employees"
    void dxButton2Click(); // "Let teamleader choose maximum of idle employees"
    void dxButton3Click(); // "Let teamleader choose"

    TLabel* Label2;
    TKxSpinEdit* KxSpinEdit1;
    TdxButton* dxButton1;
    TdxButton* dxButton2;
    TdxButton* dxButton3;

private:
    TWorld& world_;
};

extern Tform_leaderchoose* form_leaderchoose;
