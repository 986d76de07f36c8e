#pragma once
// The task duration dialog: asks how many weeks a new task shall run.

#include <cstdint>
#include <span>
#include <string>

#include "platform/form.h"

class TBMPButton;
class TdxButton;
class TEdit;
class TLabel;
class TUpDown;
struct TWorld;

class TForm_newtask_dialog : public TForm {
    Q_OBJECT
public:
    explicit TForm_newtask_dialog(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Shows the header and unit, and the box as the last use left it.
    void Refresh(const std::string& header, const std::string& unit);
    // The weeks in the box, kept within the range; the box shows them.
    int32_t Weeks();
    // Shows the dialog modally; see AskTaskDuration.
    bool Ask(int32_t& reserved, int32_t& weeks, const std::string& header, const std::string& unit);

    void dxButton1Click();
    void dxButton2Click();

    TLabel* LBL_header;
    TEdit* Edit1;
    TUpDown* UpDown1;
    TLabel* LBL_Measure;
    TBMPButton* BMPButton1;
    TBMPButton* BMPButton2;
    TdxButton* dxButton1;
    TdxButton* dxButton2;

protected:
    void FormShow() override;

private:
    TWorld& world_;
};

extern TForm_newtask_dialog* Form_newtask_dialog;

// Asks for the weeks of a new task with the header and unit texts. True when
// the player pressed "OK"; any other way of closing the dialog is a cancel.
// reserved is set to 0 and weeks to the number in the box, either way.
bool AskTaskDuration(int32_t& reserved, int32_t& weeks, const std::string& header,
                     const std::string& unit);
