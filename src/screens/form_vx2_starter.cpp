/*
 * Builds and runs the game's start screen from one table of control rows. The constructor creates
 * the controls, gives them their stored values, connects the handlers, and then loads the pictures
 * and the best score. From then on the controls themselves hold the player's setup: Choices()
 * gathers them into one settings value, and UpdateStartupLevel() turns that value into start-up
 * points and the level and money texts. A new game or a load goes out through a hook, and a true
 * result leads to LeaveForGame(), while a false one keeps the screen open. A timer fades the
 * credits as long as the screen is in use.
 */
#include "screens/form_vx2_starter.h"

#include "engine/rules/final_score.h"
#include "screens/update_check_panel.h"

#include <QCloseEvent>
#include <cmath>
#include <exception>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/build_label.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/tr_check_box.h"
#include "controls/widgets/url_transparant_label.h"
#include "engine/views/start_screen_view.h"
#include "imaging/widgets/dib_anim_container.h"
#include "imaging/widgets/dib_image_control.h"
#include "imaging/widgets/dib_image_list_component.h"
#include "imaging/widgets/dib_magnifier.h"
#include "imaging/widgets/texture_panel.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/session_log.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "platform/controls/track_bar.h"
#include "platform/text_codec.h"
#include "platform/timer.h"
#include "screens/form_lng.h"
#include "screens/form_mod_load.h"
#include "screens/password_dlg.h"
#include "screens/update_check_panel.h"

TForm_VX2Starter* Form_VX2Starter = nullptr;

namespace {

constexpr int StarterFormWidth = 1024;
constexpr int StarterFormHeight = 768;
constexpr int PanelLeft = 72;
constexpr int PanelTop = 24;
constexpr int CreditsIntervalMs = 100;
constexpr int NoticeMs = 2000;

// Colours are written blue, green, red from the high byte down. LevelColor 0x3CC8FF is therefore
// red 0xFF, green 0xC8 and blue 0x3C, which gives gold; read as red-green-blue it would be a light
// blue.
constexpr TColor BackgroundColor = 0x20100A; // deep night blue
constexpr TColor TextColor = 0xFFFFFF;
constexpr TColor YearColor = 0x808080;
constexpr TColor LevelColor = 0x3CC8FF; // warm gold
// The shade all five credit labels are built with. The fade has no colour store of its own and
// works on from what a label currently shows, so this is also the value it starts from.
constexpr TColor CreditDark = 0x414141;
constexpr TColor LinkColor = 0xC8A078;
constexpr TColor BuildColor = 0xFFA060; // light blue

constexpr const char* NamesFile = "Namstart.txt";
constexpr const char* BestScoreFile = "hs.tmp";
// Label10's text until the level slider first reports a change. No handler runs while the stored
// values are set, so this text and the caption "Normal" of Label8 have to suit slider position 2
// by themselves.
constexpr const char* NormalLevelText =
    "Standard building prices\r\nEmployees Switch\r\nFair study/level-up";

constexpr TControlStyle fsText{"Arial", 10, fsNone, TextColor};
constexpr TControlStyle fsTextBold{"Arial", 10, fsBold, TextColor};
constexpr TControlStyle fsTitle{"Arial", 16, fsBold, TextColor};
constexpr TControlStyle fsLevel{"Arial", 12, fsBold, LevelColor};
constexpr TControlStyle fsYear{"Arial", 10, fsNone, YearColor};
// Marks 1980 as chosen from the start, matching the 1980 that SetUpControls() stores in
// KxSpinEdit1. Later choices restyle the labels in ChooseStartYear(), which uses the same bold,
// underline and two colours; change both places together.
constexpr TControlStyle fsYearChosen{"Arial", 10, fsBold | fsUnderline, TextColor};
constexpr TControlStyle fsCredit{"Arial", 10, fsNone, CreditDark};
constexpr TControlStyle fsCreditTitle{"Arial", 12, fsBold, CreditDark};
constexpr TControlStyle fsLevelText{"Arial", 9, fsNone, 0xD0D0D0};
constexpr TControlStyle fsHiddenBold{"Arial", 10, fsBold, TextColor, clDefault, true};
constexpr TControlStyle fsList{"Courier New", 9};
constexpr TControlStyle fsHidden{.hidden = true};
constexpr TControlStyle fsHiddenText{"Arial", 10, fsNone, TextColor, clDefault, true};
constexpr TControlStyle fsLink(const char* address)
{
    // The web address travels as the last value of the style and comes back as the label's tool
    // tip, from which both SetUpControls() and the click handler read it.
    return {"Arial", 9, fsUnderline, LinkColor, clDefault, false, false, address};
}

// Each of these names serves both as a control's own name and as the parent entry of the rows
// placed inside it, so sharing one constant keeps the two from drifting apart.
constexpr const char* Screen = "DIBImageAnimContainer1";
constexpr const char* Panel = "EZTexturePanel1";
constexpr const char* ModPanel = "dxContainer2";

// A row with a Member or Element entry ties its control to a field of the form. Rows without one,
// such as "But_rebuilddb" or "DIBImage3", are reached by their name through Bind() or
// FindControl(), so renaming such a row means changing the string there too. The rows for Panel
// and ModPanel stand before the rows that name them as parent.
constexpr TControlSpec kStarterLayout[] = {
    // kind                    name                    parent  left top  w    h    caption style
    {ckDIBImageAnimContainer, Screen, "", 0, 0, StarterFormWidth, StarterFormHeight, "",
     kPlainStyle, Member<&TForm_VX2Starter::DIBImageAnimContainer1>},
    {ckImage, "Image1", Screen, 40, 84, 600, 600, "", kPlainStyle,
     Member<&TForm_VX2Starter::Image1>},
    // The pictures of the screen in painting order: a faint emblem behind
    // the menu, the lens that shows the backdrop beneath it enlarged and a
    // little tilted, the emblem as a mark beside four menu buttons, and the
    // logo on top (where the lens does not catch its clicks).
    {ckDIBImage, "DIBImage1", Screen, 742, 62, 182, 182, "", {}},
    {ckDIBMagnifier, "DIBMagnifier1", Screen, 3, 0, 1017, 337, "", kPlainStyle,
     Member<&TForm_VX2Starter::DIBMagnifier1>},
    {ckDIBImage, "DIBImage3", Screen, 762, 173, 24, 24, "", {}},
    {ckDIBImage, "DIBImage4", Screen, 762, 209, 24, 24, "", {}},
    {ckDIBImage, "DIBImage5", Screen, 762, 245, 24, 24, "", {}},
    {ckDIBImage, "DIBImage6", Screen, 762, 345, 24, 24, "", {}},
    {ckDIBImage,
     "DIBImage2",
     Screen,
     672,
     36,
     320,
     100,
     "",
     {.hint = "Vexmora III"},
     Member<&TForm_VX2Starter::DIBImage2>},
    // The menu, under the logo and clear of the new-game panel.
    {ckBMPButton, "BMPButton3", Screen, 793, 172, 78, 25, "Start", kPlainStyle,
     Member<&TForm_VX2Starter::BMPButton3>, Click<&TForm_VX2Starter::BMPButton3Click>},
    {ckBMPButton, "BMPButton2", Screen, 793, 208, 78, 25, "Load", kPlainStyle,
     Member<&TForm_VX2Starter::BMPButton2>, Click<&TForm_VX2Starter::BMPButton2Click>},
    {ckBMPButton, "BMPButton6", Screen, 793, 244, 78, 25, "Options", kPlainStyle,
     Member<&TForm_VX2Starter::BMPButton6>, Click<&TForm_VX2Starter::BMPButton6Click>},
    {ckBMPButtonbig, "BMPButtonbig1", Screen, 793, 280, 78, 50, "Check for\\updates", kPlainStyle,
     Member<&TForm_VX2Starter::BMPButtonbig1>},
    {ckBMPButton, "BMPButton7", Screen, 793, 380, 78, 25, "VX World", fsHidden,
     Member<&TForm_VX2Starter::BMPButton7>, Click<&TForm_VX2Starter::BMPButton7Click>},
    {ckBMPButton, "BMPButton8", Screen, 793, 380, 78, 25, "Online", fsHidden,
     Member<&TForm_VX2Starter::BMPButton8>, Click<&TForm_VX2Starter::BMPButton8Click>},
    {ckBMPButton, "BMPButton1", Screen, 793, 344, 78, 25, "Exit", kPlainStyle,
     Member<&TForm_VX2Starter::BMPButton1>, Click<&TForm_VX2Starter::BMPButton1Click>},
    {ckLabel, "Label11", Screen, 700, 400, 130, 20, "Highest score :", fsText},
    {ckLabel, "Label12", Screen, 836, 400, 150, 20, "0", fsTextBold,
     Member<&TForm_VX2Starter::Label12>},
    {ckdxContainer, "dxContainer4", Screen, 700, 432, 264, 28, "Game in progress", fsHiddenBold,
     Member<&TForm_VX2Starter::dxContainer4>},
    // The update panel places itself when a check starts.
    {ckUpdateCheckPanel, "dxContainer1", Screen, 16, 8, 380, 290, "", fsHidden,
     Member<&TForm_VX2Starter::dxContainer1>},
    // The credits fade in one after the other and out again.
    {ckLabel, "Label13", Screen, 672, 484, 320, 20, "Vexmora III", fsCreditTitle,
     Element<&TForm_VX2Starter::CreditLabels, 0>},
    {ckLabel, "Label14", Screen, 672, 510, 320, 20, "A business simulation of the games trade",
     fsCredit, Element<&TForm_VX2Starter::CreditLabels, 1>},
    {ckLabel, "Label15", Screen, 672, 534, 320, 20, "Design and programming: the Vexmora team",
     fsCredit, Element<&TForm_VX2Starter::CreditLabels, 2>},
    {ckLabel, "Label17", Screen, 672, 558, 320, 20, "Pictures and music made by the build",
     fsCredit, Element<&TForm_VX2Starter::CreditLabels, 3>},
    {ckLabel, "Label18", Screen, 672, 582, 320, 20, "Thank you for playing", fsCredit,
     Element<&TForm_VX2Starter::CreditLabels, 4>},
    {ckURLtransparantLabel, "URLtransparantLabel1", Screen, 680, 640, 150, 18, "Home page",
     fsLink("https://www.vexmora.example/")},
    {ckURLtransparantLabel, "URLtransparantLabel2", Screen, 840, 640, 150, 18, "Player forum",
     fsLink("https://forum.vexmora.example/")},
    {ckURLtransparantLabel, "URLtransparantLabel3", Screen, 680, 664, 150, 18, "Tips and guides",
     fsLink("https://www.vexmora.example/guides")},
    {ckURLtransparantLabel, "URLtransparantLabel4", Screen, 840, 664, 150, 18, "MOD exchange",
     fsLink("https://www.vexmora.example/mods")},
    {ckURLtransparantLabel, "URLtransparantLabel5", Screen, 680, 688, 150, 18, "Report a fault",
     fsLink("https://www.vexmora.example/faults")},
    {ckURLtransparantLabel, "URLtransparantLabel6", Screen, 840, 688, 150, 18, "Support the game",
     fsLink("https://www.vexmora.example/support")},
    {ckURLtransparantLabel, "lbl_version", Screen, 40, 700, 300, 18, "",
     fsLink("https://www.vexmora.example/news")},
    // The program's build, in a blue light enough for the dark screen.
    {ckBuildLabel,
     "BuildLabel1",
     Screen,
     860,
     744,
     156,
     16,
     "",
     {"Arial", 8, fsNone, BuildColor},
     Member<&TForm_VX2Starter::BuildLabel1>},
    // The MOD panel is kept but never shown.
    {ckdxContainer, ModPanel, Screen, 680, 560, 300, 120, "", fsHidden,
     Member<&TForm_VX2Starter::dxContainer2>},
    {ckdxButton, "But_rebuilddb", ModPanel, 8, 8, 136, 26, "Rebuild Database", {}},
    {ckdxButton, "dxButton2", ModPanel, 156, 8, 136, 26, "Choose MOD", {}},
    {ckdxButton, "DX_NEWMOD", ModPanel, 8, 42, 136, 26, "New MOD", {}},
    {ckLabel, "Label1", ModPanel, 8, 80, 284, 18, "Default", {}},
    // The new-game panel.
    {ckEZTexturePanel, Panel, Screen, PanelLeft, PanelTop, 580, 600, "", fsHidden,
     Member<&TForm_VX2Starter::EZTexturePanel1>},
    {ckLabel, "Label2", Panel, 24, 16, 400, 30, "New game", fsTitle},
    {ckLabel, "Label3", Panel, 24, 64, 140, 20, "Your name :", fsText},
    {ckEdit,
     "Edit2",
     Panel,
     176,
     62,
     240,
     22,
     "Player",
     {"Arial", 10},
     Member<&TForm_VX2Starter::Edit2>},
    {ckLabel, "Label4", Panel, 24, 94, 140, 20, "Company name :", fsText},
    {ckEdit,
     "Edit1",
     Panel,
     176,
     92,
     240,
     22,
     "My Company",
     {"Arial", 10},
     Member<&TForm_VX2Starter::Edit1>},
    {ckLabel, "Label5", Panel, 24, 134, 140, 20, "Game level :", fsText},
    {ckTrackBar, "TrackBar2", Panel, 176, 130, 150, 28, "", kPlainStyle,
     Member<&TForm_VX2Starter::TrackBar2>},
    {ckLabel, "Label8", Panel, 340, 134, 200, 20, "Normal", fsTextBold,
     Member<&TForm_VX2Starter::Label8>},
    {ckLabel, "Label10", Panel, 176, 162, 360, 54, NormalLevelText, fsLevelText,
     Member<&TForm_VX2Starter::Label10>},
    {ckTrackBar, "TrackBar1", Panel, 340, 134, 150, 28, "", fsHidden,
     Member<&TForm_VX2Starter::TrackBar1>},
    {ckLabel, "Label7", Panel, 24, 230, 140, 20, "Start year :", fsText},
    {ckLabel, "Label21", Panel, 176, 230, 50, 20, "1980", fsYearChosen,
     Element<&TForm_VX2Starter::YearLabels, 0>, Click<&TForm_VX2Starter::Label21Click>},
    {ckLabel, "Label22", Panel, 236, 230, 50, 20, "1985", fsYear,
     Element<&TForm_VX2Starter::YearLabels, 1>, Click<&TForm_VX2Starter::Label22Click>},
    {ckLabel, "Label23", Panel, 296, 230, 50, 20, "1990", fsYear,
     Element<&TForm_VX2Starter::YearLabels, 2>, Click<&TForm_VX2Starter::Label23Click>},
    {ckLabel, "Label24", Panel, 356, 230, 50, 20, "1995", fsYear,
     Element<&TForm_VX2Starter::YearLabels, 3>, Click<&TForm_VX2Starter::Label24Click>},
    {ckKxSpinEdit, "KxSpinEdit1", Panel, 420, 228, 80, 22, "", fsHidden,
     Member<&TForm_VX2Starter::KxSpinEdit1>},
    {ckLabel, "Label9", Panel, 24, 266, 140, 20, "Start location :", fsText},
    {ckComboBox, "ComboBox1", Panel, 176, 262, 260, 24, "", fsList,
     Member<&TForm_VX2Starter::ComboBox1>},
    {ckLabel, "Label16", Panel, 24, 306, 140, 20, "Start buildings :", fsText},
    {ckTrCheckBox, "Chkbox_settings2", Panel, 176, 304, 300, 22, "Start with Publisher", fsText,
     Member<&TForm_VX2Starter::Chkbox_settings2>},
    {ckTrCheckBox, "Chkbox_settings3", Panel, 176, 328, 300, 22, "Start with warehouse", fsText,
     Member<&TForm_VX2Starter::Chkbox_settings3>},
    {ckTrCheckBox, "Chkbox_settings4", Panel, 176, 352, 300, 22, "Start with Factory", fsText,
     Member<&TForm_VX2Starter::Chkbox_settings4>},
    {ckTrCheckBox, "Chkbox_settings6", Panel, 176, 376, 300, 22, "Start with research center",
     fsText, Member<&TForm_VX2Starter::Chkbox_settings6>},
    {ckTrCheckBox, "chkbox_settings7", Panel, 176, 400, 300, 22, "Start with Peripherals Factory",
     fsText, Member<&TForm_VX2Starter::chkbox_settings7>},
    {ckTrCheckBox, "Chkbox_settings5", Panel, 176, 424, 300, 22, "Annual Board Meeting",
     fsHiddenText, Member<&TForm_VX2Starter::Chkbox_settings5>},
    // Shown, so that a later run, which starts with it unticked, can still
    // ask for the tutor.
    {ckTrCheckBox, "DXchk_tutor", Panel, 176, 424, 300, 22, "Startup Tutor", fsText,
     Member<&TForm_VX2Starter::DXchk_tutor>},
    {ckdxCheckbox, "Chkbox_settings21", Panel, 420, 304, 140, 22, "Publisher", fsHidden},
    {ckdxCheckbox, "Chkbox_settings31", Panel, 420, 328, 140, 22, "Warehouse", fsHidden},
    {ckdxCheckbox, "Chkbox_settings41", Panel, 420, 352, 140, 22, "Factory", fsHidden},
    {ckdxCheckbox, "Dxchk_ingame_music", Panel, 420, 448, 140, 22, "Music && sound", fsHidden,
     Member<&TForm_VX2Starter::Dxchk_ingame_music>,
     Click<&TForm_VX2Starter::Dxchk_ingame_musicClick>},
    {ckLabel, "Label25", Panel, 24, 448, 540, 20, "", fsText, Member<&TForm_VX2Starter::Label25>},
    {ckLabel,
     "lbl_money",
     Panel,
     24,
     476,
     300,
     22,
     "",
     {"Arial", 12, fsBold, TextColor},
     Member<&TForm_VX2Starter::lbl_money>},
    {ckLabel, "Label19", Panel, 24, 512, 140, 22, "Start-up level :", fsText},
    {ckLabel, "LBL_level", Panel, 176, 510, 200, 24, "", fsLevel,
     Member<&TForm_VX2Starter::LBL_level>},
    {ckdxButton, "dxButton1", Panel, 24, 556, 120, 26, "Start game >>", fsHidden,
     Member<&TForm_VX2Starter::dxButton1>, Click<&TForm_VX2Starter::dxButton1Click>},
    {ckBMPButton, "BMPButton5", Panel, 384, 556, 78, 25, "Start", kPlainStyle,
     Member<&TForm_VX2Starter::BMPButton5>, Click<&TForm_VX2Starter::BMPButton5Click>},
    {ckBMPButton, "BMPButton4", Panel, 476, 556, 78, 25, "Cancel", kCancelStyle,
     Member<&TForm_VX2Starter::BMPButton4>, Click<&TForm_VX2Starter::BMPButton4Click>},
    // Components.
    {ckMemo, "Memo1", Screen, 0, 0, 100, 40, "", fsHidden, Member<&TForm_VX2Starter::Memo1>},
    {ckTimer,
     "Timer1",
     "",
     0,
     0,
     0,
     0,
     "",
     {.disabled = true},
     Member<&TForm_VX2Starter::Timer1>,
     On<&TTimer::OnTimer, &TForm_VX2Starter::Timer1Timer>},
    // After the controls that show its pictures, so they let go of it first.
    {ckDIBImageList, "DIBImageList1", "", 0, 0, 0, 0, "", kPlainStyle,
     Member<&TForm_VX2Starter::DIBImageList1>},
};

// Items of DIBImageList1.
constexpr int LogoItem = 0;
// These numbers are positions in the image list, which follow the order of the file names in
// LoadPictures(). Reordering one without the other would swap the logo and the emblem.
constexpr int EmblemItem = 1;

// Which item each picture of the screen shows, at what size and strength.
struct TStarterPicture {
    // Has to equal a name in kStarterLayout, since LoadPictures() and StoreSnapShots() find the
    // control by it.
    const char* name;
    int item;
    // Goes together with the size of the control in the layout. The emblem's places are 24 pixels
    // wide at 25 percent and 182 at 190 percent; both work out to a picture about 96 pixels wide,
    // so another emblem size needs new scales or new boxes.
    long double scale; // percent
    // Runs from 0 to 255, not in percent: the emblem behind the menu has 40, about 16 percent, and
    // the other places have the full 255.
    uint8_t opacity;
};

constexpr TStarterPicture kStarterPictures[] = {
    {"DIBImage1", EmblemItem, 190, 40}, {"DIBImage3", EmblemItem, 25, 255},
    {"DIBImage4", EmblemItem, 25, 255}, {"DIBImage5", EmblemItem, 25, 255},
    {"DIBImage6", EmblemItem, 25, 255}, {"DIBImage2", LogoItem, 100, 255},
};

constexpr const char* StarterSnapShotNames[] = {"start", "2"};

// The font colour a label shows, as 0x00BBGGRR.
TColor FontColorOf(const QWidget& label)
{
    // The credits fade depends on this reading back what SetFontColor() put on the label. Red goes
    // to the low byte, so red 255, green 200, blue 60 becomes 0xFF | 0xC8 << 8 | 0x3C << 16 =
    // 0x3CC8FF.
    const QColor color = label.palette().color(QPalette::WindowText);
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
           static_cast<TColor>(color.blue()) << 16;
}

void SetFontStyle(QWidget& control, bool boldUnderlined)
{
    // Works on a copy of the control's present font and puts it back, so the family and size from
    // the layout stay as they are while bold and underline change.
    QFont font = control.font();
    font.setBold(boldUnderlined);
    font.setUnderline(boldUnderlined);
    control.setFont(font);
}

} // namespace

TForm_VX2Starter::TForm_VX2Starter(TWorld& world)
    : TForm("Form_VX2Starter", "Vexmora 3"), world_(world)
{
    resize(StarterFormWidth, StarterFormHeight);
    // Has to come first: it gives the control fields their values, and the steps below use those
    // pointers without checking them.
    BuildControls(*this, kStarterLayout);
    SetUpControls();
    ConnectHandlers();
    // FormCreate
    LoadPictures();
    ShowBestScore();
    // A starting value until FormShow() calls UpdateStartupLevel(), which replaces it with the
    // computed points.
    StartupPoints = 10;
}

std::span<const TControlSpec> TForm_VX2Starter::Layout() const
{
    return kStarterLayout;
}

// The screen keeps two snapshots of its pictures' places, both of the
// layout as built; nothing runs a transition between them.
void TForm_VX2Starter::StoreSnapShots()
{
    TDIBContainerAnimation& animation = DIBImageAnimContainer1->Animation();
    for (const char* name : StarterSnapShotNames) {
        TDIBContainerSnapShot& snapshot = DIBImageAnimContainer1->SnapShots().Add();
        snapshot.DisplayName = name;
        // The container is captured without its size, the pictures with theirs. The capture
        // happens before LoadPictures() runs, so it holds the places the layout gave.
        animation.Capture(snapshot, DIBImageAnimContainer1, {"Left", "Top", "Visible"});
        for (const TStarterPicture& picture : kStarterPictures)
            animation.Capture(snapshot, qobject_cast<QWidget*>(FindControl(*this, picture.name)),
                              {"Left", "Top", "Width", "Height", "Visible"});
    }
}

// The stored values of the controls, set before any handler is connected.
void TForm_VX2Starter::SetUpControls()
{
    DIBImageAnimContainer1->SetColor(BackgroundColor);
    // Runs ahead of the picture loading and of any later move or hide, because a snapshot takes
    // the values the controls have at this moment.
    StoreSnapShots();
    Image1->SetStretch(true);
    DIBMagnifier1->SetScale(110);
    DIBMagnifier1->SetAngle(1);
    DIBMagnifier1->SetOpacity(75);
    // The game level, 1 to 3. It starts in the middle, which is the level the layout's captions
    // already describe.
    TrackBar2->SetMin(1);
    TrackBar2->SetMax(3);
    TrackBar2->SetPosition(2);
    // This slider is hidden and carries the company value from 1 to 6. The player moves it
    // indirectly: TrackBar2Change() sets it to the value that belongs to the chosen game level.
    TrackBar1->SetMin(1);
    TrackBar1->SetMax(6);
    TrackBar1->SetPosition(4);
    // Hidden holder of the start year, which Choices() reads. Steps of 5 from 1980 to 1995 give
    // 1980, 1985, 1990 and 1995, the same four years as the year labels; a new year needs the
    // range here, the list in ChooseStartYear() and a label.
    KxSpinEdit1->SetMinValue(1980);
    KxSpinEdit1->SetMaxValue(1995);
    KxSpinEdit1->SetIncrement(5);
    KxSpinEdit1->SetValue(1980);
    KxSpinEdit1->SetEditorEnabled(false);
    ComboBox1->SetStyle(csDropDownList);
    // The company record keeps no more of either name.
    Edit2->SetMaxLength(StartNameLength);
    Edit1->SetMaxLength(StartNameLength);
    Memo1->hide();
    // Sets the pace, ten steps a second, but starts nothing: the timer is built disabled and
    // FormShow() switches it on.
    Timer1->SetInterval(CreditsIntervalMs);

    EZTexturePanel1->Settings().SetGradientColor1(0x5A3018);
    EZTexturePanel1->Settings().SetGradientColor2(0x140804);
    EZTexturePanel1->Settings().SetTextureType(ttGradient);
    EZTexturePanel1->Settings().SetShadeShow(false);
    EZTexturePanel1->SetBevelOuter(bvRaised);
    EZTexturePanel1->SetBevelWidth(2);

    dxContainer4->SetShowCaption(true);
    dxContainer4->SetColor(0x2A6A2A);
    dxContainer2->SetColor(BackgroundColor);

    for (TLabel* credit : CreditLabels)
        credit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    for (const char* name :
         {"URLtransparantLabel1", "URLtransparantLabel2", "URLtransparantLabel3",
          "URLtransparantLabel4", "URLtransparantLabel5", "URLtransparantLabel6", "lbl_version"}) {
        // Bind() fills this pointer from the control's name, as these labels have no field in the
        // form.
        TURLtransparantLabel* link = nullptr;
        Bind(link, *this, name);
        link->SetColorOnExit(LinkColor);
        link->SetColorOnenter(TextColor);
        // The address was stored as the hint in the layout, so it is copied from the tool tip into
        // the link here. A row without an address would give a link with an empty one.
        link->SetURL(FromQt(link->toolTip()));
    }
    TURLtransparantLabel* version = nullptr;
    Bind(version, *this, "lbl_version");
    // The layout leaves this caption empty because the version text is obtained while the program
    // runs.
    version->SetCaption("Version " + ExeVersionText());
}

void TForm_VX2Starter::ConnectHandlers()
{
    // Connected after SetUpControls: setting the stored values fires them.
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    TrackBar2->OnChange = [this] { TrackBar2Change(); };
    KxSpinEdit1->OnChange = [this] { KxSpinEdit1Change(); };
    // One handler serves all six boxes, since it recomputes from the whole set of choices and need
    // not know which box was clicked. DXchk_tutor is left out: it is no part of Choices() and is
    // read when a game is started or loaded.
    for (TTrCheckBox* box : {Chkbox_settings5, Chkbox_settings3, Chkbox_settings2, Chkbox_settings4,
                             Chkbox_settings6, chkbox_settings7})
        box->OnClick = [this] { Chkbox_settings5Click(); };
    for (const char* twin : {"Chkbox_settings21", "Chkbox_settings31", "Chkbox_settings41"}) {
        TdxCheckbox* box = nullptr;
        Bind(box, *this, twin);
        box->OnClick = [this] { UpdateStartupLevel(); };
    }
    BMPButtonbig1->OnClick = [this] { dxContainer1->RunCheck(); };
    for (const char* name :
         {"URLtransparantLabel1", "URLtransparantLabel2", "URLtransparantLabel3",
          "URLtransparantLabel4", "URLtransparantLabel5", "URLtransparantLabel6", "lbl_version"}) {
        TURLtransparantLabel* link = nullptr;
        Bind(link, *this, name);
        // The pointer is captured by value. It is a local of this loop pass, so a captured
        // reference would dangle by the time the label is clicked.
        link->OnClick = [this, link] { URLtransparantLabel1Click(*link); };
    }
    DIBImage2->OnClick = [] { DatabaseAccessFromLogo(); };
    TdxButton* rebuild = nullptr;
    Bind(rebuild, *this, "But_rebuilddb");
    rebuild->OnClick = [] { RebuildDatabaseAccess(); };
    TdxButton* newMod = nullptr;
    Bind(newMod, *this, "DX_NEWMOD");
    newMod->OnClick = [] { NewModAccess(); };
    TdxButton* chooseMod = nullptr;
    Bind(chooseMod, *this, "dxButton2");
    chooseMod->OnClick = [] {
        // The dialog is a global that may not exist, for example when the screen runs by itself;
        // the click then does nothing.
        if (Form_mod_load)
            Form_mod_load->ShowModal();
    };
}

// The logo and the emblem are items 0 and 1 of the image list. A picture
// file that is missing or damaged leaves its item blank, and the places of
// that item show nothing rather than the blank item's single pixel.
void TForm_VX2Starter::LoadPictures()
{
    // Remembers for each item whether its file was read, so that the second loop can decide for
    // each place on the screen. With the logo file missing this ends as {false, true}: DIBImage2
    // gets no picture, while the five emblem places still get theirs.
    std::array<bool, 2> loaded{};
    const char* files[] = {"gfx/logosmall.jpg", "gfx/no3.bmp"};
    for (size_t item = 0; item < loaded.size(); ++item) {
        // The exception is caught per file, so a bad logo does not keep the emblem from loading,
        // nor does either stop the construction of the screen.
        try {
            DIBImageList1->AddPictureFile(ResolvePathCase(AppDir() + files[item]));
            loaded[item] = true;
        } catch (const std::exception& error) {
            LogWrite(std::string("Start screen picture not loaded: ") + error.what(),
                     SessionLog::KindError);
        }
    }
    for (const TStarterPicture& picture : kStarterPictures) {
        TDIBImage* image = nullptr;
        Bind(image, *this, picture.name);
        if (loaded[static_cast<size_t>(picture.item)])
            DIBImageList1->ShowOn(*image, picture.item);
        // Set whether or not a picture was loaded, since scale and opacity belong to the place and
        // not to the item.
        image->SetScale(picture.scale);
        image->SetOpacity(picture.opacity);
    }
    Image1->LoadFromFile(ResolvePathCase(AppDir() + "gfx/back600x600.jpg"));
}

void TForm_VX2Starter::ShowBestScore()
{
    // Read once, during construction, so the figure does not follow changes to the file while the
    // screen exists. The leading :: picks the free function that reads the file.
    Label12->SetCaption(std::to_string(::ReadBestScore(AppDir() + BestScoreFile)));
}

void TForm_VX2Starter::FormShow()
{
    // Comes before the screen's own work, so the desktop behind it is ready first.
    if (OnPrepareDesktop)
        OnPrepareDesktop();
    // Every showing returns both sliders to position 2. The handlers are connected by now, so a
    // change of position may already recompute the texts.
    TrackBar1->SetPosition(2);
    TrackBar2->SetPosition(2);
    BMPButtonbig1->show();
    BMPButtonbig1->update();
    LoadStartNames();
    // Called directly rather than left to the slider handlers, so points, level and money are
    // filled in whatever the sliders reported.
    UpdateStartupLevel();
    Timer1->SetEnabled(true);
}

void TForm_VX2Starter::closeEvent(QCloseEvent* event)
{
    // Before the program ends the event is refused and the window stays. Afterwards it goes on to
    // TForm, as refusing it then would hold up the application's own closing of its windows.
    if (programEnding_)
        TForm::closeEvent(event);
    else
        event->ignore();
}

void TForm_VX2Starter::CloseAtProgramEnd()
{
    // Set before Close(), so that a close event arriving from here on is accepted by closeEvent().
    programEnding_ = true;
    Close();
}

// Reads the controls afresh on each call and returns a separate value, so a result goes stale as
// soon as the player changes something. It checks nothing; BMPButton5Click() tests the location
// and the names before a game starts.
TNewGameSettings TForm_VX2Starter::Choices() const
{
    TNewGameSettings choices;
    choices.PlayerName = Edit2->Text();
    choices.CompanyName = Edit1->Text();
    choices.GameLevel = TrackBar2->Position();
    choices.CompanyValue = TrackBar1->Position();
    // The spin edit's value is rounded to the nearest whole year, because a plain cast cuts off
    // the fraction: 1984.9999 would become 1984 instead of 1985.
    choices.StartYear = static_cast<int32_t>(std::nearbyint(KxSpinEdit1->Value()));
    // 0 is the header line of the list and a negative index means no selection, so real locations
    // start at 1.
    choices.Location = ComboBox1->ItemIndex();
    // Not read from a control but the result of the last UpdateStartupLevel(). A new control that
    // affects the points must therefore call that method when it changes, or a game would start
    // with old points.
    choices.StartupPoints = StartupPoints;
    choices.StartWithPublisher = Chkbox_settings2->Checked();
    choices.BoardMeeting = Chkbox_settings5->Checked();
    choices.StartWithWarehouse = Chkbox_settings3->Checked();
    choices.StartWithFactory = Chkbox_settings4->Checked();
    choices.StartWithResearchCenter = Chkbox_settings6->Checked();
    choices.StartWithPeripheralsFactory = chkbox_settings7->Checked();
    return choices;
}

void TForm_VX2Starter::LoadStartNames()
{
    DXchk_tutor->SetChecked(false);
    // The :: is needed: inside the class the plain name finds this method, which takes no
    // arguments, and not the function that reads the file.
    const TStartNames names = ::LoadStartNames(AppDir() + NamesFile);
    // Without a names file this counts as a first run: the tutor is offered ticked and the name
    // boxes keep their present texts, at first "Player" and "My Company".
    if (!names.Found) {
        DXchk_tutor->SetChecked(true);
        return;
    }
    Edit2->SetText(names.PlayerName);
    Edit1->SetText(names.CompanyName);
}

void TForm_VX2Starter::SaveStartNames()
{
    // A failed write is logged and goes no further, so the new game still starts; the names are
    // just not remembered for the next run.
    if (!::SaveStartNames(AppDir() + NamesFile, {true, Edit2->Text(), Edit1->Text()}))
        LogWrite(std::string("Could not write ") + NamesFile, SessionLog::KindError);
}

void TForm_VX2Starter::UpdateStartupLevel()
{
    // The common end of the handlers that change a choice. The current points go in as part of
    // Choices() and are replaced by the computed ones, which the next Choices() then passes on to
    // the new game.
    const TStartScreenView view = StartScreenView(Choices());
    StartupPoints = view.StartupPoints;
    LBL_level->SetCaption(view.LBL_level);
    lbl_money->SetCaption(view.lbl_money);
    Label25->SetCaption(view.Label25);
}

void TForm_VX2Starter::FillStartLocations()
{
    // The player's location stays chosen while the list still offers it; one
    // the start year does not offer gives way to the header line, with a word.
    const int chosen = ComboBox1->ItemIndex();
    ComboBox1->Items().Clear();
    for (const std::string& line : StartLocationLines(Choices().StartYear))
        ComboBox1->Items().Add(line);
    // Keeps the choice by index and does not compare texts, so StartLocationLines() must give a
    // location the same position in every year that offers it. With a header and three locations
    // the count is 4: index 3 stays, index 4 falls back to 0 with a notice, and 0 or a negative
    // index gives 0 without one.
    const bool offered = chosen > 0 && chosen < ComboBox1->Items().Count();
    ComboBox1->SetItemIndex(offered ? chosen : 0);
    if (chosen > 0 && !offered)
        ShowNotice(world_.Run, "Start location", StartLocationWithdrawnText(chosen), NoticeMs);
}

void TForm_VX2Starter::TrackBar1Change()
{
    UpdateStartupLevel();
}

void TForm_VX2Starter::TrackBar2Change()
{
    const int32_t level = TrackBar2->Position();
    const TGameLevelWords words = GameLevelWords(level);
    Label8->SetCaption(words.Label8);
    Label10->SetCaption(words.Label10);
    // The recomputation comes from here: moving TrackBar1 fires its own handler, which calls
    // UpdateStartupLevel(). The words for the level are set beforehand and do not depend on it.
    TrackBar1->SetPosition(CompanyValueOfLevel(level));
}

void TForm_VX2Starter::KxSpinEdit1Change()
{
    const bool offered = BoardMeetingOffered(Choices().StartYear);
    // The box is hidden, so the year alone decides it: ticked when the year offers the meeting,
    // cleared when it does not. A tick left over from another year would otherwise enter
    // Choices().
    Chkbox_settings5->SetChecked(offered);
    Chkbox_settings5->setEnabled(offered);
    FillStartLocations();
    // Last, so that the result counts the new year together with the board meeting and the
    // location as they were just adjusted.
    UpdateStartupLevel();
}

void TForm_VX2Starter::Label21Click()
{
    ChooseStartYear(0);
}

void TForm_VX2Starter::Label22Click()
{
    ChooseStartYear(1);
}

void TForm_VX2Starter::Label23Click()
{
    ChooseStartYear(2);
}

void TForm_VX2Starter::Label24Click()
{
    ChooseStartYear(3);
}

void TForm_VX2Starter::ChooseStartYear(size_t label)
{
    // Runs parallel to YearLabels, and the index is not checked, so callers must pass 0 to 3.
    // Label 2 sets 1990, makes "1990" white, bold and underlined, and turns the other three grey
    // and plain.
    constexpr int32_t years[] = {1980, 1985, 1990, 1995};
    // Setting the value fires KxSpinEdit1Change(), which refreshes the locations and the start-up
    // level. That is why the loop below only has to restyle the labels.
    KxSpinEdit1->SetValue(years[label]);
    for (size_t i = 0; i < YearLabels.size(); ++i) {
        YearLabels[i]->SetFontColor(i == label ? TextColor : YearColor);
        SetFontStyle(*YearLabels[i], i == label);
    }
}

void TForm_VX2Starter::Chkbox_settings5Click()
{
    UpdateStartupLevel();
}

void TForm_VX2Starter::Dxchk_ingame_musicClick()
{
    // Takes effect in the world's program settings at once instead of travelling with Choices(),
    // so it holds whether or not a new game follows.
    world_.Program.MusicOn = Dxchk_ingame_music->Checked() ? 1 : 0;
}

void TForm_VX2Starter::Timer1Timer()
{
    CreditsTick = NextCreditsTick(CreditsTick);
    for (size_t k = 0; k < CreditLabels.size(); ++k) {
        // The label itself holds the state of the fade: its present colour, the shared tick and
        // its place in the row give the next colour. Stopping the timer thus freezes the credits,
        // and switching it on again continues from there.
        const TColor colour = FontColorOf(*CreditLabels[k]);
        const TColor next = NextCreditColour(colour, CreditsTick, static_cast<int>(k));
        // Skips labels whose colour stays the same, which spares them a needless update ten times
        // a second.
        if (next != colour)
            CreditLabels[k]->SetFontColor(next);
    }
}

void TForm_VX2Starter::BMPButton1Click()
{
    // The order matters: the credits stop and the screen closes before the hook runs, because the
    // hook goes on to end the program.
    Timer1->SetEnabled(false);
    Close();
    if (OnLeaveProgram)
        OnLeaveProgram();
}

void TForm_VX2Starter::BMPButton2Click()
{
    HideNewGamePanel();
    // An empty hook or a false result, such as when no game was loaded, leaves the start screen
    // open with the new-game panel closed.
    if (OnLoadGame && OnLoadGame(DXchk_tutor->Checked()))
        LeaveForGame();
}

void TForm_VX2Starter::BMPButton3Click()
{
    EZTexturePanel1->move(PanelLeft, PanelTop);
    EZTexturePanel1->show();
    EZTexturePanel1->raise();
    EZTexturePanel1->RefreshTexture();
    // Filled at each opening, because setting the first start year in SetUpControls() fires no
    // handler and so leaves the list empty. A location chosen earlier is kept.
    FillStartLocations();
}

void TForm_VX2Starter::BMPButton4Click()
{
    // Hides without resetting, so names, year and ticks are still there when the panel is opened
    // again.
    EZTexturePanel1->hide();
}

void TForm_VX2Starter::BMPButton5Click()
{
    // Catches both the header line at 0 and a list without a selection.
    if (ComboBox1->ItemIndex() <= 0) {
        ComboBox1->setFocus();
        ShowNotice(world_.Run, "No start location", "You need to choose start location", NoticeMs);
        return;
    }
    // On failure the focus goes to the player's name if it is empty once spaces are trimmed,
    // otherwise to the company name: "   " leads to Edit2, while "Ann" leads to Edit1. The panel
    // stays open for a correction.
    if (const TCommandResult names = CheckStartNames(Choices()); !names.Ok) {
        (TrimChar(Edit2->Text(), ' ').empty() ? Edit2 : Edit1)->setFocus();
        ShowNotice(world_.Run, names.Caption, names.Text, NoticeMs);
        return;
    }
    // The screen is left only when the game really runs; after a false result the player can
    // change the choices and try again.
    if (dxButton1Click())
        LeaveForGame();
}

bool TForm_VX2Starter::dxButton1Click()
{
    // The names are saved before the start is attempted, so they are remembered even if the game
    // does not come up. While a load is under way the file is left untouched.
    if (!world_.Run.Loading())
        SaveStartNames();
    return OnStartNewGame && OnStartNewGame(Choices(), DXchk_tutor->Checked());
}

void TForm_VX2Starter::BMPButton6Click()
{
    HideNewGamePanel();
    if (Form_lng)
        Form_lng->ShowModal();
}

void TForm_VX2Starter::BMPButton7Click()
{
    HideNewGamePanel();
}

void TForm_VX2Starter::BMPButton8Click()
{
    HideNewGamePanel();
}

void TForm_VX2Starter::HideNewGamePanel()
{
    if (EZTexturePanel1->isVisible())
        EZTexturePanel1->hide();
}

void TForm_VX2Starter::URLtransparantLabel1Click(const TLabel& link)
{
    // Serves all seven links, the version label among them, and takes the address from the tool
    // tip of the label that was clicked.
    OpenWebPage(FromQt(link.toolTip()), true);
}

void TForm_VX2Starter::LeaveForGame()
{
    // Stopped first, so no credits step runs for a screen that is on its way out; FormShow()
    // starts the timer again at the next showing.
    Timer1->SetEnabled(false);
    // Moves the hidden notice from its layout place to the top left corner and raises it, so that
    // no other control covers it if the screen is shown again.
    dxContainer4->move(1, 1);
    dxContainer4->show();
    dxContainer4->raise();
    Close();
}
