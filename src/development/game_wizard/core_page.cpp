// The game wizard's core design page: genre, theme and graphical design,
// the evaluation a timer keeps current, the work estimate, the sequel
// chooser, and the create-core button that opens the settings page.

#include <algorithm>
#include <cerrno>
#include <sstream>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/bmp_button_long.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/url_transparant_label.h"
#include "development/game_wizard/wizard_pages.h"
#include "development/vx3dev.h"
#include "engine/commands/game_wizard_commands.h"
#include "engine/rules/game_wizard_tables.h"
#include "engine/views/game_wizard_core_view.h"
#include "imaging/widgets/cube_spin.h"
#include "imaging/widgets/gradient.h"
#include "imaging/widgets/texture_panel.h"
#include "imaging/widgets/texture_panel_stored.h"
#include "kxcontrols/kx_rich_text.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "management/form_genredemands.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/game_wizard_state.h"
#include "model/session_log.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/memo.h"
#include "platform/controls/panel.h"
#include "platform/controls/shape.h"
#include "platform/layout.h"
#include "platform/services.h"
#include "platform/string_grid.h"
#include "platform/timer.h"

namespace {

// Colours are packed as 0x00BBGGRR, with red in the lowest byte, the order SetFontColour unpacks.
// Gold, 0x0060D0FF, is therefore red 255, green 208 and blue 96; writing a web-style RRGGBB value
// here would swap red and blue.
constexpr TColor Gold = 0x0060D0FF;
constexpr TColor Light = 0x00E0E0E0;
constexpr TColor ChooserColour = 0x00503420;
constexpr TControlStyle kCorePageTitle{"Arial", 14, fsBold, clWhite};
constexpr TControlStyle kWizardTitle{"Arial", 18, fsBold, clBlue};
constexpr TControlStyle kCorePageHeading{"Arial", 10, fsBold, clWhite};
constexpr TControlStyle kCorePageText{"Arial", 9, fsNone, Light};
constexpr TControlStyle kCorePageValue{"Arial", 9, fsBold, Gold};
constexpr TControlStyle kCorePageLink{"Arial", 9, fsUnderline, 0x0000C0FF};
constexpr TControlStyle kCorePageBox{"Arial", 8};
constexpr TControlStyle kLicence{"Arial", 9, fsBold, clLime, clDefault, true};
constexpr TControlStyle kCorePageVerdict{"Arial", 9, fsBold, Light};
constexpr TControlStyle kCorePageRefusal{"Arial", 8, fsBold, 0x008080FF};
constexpr TControlStyle kPreview{.color = clBlack};
constexpr TControlStyle kMemo{"Courier New", 8, fsNone, clLime, clBlack, true};
constexpr TControlStyle kRichSample{"Courier New", 9, fsNone, clLime, clBlack, true};
// Controls with this style start hidden and appear only when code shows them: the preview layers
// through ShowModePreview and ShowCubePictures, the sequel's cancel button through
// RefreshCorePage.
constexpr TControlStyle kHiddenLayer{.hidden = true};
constexpr TControlStyle kChooser{"Arial", 9, fsNone, Light, ChooserColour, true};

// The layout, the scrolling picture and the sprites' wrap-around all use this width. Image_scroll2
// starts exactly one width to the right of Image_scroll1, so the two pictures join without a gap.
constexpr int PreviewWidth = 285;
constexpr int PreviewHeight = 172;
// The special effects' two arrow gradients, light aqua into blue, wider
// than the screen they cross: one over the 2D screen, one inside the cube.
constexpr int GradientWidth = 313;
// Gradient2 is placed at PreviewHeight minus this, 172 - 22 = 150, so it lies along the bottom
// edge of the cube.
constexpr int GradientHeight = 22;
constexpr TColor GradientLightAqua = 16777088;
// This is both the side of a sprite and the distance it may travel past the left or top edge
// before it wraps, so a sprite is wholly out of view before it jumps.
constexpr int SpriteSize = 14;

// The page's three groups (the design choices, the frame rate and summary,
// the work estimate) lie on see-through panels that darken the picture.
constexpr TStoredTexture kGroupBehind{.Type = ttBlend, .BlendColor = 0x00200804, .Blend = 170};
// The names repeat those of the three texture panels in kCorePageLayout; a panel renamed there has
// to be renamed here as well.
constexpr TStoredTexturePanel kCoreTextures[] = {
    {"EZTexturePanel1", kGroupBehind},
    {"EZTexturePanel2", kGroupBehind},
    {"EZTexturePanel3", kGroupBehind},
};

// Each row gives a control's kind, name, parent, place, caption and style, then the TVx3dev field
// and handlers it is tied to. Places count from the parent's corner: Image_overlay3 starts at 285
// - 48 = 237 and ends at 281, four pixels short of the preview's right edge. BMPButtonlong1 and
// BMPButtonlong2 share the spot 16, 312, so RefreshCorePage has to decide which of them is
// visible.
constexpr TControlSpec kCorePageLayout[] = {
    // kind              name              parent          left top  w    h   caption style
    {ckImage, "Image_back2", "", 0, 0, 593, 595, "", kPlainStyle,
     Element<&TVx3dev::Backgrounds, 1>},
    {ckEZTexturePanel, "EZTexturePanel1", "", 8, 62, 282, 236, "", kPlainStyle},
    {ckEZTexturePanel, "EZTexturePanel2", "", 284, 242, 300, 172, "", kPlainStyle},
    {ckEZTexturePanel, "EZTexturePanel3", "", 8, 424, 270, 84, "", kPlainStyle},
    {ckKxWizardTitle, "Label16", "", 16, 4, 400, 34, "Game Core Design", kWizardTitle},
    {ckLabel, "LBL_core_platform", "", 16, 38, 560, 18, "", kCorePageValue,
     Member<&TVx3dev::LBL_core_platform>},
    {ckLabel, "Label17", "", 16, 70, 110, 18, "Choose Genre :", kCorePageText},
    {ckComboBox, "ComboBox5", "", 126, 66, 156, 22, "", kCorePageBox, Member<&TVx3dev::ComboBox5>,
     On<&TComboBox::OnChange, &TVx3dev::ComboBox5Change>},
    {ckLabel, "Label18", "", 16, 98, 110, 18, "Choose Theme :", kCorePageText},
    {ckComboBox, "ComboBox6", "", 126, 94, 156, 22, "", kCorePageBox, Member<&TVx3dev::ComboBox6>,
     On<&TComboBox::OnChange, &TVx3dev::ComboBox6Change>},
    {ckURLtransparantLabel, "URLtransparantLabel3", "", 16, 122, 266, 18, "", kCorePageText,
     Member<&TVx3dev::URLtransparantLabel3>},
    {ckLabel, "Label_licence", "", 16, 142, 266, 18, "You have an acquired license", kLicence,
     Member<&TVx3dev::Label_licence>},
    {ckLabel, "Label_mode", "", 16, 168, 110, 18, "Graphical Mode :", kCorePageText,
     Member<&TVx3dev::Label_mode>},
    {ckComboBox, "ComboBox1", "", 126, 164, 140, 22, "", kCorePageBox, Member<&TVx3dev::ComboBox1>,
     On<&TComboBox::OnChange, &TVx3dev::ComboBox1Change>},
    {ckShape, "Shape_mode", "", 272, 169, 12, 12, "", kPlainStyle, Member<&TVx3dev::Shape_mode>},
    {ckLabel, "Label_type", "", 16, 196, 110, 18, "Type :", kCorePageText,
     Member<&TVx3dev::Label_type>},
    {ckComboBox, "ComboBox2", "", 126, 192, 156, 22, "", kCorePageBox, Member<&TVx3dev::ComboBox2>,
     On<&TComboBox::OnChange, &TVx3dev::ComboBox2Change>,
     On<&TComboBox::OnDropDown, &TVx3dev::ComboBox2DropDown>},
    {ckLabel, "Label_objects", "", 16, 224, 110, 18, "Objects/sprites :", kCorePageText,
     Member<&TVx3dev::Label_objects>},
    {ckComboBox, "ComboBox3", "", 126, 220, 156, 22, "", kCorePageBox, Member<&TVx3dev::ComboBox3>,
     On<&TComboBox::OnChange, &TVx3dev::ComboBox3Change>},
    {ckLabel, "Label_border", "", 16, 252, 110, 18, "Border :", kCorePageText,
     Member<&TVx3dev::Label_border>},
    {ckComboBox, "ComboBox4", "", 126, 248, 156, 22, "", kCorePageBox, Member<&TVx3dev::ComboBox4>,
     On<&TComboBox::OnChange, &TVx3dev::ComboBox4Change>},
    {ckdxCheckbox,
     "chk_specialeff",
     "",
     126,
     278,
     156,
     18,
     "Special effects",
     {"Arial", 9, fsNone, Light, 0x00402818},
     Member<&TVx3dev::chk_specialeff>,
     Click<&TVx3dev::chk_specialeffClick>},
    {ckBMPButtonlong, "BMPButtonlong1", "", 16, 312, 116, 25, "Make a sequel", kPlainStyle,
     Member<&TVx3dev::BMPButtonlong1>, Click<&TVx3dev::BMPButtonlong1Click>},
    {ckBMPButtonlong, "BMPButtonlong2", "", 16, 312, 130, 25, "Cancel sequal", kHiddenLayer,
     Member<&TVx3dev::BMPButtonlong2>, Click<&TVx3dev::BMPButtonlong2Click>},
    {ckLabel,
     "Label_sequel",
     "",
     16,
     344,
     266,
     18,
     "Making a sequel for :",
     {"Arial", 9, fsNone, Light, clDefault, true},
     Member<&TVx3dev::Label_sequel>},
    {ckLabel,
     "LBL_sequel_name",
     "",
     16,
     362,
     266,
     18,
     "",
     {"Arial", 9, fsBold, Gold, clDefault, true},
     Member<&TVx3dev::LBL_sequel_name>},
    {ckURLtransparantLabel, "URLtransparantLabel1", "", 16, 392, 150, 18, "View Genre Demand",
     kCorePageLink, Click<&TVx3dev::URLtransparantLabel1Click>},

    {ckPanel, "Panel_preview", "", 292, 66, PreviewWidth, PreviewHeight, "", kPreview,
     Member<&TVx3dev::Panel_preview>},
    {ckImage, "Image_scroll1", "Panel_preview", 0, 0, PreviewWidth, PreviewHeight, "", kHiddenLayer,
     Member<&TVx3dev::Image_scroll1>},
    {ckImage, "Image_scroll2", "Panel_preview", PreviewWidth, 0, PreviewWidth, PreviewHeight, "",
     kHiddenLayer, Member<&TVx3dev::Image_scroll2>},
    {ckShape, "Sprite1", "Panel_preview", 20, 30, SpriteSize, SpriteSize, "", kHiddenLayer,
     Element<&TVx3dev::Sprites, 0>},
    {ckShape, "Sprite2", "Panel_preview", 60, 120, SpriteSize, SpriteSize, "", kHiddenLayer,
     Element<&TVx3dev::Sprites, 1>},
    {ckShape, "Sprite3", "Panel_preview", 100, 50, SpriteSize, SpriteSize, "", kHiddenLayer,
     Element<&TVx3dev::Sprites, 2>},
    {ckShape, "Sprite4", "Panel_preview", 140, 140, SpriteSize, SpriteSize, "", kHiddenLayer,
     Element<&TVx3dev::Sprites, 3>},
    {ckShape, "Sprite5", "Panel_preview", 180, 20, SpriteSize, SpriteSize, "", kHiddenLayer,
     Element<&TVx3dev::Sprites, 4>},
    {ckShape, "Sprite6", "Panel_preview", 220, 90, SpriteSize, SpriteSize, "", kHiddenLayer,
     Element<&TVx3dev::Sprites, 5>},
    {ckShape, "Sprite7", "Panel_preview", 250, 60, SpriteSize, SpriteSize, "", kHiddenLayer,
     Element<&TVx3dev::Sprites, 6>},
    {ckShape, "Sprite8", "Panel_preview", 40, 80, SpriteSize, SpriteSize, "", kHiddenLayer,
     Element<&TVx3dev::Sprites, 7>},
    {ckShape, "Sprite9", "Panel_preview", 130, 100, SpriteSize, SpriteSize, "", kHiddenLayer,
     Element<&TVx3dev::Sprites, 8>},
    {ckCubeSpin, "CubeSpin1", "Panel_preview", 0, 0, PreviewWidth, PreviewHeight, "", kHiddenLayer,
     Member<&TVx3dev::CubeSpin1>},
    {ckImage, "Image_object1", "Panel_preview", 6, 118, 32, 32, "", kHiddenLayer,
     Element<&TVx3dev::CubeObjects, 0>},
    {ckImage, "Image_object2", "Panel_preview", 247, 110, 32, 40, "", kHiddenLayer,
     Element<&TVx3dev::CubeObjects, 1>},
    {ckImage, "Image_object3", "Panel_preview", 42, 96, 34, 54, "", kHiddenLayer,
     Element<&TVx3dev::CubeObjects, 2>},
    {ckImage, "Image_object4", "Panel_preview", 206, 88, 38, 62, "", kHiddenLayer,
     Element<&TVx3dev::CubeObjects, 3>},
    {ckImage, "Image_overlay1", "Panel_preview", 0, PreviewHeight - 26, PreviewWidth, 26, "",
     kHiddenLayer, Element<&TVx3dev::CubeOverlays, 0>},
    {ckImage, "Image_overlay2", "Panel_preview", 4, 4, 44, 44, "", kHiddenLayer,
     Element<&TVx3dev::CubeOverlays, 1>},
    {ckImage, "Image_overlay3", "Panel_preview", PreviewWidth - 48, 4, 44, 44, "", kHiddenLayer,
     Element<&TVx3dev::CubeOverlays, 2>},
    {ckMemo, "Memo1", "Panel_preview", 0, 0, PreviewWidth, PreviewHeight, "", kMemo,
     Member<&TVx3dev::Memo1>},
    {ckKxRichEdit, "RichEdit_preview", "Panel_preview", 0, 0, PreviewWidth, PreviewHeight, "",
     kRichSample, Member<&TVx3dev::RichEdit_preview>},
    {ckGradient, "Gradient1", "Panel_preview", 0, 0, GradientWidth, GradientHeight, "",
     kHiddenLayer, Member<&TVx3dev::Gradient1>},
    {ckGradient, "Gradient2", "CubeSpin1", 0, PreviewHeight - GradientHeight, GradientWidth,
     GradientHeight, "", kHiddenLayer, Member<&TVx3dev::Gradient2>},
    {ckShape, "Shape_border", "Panel_preview", 0, 0, PreviewWidth, PreviewHeight, "", kHiddenLayer,
     Member<&TVx3dev::Shape_border>},
    {ckShape, "Shape_frame", "Panel_preview", 0, 0, PreviewWidth, PreviewHeight, "", kPlainStyle,
     Member<&TVx3dev::Shape_frame>},

    {ckLabel, "Label19", "", 292, 246, 120, 18, "FPS :", kCorePageText},
    {ckLabel, "LBL_fps", "", 412, 246, 60, 18, "", kCorePageValue, Member<&TVx3dev::LBL_fps>},
    {ckLabel, "Label27", "", 292, 266, 120, 18, "Flops required :", kCorePageText},
    {ckLabel, "Label6", "", 412, 266, 60, 18, "", kCorePageValue, Member<&TVx3dev::Label6>},
    {ckLabel, "LBL_fps_verdict", "", 292, 286, 285, 18, "", kCorePageVerdict,
     Member<&TVx3dev::LBL_fps_verdict>},
    {ckLabel, "Label20", "", 292, 306, 60, 18, "Quality :", kCorePageText},
    {ckLabel, "LBL_quality", "", 352, 306, 225, 18, "", kCorePageValue,
     Member<&TVx3dev::LBL_quality>},
    {ckLabel, "Label21", "", 292, 338, 285, 18, "Game Core Summery :", kCorePageHeading},
    {ckLabel, "LBL_sum_genre", "", 300, 358, 277, 16, "", kCorePageValue,
     Member<&TVx3dev::LBL_sum_genre>},
    {ckLabel, "LBL_sum_theme", "", 300, 376, 277, 16, "", kCorePageValue,
     Member<&TVx3dev::LBL_sum_theme>},
    {ckLabel, "LBL_sum_mode", "", 300, 394, 277, 16, "", kCorePageValue,
     Member<&TVx3dev::LBL_sum_mode>},

    {ckLabel, "Label22", "", 16, 430, 200, 18, "Approx work (man-weeks) :", kCorePageText},
    {ckLabel, "LBL_core_approx", "", 216, 430, 80, 18, "", kCorePageValue,
     Member<&TVx3dev::LBL_core_approx>},
    {ckLabel, "Label23", "", 16, 450, 200, 18, "Amount of programming :", kCorePageText},
    {ckLabel, "LBL_core_programming", "", 216, 450, 80, 18, "", kCorePageValue,
     Member<&TVx3dev::LBL_core_programming>},
    {ckLabel, "Label24", "", 16, 470, 200, 18, "Amount of Design :", kCorePageText},
    {ckLabel, "LBL_core_design", "", 216, 470, 80, 18, "", kCorePageValue,
     Member<&TVx3dev::LBL_core_design>},
    {ckLabel, "Label25", "", 16, 490, 200, 18, "Amount of Graphics :", kCorePageText},
    {ckLabel, "LBL_core_graphics", "", 216, 490, 80, 18, "", kCorePageValue,
     Member<&TVx3dev::LBL_core_graphics>},
    {ckBMPButtonbig,
     "BMPButtonbig1",
     "",
     413,
     533,
     78,
     50,
     "Create\\ game core",
     {.disabled = true},
     Member<&TVx3dev::BMPButtonbig1>,
     Click<&TVx3dev::BMPButtonbig1Click>},
    {ckBMPButton, "BMPButton3", "", 499, 558, 78, 25, "Cancel", kWizardCancelStyle,
     Click<&TVx3dev::BMPButton2Click>},
    {ckLabel, "LBL_core_refusal", "", 16, 516, 388, 68, "", kCorePageRefusal,
     Member<&TVx3dev::LBL_core_refusal>},
    {ckTimer,
     "Timer1",
     "",
     0,
     0,
     0,
     0,
     "",
     {.disabled = true},
     Member<&TVx3dev::Timer1>,
     On<&TTimer::OnTimer, &TVx3dev::Timer1Timer>},

    {ckdxContainer, "dxContainer20", "", 8, 65, 577, 430, "", kChooser,
     Member<&TVx3dev::dxContainer20>},
    {ckLabel, "Label26", "dxContainer20", 10, 8, 300, 22, "Choose Game", kCorePageTitle},
    {ckStringGrid, "StringGrid4", "dxContainer20", 10, 38, 557, 340, "", kCorePageBox,
     Member<&TVx3dev::StringGrid4>},
    {ckBMPButton, "BMPButton5", "dxContainer20", 405, 392, 78, 25, "Choose game", kPlainStyle,
     Click<&TVx3dev::BMPButton5Click>},
    {ckBMPButton, "BMPButton7", "dxContainer20", 489, 392, 78, 25, "Cancel", kCancelStyle,
     Click<&TVx3dev::BMPButton7Click>},
};

// The 3D preview's pictures: the overlays come with the textured types
// (from the first of them, "textured", on), the objects with the object
// levels, each level adding its own.
constexpr int FirstOverlayType = 3;
// One file for each element of CubeOverlays, in the same order, since ShowCubePictures indexes
// both arrays together. The first shows from type 3, the second from type 4 and the third from
// type 5.
const char* const CubeOverlayFiles[] = {"gfx/wizard3d/overlay1.bmp", "gfx/wizard3d/overlay2.bmp",
                                        "gfx/wizard3d/overlay3.bmp"};
// One file for each element of CubeObjects, in the same order. Object level 1 shows the first
// picture and level 4 shows all four.
const char* const CubeObjectFiles[] = {"gfx/wizard3d/object1.bmp", "gfx/wizard3d/object2.bmp",
                                       "gfx/wizard3d/object3.bmp", "gfx/wizard3d/object4.bmp"};

// The text screen's lines: the animation writes into lines 3 to 17 and
// keeps line 11 a row of asterisks.
constexpr int TextScreenLines = 18;
// This line lies inside the range the animation writes to at random, so AdvancePreview has to
// write the asterisks again after each change.
constexpr int AsteriskLine = 11;

// The last two text types show a sample screen in rich text instead.
constexpr int FirstRichSampleType = 3;
// The order follows the text types: type 3 shows the first file and type 4 the second.
// RichSampleOf takes its upper limit from this array's length.
const char* const RichSampleFiles[] = {"gfx/gifgaf/1.rtf", "gfx/gifgaf/2.rtf"};

// The rich-text sample of the design: 1 or 2, 0 for none.
int RichSampleOf(const TCoreDesignChoice& core)
{
    // Type 3 gives 3 - 3 + 1 = 1 and type 4 gives 2. Type 2 gives 0 and type 5 gives 3, which is
    // past the two files; both end as 0, as does every mode other than text.
    const int sample = core.Type - FirstRichSampleType + 1;
    return core.Mode == wmText && sample >= 1 && sample <= std::ssize(RichSampleFiles) ? sample : 0;
}

// Three columns are for the player to read and two carry the keys of the game in that row.
constexpr int SequelColumns = 5;
// Together with SequelRowColumn this identifies a game: BMPButtonlong1Click writes both as text
// and hides them, and BMPButton5Click reads them back for ChooseSequel.
constexpr int SequelYearColumn = 3;
constexpr int SequelRowColumn = 4;

// Sprite movement: a step per blink count, the same for every sprite but
// scaled by its number so they drift apart.
constexpr int SpriteSteps[40][2] = {
    {2, 0},   {2, 1},   {2, 1},   {1, 2},   {1, 2},   {0, 2},  {-1, 2}, {-1, 2}, {-2, 1}, {-2, 1},
    {-2, 0},  {-2, -1}, {-2, -1}, {-1, -2}, {-1, -2}, {0, -2}, {1, -2}, {1, -2}, {2, -1}, {2, -1},
    {3, 0},   {3, 1},   {2, 2},   {1, 3},   {0, 3},   {-1, 3}, {-2, 2}, {-3, 1}, {-3, 0}, {-3, -1},
    {-2, -2}, {-1, -3}, {0, -3},  {1, -3},  {2, -2},  {3, -1}, {2, 0},  {1, 1},  {0, 1},  {1, 0}};
// Sprites shown for "None" .. "Massive Objects".
constexpr int SpritesShown[] = {1, 3, 5, 8, 9};
// One colour per sprite, picked by the sprite's index in ConnectCorePage, so the list must be at
// least as long as Sprites.
constexpr TColor SpriteColours[] = {clYellow,   clRed,   clAqua,     clLime,    clFuchsia,
                                    0x0000A0FF, clWhite, 0x00FF8040, 0x0080FF80};

// AdvancePreview picks an entry with draws 4 to 10 less 4, which gives indexes 0 to 6. The seven
// entries match that range exactly, so removing one means changing the draw too.
const char* const TextPatterns[] = {
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEFGH",  "GAME OVER GAME OVER GAME OVER GAME",
    "* * * * * * * * * * * * * * * * * *",  "0123456789 0123456789 0123456789 01",
    ">>>> >>>> >>>> <<<< <<<< <<<< >>>>",   "*** ** * ** *** ** * ** *** ** * **",
    "YOU ARE IN A DARK ROOM. EXITS: N E S",
};

// Fills a box only when its entries differ from the wanted ones. The timer refreshes the page
// again and again, and without this test each tick would empty and rebuild every list.
void SetItems(TComboBox& box, const std::vector<std::string_view>& items)
{
    // A different count settles the matter at once. With equal counts the loop compares entry by
    // entry and stops at the first difference, so a reordered list also counts as changed.
    bool same = box.Items().Count() == static_cast<int>(items.size());
    for (size_t i = 0; same && i < items.size(); ++i)
        same = box.Items().Strings(static_cast<int>(i)) == items[i];
    if (same)
        return;
    box.Items().Clear();
    for (const std::string_view item : items)
        box.Items().Add(std::string(item));
}

// Selects an entry, or none when the index lies past the end of the list: index 4 in a list of
// three becomes -1. The test uses the current entries, so SetItems must run first. An index that
// is already selected is not set again.
void SetIndex(TComboBox& box, int index)
{
    const int wanted = index < box.Items().Count() ? index : -1;
    if (box.ItemIndex() != wanted)
        box.SetItemIndex(wanted);
}

// Changes one role in a copy of the widget's palette and sets the copy back, so the widget's other
// colours stay as they were.
void SetFontColour(QWidget& widget, TColor colour, QPalette::ColorRole role)
{
    QPalette palette = widget.palette();
    // The shifts bind tighter than the masks, so each byte is moved down before it is cut out.
    // Lime, 0x0000FF00, gives red 0, green 255 and blue 0.
    palette.setColor(role, QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF));
    widget.setPalette(palette);
}

// Loads a preview picture from the program folder, its bottom-left colour
// see-through; a missing or unreadable file leaves the control empty and is
// written to the log, and the preview goes on without it.
void LoadCubePicture(TImage& image, const char* relativeFile)
{
    // The folder and the relative name are joined as they are, with no separator added between
    // them. ResolvePathCase then handles the letter case of the path.
    const std::string file = ResolvePathCase(AppDir() + relativeFile);
    // A missing file is not passed to the loader. Transparency is set only once a picture is in
    // place, and both kinds of failure fall through to the log line below.
    if (FileExists(file) && image.LoadFromFile(file)) {
        image.SetTransparent(true);
        return;
    }
    LogWrite("Error: game wizard picture " + file + " not loaded", SessionLog::KindError);
}

// Loads a rich-text sample from the program folder. A file that is missing,
// unreadable or not rich text is written to the log and leaves the control
// as it was, so the text screen can stay in its place.
bool LoadRichSample(TKxRichEdit& box, const char* relativeFile)
{
    const std::string file = ResolvePathCase(AppDir() + relativeFile);
    std::string bytes;
    std::string failure;
    if (!ReadWholeFile(file, bytes)) {
        // errno has to be read straight after the failed read, because a later library call may
        // overwrite it and the log would then give the wrong reason.
        failure = ReadFailureText(errno);
    } else {
        // The bytes are parsed once just as a test, before the control is touched. If the parser
        // throws, LoadFromStream is not reached and the earlier contents remain; the exception's
        // text becomes the reason in the log.
        try {
            ParseRichText(bytes); // refuses what is not rich text
            std::istringstream stream(bytes);
            box.Lines().LoadFromStream(stream);
            return true;
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    LogWrite("Error: game wizard sample " + file + " not loaded: " + failure,
             SessionLog::KindError);
    return false;
}

} // namespace

std::span<const TControlSpec> CorePageLayout()
{
    // The span points into a constant array that lasts as long as the program, so callers may keep
    // it.
    return kCorePageLayout;
}

// Sets what the layout table does not: textures, fixed lists, shapes and the state of the text
// screen. It uses the control pointers directly, so the layout's controls must exist before it
// runs.
void TVx3dev::ConnectCorePage()
{
    ApplyStoredTextures(*this, kCoreTextures);
    LBL_core_refusal->setWordWrap(true);
    LBL_core_refusal->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The border and mode lists do not depend on the design, so they are filled once here.
    // CopyCoreLists only selects an entry in them and relies on them being filled already.
    SetItems(*ComboBox4, {WizardBorderNames.begin(), WizardBorderNames.end()});
    SetItems(*ComboBox1, {WizardModeNames.begin(), WizardModeNames.end()});
    Memo1->SetReadOnly(true);
    Memo1->SetWordWrap(false);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The sample is a still screen in the text screen's place: its own
    // colours on black, its lines as written, nothing to scroll, click or
    // edit.
    RichEdit_preview->SetReadOnly(true);
    RichEdit_preview->SetWordWrap(false);
    RichEdit_preview->SetScrollBars(ssNone);
    RichEdit_preview->SetBorderStyle(bsNone);
    RichEdit_preview->SetColor(clBlack);
    SetFontColour(*RichEdit_preview, clLime, QPalette::Text);
    RichEdit_preview->setFocusPolicy(Qt::NoFocus);
    for (TImage* layer : {Image_scroll1, Image_scroll2})
        layer->SetStretch(true);
    for (size_t i = 0; i < Sprites.size(); ++i) {
        // Sprites at even indexes become circles and those at odd indexes rounded squares, so
        // neighbours in the array differ in shape as well as colour.
        Sprites[i]->SetShape(i % 2 == 0 ? stCircle : stRoundSquare);
        Sprites[i]->SetBrushColor(SpriteColours[i]);
        Sprites[i]->SetPenColor(clBlack);
    }
    for (TGradient* gradient : {Gradient1, Gradient2}) {
        gradient->SetStyle(gsArrowL);
        gradient->SetColorBegin(GradientLightAqua);
        gradient->SetColorEnd(clBlue);
    }
    // Both frames lie over the whole preview, so their inside has to stay unfilled or they would
    // cover the picture beneath.
    for (TShape* frame : {Shape_frame, Shape_border}) {
        frame->SetBrushClear(true);
        frame->SetPenColor(clBlack);
    }
    Shape_frame->SetPenWidth(2);
    // This replaces the black the loop above has just given to both frames, so it has to come
    // after the loop.
    Shape_border->SetPenColor(0x00303030);
    Shape_mode->SetShape(stCircle);
    // The cube's angles are set step by step in AdvancePreview, which keeps its movement tied to
    // Timer1 and lets it stop with the timer.
    CubeSpin1->SetContinuous(false);
    // AdvancePreview writes to lines by index up to 17 without checking the size, so the vector
    // must have its 18 lines before the first step.
    textScreen_.assign(TextScreenLines, "");
    StringGrid4->SetColCount(SequelColumns);
    StringGrid4->SetDefaultRowHeight(18);

    // This is the counterpart of ComboBox2DropDown, which the layout table connects. Both are
    // needed: without the close handler the timer would stay stopped and the overlays hidden after
    // the list had been opened once.
    ComboBox2->OnCloseUp = [this] { ComboBox2CloseUp(); };
}

// Copies the design and the lists that go with it into the controls. For each box the entries come
// before the index, because SetIndex checks the index against the entries present. It runs inside
// RefreshCorePage while copying_ is set, so the change handlers ignore the selections made here.
void TVx3dev::CopyCoreLists(const TWizardCoreView& view)
{
    const TCoreDesignChoice& core = world_.Program.GameWizard.Core;
    SetItems(*ComboBox5, view.Genres);
    SetIndex(*ComboBox5, core.Genre);
    ComboBox5->setEnabled(view.GenreEnabled);
    SetItems(*ComboBox6, view.Themes);
    SetIndex(*ComboBox6, core.Theme);
    URLtransparantLabel3->SetCaption(view.GameplayLevel);
    Label_licence->setVisible(view.LicenceVisible);
    SetIndex(*ComboBox1, core.Mode);
    ComboBox1->setEnabled(view.ModeEnabled);
    Label_mode->setEnabled(view.ModeEnabled);
    SetItems(*ComboBox2, view.Types);
    // Without a mode no type is selected, whatever number the design still holds.
    SetIndex(*ComboBox2, core.Mode == wmNone ? -1 : core.Type);
    ComboBox2->setEnabled(view.TypeEnabled);
    Label_type->setEnabled(view.TypeEnabled);
    SetItems(*ComboBox3, view.Objects);
    SetIndex(*ComboBox3, core.Objects);
    ComboBox3->setEnabled(view.ObjectsEnabled);
    Label_objects->setEnabled(view.ObjectsEnabled);
    SetIndex(*ComboBox4, core.Border);
    ComboBox4->setEnabled(view.BorderEnabled);
    Label_border->setEnabled(view.BorderEnabled);
    chk_specialeff->SetChecked(core.SpecialEffects);
    chk_specialeff->setEnabled(view.SpecialEffectsEnabled);
    Shape_mode->SetBrushColor(core.Mode == wmNone ? clBlack : clLime);
}

// Brings the whole page in line with the wizard's state. The handlers change the state through a
// command and then call this, and the timer calls it too, so a control's text or selection set
// elsewhere is overwritten at the next refresh.
void TVx3dev::RefreshCorePage()
{
    // While this is set, the change handlers return at once. Otherwise selecting an entry from
    // code could run a command as if the player had chosen it, and that command would start
    // another refresh inside this one.
    copying_ = true;
    const TWizardCoreView view = WizardCoreView(world_, world_.Program.GameWizard);
    LBL_core_platform->SetCaption("Platform : " + view.PlatformName);
    CopyCoreLists(view);
    const TCoreEvaluation& evaluation = view.Evaluation;
    // The frame rate and its verdict are blanked until a mode is chosen, while the score and
    // quality below are shown in either case.
    if (world_.Program.GameWizard.Core.Mode != wmNone) {
        LBL_fps->SetCaption(evaluation.FpsText);
        LBL_fps_verdict->SetCaption(evaluation.FpsVerdict);
        LBL_fps_verdict->SetFontColor(evaluation.FpsVerdictColour);
    } else {
        LBL_fps->SetCaption("");
        LBL_fps_verdict->SetCaption("");
    }
    Label6->SetCaption(evaluation.ScoreText);
    LBL_quality->SetCaption(evaluation.QualityText);
    BMPButtonbig1->setEnabled(evaluation.CreateCoreEnabled);
    LBL_core_refusal->SetCaption(evaluation.RefusalReason);
    LBL_core_approx->SetCaption(view.ApproxWork);
    LBL_core_programming->SetCaption(view.ProgrammingWork);
    LBL_core_design->SetCaption(view.DesignWork);
    LBL_core_graphics->SetCaption(view.GraphicsWork);
    LBL_sum_genre->SetCaption(view.SummaryGenre);
    LBL_sum_theme->SetCaption(view.SummaryTheme);
    LBL_sum_mode->SetCaption(view.SummaryMode);
    BMPButtonlong1->setVisible(view.MakeSequelVisible);
    BMPButtonlong2->setVisible(view.CancelSequelVisible);
    // The line and the name below it appear together, exactly when the view has a sequel title.
    Label_sequel->setVisible(!view.SequelTitle.empty());
    LBL_sequel_name->setVisible(!view.SequelTitle.empty());
    LBL_sequel_name->SetCaption(view.SequelTitle);
    ShowModePreview(world_.Program.GameWizard.Core.Mode);
    // The evaluation sets the timer's interval, so the design also decides how fast the preview
    // moves.
    Timer1->SetInterval(evaluation.TimerInterval);
    copying_ = false;
}

// One tick refreshes the page and then moves the preview by one step. The timer is off during the
// work, so no second tick can start before this one has finished.
void TVx3dev::Timer1Timer()
{
    Timer1->SetEnabled(false);
    RefreshCorePage();
    AdvancePreview(WizardCoreView(world_, world_.Program.GameWizard));
    // The timer starts again only while the core page is the current one, so the ticks end by
    // themselves once the wizard has moved on.
    if (world_.Program.GameWizard.Page == wpCore)
        Timer1->SetEnabled(true);
}

// Shows the preview layers of the mode; the scrolling picture follows the
// 2D type and the rich-text sample the text type.
void TVx3dev::ShowModePreview(int mode)
{
    // The first part of this method runs at every refresh and only sets visibility and options.
    // The part after the early return loads files and restacks the layers, and runs only when the
    // mode or the variant has changed.
    const TCoreDesignChoice& core = world_.Program.GameWizard.Core;
    // Without a graphical mode there is nothing to preview: the black screen
    // appears with the mode's first picture.
    Panel_preview->setVisible(mode != wmNone);
    // Effects show only in the two modes that draw a picture. Gradient2 is a child of CubeSpin1,
    // so even when set visible it appears only while the cube does.
    const bool effects = core.SpecialEffects && (mode == wmPixel || mode == wmVector);
    Gradient1->setVisible(effects);
    Gradient2->setVisible(effects);
    Shape_border->setVisible(mode == wmPixel || mode == wmVector);
    Shape_border->SetPenWidth(core.Border * 10);
    // The clamp keeps the index inside the five entries of SpritesShown. Level 2 shows five
    // sprites, and a level of -1, nothing selected, counts as level 0 and shows one.
    const int shown = std::clamp(core.Objects, 0, 4);
    for (size_t i = 0; i < Sprites.size(); ++i)
        Sprites[i]->setVisible(mode == wmPixel && static_cast<int>(i) < SpritesShown[shown]);
    // Each call passes the full set of options. Type 0 draws without faces, type 1 adds them, and
    // all higher types add shading and colour as well.
    if (mode == wmVector) {
        if (core.Type == 0)
            CubeSpin1->SetOptions({cdoErase, cdoHide, cdoDblBuf});
        else if (core.Type == 1)
            CubeSpin1->SetOptions({cdoErase, cdoHide, cdoDblBuf, cdoFaces});
        else
            CubeSpin1->SetOptions({cdoErase, cdoHide, cdoDblBuf, cdoFaces, cdoShade, cdoColor});
    }
    ShowCubePictures(mode == wmVector);
    // The variant tells apart the types of one mode that need different files: 1 for pixel type 3,
    // and 1 or 2 for text types 3 and 4. Changing from text type 3 to 4 turns 1 into 2 and so
    // loads the other sample. The same 1 in two modes does no harm, as the mode is compared too.
    const int variant = mode == wmPixel && core.Type == 3 ? 1 : RichSampleOf(core);
    // Without this return every tick would read the pictures or the sample from disk again.
    if (mode == shownMode_ && variant == shownVariant_)
        return;
    // This has to be worked out before shownMode_ takes the new value, or it would be false every
    // time.
    const bool modeChanged = mode != shownMode_;
    shownMode_ = mode;
    shownVariant_ = variant;
    const bool richSample = ShowRichSample(RichSampleOf(core));
    // The text screen gives way only to a sample that really loaded, so a missing file still
    // leaves something to see in text mode.
    Memo1->setVisible(mode == wmText && !richSample);
    CubeSpin1->setVisible(mode == wmVector);
    Image_scroll1->setVisible(mode == wmPixel);
    Image_scroll2->setVisible(mode == wmPixel);
    if (mode == wmPixel) {
        const std::string picture =
            ResolvePathCase(AppDir() + (core.Type == 3 ? "gfx/isometric.jpg" : "gfx/scroll.jpg"));
        // Both layers get the same picture, so the strip repeats as they follow each other across
        // the preview.
        for (TImage* layer : {Image_scroll1, Image_scroll2})
            if (FileExists(picture))
                layer->LoadFromFile(picture);
    }
    // The opening screen is written only on entering text mode. Going from a sample back to a
    // plain text type keeps the lines already there.
    if (mode == wmText && modeChanged) {
        textScreen_.assign(TextScreenLines, "");
        textScreen_[1] = "  READY.";
        textScreen_[AsteriskLine] = std::string(36, '*');
        Memo1->Lines().Assign(textScreen_);
        SetFontColour(*Memo1, clLime, QPalette::Text);
    }
    // Each raise puts a control above its siblings, so the order of these calls is the stacking
    // order: sprites lowest, then the gradient and the border, with the blinking frame on top. It
    // comes after ShowRichSample, which may have raised the sample over all of them.
    for (TShape* sprite : Sprites)
        sprite->raise();
    Gradient1->raise();
    Gradient2->raise();
    Shape_border->raise();
    Shape_frame->raise();
}

// Shows the rich-text sample (1 or 2) over the text screen, or hides it for
// 0; false when it does not show.
bool TVx3dev::ShowRichSample(int sample)
{
    // Sample 0 stops at the first test, so the array is never read at index -1. A sample that
    // fails to load hides the control just as 0 does.
    const bool shown = sample > 0 && LoadRichSample(*RichEdit_preview, RichSampleFiles[sample - 1]);
    RichEdit_preview->setVisible(shown);
    if (shown)
        RichEdit_preview->raise();
    return shown;
}

// The overlays of the textured types and the pictures of the object levels
// over the cube, read from the program folder the first time they show.
// While the type list is open the overlays stay out of the way.
void TVx3dev::ShowCubePictures(bool cube)
{
    const TCoreDesignChoice& core = world_.Program.GameWizard.Core;
    // The flag is set before the loading and stays set if a file fails, so a missing picture is
    // logged once and not at every tick.
    if (cube && !cubePicturesLoaded_) {
        cubePicturesLoaded_ = true;
        for (size_t i = 0; i < CubeOverlays.size(); ++i)
            LoadCubePicture(*CubeOverlays[i], CubeOverlayFiles[i]);
        for (size_t i = 0; i < CubeObjects.size(); ++i)
            LoadCubePicture(*CubeObjects[i], CubeObjectFiles[i]);
    }
    // Overlay i needs type 3 + i or higher, so type 4 shows the first two and type 2 none. The
    // test for the open list keeps a refresh from bringing back what ComboBox2DropDown has hidden.
    for (size_t i = 0; i < CubeOverlays.size(); ++i)
        CubeOverlays[i]->setVisible(cube && !typeListOpen_ &&
                                    core.Type >= FirstOverlayType + static_cast<int>(i));
    // Level 2 shows the pictures at indexes 0 and 1, and level 0 shows none.
    for (size_t i = 0; i < CubeObjects.size(); ++i)
        CubeObjects[i]->setVisible(cube && core.Objects > static_cast<int>(i));
}

// One step of the preview: the blinking frame, the gradients, and the
// mode's own animation.
void TVx3dev::AdvancePreview(const TWizardCoreView&)
{
    const TCoreDesignChoice& core = world_.Program.GameWizard.Core;
    // The frame counter runs from 1 to 100000 and then starts again at 1, so the multiples taken
    // for the cube's angles stay far from overflow.
    frameCounter_ = frameCounter_ >= 100000 ? 1 : frameCounter_ + 1;
    // This counter takes the 41 values 0 to 40. It times the blinking of the frame and also picks
    // the sprites' steps.
    blinkCounter_ = blinkCounter_ >= 40 ? 0 : blinkCounter_ + 1;
    // The frame is white at counts 18 to 20 and 38 to 40, two flashes of three steps in every
    // round.
    const bool white = (blinkCounter_ >= 18 && blinkCounter_ <= 20) || blinkCounter_ > 37;
    Shape_frame->SetPenColor(white ? clWhite : clBlack);
    if (core.SpecialEffects) {
        // The counter runs from 0 to 200 and the shift folds it into a rise and a fall: count 100
        // gives 100, count 150 gives 50 and count 200 gives 0. The gradients therefore glide back
        // instead of jumping.
        gradientCounter_ = gradientCounter_ >= 200 ? 0 : gradientCounter_ + 1;
        const int shift = gradientCounter_ <= 100 ? gradientCounter_ : 200 - gradientCounter_;
        Gradient1->SetShift(shift);
        Gradient2->SetShift(shift);
    }
    // Returns a number from 0 to n - 1. The divisor must not be zero, so n has to be at least 1.
    auto random = [this](int n) {
        return static_cast<int>(previewRandom_() % static_cast<unsigned>(n));
    };
    if (core.Mode == wmText) {
        // The screen's lines are kept here and copied whole: the memo does
        // not count a last empty line, so writing into its own lines by
        // number would find fewer of them each time the last one blanks.
        const int draw = 1 + random(10);
        if (draw < 4)
            textScreen_[static_cast<size_t>(3 + random(15))] = "";
        else
            textScreen_[static_cast<size_t>(3 + random(10))] = TextPatterns[draw - 4];
        textScreen_[AsteriskLine] = std::string(36, '*');
        Memo1->Lines().Assign(textScreen_);
        // Text types above 0 change colour in about three steps out of ten. The values run from
        // 65000 down to 6500 and so fit in the two lower bytes: blue is always 0, and only red and
        // green vary. 65000 is 0xFDE8, red 232 and green 253.
        if (core.Type > 0 && random(10) < 3)
            SetFontColour(*Memo1, static_cast<TColor>(65000 / (1 + random(10))), QPalette::Text);
    } else if (core.Mode == wmPixel) {
        for (size_t i = 0; i < Sprites.size(); ++i) {
            // All sprites walk the same table of 40 steps, each four entries ahead of the one
            // before. At count 38 sprite index 1 uses entry (38 + 4) % 40 = 2, a move of 2 right
            // and 1 down.
            const auto& step = SpriteSteps[(blinkCounter_ + static_cast<int>(i) * 4) % 40];
            QPoint at = Sprites[i]->pos() + QPoint(step[0], step[1]);
            // A sprite that has left one side comes back at the opposite one. The new place lies
            // exactly on the limit and the tests are strict, so it is not sent straight back by
            // the next test.
            if (at.x() < -SpriteSize)
                at.setX(PreviewWidth);
            if (at.x() > PreviewWidth)
                at.setX(-SpriteSize);
            if (at.y() < -SpriteSize)
                at.setY(PreviewHeight);
            // The same wrap for the bottom edge: beyond 172 the sprite continues from -14, just
            // above the preview.
            if (at.y() > PreviewHeight)
                at.setY(-SpriteSize);
            Sprites[i]->move(at);
        }
        // With type 0 the background stands still and only the sprites move.
        if (core.Type > 0)
            for (TImage* layer : {Image_scroll1, Image_scroll2}) {
                // Each layer moves one pixel left and, on reaching -285, gains 570 and continues
                // at 285. The two thus stay one width apart and together always cover the preview.
                int x = layer->x() - 1;
                if (x <= -PreviewWidth)
                    x += 2 * PreviewWidth;
                layer->move(x, 0);
            }
    } else if (core.Mode == wmVector) {
        // The three axes turn at one, two and three degrees a step. Frame 200 gives the angles
        // 200, 400 % 360 = 40 and 600 % 360 = 240.
        CubeSpin1->SetSpin(frameCounter_ % 360, frameCounter_ * 2 % 360, frameCounter_ * 3 % 360);
    }
}

// All the choice handlers follow this pattern. copying_ is tested first, so a selection made by
// RefreshCorePage does not run the command, and the page is refreshed only when Applied reports
// success.
void TVx3dev::ComboBox5Change()
{
    if (!copying_ && Applied(ChooseWizardGenre(world_, ComboBox5->ItemIndex())))
        RefreshCorePage();
}

void TVx3dev::ComboBox6Change()
{
    if (!copying_ && Applied(ChooseWizardTheme(world_, ComboBox6->ItemIndex())))
        RefreshCorePage();
}

// A new mode also changes which preview layers show; the refresh sees to that through
// ShowModePreview.
void TVx3dev::ComboBox1Change()
{
    if (!copying_ && Applied(ChooseWizardMode(world_, ComboBox1->ItemIndex())))
        RefreshCorePage();
}

void TVx3dev::ComboBox2Change()
{
    if (!copying_ && Applied(ChooseWizardType(world_, ComboBox2->ItemIndex())))
        RefreshCorePage();
}

// The preview stands still while the type list is open.
void TVx3dev::ComboBox2DropDown()
{
    // With the timer stopped, no refresh can change the entries or the selection under the open
    // list.
    Timer1->SetEnabled(false);
    typeListOpen_ = true;
    for (TImage* overlay : CubeOverlays)
        overlay->hide();
}

// Clears the flag and restarts the timer. The overlays are not shown here; they return with the
// next refresh, when ShowCubePictures finds the flag cleared.
void TVx3dev::ComboBox2CloseUp()
{
    typeListOpen_ = false;
    if (world_.Program.GameWizard.Page == wpCore)
        Timer1->SetEnabled(true);
}

void TVx3dev::ComboBox3Change()
{
    if (!copying_ && Applied(ChooseWizardObjects(world_, ComboBox3->ItemIndex())))
        RefreshCorePage();
}

void TVx3dev::ComboBox4Change()
{
    if (!copying_ && Applied(ChooseWizardBorder(world_, ComboBox4->ItemIndex())))
        RefreshCorePage();
}

// Passes on the box's state after the click. RefreshCorePage then sets the box again from the
// design, with copying_ guarding against a second round.
void TVx3dev::chk_specialeffClick()
{
    if (!copying_ && Applied(SetWizardSpecialEffects(world_, chk_specialeff->Checked())))
        RefreshCorePage();
}

void TVx3dev::URLtransparantLabel1Click()
{
    ShowGenreDemands();
}

// Fills the chooser afresh each time it opens and changes nothing in the wizard's state; that
// happens only when BMPButton5Click or BMPButton7Click runs.
void TVx3dev::BMPButtonlong1Click()
{
    if (!MessageBox("Make a sequel", "Do you want make a sequel to one of you previous games ?",
                    true))
        return;
    const std::vector<TSequelRow> rows = SequelCandidateRows(world_);
    TStringGrid& grid = *StringGrid4;
    // The extra row holds the headers. With no candidates the grid has that row alone, and
    // BMPButton5Click accepts no choice from it.
    grid.SetRowCount(static_cast<int>(rows.size()) + 1);
    const char* headers[] = {"Game name", "Fans numbers", "Earnings", "", ""};
    for (int col = 0; col < SequelColumns; ++col)
        grid.SetCells(col, 0, headers[col]);
    // Candidate i goes into grid row i + 1, below the headers. The year and row number are stored
    // with it, so the choice depends on these keys and not on the game's place in the grid.
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid.SetCells(0, row, rows[i].GameName);
        grid.SetCells(1, row, rows[i].Fans);
        grid.SetCells(2, row, rows[i].Earnings);
        grid.SetCells(SequelYearColumn, row, std::to_string(rows[i].Year));
        grid.SetCells(SequelRowColumn, row, std::to_string(rows[i].Row));
    }
    grid.SetColWidths(0, 260);
    grid.SetColWidths(1, 150);
    grid.SetColWidths(2, 120);
    grid.SetColWidths(SequelYearColumn, 2);
    grid.SetColWidths(SequelRowColumn, 2);
    grid.Refresh();
    // Hiding the two key columns affects only what the player sees; BMPButton5Click still reads
    // their cells.
    grid.setColumnHidden(SequelYearColumn, true);
    grid.setColumnHidden(SequelRowColumn, true);
    // The chooser covers the controls of the core page, so it is raised above them after being
    // shown.
    dxContainer20->move(8, 65);
    dxContainer20->show();
    dxContainer20->raise();
}

void TVx3dev::BMPButton5Click()
{
    const int row = StringGrid4->Row();
    // Rejects the header row, row 0, and a grid with no selected row, as well as anything past the
    // end.
    if (row < 1 || row >= StringGrid4->RowCount())
        return;
    const auto year = ParseWizardNumber(StringGrid4->Cells(SequelYearColumn, row));
    const auto entry = ParseWizardNumber(StringGrid4->Cells(SequelRowColumn, row));
    // The numbers are parsed before the command runs, and the optionals are read only when both
    // hold a value. If the parsing or the command fails, the chooser stays open for another
    // choice.
    if (!year || !entry || !Applied(ChooseSequel(world_, *year, *entry)))
        return;
    dxContainer20->hide();
    RefreshCorePage();
}

// Leaving the chooser runs the same CancelSequel call as the page's own cancel button, so it does
// more than close the panel.
void TVx3dev::BMPButton7Click()
{
    dxContainer20->hide();
    CancelSequel(world_);
    RefreshCorePage();
}

void TVx3dev::BMPButtonlong2Click()
{
    CancelSequel(world_);
    RefreshCorePage();
}

// Creates the core and moves on to the settings page. When the command is refused the method
// returns before touching the timer or the panels, so the core page stays in front and goes on
// updating.
void TVx3dev::BMPButtonbig1Click()
{
    if (!Applied(CreateGameCore(world_)))
        return;
    // The timer stops before the settings panel appears, so the core page behind it is no longer
    // refreshed or animated.
    Timer1->SetEnabled(false);
    dxContainer2->show();
    dxContainer2->raise();
    FillExtraPlatformList();
    RefreshSettingsPage();
    // The keys go to the panel in front, not to the core page behind it:
    // Space ticks the platform the list shows first.
    CheckListBox1->setFocus();
    // The list was filled by FillExtraPlatformList above, which has to come first for row 0 to
    // exist.
    CheckListBox1->setCurrentRow(0);
}
