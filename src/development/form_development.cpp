/*
 * Runs the window where the player upgrades development tools and buys copy protection for a
 * platform. The free OpenToolsWindow opens it; two buttons on the top bar then bring up one panel
 * each. Both panels are filled from views computed out of the world, and a purchase goes through a
 * command, after which the panel and the desktop are refreshed whether or not it succeeded.
 * ToolsPanelRefresh stores the platform in ToolsPlatform, and UpgradeTool acts on that value, so a
 * refresh has to come before an upgrade. The layout also holds the engine, sequel and game panels.
 */
#include "development/form_development.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/bmp_button_long.h"
#include "controls/widgets/drawn_icons.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/url_transparant_label.h"
#include "engine/commands/dev_tools_commands.h"
#include "engine/rules/dev_tools_rules.h"
#include "engine/views/dev_tools_view.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/group_box.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/track_bar.h"
#include "platform/screen_host.h"
#include "platform/string_grid.h"

TForm_development* Form_development = nullptr;

namespace {

// Of the panels placed below the bar, all but dxContainer6 start at 8, 56 and measure 744 x 496.
// They end at 8 + 744 = 752 and 56 + 496 = 552, which leaves a margin of 8 on the right and at the
// bottom.
constexpr int DevelopmentClientWidth = 760;
constexpr int DevelopmentClientHeight = 560;
constexpr int PanelLeft = 8;
// The bar is 48 high, so panels at 56 stay clear of it. dxContainer6 starts at 2 and is 550 high:
// it reaches the same bottom edge, 552, but covers the bar.
constexpr int PanelTop = 56;
constexpr int NoticeMs = 2000;
// At 17 pixels a row, a grid 122 high shows about seven rows, heading included, before it has to
// scroll. The two columns take 140 + 168 = 308 of its 330 pixels.
constexpr int GridRowHeight = 17;
constexpr int GridNameWidth = 140;
constexpr int GridLevelWidth = 168;

constexpr TControlStyle kDevelopmentHeading{"Arial", 12, fsBold};
constexpr TControlStyle kDevelopmentText{"Arial", 9};
constexpr TControlStyle kBold{"Arial", 9, fsBold};
// A hidden control is still created and still has its handler, so code can use it:
// RefreshAntiPiracyPanel reads the enabled state of two of them.
constexpr TControlStyle kHidden{.hidden = true};
constexpr TControlStyle kHiddenText{.fontName = "Arial", .fontSize = 9, .hidden = true};
constexpr TControlStyle kToolsInfo{
    .hint = "Buy tools licens to decrease development time in the areas :\n"
            "Code Editor: programming, GFX Tool: graphics, Game Editor Tool: design.\n"
            "Tool prices fall the longer a platform has been on the market."};

// A child row names its parent, which stands above it in the table, and its position counts from
// the parent's corner. Member fills one pointer, while Element fills a slot of an array: slot 0 is
// the code editor, 1 the graphics tool and 2 the game editor in ToolGrids, LevelLines, PriceLines
// and both upgrade button arrays. The refresh code relies on that order matching the views.
// Several visible buttons have a hidden twin of kind ckdxButton that calls the same handler, such
// as dxButton13 and dxButton25.
constexpr TControlSpec kDevelopmentLayout[] = {
    // kind        name        parent   left top  w    h   caption  style
    {ckdxContainer, "dxContainer1", "", 0, 0, DevelopmentClientWidth, 48, "", kDevelopmentText,
     Member<&TForm_development::dxContainer1>},
    {ckBMPButton, "dxButton12", "dxContainer1", 8, 11, 78, 25, "Buy tools", kPlainStyle,
     Member<&TForm_development::dxButton12>, Click<&TForm_development::dxButton12Click>},
    {ckBMPButton, "dxButton15", "dxContainer1", 94, 11, 78, 25, "Anti-priacy", kPlainStyle,
     Member<&TForm_development::dxButton15>, Click<&TForm_development::dxButton15Click>},
    {ckBMPButton, "BMPButton3", "dxContainer1", 672, 11, 78, 25, "Close", kCancelStyle,
     Member<&TForm_development::BMPButton3>, Click<&TForm_development::BMPButton3Click>},
    {ckdxButton, "dxButton6", "dxContainer1", 180, 11, 78, 25, "Buy Tools", kHidden,
     Click<&TForm_development::dxButton12Click>},
    {ckdxButton, "dxButton7", "dxContainer1", 266, 11, 78, 25, "Anti-Piracy", kHidden,
     Click<&TForm_development::dxButton15Click>},
    {ckURLtransparantLabel,
     "URLtransparantLabel8",
     "dxContainer1",
     352,
     16,
     80,
     16,
     "Online help",
     {.hidden = true, .hint = "http://www.vexmora.com/help/development.html"},
     Click<&TForm_development::URLtransparantLabel8Click>},
    {ckdxButton, "dxButton2", "dxContainer1", 440, 11, 78, 25, "New Engine", kHidden,
     Click<&TForm_development::dxButton2Click>},
    {ckdxButton, "dxButton3", "dxContainer1", 440, 11, 78, 25, "New Game", kHidden,
     Click<&TForm_development::dxButton3Click>},
    {ckdxButton, "dxButton11", "dxContainer1", 440, 11, 78, 25, "Make Sequel...", kHidden,
     Click<&TForm_development::dxButton11Click>},
    {ckdxButton, "dxButton1", "dxContainer1", 526, 11, 90, 25, "View All Engines", kHidden,
     Click<&TForm_development::dxButton1Click>},
    {ckdxButton, "dxButton9", "dxContainer1", 620, 11, 44, 25, "close", kHidden,
     Click<&TForm_development::BMPButton3Click>},

    // The tools panel.
    {ckdxContainer, "dxContainer2", "", PanelLeft, PanelTop, 744, 496, "", kHiddenStyle,
     Member<&TForm_development::dxContainer2>},
    {ckLabel, "Label1", "dxContainer2", 8, 6, 300, 20, "Choose Platform", kDevelopmentHeading},
    {ckLabel, "Label2", "dxContainer2", 8, 36, 70, 16, "Platform :", kBold},
    {ckComboBox, "ComboBox1", "dxContainer2", 80, 32, 200, 22, "", kDevelopmentText,
     Member<&TForm_development::ComboBox1>,
     On<&TComboBox::OnChange, &TForm_development::ComboBox1Change>},
    {ckImage, "Image1", "dxContainer2", 290, 35, 16, 16, "", kToolsInfo,
     Member<&TForm_development::Image1>},
    {ckLabel, "Label3", "dxContainer2", 8, 66, 330, 16, "Current Code Tools :", kBold},
    {ckStringGrid, "StringGrid1", "dxContainer2", 8, 84, 330, 122, "", kDevelopmentText,
     Element<&TForm_development::ToolGrids, 0>},
    {ckLabel, "Label4", "dxContainer2", 8, 212, 330, 16, "Current Gfx Tools:", kBold},
    {ckStringGrid, "StringGrid2", "dxContainer2", 8, 230, 330, 122, "", kDevelopmentText,
     Element<&TForm_development::ToolGrids, 1>},
    {ckLabel, "Label5", "dxContainer2", 8, 358, 330, 16, "Current Game Editor Tools :", kBold},
    {ckStringGrid, "StringGrid3", "dxContainer2", 8, 376, 330, 112, "", kDevelopmentText,
     Element<&TForm_development::ToolGrids, 2>},
    {ckGroupBox, "GroupBox1", "dxContainer2", 352, 66, 384, 118, "Code Editor", kBold},
    {ckLabel, "LBL_codelevel", "GroupBox1", 12, 24, 360, 18, "", kDevelopmentText,
     Element<&TForm_development::LevelLines, 0>},
    {ckLabel, "LBL_codeprice", "GroupBox1", 12, 48, 360, 18, "", kBold,
     Element<&TForm_development::PriceLines, 0>},
    {ckBMPButton, "dxButton13", "GroupBox1", 12, 80, 78, 25, "Upgrade tool", kPlainStyle,
     Element<&TForm_development::UpgradeButtons, 0>, Click<&TForm_development::dxButton13Click>},
    {ckdxButton, "dxButton25", "GroupBox1", 300, 80, 70, 20, "Upgrade tool", kHidden,
     Element<&TForm_development::SmallUpgradeButtons, 0>,
     Click<&TForm_development::dxButton13Click>},
    {ckGroupBox, "GroupBox2", "dxContainer2", 352, 194, 384, 118, "GFX Tool", kBold},
    {ckLabel, "LBL_gfxlevel", "GroupBox2", 12, 24, 360, 18, "", kDevelopmentText,
     Element<&TForm_development::LevelLines, 1>},
    {ckLabel, "LBL_gfxprice", "GroupBox2", 12, 48, 360, 18, "", kBold,
     Element<&TForm_development::PriceLines, 1>},
    {ckBMPButton, "dxButton17", "GroupBox2", 12, 80, 78, 25, "Upgrade tool", kPlainStyle,
     Element<&TForm_development::UpgradeButtons, 1>, Click<&TForm_development::dxButton17Click>},
    {ckdxButton, "dxButton26", "GroupBox2", 300, 80, 70, 20, "Upgrade tool", kHidden,
     Element<&TForm_development::SmallUpgradeButtons, 1>,
     Click<&TForm_development::dxButton17Click>},
    {ckGroupBox, "GroupBox3", "dxContainer2", 352, 322, 384, 118, "Game Editor Tool", kBold},
    {ckLabel, "LBL_editorlevel", "GroupBox3", 12, 24, 360, 18, "", kDevelopmentText,
     Element<&TForm_development::LevelLines, 2>},
    {ckLabel, "LBL_editorprice", "GroupBox3", 12, 48, 360, 18, "", kBold,
     Element<&TForm_development::PriceLines, 2>},
    {ckBMPButton, "dxButton18", "GroupBox3", 12, 80, 78, 25, "Upgrade tool", kPlainStyle,
     Element<&TForm_development::UpgradeButtons, 2>, Click<&TForm_development::dxButton18Click>},
    {ckdxButton, "dxButton27", "GroupBox3", 300, 80, 70, 20, "Upgrade tool", kHidden,
     Element<&TForm_development::SmallUpgradeButtons, 2>,
     Click<&TForm_development::dxButton18Click>},
    {ckBMPButton, "BMPButton5", "dxContainer2", 658, 460, 78, 25, "Close", kCancelStyle,
     Member<&TForm_development::BMPButton5>, Click<&TForm_development::BMPButton5Click>},
    {ckdxButton, "dxButton14", "dxContainer2", 570, 460, 78, 25, "Close", kHidden,
     Click<&TForm_development::BMPButton5Click>},

    // The copy-protection panel.
    {ckdxContainer, "dxContainer3", "", PanelLeft, PanelTop, 744, 496, "", kHiddenStyle,
     Member<&TForm_development::dxContainer3>},
    {ckLabel, "Label6", "dxContainer3", 8, 6, 300, 20, "Choose Platform", kDevelopmentHeading},
    {ckLabel, "Label7", "dxContainer3", 8, 36, 70, 16, "Platform :", kBold},
    {ckComboBox, "ComboBox2", "dxContainer3", 80, 32, 150, 22, "", kDevelopmentText,
     Member<&TForm_development::ComboBox2>,
     On<&TComboBox::OnChange, &TForm_development::ComboBox2Change>},
    {ckLabel, "LBL_status", "dxContainer3", 8, 74, 600, 18, "Protection not broken yet.", kBold,
     Member<&TForm_development::LBL_status>},
    {ckLabel, "Label8", "dxContainer3", 8, 104, 300, 16, "Current Anti-Piracy code :", kBold},
    {ckLabel, "LBL_protection", "dxContainer3", 8, 124, 580, 56, "NA", kDevelopmentText,
     Member<&TForm_development::LBL_protection>},
    {ckImage, "Image_up", "dxContainer3", 620, 72, 48, 48, "", kHidden,
     Member<&TForm_development::Image_up>},
    {ckImage, "Image_down", "dxContainer3", 620, 72, 48, 48, "", kHidden,
     Member<&TForm_development::Image_down>},
    {ckBMPButtonbig, "dxButton21", "dxContainer3", 8, 196, 78, 50, " Buy standard\\  solution ",
     kPlainStyle, Member<&TForm_development::dxButton21>,
     Click<&TForm_development::dxButton21Click>},
    {ckBMPButtonbig, "dxButton19", "dxContainer3", 100, 196, 78, 50, " Buy advanced\\ solution",
     kPlainStyle, Member<&TForm_development::dxButton19>,
     Click<&TForm_development::dxButton19Click>},
    {ckdxButton, "dxButton20", "dxContainer3", 200, 196, 130, 22, "Buy simple solution", kHidden,
     Member<&TForm_development::dxButton20>, Click<&TForm_development::dxButton21Click>},
    {ckdxButton, "dxButton24", "dxContainer3", 200, 222, 130, 22, "Buy Advanced solution", kHidden,
     Member<&TForm_development::dxButton24>, Click<&TForm_development::dxButton19Click>},
    {ckdxButton, "dxButton16", "dxContainer3", 340, 196, 110, 22, "Develope Inhouse", kHidden,
     Click<&TForm_development::dxButton16Click>},
    {ckBMPButton, "BMPButton4", "dxContainer3", 658, 460, 78, 25, "Close", kCancelStyle,
     Member<&TForm_development::BMPButton4>, Click<&TForm_development::BMPButton4Click>},
    {ckdxButton, "dxButton22", "dxContainer3", 570, 460, 78, 25, "Close", kHidden,
     Click<&TForm_development::BMPButton4Click>},

    // The engine panel, which no visible control opens.
    {ckdxContainer, "dxContainer4", "", PanelLeft, PanelTop, 744, 496, "", kHiddenStyle,
     Member<&TForm_development::dxContainer4>},
    {ckLabel, "Label9", "dxContainer4", 8, 6, 300, 20, "Make Core Engine", kDevelopmentHeading},
    {ckLabel, "Label10", "dxContainer4", 8, 36, 90, 16, "Team leader :", kBold},
    {ckLabel, "LBL_engineleader", "dxContainer4", 100, 36, 150, 16, "None", kDevelopmentText,
     Member<&TForm_development::LBL_engineleader>},
    {ckBMPButton, "dxButton8", "dxContainer4", 260, 31, 78, 25, "Find", kPlainStyle,
     Click<&TForm_development::dxButton8Click>},
    {ckdxContainer,
     "dxContainer5",
     "dxContainer4",
     8,
     64,
     728,
     330,
     "",
     {.disabled = true},
     Member<&TForm_development::dxContainer5>},
    {ckLabel, "Label11", "dxContainer5", 8, 8, 60, 16, "Genre :", kBold},
    {ckComboBox, "Comboengine_genre", "dxContainer5", 70, 4, 200, 22, "", kDevelopmentText,
     Member<&TForm_development::Comboengine_genre>,
     On<&TComboBox::OnChange, &TForm_development::Comboengine_genreChange>},
    {ckLabel, "Label12", "dxContainer5", 290, 8, 70, 16, "Platform :", kBold},
    {ckComboBox, "Comboengine_platform", "dxContainer5", 362, 4, 200, 22, "", kDevelopmentText,
     Member<&TForm_development::Comboengine_platform>,
     On<&TComboBox::OnChange, &TForm_development::Comboengine_genreChange>},
    {ckLabel, "Label13", "dxContainer5", 8, 36, 230, 16, "Simple Functions", kBold},
    {ckCheckListBox, "CheckListBox1", "dxContainer5", 8, 54, 236, 96, "", kDevelopmentText,
     Element<&TForm_development::FunctionLists, 0>},
    {ckLabel, "Label14", "dxContainer5", 250, 36, 230, 16, "Standard Functions", kBold},
    {ckCheckListBox, "CheckListBox2", "dxContainer5", 250, 54, 236, 96, "", kDevelopmentText,
     Element<&TForm_development::FunctionLists, 1>},
    {ckLabel, "Label15", "dxContainer5", 492, 36, 230, 16, "Advanced Functions", kBold},
    {ckCheckListBox, "CheckListBox3", "dxContainer5", 492, 54, 228, 96, "", kDevelopmentText,
     Element<&TForm_development::FunctionLists, 2>},
    {ckCheckBox, "CheckBox1", "dxContainer5", 8, 160, 180, 20, "Extreme Optimizing",
     kDevelopmentText, Element<&TForm_development::ExtremeBoxes, 0>,
     Click<&TForm_development::EstimateEngineWork>},
    {ckCheckBox, "CheckBox2", "dxContainer5", 190, 160, 180, 20, "Extreme Programming",
     kDevelopmentText, Element<&TForm_development::ExtremeBoxes, 1>,
     Click<&TForm_development::EstimateEngineWork>},
    {ckCheckBox, "CheckBox3", "dxContainer5", 8, 184, 180, 20, "Extreme artificial intelligence",
     kDevelopmentText, Element<&TForm_development::ExtremeBoxes, 2>,
     Click<&TForm_development::EstimateEngineWork>},
    {ckCheckBox, "CheckBox4", "dxContainer5", 190, 184, 180, 20, "Extreme Engine Testing",
     kDevelopmentText, Element<&TForm_development::ExtremeBoxes, 3>,
     Click<&TForm_development::EstimateEngineWork>},
    {ckLabel, "Label16", "dxContainer5", 8, 216, 110, 16, "Freelancers :", kBold},
    {ckKxSpinEdit, "KxSpinEdit2", "dxContainer5", 120, 212, 60, 22, "", kDevelopmentText,
     Member<&TForm_development::KxSpinEdit2>},
    {ckLabel, "LBL_enginecost", "dxContainer5", 190, 216, 200, 16, "Cost 0$ weekly",
     kDevelopmentText, Member<&TForm_development::LBL_enginecost>},
    {ckLabel, "LBL_enginelines", "dxContainer5", 8, 244, 200, 16, "", kBold,
     Member<&TForm_development::LBL_enginelines>},
    {ckLabel, "LBL_engineweeks", "dxContainer5", 8, 264, 200, 16, "", kBold,
     Member<&TForm_development::LBL_engineweeks>},
    {ckLabel, "LBL_enginetotal", "dxContainer5", 8, 284, 200, 16, "", kBold,
     Member<&TForm_development::LBL_enginetotal>},
    // The chosen engine's levels, kept on the panel but never shown.
    {ckLabel, "LBL_enginegenrelevel", "dxContainer5", 212, 244, 180, 16, "", kHiddenText,
     Element<&TForm_development::EngineLevelLabels, 0>},
    {ckLabel, "LBL_enginecodelevel", "dxContainer5", 212, 264, 180, 16, "", kHiddenText,
     Element<&TForm_development::EngineLevelLabels, 1>},
    {ckLabel, "LBL_engineailevel", "dxContainer5", 212, 284, 180, 16, "", kHiddenText,
     Element<&TForm_development::EngineLevelLabels, 2>},
    {ckLabel, "Label35", "dxContainer5", 400, 162, 210, 16, "Engine score :", kDevelopmentText},
    {ckLabel, "LBL_enginescore", "dxContainer5", 612, 162, 100, 16, "", kBold,
     Member<&TForm_development::LBL_enginescore>},
    {ckLabel, "Label20", "dxContainer5", 400, 184, 210, 16, "Number of game releases planned ",
     kDevelopmentText},
    {ckLabel, "LBL_releases", "dxContainer5", 612, 184, 100, 16, "", kBold,
     Element<&TForm_development::MarketLines, 0>},
    {ckLabel, "Label21", "dxContainer5", 400, 202, 210, 16,
     "Approx. releases (1 year) :", kDevelopmentText},
    {ckLabel, "LBL_releases1y", "dxContainer5", 612, 202, 100, 16, "", kBold,
     Element<&TForm_development::MarketLines, 1>},
    {ckLabel, "Label22", "dxContainer5", 400, 220, 210, 16,
     "Possible next release :", kDevelopmentText},
    {ckLabel, "LBL_nextrelease", "dxContainer5", 612, 220, 110, 16, "", kBold,
     Element<&TForm_development::MarketLines, 2>},
    {ckLabel, "Label23", "dxContainer5", 400, 238, 210, 16,
     "Leading competitor engine :", kDevelopmentText},
    {ckLabel, "LBL_competitor", "dxContainer5", 400, 256, 320, 16, "", kBold,
     Element<&TForm_development::MarketLines, 3>},
    {ckImage, "Image_technology", "dxContainer5", 400, 274, 116, 54, "", kPlainStyle,
     Member<&TForm_development::Image_technology>},
    {ckLabel, "Label24", "dxContainer5", 524, 290, 190, 16, "Likely Technology progress",
     kDevelopmentText},
    {ckBMPButtonlong, "dxButton29", "dxContainer4", 8, 460, 116, 25, "Start development",
     kPlainStyle, kNoMember, Click<&TForm_development::dxButton29Click>},
    {ckBMPButton, "BMPButton6", "dxContainer4", 658, 460, 78, 25, "Cancel", kCancelStyle, kNoMember,
     Hides<&TForm_development::dxContainer4>},
    {ckURLtransparantLabel, "URLtransparantLabel5", "dxContainer4", 140, 404, 110, 16,
     "Market Analysis", kPlainStyle, kNoMember, Click<&TForm_development::MarketAnalysisClick>},
    {ckURLtransparantLabel, "URLtransparantLabel6", "dxContainer4", 260, 404, 110, 16,
     "Genre Demands", kPlainStyle, kNoMember, Click<&TForm_development::GenreDemandsClick>},
    {ckURLtransparantLabel, "URLtransparantLabel7", "dxContainer4", 380, 404, 110, 16,
     "Platform Sales", kPlainStyle, kNoMember, Click<&TForm_development::PlatformSalesClick>},

    // The sequel panel, which no visible control opens.
    {ckdxContainer, "dxContainer6", "", PanelLeft, 2, 744, 550, "", kHiddenStyle,
     Member<&TForm_development::dxContainer6>},
    {ckLabel, "Label17", "dxContainer6", 8, 6, 300, 20, "Make a sequel", kDevelopmentHeading},
    {ckStringGrid, "StringGrid4", "dxContainer6", 8, 36, 728, 464, "", kDevelopmentText,
     Member<&TForm_development::StringGrid4>},
    {ckBMPButtonlong, "dxButton23", "dxContainer6", 8, 514, 116, 25, "Choose game", kPlainStyle,
     Click<&TForm_development::dxButton23Click>},
    {ckBMPButton, "BMPButton7", "dxContainer6", 658, 514, 78, 25, "Close", kCancelStyle, kNoMember,
     Hides<&TForm_development::dxContainer6>},

    // The game panel, which no visible control opens.
    {ckdxContainer, "dxContainer7", "", PanelLeft, PanelTop, 744, 496, "", kHiddenStyle,
     Member<&TForm_development::dxContainer7>},
    {ckLabel, "Label18", "dxContainer7", 8, 6, 300, 20, "Game Development", kDevelopmentHeading},
    {ckLabel, "Label19", "dxContainer7", 8, 36, 90, 16, "Game name :", kBold},
    {ckEdit, "Edit_gamename", "dxContainer7", 100, 32, 240, 22, "", kDevelopmentText,
     Member<&TForm_development::Edit_gamename>},
    {ckLabel, "LBL_music", "dxContainer7", 360, 36, 300, 16, "Music Quality : NONE",
     kDevelopmentText, Member<&TForm_development::LBL_music>,
     Click<&TForm_development::URLtransparantLabel3Click>},
    {ckCheckBox, "CheckBox_network", "dxContainer7", 8, 64, 160, 20, "Serial Network",
     kDevelopmentText, Member<&TForm_development::CheckBox_network>,
     Click<&TForm_development::ShowGameWorkEstimate>},
    {ckCheckBox,
     "CheckBox_mmo",
     "dxContainer7",
     170,
     64,
     80,
     20,
     "MMO",
     {.fontName = "Arial", .fontSize = 9, .hidden = true},
     Element<&TForm_development::OptionalExtras, 0>,
     Click<&TForm_development::ShowGameWorkEstimate>},
    {ckCheckBox,
     "CheckBox_actors",
     "dxContainer7",
     250,
     64,
     80,
     20,
     "Actors",
     {.fontName = "Arial", .fontSize = 9, .hidden = true},
     Element<&TForm_development::OptionalExtras, 1>},
    {ckCheckBox,
     "CheckBox_voice",
     "dxContainer7",
     330,
     64,
     80,
     20,
     "Voice",
     {.fontName = "Arial", .fontSize = 9, .hidden = true},
     Element<&TForm_development::OptionalExtras, 2>},
    {ckCheckBox,
     "CheckBox_endorse",
     "dxContainer7",
     410,
     64,
     80,
     20,
     "Endorse",
     {.fontName = "Arial", .fontSize = 9, .hidden = true},
     Element<&TForm_development::OptionalExtras, 3>},
    {ckCheckBox, "CheckBox_gameeditor", "dxContainer7", 8, 88, 160, 20, "Game Editor",
     kDevelopmentText, Element<&TForm_development::GameExtras, 0>,
     Click<&TForm_development::ShowGameWorkEstimate>},
    {ckCheckBox, "CheckBox_modeditor", "dxContainer7", 170, 88, 150, 20, "Mod Editor",
     kDevelopmentText, Element<&TForm_development::GameExtras, 1>,
     Click<&TForm_development::ShowGameWorkEstimate>},
    {ckCheckBox, "CheckBox_multiplayer", "dxContainer7", 330, 88, 150, 20, "Multiplayer",
     kDevelopmentText, Element<&TForm_development::GameExtras, 2>,
     Click<&TForm_development::ShowGameWorkEstimate>},
    {ckLabel, "Label25", "dxContainer7", 8, 120, 60, 16, "Genre :", kBold},
    {ckComboBox, "ComboGame_genre", "dxContainer7", 70, 116, 268, 22, "", kDevelopmentText,
     Member<&TForm_development::ComboGame_genre>,
     On<&TComboBox::OnChange, &TForm_development::ComboGame_genreChange>},
    {ckLabel, "Label26", "dxContainer7", 360, 120, 90, 16, "Team leader :", kBold},
    {ckLabel, "LBL_gameleader", "dxContainer7", 452, 120, 180, 16, "None", kDevelopmentText,
     Member<&TForm_development::LBL_gameleader>},
    {ckBMPButton, "dxButton10", "dxContainer7", 658, 115, 78, 25, "Find", kPlainStyle,
     Click<&TForm_development::dxButton10Click>},
    {ckLabel, "Label27", "dxContainer7", 8, 148, 330, 16, "Platforms (at most 3) :", kBold},
    {ckCheckListBox, "CheckListBox4", "dxContainer7", 8, 166, 330, 104, "", kDevelopmentText,
     Member<&TForm_development::CheckListBox4>,
     On<&TCheckListBox::OnClickCheck, &TForm_development::GamePlatformClickCheck>},
    {ckLabel, "Label28", "dxContainer7", 360, 152, 100, 16, "Freelancers :", kBold},
    {ckKxSpinEdit, "KxSpinEdit1", "dxContainer7", 462, 148, 60, 22, "", kDevelopmentText,
     Member<&TForm_development::KxSpinEdit1>},
    {ckLabel, "LBL_gamecost", "dxContainer7", 532, 152, 200, 16, "Cost 0$ weekly", kDevelopmentText,
     Member<&TForm_development::LBL_gamecost>},
    {ckGroupBox,
     "GroupBox4",
     "dxContainer7",
     8,
     278,
     360,
     124,
     "Focus",
     {.fontName = "Arial", .fontSize = 9, .fontStyle = fsBold, .disabled = true},
     Member<&TForm_development::GroupBox4>},
    {ckLabel, "Label29", "GroupBox4", 10, 26, 96, 16, "Gameplay", kDevelopmentText},
    {ckTrackBar, "TrackBar1", "GroupBox4", 106, 22, 190, 24, "", kPlainStyle,
     Element<&TForm_development::GameSliders, 0>},
    {ckLabel, "LBL_gameplay", "GroupBox4", 302, 26, 50, 16, "", kBold,
     Element<&TForm_development::GameSliderLines, 0>},
    {ckLabel, "Label30", "GroupBox4", 10, 58, 96, 16, "Complexity", kDevelopmentText},
    {ckTrackBar, "TrackBar2", "GroupBox4", 106, 54, 190, 24, "", kPlainStyle,
     Element<&TForm_development::GameSliders, 1>},
    {ckLabel, "LBL_complexity", "GroupBox4", 302, 58, 50, 16, "", kBold,
     Element<&TForm_development::GameSliderLines, 1>},
    {ckLabel, "Label31", "GroupBox4", 10, 90, 96, 16, "Replayability", kDevelopmentText},
    {ckTrackBar, "TrackBar3", "GroupBox4", 106, 86, 190, 24, "", kPlainStyle,
     Element<&TForm_development::GameSliders, 2>},
    {ckLabel, "LBL_replay", "GroupBox4", 302, 90, 50, 16, "", kBold,
     Element<&TForm_development::GameSliderLines, 2>},
    {ckGroupBox,
     "GroupBox5",
     "dxContainer7",
     376,
     278,
     360,
     124,
     "Time",
     {.fontName = "Arial", .fontSize = 9, .fontStyle = fsBold, .disabled = true},
     Member<&TForm_development::GroupBox5>},
    {ckLabel, "Label32", "GroupBox5", 10, 26, 96, 16, "Programming", kDevelopmentText},
    {ckTrackBar, "TrackBar4", "GroupBox5", 106, 22, 190, 24, "", kPlainStyle,
     Element<&TForm_development::GameSliders, 3>},
    {ckLabel, "LBL_progtime", "GroupBox5", 302, 26, 50, 16, "", kBold,
     Element<&TForm_development::GameSliderLines, 3>},
    {ckLabel, "Label33", "GroupBox5", 10, 58, 96, 16, "Design", kDevelopmentText},
    {ckTrackBar, "TrackBar5", "GroupBox5", 106, 54, 190, 24, "", kPlainStyle,
     Element<&TForm_development::GameSliders, 4>},
    {ckLabel, "LBL_designtime", "GroupBox5", 302, 58, 50, 16, "", kBold,
     Element<&TForm_development::GameSliderLines, 4>},
    {ckLabel, "Label34", "GroupBox5", 10, 90, 96, 16, "Graphics", kDevelopmentText},
    {ckTrackBar, "TrackBar6", "GroupBox5", 106, 86, 190, 24, "", kPlainStyle,
     Element<&TForm_development::GameSliders, 5>},
    {ckLabel, "LBL_gfxtime", "GroupBox5", 302, 90, 50, 16, "", kBold,
     Element<&TForm_development::GameSliderLines, 5>},
    {ckLabel, "LBL_gamework", "dxContainer7", 8, 410, 360, 16, "", kBold,
     Element<&TForm_development::GameWorkLines, 0>},
    {ckLabel, "LBL_gameprog", "dxContainer7", 8, 430, 170, 16, "", kDevelopmentText,
     Element<&TForm_development::GameWorkLines, 1>},
    {ckLabel, "LBL_gamedesign", "dxContainer7", 184, 430, 170, 16, "", kDevelopmentText,
     Element<&TForm_development::GameWorkLines, 2>},
    {ckLabel, "LBL_gamegfx", "dxContainer7", 360, 430, 170, 16, "", kDevelopmentText,
     Element<&TForm_development::GameWorkLines, 3>},
    {ckBMPButtonlong, "dxButton28", "dxContainer7", 534, 460, 116, 25, "Start development",
     kPlainStyle, Member<&TForm_development::dxButton28>},
    {ckBMPButton, "BMPButton8", "dxContainer7", 658, 460, 78, 25, "Cancel", kCancelStyle, kNoMember,
     Hides<&TForm_development::dxContainer7>},
};

} // namespace

TForm_development::TForm_development(TWorld& world)
    : TForm("Form_development", "Tools"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsSingle);
    SetPosition(TPosition::poMainFormCenter);
    resize(DevelopmentClientWidth, DevelopmentClientHeight);
    // Creates the controls and sets the member pointers and arrays; the lines below use them, so
    // it has to run first.
    BuildControls(*this, kDevelopmentLayout);
    // Only listed items can be chosen, because the refresh methods read the platform key stored
    // with the selected item.
    ComboBox1->SetStyle(csDropDownList);
    ComboBox2->SetStyle(csDropDownList);
    // The text gets 580 x 56 pixels, so a long one wraps and starts at the top left instead of
    // being cut at the right edge.
    LBL_protection->SetWordWrap(true);
    LBL_protection->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->SetPicture(InfoIcon(Image1->width()));
    // The two thumbs lie on the same spot and RefreshAntiPiracyPanel shows at most one. They are
    // drawn against the window colour of this moment, so a palette changed later does not reach
    // them.
    Image_up->SetPicture(ThumbPicture(Image_up->width(), true, palette().window().color()));
    Image_down->SetPicture(ThumbPicture(Image_down->width(), false, palette().window().color()));
    for (TStringGrid* grid : ToolGrids) {
        // Column 0 takes a name and column 1 a level. Row 0 is the fixed heading, so the view
        // supplies the heading text as its first row.
        grid->SetColCount(2);
        grid->SetFixedRows(1);
        grid->SetDefaultRowHeight(GridRowHeight);
    }
    BindPanels();
}

std::span<const TControlSpec> TForm_development::Layout() const
{
    return kDevelopmentLayout;
}

// Opens the window and returns when it is closed, since ShowModal blocks; all filling therefore
// comes before it. platformItems_ is read from the world first because FillToolLevelGrids takes
// the box entries from it. The form itself is still hidden at this point, so isVisible would be
// false for any panel; isVisibleTo(this) asks instead whether the panel will appear together with
// the form. If it will not, the refresh is left to dxButton12Click.
void TForm_development::OpenToolsWindow()
{
    platformItems_ = ToolsPlatformItems(world_);
    FillToolLevelGrids();
    // A tools panel left open shows "Choose Platform" again, so its lines
    // and buttons must not still act on the platform chosen last time.
    if (dxContainer2->isVisibleTo(this))
        ToolsPanelRefresh();
    ShowModal();
}

// Refills the platform box and returns it to the first entry, then rebuilds the grids. It leaves
// ToolsPlatform, the level and price lines and the upgrade buttons alone, so a caller that shows
// the panel has to run ToolsPanelRefresh afterwards, as dxButton12Click does through
// ComboBox1Change.
void TForm_development::FillToolLevelGrids()
{
    ComboBox1->Items().Clear();
    // platformItems_ dates from the last OpenToolsWindow, and is empty before the first one.
    for (const TKeyedItem& item : platformItems_)
        ComboBox1->AddItem(item.Text, item.Key);
    ComboBox1->SetItemIndex(0);
    RebuildToolLevelGrids();
}

// Writes the tool levels into the three grids. The view takes only the world, so the grids do not
// change with the platform chosen in the box.
void TForm_development::RebuildToolLevelGrids()
{
    const TToolLevelGrids view = ToolLevelGridsView(world_);
    for (size_t i = 0; i < ToolGrids.size(); ++i) {
        TStringGrid& grid = *ToolGrids[i];
        const auto& rows = view.Rows[i];
        // Sized before the cells are written, so every row exists and rows left from a longer list
        // disappear.
        grid.SetRowCount(static_cast<int>(rows.size()));
        for (size_t row = 0; row < rows.size(); ++row)
            for (int col = 0; col < 2; ++col)
                grid.SetCells(col, static_cast<int>(row), rows[row][static_cast<size_t>(col)]);
        grid.SetColWidths(0, GridNameWidth);
        grid.SetColWidths(1, GridLevelWidth);
        grid.Refresh();
    }
}

// Brings the tools panel in line with the platform in ComboBox1 and the present state of the
// world. It is called when the choice changes, after each upgrade attempt, and when the window
// opens with the panel still showing.
void TForm_development::ToolsPanelRefresh()
{
    const auto platform = static_cast<int32_t>(ComboBox1->ItemData(ComboBox1->ItemIndex()));
    const TToolsPanelView view = ToolsPanelView(world_, platform);
    // Remembered for UpgradeTool. The value comes from the view and not from the box, so the view
    // decides which platform the upgrade buttons act on.
    ToolsPlatform = view.ToolsPlatform;
    // Slot i means the same tool in the form's arrays and in the view's, so one loop serves all
    // three.
    for (size_t i = 0; i < 3; ++i) {
        LevelLines[i]->SetCaption(view.LevelLines[i]);
        PriceLines[i]->SetCaption(view.PriceLines[i]);
        SmallUpgradeButtons[i]->setEnabled(view.UpgradeEnabled[i]);
        // The visible button and its hidden twin get the same state; Showall follows once that
        // state is set.
        UpgradeButtons[i]->setEnabled(view.UpgradeEnabled[i]);
        UpgradeButtons[i]->Showall();
    }
    // After a successful upgrade the grids still hold the old level, so they are rebuilt here as
    // well.
    RebuildToolLevelGrids();
}

// Shows the protection state of the platform in ComboBox2 and whether new protection can be bought
// for it. Unlike the tools panel it stores no platform: BuyProtection reads the box again by
// itself.
void TForm_development::RefreshAntiPiracyPanel()
{
    const auto platform = static_cast<int32_t>(ComboBox2->ItemData(ComboBox2->ItemIndex()));
    const TAntiPiracyPanelView view = AntiPiracyPanelView(world_, platform);
    LBL_status->SetCaption(view.StatusLine);
    LBL_protection->SetCaption(view.StatusText);
    // Each thumb tests for its own value, so any other value of Picture hides both.
    Image_up->setVisible(view.Picture == TProtectionPicture::ThumbsUp);
    Image_down->setVisible(view.Picture == TProtectionPicture::ThumbsDown);
    // A view that does not set the buttons leaves them as the last refresh did. If one platform
    // gave BuyEnabled false and the next gives SetsButtons false, both buy buttons stay disabled.
    if (view.SetsButtons) {
        dxButton20->setEnabled(view.BuyEnabled);
        dxButton24->setEnabled(view.BuyEnabled);
    }
    // The hidden dxButton20 and dxButton24 hold the state and the visible buttons copy it, so this
    // has to run after the block above and also when that block was skipped.
    dxButton21->setEnabled(dxButton20->isEnabled());
    dxButton19->setEnabled(dxButton24->isEnabled());
    dxButton21->Showall();
    dxButton19->Showall();
}

// Puts a panel in its place and on top of its siblings. It does not hide the others, so with both
// panels open the last one covers the earlier, and closing it uncovers the earlier one again. The
// panels start at PanelTop, below the bar, whose buttons stay within reach for switching between
// them.
void TForm_development::ShowPanel(TdxContainer& panel)
{
    panel.move(PanelLeft, PanelTop);
    panel.show();
    panel.raise();
}

// Prepares the panel completely before showing it: the box goes back to its first entry,
// ComboBox1Change refreshes the lines, buttons and ToolsPlatform for that entry, and only then
// does the panel appear. Without the middle step the buttons would still act on the platform
// chosen last time.
void TForm_development::dxButton12Click()
{
    FillToolLevelGrids();
    ComboBox1Change();
    ShowPanel(*dxContainer2);
}

// Takes its platform list straight from the world, where the tools panel uses the copy in
// platformItems_. The first entry is selected before the refresh, because the refresh reads the
// selected item's key.
void TForm_development::dxButton15Click()
{
    ComboBox2->Items().Clear();
    for (const TKeyedItem& item : ToolsPlatformItems(world_))
        ComboBox2->AddItem(item.Text, item.Key);
    ComboBox2->SetItemIndex(0);
    RefreshAntiPiracyPanel();
    ShowPanel(*dxContainer3);
}

// Ends the ShowModal call in OpenToolsWindow. An open panel is not hidden, so it is still there at
// the next opening.
void TForm_development::BMPButton3Click()
{
    Close();
}

// Hides the panel and keeps its data: ToolsPlatform and the chosen entry last until the next
// refill.
void TForm_development::BMPButton5Click()
{
    dxContainer2->hide();
}

// Returns to the bar, or to the tools panel if that lies open underneath.
void TForm_development::BMPButton4Click()
{
    dxContainer3->hide();
}

// Runs when the player picks a platform, and is called by dxButton12Click for the first entry, so
// that the refresh there does not depend on SetItemIndex raising a change event.
void TForm_development::ComboBox1Change()
{
    ToolsPanelRefresh();
}

void TForm_development::ComboBox2Change()
{
    RefreshAntiPiracyPanel();
}

// Tries to upgrade one tool for the platform held in ToolsPlatform. The leading :: calls the
// command of the same name; without it the member would hide the command and the call would not
// compile. The tool arrives as an int and is cast back to TDevTool, so callers must pass the value
// of a real enumerator.
void TForm_development::UpgradeTool(int tool)
{
    const TCommandResult result = ::UpgradeTool(world_, ToolsPlatform, static_cast<TDevTool>(tool));
    // Only a refusal is announced, in the command's own words; a success shows in the refreshed
    // panel.
    if (!result.Ok)
        ShowNotice(world_.Run, result.Caption, result.Text, NoticeMs);
    // Done after a refusal too, so the panel matches the world in either case. The prices, levels
    // and button states are all worked out again.
    ToolsPanelRefresh();
    RefreshDesktop();
}

// Shared by dxButton13 and its hidden twin dxButton25; both sit in slot 0 of their arrays.
void TForm_development::dxButton13Click()
{
    UpgradeTool(static_cast<int>(TDevTool::Code));
}

// Also the handler of the hidden dxButton26, in slot 1.
void TForm_development::dxButton17Click()
{
    UpgradeTool(static_cast<int>(TDevTool::Gfx));
}

// Also the handler of the hidden dxButton27, in slot 2.
void TForm_development::dxButton18Click()
{
    UpgradeTool(static_cast<int>(TDevTool::Editor));
}

// Buys protection in four steps: check, price, question, purchase. The variable result carries the
// outcome through them. It starts as the check's answer and is replaced only if the player agrees,
// so it remains Ok when the player declines, and no notice appears. A failed check skips the price
// and the question and goes straight to the notice test. Panel and desktop are refreshed on each
// of these paths.
void TForm_development::BuyProtection(bool advanced)
{
    // Read from the box at the moment of the click, not from ToolsPlatform, which belongs to the
    // tools panel.
    const auto platform = static_cast<int32_t>(ComboBox2->ItemData(ComboBox2->ItemIndex()));
    const TProtection kind = advanced ? TProtection::Advanced : TProtection::Standard;
    TCommandResult result = CheckProtectionPurchase(world_, platform);
    if (result.Ok) {
        // Fetched once and used twice: the amount in the question is the one handed to the
        // command. A second call might give another figure.
        const int32_t price = DrawProtectionPrice(world_, platform, kind);
        // For a price of 5000 the first line ends in 5000$ and the question follows on a new line.
        // A false answer skips the command below.
        if (ShowBox("Buy Piracy Protection",
                    "The Piracy protection will cost you :" + std::to_string(price) +
                        "$\r\nDo you want to buy it ?",
                    true, true))
            result = ::BuyProtection(world_, platform, kind, price);
    }
    // A failure without a caption is passed over silently; one with a caption appears as a notice.
    if (!result.Ok && !result.Caption.empty())
        ShowNotice(world_.Run, result.Caption, result.Text, NoticeMs);
    RefreshAntiPiracyPanel();
    RefreshDesktop();
}

// Standard protection, for the visible dxButton21 and the hidden dxButton20.
void TForm_development::dxButton21Click()
{
    BuyProtection(false);
}

// Advanced protection, for the visible dxButton19 and the hidden dxButton24.
void TForm_development::dxButton19Click()
{
    BuyProtection(true);
}

void TForm_development::dxButton16Click()
{
    ShowNotice(world_.Run, "Not in this beta", "Not coded yet :-) wait for the the next release",
               NoticeMs);
}

// The label has no member pointer, so it is looked up by its object name; renaming it in the
// layout without changing the name here would make the click do nothing. The address is its
// tooltip, which the layout row gives as the hint, so the page is changed there.
void TForm_development::URLtransparantLabel8Click()
{
    if (auto* link = findChild<QWidget*>("URLtransparantLabel8"))
        ::OpenWebPage(link->toolTip().toStdString(), true);
}

void TForm_development::FormClose()
{
    RefreshDesktop();
}

// Entry point for callers that have no form at hand. It does nothing while Form_development is
// null; otherwise it returns only after the window has been closed.
void OpenToolsWindow()
{
    if (Form_development)
        Form_development->OpenToolsWindow();
}
