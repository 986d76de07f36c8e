#pragma once
// The company knowledge page: the platforms the company writes software for
// with its knowledge levels and the core-library upgrades, the hardware
// research, the Games menu (a new game, the development tools) and the
// factory menu's "Make Platform".

#include <array>
#include <span>

#include "model/command_result.h"
#include "platform/layout.h"

class TBMPButton;
class TBMPButtonbig;
class TEZTexturePanel;
class TDesktopShell;
class TImage;
class TLabel;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TStringGrid;
class TURLtransparantLabel;
enum class TLibraryMode;
enum class THwResearchKind;
struct TGameRun;
struct TWorld;

class TKnowledgePage {
public:
    static std::span<const TControlSpec> Layout();

    TKnowledgePage(TWorld& world, TDesktopShell& shell);

    TURLtransparantLabel* URLtransparantLabel24; // "Company Knowledge"
    TBMPButton* BMPButton7;                      // "Games"
    TPopupMenu* PopupMenu5;
    TMenuItem* MenuItem6; // "Develope new game"
    TMenuItem* MenuItem8; // "Development && Antipiracy tools"
    TMenuItem* MakePlatform1;
    TStringGrid* sg_company_knowledge;
    TBMPButtonbig* BBB_Company;
    TImage* Image32;
    TImage* Image33;
    TEZTexturePanel* Panel_Software_KB;
    TBMPButton* bbb_upgrade_txt;
    TBMPButton* bbb_upgrade_2d;
    TBMPButton* bbb_upgrade_3D;
    TBMPButton* BMPButton55;
    TEZTexturePanel* EZTexturePanel15;
    TEZTexturePanel* EZTexturePanel13;
    TURLtransparantLabel* URLtransparantLabel23; // "Buy research center"
    TBMPButton* BMPButton38;
    // Start motherboard research as BMPButton38 does.
    TBMPButton* BMPButton95;
    TBMPButton* BMPButton19;
    TBMPButton* BMPButton26;
    TBMPButton* BMPButton42;
    TBMPButton* BMPButton43;
    TBMPButtonbig* BMPButtonbig9;
    TBMPButtonbig* BMPButtonbig10;
    TBMPButtonbig* BMPButtonbig11;

    // Opens the page (also BMPButton4Click of the navigation).
    void Open();
    void FillKnowledgeGrid();
    void sg_company_knowledgeClick();
    void BBB_CompanyClick();
    void BMPButton55Click();
    void bbb_upgrade_txtClick();
    void bbb_upgrade_2dClick();
    void bbb_upgrade_3DClick();
    void BMPButton38Click();
    void BMPButton42Click();
    void BMPButton43Click();
    void BMPButtonbig9Click();
    void BMPButtonbig10Click();
    void BMPButtonbig11Click();
    void BMPButton7Click();
    void MenuItem6Click();
    void MenuItem8Click();
    void MakePlatform1Click();

private:
    void ShowHardware(const TWorld& world);
    // BMPButton38 and the buttons bound to its handler.
    std::array<TBMPButton*, 4> MotherboardButtons() const;
    void ShowPlatformPicture(int32_t platform, int row);
    void StartLibrary(TBMPButton& button, TLibraryMode mode);
    void StartResearch(THwResearchKind research);

    TDesktopShell& shell_;
    TWorld& world_;
    // The desktop's own controls this part shows and hides.
    TPanel* Panel_company_knowledge = nullptr;
    // The detail labels of Panel_Software_KB and the hardware labels.
    std::array<TLabel*, 8> detail_{};
    std::array<TLabel*, 9> hardware_{};
};

// Shows a command's notice, when it has one.
void ShowCommandNotice(TGameRun& run, const TCommandResult& result);
