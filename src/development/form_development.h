#pragma once
// The tools window: development tool licences and copy protection, bought
// for one platform at a time, on two panels below a button bar. It also
// holds the engine, game and sequel panels that no visible control opens.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/rules/keyed_item.h"
#include "platform/form.h"

class TBMPButton;
class TBMPButtonBase;
class TBMPButtonbig;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TEdit;
class TKxSpinEdit;
class TdxButton;
class TdxContainer;
class TGroupBox;
class TImage;
class TLabel;
class TStringGrid;
class TTrackBar;
class QWidget;
struct TWorld;

class TForm_development : public TForm {
    Q_OBJECT
public:
    explicit TForm_development(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Rebuilds the known platforms, resets the tools panel's choice and its
    // grids, then shows the window modally.
    void OpenToolsWindow();
    void FillToolLevelGrids();
    void RebuildToolLevelGrids();
    void RefreshAntiPiracyPanel();

    void dxButton12Click();
    void dxButton15Click();
    void BMPButton3Click();
    void BMPButton5Click();
    void BMPButton4Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void dxButton13Click();
    void dxButton17Click();
    void dxButton18Click();
    void dxButton21Click();
    void dxButton19Click();
    void dxButton16Click();
    void URLtransparantLabel8Click();

    // The platform chosen on the tools panel, 0 when none.
    int ToolsPlatform = 0;

    TdxContainer* dxContainer1; // the button bar
    TBMPButton* dxButton12;
    TBMPButton* dxButton15;
    TBMPButton* BMPButton3;
    TdxContainer* dxContainer2; // the tools panel
    TComboBox* ComboBox1;
    TImage* Image1;
    std::array<TLabel*, 3> LevelLines{};
    std::array<TLabel*, 3> PriceLines{};
    std::array<TBMPButton*, 3> UpgradeButtons{};
    std::array<TdxButton*, 3> SmallUpgradeButtons{};
    std::array<TStringGrid*, 3> ToolGrids{};
    TBMPButton* BMPButton5;
    TdxContainer* dxContainer3; // the copy-protection panel
    TComboBox* ComboBox2;
    TLabel* LBL_status;
    TLabel* LBL_protection;
    TImage* Image_up;
    TImage* Image_down;
    TBMPButtonbig* dxButton21;
    TBMPButtonbig* dxButton19;
    TdxButton* dxButton20;
    TdxButton* dxButton24;
    TBMPButton* BMPButton4;

    // The engine, game and sequel panels, which no visible control opens.
    void dxButton2Click();  // "New Engine"
    void dxButton3Click();  // "New Game"
    void dxButton11Click(); // "Make Sequel..."
    void dxButton8Click();  // the engine panel's "Find"
    void dxButton23Click(); // "Choose game"
    void CheckListBoxClickCheck(int list);
    void Comboengine_genreChange();
    void KxSpinEdit2Change();
    void EstimateEngineWork();
    void OpenGamePanel();
    void URLtransparantLabel3Click();
    void RefreshEngineMarketBox();
    void ComboGame_genreChange();
    void GamePlatformClickCheck();
    void GameSliderChange(int slider);
    void dxButton10Click(); // the game panel's "Find"
    void KxSpinEdit1Change();
    void ShowGameWorkEstimate();
    void dxButton1Click(); // "View All Engines"

    // The engine panel's "Start development" starts nothing; its links open
    // the market analysis, the genre demands and the platform sales.
    void dxButton29Click() {}
    void MarketAnalysisClick();
    void GenreDemandsClick();
    void PlatformSalesClick();

    int32_t EnginePlatform = 0;
    int32_t EngineGenre = 0;
    uint8_t SequelPanelMode = 0;
    int32_t SequelPanelYear = 0;
    int32_t SequelPanelRow = 0;
    int32_t MusicLevel = 0;

    TdxContainer* dxContainer4; // the engine panel
    TdxContainer* dxContainer5; // its genre, platform and functions box
    std::array<TCheckListBox*, 3> FunctionLists{};
    TComboBox* Comboengine_genre;
    TComboBox* Comboengine_platform;
    std::array<TCheckBox*, 4> ExtremeBoxes{};
    TKxSpinEdit* KxSpinEdit2;
    TLabel* LBL_enginelines;
    TLabel* LBL_engineweeks;
    TLabel* LBL_enginetotal;
    TLabel* LBL_enginecost;
    TLabel* LBL_enginescore;
    // The hidden lines of the chosen engine's genre level, code level and
    // AI level.
    std::array<TLabel*, 3> EngineLevelLabels{};
    TdxContainer* dxContainer6; // the sequel panel
    TStringGrid* StringGrid4;
    TdxContainer* dxContainer7; // the game panel
    TEdit* Edit_gamename;
    TLabel* LBL_music;
    std::array<TCheckBox*, 4> OptionalExtras{}; // MMO, actors, voice, endorse
    TCheckBox* CheckBox_network;
    std::array<TLabel*, 4> MarketLines{}; // planned, one year, next, competitor
    TImage* Image_technology;
    TComboBox* ComboGame_genre;
    TCheckListBox* CheckListBox4; // the game's platforms
    TGroupBox* GroupBox4;         // focus sliders
    TGroupBox* GroupBox5;         // time sliders
    // Gameplay, complexity, replayability, programming, design, graphics.
    std::array<TTrackBar*, 6> GameSliders{};
    std::array<TLabel*, 6> GameSliderLines{};
    std::array<TCheckBox*, 3> GameExtras{}; // game editor, mod editor, multiplayer
    TKxSpinEdit* KxSpinEdit1;
    // The leader lines carry the leader's employee index as their tag;
    // nothing sets it, so "Find" finds no leader unless a test does.
    TLabel* LBL_gameleader;
    TLabel* LBL_engineleader;
    TLabel* LBL_gamecost;
    std::array<TLabel*, 4> GameWorkLines{}; // total, programming, design, graphics
    TBMPButtonBase* dxButton28;             // the game's "Start development"

protected:
    void FormClose() override;

private:
    TWorld& world_;
    void ToolsPanelRefresh();
    void UpgradeTool(int tool);
    void BuyProtection(bool advanced);
    void ShowPanel(TdxContainer& panel);
    void BindPanels();

    std::array<std::vector<std::string>, 3> engineLists_;
    std::array<std::vector<bool>, 3> engineTicks_;
    std::vector<std::array<std::string, 5>> sequelRows_;
    std::vector<bool> gamePlatformTicks_;
    std::vector<int32_t> gamePlatforms_;
    bool balancingSliders_ = false;

    std::vector<TKeyedItem> platformItems_;
};

extern TForm_development* Form_development;

// Opens the tools window (modal) with its platform list rebuilt.
void OpenToolsWindow();
