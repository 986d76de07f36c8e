#pragma once
// The assembly lines screen "Factory Assembly Lines": which of the player's
// platforms each line of the hardware factory makes, the line output level
// and the storage left.

#include <array>
#include <cstdint>

#include "platform/form.h"

class TBMPButton;
class TdxContainer;
class TdxToolButton;
class TdxButton;
class TKxGIFAnimator;
class TLabel;
class TListBox;
class TPanel;
class TURLLabel;
struct TWorld;

class TForm_factory_assembly : public TForm {
    Q_OBJECT
public:
    explicit TForm_factory_assembly(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Refreshes the screen and shows it modally unless it is showing. The
    // product just finished is recorded; the screen shows the same for any.
    void ShowAssemblyLines(uint8_t productType, int32_t platform, int32_t reserved);
    // Refreshes the screen without showing it.
    void Prepare();
    void RefreshLineLabels();
    void RecountWorkers();

    void lbl_line1Click(int line);
    void ListBox1Click();
    void dxToolButton1Click();
    void dxButton1Click(int line);
    void But_line1_startClick(int line);
    void BMPButton3Click();
    void BMPButton1click();
    void BMPButton2Click();
    void dxButton2Click();
    void dxButton19Click();
    void FormClose() override;

    // The line whose "Assign Product" label was clicked last.
    uint8_t SelectedLine = 0;
    uint8_t LastProductType = 0;
    int32_t LastPlatform = 0;

    TKxGIFAnimator* KxGIFAnimator1;
    std::array<TPanel*, 9> Lines{};
    std::array<TKxGIFAnimator*, 9> Giflines{};
    std::array<TURLLabel*, 9> LineLabels{};
    TLabel* LBL_info1;
    TLabel* LBL_info2;
    TLabel* LBL_info3;
    TLabel* LBL_storage;
    TBMPButton* BMPButton1;
    TBMPButton* BMPButton2;
    TBMPButton* BMPButton3;
    TdxContainer* dxContainer3;
    TListBox* ListBox1;
    TdxToolButton* dxToolButton1;

private:
    TWorld& world_;
};

extern TForm_factory_assembly* Form_factory_assembly;
