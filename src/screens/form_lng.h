#pragma once
// The options screen "Options": the display mode (windowed, without the
// black backdrop) and a language list that is kept hidden.

#include <functional>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/url_transparant_label.h"
#include "engine/views/options_view.h"
#include "platform/form.h"
#include "platform/std_controls.h"

struct TWorld;

class TForm_lng : public TForm {
    Q_OBJECT
public:
    explicit TForm_lng(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    void ListBox1Click();
    void dxButton1Click();
    void dxButton2Click();
    void URLtransparantLabel6Click();
    void BMPButton1Click();
    void CHK_windowedClick();
    void chk_backgroundClick();

    // Applies a display change to the other windows of the program (the
    // desktop, the backdrop and the windows whose borders follow the mode).
    // The program sets it at start-up; unset, only this screen changes.
    std::function<void(const TDisplayModeChange&)> OnDisplayModeChange;

    TImage* Image1;
    TdxCheckbox* CHK_windowed;   // "Run in windowed mode"
    TLabel* Label3;              // warning of the windowed mode
    TdxCheckbox* chk_background; // "Run without background."
    TLabel* Label4;              // warning of the mode without backdrop
    TLabel* Label1;              // the language part, stored hidden
    TListBox* ListBox1;
    TdxButton* dxButton1;
    TdxButton* dxButton2;
    TURLtransparantLabel* URLtransparantLabel6;
    TBMPButton* BMPButton1; // "Close"

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillLanguageList();
    void DisplayBoxClicked(TDisplayBox box, bool ticked);
    TWorld& world_;
};

extern TForm_lng* Form_lng;
