#pragma once
// The game development wizard: the platform page, the core design page (the
// form's own surface, with its preview and the sequel chooser) and the
// settings page with the extra-platform panel. Each page keeps its layout
// and handlers in its own file under development/game_wizard/; this form
// assembles them and opens the wizard.

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "development/game_wizard/wizard_pages.h"
#include "platform/form.h"

class TBMPButton;
class TBMPButtonbig;
class TBMPButtonlong;
class TCheckListBox;
class TComboBox;
class TCubeSpin;
class TdxCheckbox;
class TdxContainer;
class TEdit;
class TEZTexturePanel;
class TGradient;
class TImage;
class TKxRichEdit;
class TKxSlider;
class TLabel;
class TMemo;
class TPanel;
class TShape;
class TStringGrid;
class TTimer;
class TURLtransparantLabel;
struct TWizardCoreView;
struct TWorld;

class TVx3dev : public TForm {
    Q_OBJECT
public:
    explicit TVx3dev(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Opens the wizard modally; the team is picked as it shows.
    void OpenGameDevWizard();
    // Opens the wizard on its first page when a team is idle; see
    // StartGameWizard.
    void StartWizard();

    // Platform page.
    void FillPlatformGrid();
    void RefreshPlatformDetails();
    void sg_company_knowledgeClick();
    void BBB_CompanyClick();
    void ComboBox7Change();
    void BMPButton55Click(); // "X" of the details panel
    void BMPButton1Click();  // "Cancel" of the details panel
    void BMPButton2Click();  // every "Cancel" of the wizard
    void URLtransparantLabel2Click();
    void URLtransparantLabel4Click();

    // Core design page.
    void RefreshCorePage();
    void Timer1Timer();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox2DropDown();
    void ComboBox2CloseUp();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void ComboBox6Change();
    void chk_specialeffClick();
    void URLtransparantLabel1Click();
    void BMPButtonlong1Click(); // "Make a sequel"
    void BMPButton5Click();     // "Choose game"
    void BMPButton7Click();     // the chooser's "Cancel"
    void BMPButtonlong2Click(); // "Cancel sequal"
    void BMPButtonbig1Click();  // "Create game core"

    // Settings page.
    void RefreshSettingsPage();
    void FillExtraPlatformList();
    void CheckListBox1ClickCheck();
    void BMPButton6Click(); // "Ok" of the extra-platform panel
    void KxSlider1Changed();
    void KxSlider2Changed();
    void KxSlider3Changed();
    void ComboBox8Change();
    void ComboBox9Change();
    void Edit1Change();
    void ExtraClick(QObject* box);
    void BMPButtonbig2Click(); // " Create\Game"

    // Platform page.
    TdxContainer* dxContainer1;
    TComboBox* ComboBox7;
    TStringGrid* sg_company_knowledge;
    TImage* Image_platform;
    TEZTexturePanel* Panel_hardware;
    TLabel* LBL_hw_name;
    TLabel* LBL_hw_year;
    TLabel* LBL_hw_sold;
    TLabel* LBL_hw_text;
    TLabel* LBL_hw_2d;
    TLabel* LBL_hw_3d;
    TLabel* LBL_hw_inuse;
    TLabel* LBL_hw_piracy;
    TLabel* LBL_cpu_flops;
    TLabel* LBL_gpu_flops;
    TBMPButton* BBB_Company;

    // Core design page.
    TLabel* LBL_core_platform;
    TComboBox* ComboBox5; // genre
    TComboBox* ComboBox6; // theme
    TURLtransparantLabel* URLtransparantLabel3;
    TLabel* Label_licence;
    TLabel* Label_mode;
    TComboBox* ComboBox1; // mode
    TShape* Shape_mode;
    TLabel* Label_type;
    TComboBox* ComboBox2;
    TLabel* Label_objects;
    TComboBox* ComboBox3;
    TLabel* Label_border;
    TComboBox* ComboBox4;
    TdxCheckbox* chk_specialeff;
    TPanel* Panel_preview;
    TMemo* Memo1;
    // The rich-text sample screen of the last two text types.
    TKxRichEdit* RichEdit_preview;
    TImage* Image_scroll1;
    TImage* Image_scroll2;
    std::array<TShape*, WizardSpriteCount> Sprites{};
    TCubeSpin* CubeSpin1;
    // Over the cube: the overlays of the textured types and the pictures of
    // the object levels.
    std::array<TImage*, 3> CubeOverlays{};
    std::array<TImage*, 4> CubeObjects{};
    TGradient* Gradient1;
    TGradient* Gradient2;
    // The pages' backgrounds, one picture for the three.
    std::array<TImage*, 3> Backgrounds{};
    TShape* Shape_frame;
    TShape* Shape_border;
    TLabel* LBL_fps;
    TLabel* Label6; // the core score
    TLabel* LBL_fps_verdict;
    TLabel* LBL_quality;
    TLabel* LBL_core_refusal; // why "Create game core" is not offered
    TLabel* LBL_core_approx;
    TLabel* LBL_core_programming;
    TLabel* LBL_core_design;
    TLabel* LBL_core_graphics;
    TLabel* LBL_sum_genre;
    TLabel* LBL_sum_theme;
    TLabel* LBL_sum_mode;
    TBMPButtonlong* BMPButtonlong1;
    TBMPButtonlong* BMPButtonlong2;
    TLabel* Label_sequel;
    TLabel* LBL_sequel_name;
    TBMPButtonbig* BMPButtonbig1;
    TTimer* Timer1;
    TdxContainer* dxContainer20;
    TStringGrid* StringGrid4;

    // Settings page.
    TdxContainer* dxContainer2;
    TLabel* LBL_set_platform;
    TLabel* LBL_set_genre;
    TLabel* LBL_set_theme;
    TLabel* LBL_set_mode;
    TEdit* Edit1;
    TdxCheckbox* dxCheckbox1;
    TdxCheckbox* dxCheckbox3;
    TdxCheckbox* dxCheckbox10;
    TdxCheckbox* dxCheckbox11;
    TdxCheckbox* dxCheckbox4;
    TdxCheckbox* dxCheckbox5;
    TdxCheckbox* dxCheckbox9;
    TdxCheckbox* dxCheckbox6;
    TdxCheckbox* dxCheckbox2;
    TdxCheckbox* dxCheckbox7;
    TdxCheckbox* dxCheckbox8;
    TComboBox* ComboBox8;
    TComboBox* ComboBox9;
    TKxSlider* KxSlider1;
    TKxSlider* KxSlider2;
    TKxSlider* KxSlider3;
    TLabel* LBL_slider1;
    TLabel* LBL_slider2;
    TLabel* LBL_slider3;
    TLabel* LBL_set_approx;
    TLabel* LBL_set_programming;
    TLabel* LBL_set_design;
    TLabel* LBL_set_graphics;
    TLabel* LBL_costs;
    TLabel* Label72;
    TLabel* Label74;
    TLabel* Label75;
    TLabel* Label66;
    TEZTexturePanel* Ez_more_platforms;
    TCheckListBox* CheckListBox1;
    TBMPButtonbig* BMPButtonbig2;
    TBMPButton* BMPButton4; // the settings page's "Cancel"

protected:
    void FormShow() override;
    void FormClose() override;
    // Return on the extra-platform panel confirms it, as its one button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    TWorld& world_;
    void BindSettingsPage();
    void ConnectPlatformPage();
    void ConnectCorePage();
    void ConnectSettingsPage();
    void LoadBackgrounds();
    void ShowPage(int page);
    // A command's refusal as the timed notice; true when it was done.
    bool Applied(const struct TCommandResult& result);
    void CopyCoreLists(const TWizardCoreView& view);
    void ShowModePreview(int mode);
    void AdvancePreview(const TWizardCoreView& view);
    void ShowCubePictures(bool cube);
    bool ShowRichSample(int sample);

    // Set while the screen copies a view into its controls, so the change
    // handlers answer only the player.
    bool copying_ = false;
    // The preview's counters; its own generator keeps the game's random
    // sequence untouched.
    int frameCounter_ = 0;
    int blinkCounter_ = 0;
    int gradientCounter_ = 0;
    // The mode and its variant (the 2D picture, the text sample) the
    // preview's layers were last set for.
    int shownMode_ = -2;
    int shownVariant_ = 0;
    // The text preview's lines, written here and copied to the memo whole.
    std::vector<std::string> textScreen_;
    bool cubePicturesLoaded_ = false;
    bool typeListOpen_ = false;
    std::mt19937 previewRandom_{1985};
};

extern TVx3dev* Vx3dev;

// The desktop's "Develope new game": opens the wizard on its first page
// when a team is idle, otherwise tells the player why it cannot.
void StartGameWizard();
