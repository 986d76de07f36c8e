#pragma once
// The study form "Studying": sends one of the player's employees to study a
// subject, which starts a study task. The employee is set before it opens.

#include <cstdint>

#include "platform/form.h"

struct TWorld;
class TComboBox;
class TdxButton;
class TLabel;

class TForm_study : public TForm {
    Q_OBJECT
public:
    explicit TForm_study(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Shows the form modally for the employee (an Employees index).
    void Show_form(int32_t employee);
    // Fills the form for the employee without showing it.
    void Prepare(int32_t employee);

    void dxButton2Click(); // "Start Study"
    void dxButton1Click(); // "Close"

    // The employee to send to study.
    int32_t StudyTarget = 0;

    TLabel* Label3;
    TComboBox* ComboBox1;
    TdxButton* dxButton1;
    TdxButton* dxButton2;

private:
    TWorld& world_;
};

extern TForm_study* Form_study;
