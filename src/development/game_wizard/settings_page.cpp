// The game wizard's settings page: the name, the extras, music and sound,
// the focus pair and the scale, the extra-platform panel, the figures they
// give, and the create-game button that makes the project.

#include <QKeyEvent>
#include <algorithm>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_container.h"
#include "development/game_wizard/wizard_pages.h"
#include "development/vx3dev.h"
#include "engine/commands/game_wizard_commands.h"
#include "engine/rules/game_wizard_tables.h"
#include "engine/views/game_wizard_settings_view.h"
#include "imaging/widgets/texture_panel.h"
#include "imaging/widgets/texture_panel_stored.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "kxcontrols/widgets/kx_slider.h"
#include "management/form_choose_team.h"
#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/game_wizard_state.h"
#include "model/session_log.h"
#include "model/team_dialog_state.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/layout.h"
#include "platform/screen_host.h"

namespace {

constexpr TColor SettingsPageColour = 0x00402818;
// Serves both as the extra-platform panel's own colour and as the tint its texture blends over the
// page.
constexpr TColor SettingsPanelColour = 0x00604028;
constexpr TColor SettingsGoldColour = 0x0060D0FF;
constexpr TColor SettingsLightColour = 0x00E0E0E0;
// The page is built hidden, unlike the platform page, because the two fill the same 593 by 595
// area and the platform page comes first.
constexpr TControlStyle kSettingsPage{.color = SettingsPageColour, .hidden = true};
constexpr TControlStyle kSettingsTitle{"Arial", 18, fsBold, clBlue};
constexpr TControlStyle kSettingsSubtitle{"Arial", 10, fsNone, SettingsLightColour};
constexpr TControlStyle kSettingsHeading{"Arial", 9, fsBold, clWhite};
constexpr TControlStyle kSettingsText{"Arial", 9, fsNone, SettingsLightColour};
constexpr TControlStyle kSettingsValue{"Arial", 9, fsBold, SettingsGoldColour};
constexpr TControlStyle kSettingsBox{"Arial", 8, fsNone, clBlack, clWhite};
constexpr TControlStyle kCheck{"Arial", 8, fsNone, SettingsLightColour};
constexpr TControlStyle kSettingsPanel{"Arial", 9, fsNone, SettingsLightColour,
                                       SettingsPanelColour};
// A fixed-width face gives each character the same room, so item text padded with blanks lines up
// from row to row.
constexpr TControlStyle kSettingsList{"Courier New", 8};
// The focus and scale sliders: white strips 225 wide, their values beside.
constexpr TControlStyle kSlider{.color = clWhite};
constexpr int SliderLeft = 96;
constexpr int SliderWidth = 225;
constexpr int SliderHeight = 25;
// The value starts at 96 + 225 + 6 = 327 and is 40 wide, so it ends at 367, just short of the work
// figures that begin at 370. A wider slider would push it into them.
constexpr int SliderValueLeft = SliderLeft + SliderWidth + 6;
// The extra-platform panel lets the page show through, tinted.
constexpr TStoredTexturePanel kSettingsTextures[] = {
    {"Ez_more_platforms", {.Type = ttBlend, .BlendColor = SettingsPanelColour, .Blend = 200}},
    // The extras and the sliders lie on panels that darken the picture.
    {"EZTexturePanel4", {.Type = ttBlend, .BlendColor = 0x00200804, .Blend = 170}},
    {"EZTexturePanel5", {.Type = ttBlend, .BlendColor = 0x00200804, .Blend = 170}},
};

// EZTexturePanel4 and EZTexturePanel5 are siblings of the controls that seem to lie on them, not
// their parents. Their rows therefore stand before those controls, so that they stay behind them.
// The names are keys as well: the texture table and ExtraBoxes find controls by them, so a renamed
// row must be renamed there too.
constexpr TControlSpec kSettingsLayout[] = {
    // kind          name                 parent          left top  w    h   caption style
    {ckdxContainer, "dxContainer2", "", 0, 0, 593, 595, "", kSettingsPage,
     Member<&TVx3dev::dxContainer2>},
    {ckImage, "Image_back3", "dxContainer2", 0, 0, 593, 595, "", kPlainStyle,
     Element<&TVx3dev::Backgrounds, 2>},
    {ckEZTexturePanel, "EZTexturePanel4", "dxContainer2", 8, 122, 577, 114, "", kPlainStyle},
    {ckEZTexturePanel, "EZTexturePanel5", "dxContainer2", 8, 280, 340, 140, "", kPlainStyle},
    {ckKxWizardTitleCentred, "Label30", "dxContainer2", 16, 4, 560, 34, "Develope a new game",
     kSettingsTitle},
    {ckLabel, "Label31", "dxContainer2", 16, 38, 560, 18, "Choose extra game settings...",
     kSettingsSubtitle},
    {ckLabel, "LBL_set_platform", "dxContainer2", 16, 62, 180, 16, "", kSettingsValue,
     Member<&TVx3dev::LBL_set_platform>},
    {ckLabel, "LBL_set_genre", "dxContainer2", 196, 62, 130, 16, "", kSettingsValue,
     Member<&TVx3dev::LBL_set_genre>},
    {ckLabel, "LBL_set_theme", "dxContainer2", 326, 62, 120, 16, "", kSettingsValue,
     Member<&TVx3dev::LBL_set_theme>},
    {ckLabel, "LBL_set_mode", "dxContainer2", 446, 62, 140, 16, "", kSettingsValue,
     Member<&TVx3dev::LBL_set_mode>},
    {ckLabel, "Label32", "dxContainer2", 16, 92, 90, 18, "Game Name :", kSettingsHeading},
    {ckEdit, "Edit1", "dxContainer2", 106, 89, 260, 22, "", kSettingsBox, Member<&TVx3dev::Edit1>,
     On<&TEdit::OnChange, &TVx3dev::Edit1Change>},

    {ckLabel, "Label33", "dxContainer2", 16, 124, 180, 18, "Extras :", kSettingsHeading},
    {ckdxCheckbox, "dxCheckbox1", "dxContainer2", 16, 146, 180, 18, "Game Editor", kCheck,
     Member<&TVx3dev::dxCheckbox1>},
    {ckdxCheckbox, "dxCheckbox3", "dxContainer2", 16, 168, 180, 18, "Mod Editor", kCheck,
     Member<&TVx3dev::dxCheckbox3>},
    {ckdxCheckbox, "dxCheckbox10", "dxContainer2", 16, 190, 180, 18, "", kCheck,
     Member<&TVx3dev::dxCheckbox10>},
    {ckdxCheckbox, "dxCheckbox11", "dxContainer2", 16, 212, 180, 18, "", kCheck,
     Member<&TVx3dev::dxCheckbox11>},
    {ckLabel, "Label34", "dxContainer2", 206, 124, 180, 18, "Network :", kSettingsHeading},
    {ckdxCheckbox, "dxCheckbox4", "dxContainer2", 206, 146, 180, 18, "Multiplayer", kCheck,
     Member<&TVx3dev::dxCheckbox4>},
    {ckdxCheckbox, "dxCheckbox5", "dxContainer2", 206, 168, 180, 18, "Serial Network", kCheck,
     Member<&TVx3dev::dxCheckbox5>},
    {ckdxCheckbox, "dxCheckbox9", "dxContainer2", 206, 190, 180, 18, "Local area network", kCheck,
     Member<&TVx3dev::dxCheckbox9>},
    {ckdxCheckbox, "dxCheckbox6", "dxContainer2", 206, 212, 180, 18, "MMO", kCheck,
     Member<&TVx3dev::dxCheckbox6>},
    {ckLabel, "Label36", "dxContainer2", 396, 124, 180, 18, "Bought in :", kSettingsHeading},
    {ckdxCheckbox, "dxCheckbox2", "dxContainer2", 396, 146, 180, 18, "Actors", kCheck,
     Member<&TVx3dev::dxCheckbox2>},
    {ckdxCheckbox, "dxCheckbox7", "dxContainer2", 396, 168, 180, 18, "Voice", kCheck,
     Member<&TVx3dev::dxCheckbox7>},
    {ckdxCheckbox, "dxCheckbox8", "dxContainer2", 396, 190, 180, 18, "Endorse", kCheck,
     Member<&TVx3dev::dxCheckbox8>},

    {ckLabel, "Label37", "dxContainer2", 16, 246, 50, 18, "Music", kSettingsText},
    {ckComboBox, "ComboBox8", "dxContainer2", 66, 243, 130, 22, "", kSettingsBox,
     Member<&TVx3dev::ComboBox8>, On<&TComboBox::OnChange, &TVx3dev::ComboBox8Change>},
    {ckLabel, "Label41", "dxContainer2", 206, 246, 50, 18, "Sound", kSettingsText},
    {ckComboBox, "ComboBox9", "dxContainer2", 256, 243, 130, 22, "", kSettingsBox,
     Member<&TVx3dev::ComboBox9>, On<&TComboBox::OnChange, &TVx3dev::ComboBox9Change>},

    {ckLabel, "Label42", "dxContainer2", 16, 280, 250, 18, "Development focus (%)",
     kSettingsHeading},
    {ckLabel, "Label43", "dxContainer2", 16, 304, 80, 18, "GamePlay", kSettingsText},
    {ckKxSlider, "KxSlider1", "dxContainer2", SliderLeft, 300, SliderWidth, SliderHeight, "",
     kSlider, Member<&TVx3dev::KxSlider1>},
    {ckLabel, "LBL_slider1", "dxContainer2", SliderValueLeft, 304, 40, 18, "", kSettingsValue,
     Member<&TVx3dev::LBL_slider1>},
    {ckLabel, "Label44", "dxContainer2", 16, 334, 80, 18, "New features", kSettingsText},
    {ckKxSlider, "KxSlider2", "dxContainer2", SliderLeft, 330, SliderWidth, SliderHeight, "",
     kSlider, Member<&TVx3dev::KxSlider2>},
    {ckLabel, "LBL_slider2", "dxContainer2", SliderValueLeft, 334, 40, 18, "", kSettingsValue,
     Member<&TVx3dev::LBL_slider2>},
    {ckLabel, "Label45", "dxContainer2", 16, 368, 90, 18, "Game Scale", kSettingsHeading},
    {ckLabel, "Label46", "dxContainer2", 16, 392, 80, 18, "Quantity/Scale", kSettingsText},
    {ckKxSlider, "KxSlider3", "dxContainer2", SliderLeft, 388, SliderWidth, SliderHeight, "",
     kSlider, Member<&TVx3dev::KxSlider3>},
    {ckLabel, "LBL_slider3", "dxContainer2", SliderValueLeft, 392, 40, 18, "", kSettingsValue,
     Member<&TVx3dev::LBL_slider3>},

    {ckLabel, "Label35", "dxContainer2", 370, 280, 160, 18,
     "Approx work (man-weeks) :", kSettingsText},
    {ckLabel, "LBL_set_approx", "dxContainer2", 530, 280, 50, 18, "", kSettingsValue,
     Member<&TVx3dev::LBL_set_approx>},
    {ckLabel, "Label38", "dxContainer2", 370, 300, 160, 18,
     "Amount of programming :", kSettingsText},
    {ckLabel, "LBL_set_programming", "dxContainer2", 530, 300, 50, 18, "", kSettingsValue,
     Member<&TVx3dev::LBL_set_programming>},
    {ckLabel, "Label39", "dxContainer2", 370, 320, 160, 18, "Amount of Design :", kSettingsText},
    {ckLabel, "LBL_set_design", "dxContainer2", 530, 320, 50, 18, "", kSettingsValue,
     Member<&TVx3dev::LBL_set_design>},
    {ckLabel, "Label40", "dxContainer2", 370, 340, 160, 18, "Amount of Graphics :", kSettingsText},
    {ckLabel, "LBL_set_graphics", "dxContainer2", 530, 340, 50, 18, "", kSettingsValue,
     Member<&TVx3dev::LBL_set_graphics>},
    {ckLabel, "Label64", "dxContainer2", 370, 368, 110, 18, "External costs :", kSettingsText},
    {ckLabel, "LBL_costs", "dxContainer2", 480, 368, 100, 18, "", kSettingsValue,
     Member<&TVx3dev::LBL_costs>},
    {ckLabel, "Label65", "dxContainer2", 370, 388, 110, 18, "Expected rating :", kSettingsText},
    {ckLabel, "Label66", "dxContainer2", 480, 388, 100, 18, "", kSettingsValue,
     Member<&TVx3dev::Label66>},

    {ckLabel, "Label71", "dxContainer2", 16, 430, 300, 18,
     "Tools owned  to decrease development time:", kSettingsHeading},
    {ckLabel, "Label72", "dxContainer2", 26, 452, 200, 18, "", kSettingsValue,
     Member<&TVx3dev::Label72>},
    {ckLabel, "Label74", "dxContainer2", 26, 472, 200, 18, "", kSettingsValue,
     Member<&TVx3dev::Label74>},
    {ckLabel, "Label75", "dxContainer2", 26, 492, 200, 18, "", kSettingsValue,
     Member<&TVx3dev::Label75>},

    {ckBMPButtonbig, "BMPButtonbig2", "dxContainer2", 413, 533, 78, 50, " Create\\Game",
     kPlainStyle, Member<&TVx3dev::BMPButtonbig2>, Click<&TVx3dev::BMPButtonbig2Click>},
    {ckBMPButton, "BMPButton4", "dxContainer2", 499, 558, 78, 25, "Cancel", kWizardCancelStyle,
     Member<&TVx3dev::BMPButton4>, Click<&TVx3dev::BMPButton2Click>},

    {ckEZTexturePanel, "Ez_more_platforms", "dxContainer2", 112, 72, 370, 340, "", kSettingsPanel,
     Member<&TVx3dev::Ez_more_platforms>},
    {ckLabel, "Label47", "Ez_more_platforms", 10, 8, 350, 18,
     "Choose additional platforms :", kSettingsHeading},
    {ckCheckListBox, "CheckListBox1", "Ez_more_platforms", 10, 32, 350, 264, "", kSettingsList,
     Member<&TVx3dev::CheckListBox1>,
     On<&TCheckListBox::OnClickCheck, &TVx3dev::CheckListBox1ClickCheck>},
    // The panel's one button: Escape closes the panel with it too.
    {ckBMPButton, "BMPButton6", "Ez_more_platforms", 282, 306, 78, 25, "Ok", kCancelStyle,
     Click<&TVx3dev::BMPButton6Click>},
};

// Ties a check box, by its control name, to the extra it switches, so one table serves the wiring,
// the refresh and the click.
struct TExtraBox {
    const char* name;
    TWizardExtra extra;
};
// A new extra needs a row in the layout and an entry here. The entries follow the page's columns
// and need not follow the enum, since each one carries its own value. A name that differs from the
// layout's would not find its box.
constexpr TExtraBox ExtraBoxes[] = {
    {"dxCheckbox1", weGameEditor},       {"dxCheckbox3", weModEditor},
    {"dxCheckbox10", weGenreExtra1},     {"dxCheckbox11", weGenreExtra2},
    {"dxCheckbox4", weMultiplayer},      {"dxCheckbox5", weSerialNetwork},
    {"dxCheckbox9", weLocalAreaNetwork}, {"dxCheckbox6", weMmo},
    {"dxCheckbox2", weActors},           {"dxCheckbox7", weVoice},
    {"dxCheckbox8", weEndorse},
};

// Two seconds, used for both the cancelled and the created notice.
constexpr int SettingsNoticeMs = 2000;

} // namespace

// As on the platform page, the span refers to a constant table that outlives its callers.
std::span<const TControlSpec> SettingsPageLayout()
{
    return kSettingsLayout;
}

// The textures are matched to controls by name, so the page's controls must exist before this is
// called.
void TVx3dev::BindSettingsPage()
{
    ApplyStoredTextures(*this, kSettingsTextures);
}

// Fills the fixed lists, sets the slider ranges and attaches the handlers that the layout table
// does not name. It should run once for a page, because each run adds the quality names to the
// combo boxes again.
void TVx3dev::ConnectSettingsPage()
{
    // Music and sound offer the same names in the same order, so an item's index is the level that
    // the wizard stores for either of them.
    for (TComboBox* box : {ComboBox8, ComboBox9})
        for (const std::string_view item : WizardQualityNames)
            box->Items().Add(std::string(item));
    // The platform number after the blanks of an item is its key, not text.
    CheckListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The range is set before the first refresh gives the sliders their values, and the wizard's
    // focus and scale are shown as these same numbers from 0 to 100.
    for (TKxSlider* slider : {KxSlider1, KxSlider2, KxSlider3}) {
        slider->SetMinValue(0);
        slider->SetMaxValue(100);
    }
    for (const TExtraBox& entry : ExtraBoxes) {
        TdxCheckbox* box = nullptr;
        Bind(box, *this, entry.name);
        // The pointer is captured by value because the local variable ends with this turn of the
        // loop; a captured reference would dangle by the time of the click.
        box->OnClick = [this, box] { ExtraClick(box); };
    }
    KxSlider1->OnChange = [this] { KxSlider1Changed(); };
    KxSlider2->OnChange = [this] { KxSlider2Changed(); };
    KxSlider3->OnChange = [this] { KxSlider3Changed(); };
}

// Rebuilds the items but leaves their ticks alone. RefreshSettingsPage sets those by position, so
// this has to run first whenever the offered platforms change.
void TVx3dev::FillExtraPlatformList()
{
    copying_ = true;
    // Clearing first keeps a second call from listing the platforms twice.
    CheckListBox1->Items().Clear();
    // Each item keeps its platform number as data beside the text; CheckListBox1ClickCheck relies
    // on that number to know which platform was ticked.
    for (const TExtraPlatformItem& item : ExtraPlatformItems(world_, world_.Program.GameWizard))
        CheckListBox1->AddItem(item.Text, item.Platform);
    copying_ = false;
}

// Writes the whole page from the wizard's state, in that direction only. The handlers store a
// change and then call this, because one setting can alter work, costs and rating, and because a
// refused change has to be put back to the stored value.
void TVx3dev::RefreshSettingsPage()
{
    // Setting boxes, combo boxes and sliders from code could call their change handlers, which
    // refresh the page again. The flag makes those handlers return at once, and it must be cleared
    // at the end or the page would ignore the player.
    copying_ = true;
    const TWizardSettingsView view = WizardSettingsView(world_, world_.Program.GameWizard);
    LBL_set_platform->SetCaption(view.PlatformName);
    LBL_set_genre->SetCaption(view.Genre);
    LBL_set_theme->SetCaption(view.Theme);
    LBL_set_mode->SetCaption(view.ModeText);
    // The text is written only when it differs, so a refresh caused by another control leaves the
    // name edit undisturbed.
    if (Edit1->Text() != view.GameName)
        Edit1->SetText(view.GameName);
    Edit1->setEnabled(view.NameEnabled);
    // These two boxes have no caption in the layout, as their wording comes from the view and can
    // change with the chosen genre.
    dxCheckbox10->SetCaption(view.GenreExtra1Caption);
    dxCheckbox11->SetCaption(view.GenreExtra2Caption);
    dxCheckbox9->setVisible(view.LocalAreaNetworkVisible);
    dxCheckbox6->setVisible(view.MmoVisible);
    // The tick comes from the entry's own extra and not from its place in the table, so the table
    // can be reordered freely.
    for (const TExtraBox& entry : ExtraBoxes) {
        TdxCheckbox* box = nullptr;
        Bind(box, *this, entry.name);
        box->SetChecked(view.Settings.Extras[entry.extra]);
    }
    ComboBox8->SetItemIndex(view.Settings.Music);
    ComboBox9->SetItemIndex(view.Settings.Sound);
    KxSlider1->SetValue(view.Settings.GameplayFocus);
    KxSlider2->SetValue(view.Settings.NewFeaturesFocus);
    KxSlider3->SetValue(view.Settings.Scale);
    // The numbers come from the stored settings and not from the sliders, so after a refused move
    // they show what the wizard really holds.
    LBL_slider1->SetCaption(std::to_string(view.Settings.GameplayFocus));
    LBL_slider2->SetCaption(std::to_string(view.Settings.NewFeaturesFocus));
    LBL_slider3->SetCaption(std::to_string(view.Settings.Scale));
    // This has to be read before the panel's visibility is set, or an opening could no longer be
    // told from a panel that was already open. In Qt, isHidden looks at the panel's own state,
    // while isVisible would also be false whenever the page around it is not shown.
    const bool panelOpens = view.ExtraPanelVisible && Ez_more_platforms->isHidden();
    Ez_more_platforms->setVisible(view.ExtraPanelVisible);
    // The panel covers controls of the same parent, so it is raised above them each time it is
    // shown.
    if (view.ExtraPanelVisible)
        Ez_more_platforms->raise();
    // The list and the view are filled at different times and may differ in length. With 12 items
    // in the list and 10 in the view only the first 10 ticks are set, and neither is read past its
    // end.
    const int items =
        std::min(CheckListBox1->Items().Count(), static_cast<int>(view.ExtraPlatforms.size()));
    // Item i of the list is taken to be platform i of the view, which holds as long as both were
    // made from the same offer in the same order.
    for (int i = 0; i < items; ++i)
        CheckListBox1->SetChecked(i, view.ExtraPlatforms[static_cast<size_t>(i)].Ticked);
    // Create Game and Cancel share one flag, so they come and go together.
    BMPButtonbig2->setVisible(view.CreateGameVisible);
    BMPButton4->setVisible(view.CreateGameVisible);
    LBL_set_approx->SetCaption(view.ApproxWork);
    LBL_set_programming->SetCaption(view.ProgrammingWork);
    LBL_set_design->SetCaption(view.DesignWork);
    LBL_set_graphics->SetCaption(view.GraphicsWork);
    LBL_costs->SetCaption("$ " + view.ExternalCosts);
    Label72->SetCaption(view.CodeTool);
    Label74->SetCaption(view.DesignTool);
    Label75->SetCaption(view.GfxTool);
    Label66->SetCaption(view.Rating);
    // The see-through panel shows the page as this opening fills it.
    if (panelOpens)
        Ez_more_platforms->RefreshTexture();
    copying_ = false;
}

// All the extras' boxes share this handler, which finds the extra by looking up the sender's
// object name in ExtraBoxes.
void TVx3dev::ExtraClick(QObject* sender)
{
    if (copying_)
        return;
    for (const TExtraBox& entry : ExtraBoxes)
        if (sender->objectName() == entry.name) {
            // The plain cast holds because ConnectSettingsPage attaches this handler only to boxes
            // bound as TdxCheckbox. Another kind of control must not be wired to it.
            const auto* box = static_cast<TdxCheckbox*>(sender);
            Applied(SetWizardExtra(world_, entry.extra, box->Checked()));
        }
    // The refresh follows even a refused change, so the box goes back to the stored value.
    RefreshSettingsPage();
}

// Unlike the other handlers this one does not refresh the page: the edit already shows what was
// typed, and a rewrite on each key could disturb the typing.
void TVx3dev::Edit1Change()
{
    if (!copying_)
        Applied(SetWizardGameName(world_, Edit1->Text()));
}

// The combo box index is passed on as it is, since the items stand in the order of the quality
// levels.
void TVx3dev::ComboBox8Change()
{
    if (copying_)
        return;
    Applied(SetWizardMusic(world_, ComboBox8->ItemIndex()));
    RefreshSettingsPage();
}

void TVx3dev::ComboBox9Change()
{
    if (copying_)
        return;
    Applied(SetWizardSound(world_, ComboBox9->ItemIndex()));
    RefreshSettingsPage();
}

// The flag picks the half of the focus pair: true for gameplay here, false for new features in
// KxSlider2Changed. The refresh then writes both sliders from the state, so whatever split the
// command stored is what the player sees.
void TVx3dev::KxSlider1Changed()
{
    if (copying_)
        return;
    Applied(SetWizardFocus(world_, true, KxSlider1->Value()));
    RefreshSettingsPage();
}

void TVx3dev::KxSlider2Changed()
{
    if (copying_)
        return;
    Applied(SetWizardFocus(world_, false, KxSlider2->Value()));
    RefreshSettingsPage();
}

// The scale has a command of its own and is not part of the focus pair, though the refresh redraws
// all three sliders alike.
void TVx3dev::KxSlider3Changed()
{
    if (copying_)
        return;
    Applied(SetWizardScale(world_, KxSlider3->Value()));
    RefreshSettingsPage();
}

// A tick the list holds that the wizard does not (or the other way round)
// is the player's change; a sixth platform is refused and the refresh
// clears its tick again.
void TVx3dev::CheckListBox1ClickCheck()
{
    if (copying_)
        return;
    // The offer is read once before the loop, so each tick is compared with the state as it stood
    // at the click, even after TickExtraPlatform has changed something.
    const std::vector<TExtraPlatformItem> items =
        ExtraPlatformItems(world_, world_.Program.GameWizard);
    for (int i = 0; i < CheckListBox1->Items().Count(); ++i) {
        // The platform is identified by the item's data and then looked up in the offer, so this
        // comparison does not depend on the two lists having the same order.
        const auto platform = static_cast<int32_t>(CheckListBox1->ItemData(i));
        const auto item =
            std::find_if(items.begin(), items.end(), [platform](const TExtraPlatformItem& offered) {
                return offered.Platform == platform;
            });
        // Only a difference is sent on. If the list has platform 4 ticked and the wizard does not,
        // the call is TickExtraPlatform with 4 and true; items that agree, or are no longer
        // offered, are passed over.
        if (item != items.end() && CheckListBox1->Checked(i) != item->Ticked)
            TickExtraPlatform(world_, platform, CheckListBox1->Checked(i));
    }
    RefreshSettingsPage();
}

// Confirms the ticked platforms. When the command refuses, nothing is refreshed and the focus does
// not move, so the panel stays as it is.
void TVx3dev::BMPButton6Click()
{
    if (!Applied(ConfirmExtraPlatforms(world_)))
        return;
    // The refresh comes before the focus is moved because it sets both the panel's visibility and
    // whether the name can be edited. A disabled edit cannot take the focus, so the music box gets
    // it instead.
    RefreshSettingsPage();
    // The keys go on to the settings under the panel, the name first.
    if (Edit1->isEnabled())
        Edit1->setFocus();
    else
        ComboBox8->setFocus();
}

// Makes Enter press the extra-platform panel's Ok while that panel is open; every other key goes
// to the form's own handling.
void TVx3dev::keyPressEvent(QKeyEvent* event)
{
    // Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter, so
    // both are tested.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The number pad's Enter arrives with KeypadModifier set, so that bit is masked out first.
    // Enter with Shift, Ctrl or Alt is still left to the form.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        !Ez_more_platforms->isVisible()) {
        TForm::keyPressEvent(event);
        return;
    }
    // Accepting the event keeps Qt from passing the same key press on to a parent widget.
    event->accept();
    BMPButton6Click();
}

// Goes from the name check through the team dialog to the new project. Each step can end the
// method early: a bad name, a step back or a refused project leaves the wizard open, while a real
// cancel closes it.
void TVx3dev::BMPButtonbig2Click()
{
    // The name is checked before the team dialog opens, so the player does not pick a team only to
    // be stopped by the name. After the message the focus returns to the edit for another try.
    if (const TCommandResult named = CheckWizardGameName(world_); !named.Ok) {
        ShowBox(named.Caption, named.Text, true, false);
        Edit1->setFocus();
        return;
    }
    // The team dialog counts the game's external costs in its expenses.
    world_.Program.TeamDialogs.GameExternalCosts = world_.Program.GameWizard.GameExternalCosts;
    // A result above 0 is a team; 0 or less means that none was chosen. The work amounts go in as
    // programming, graphics, design, whereas the freelancers below are listed as programming,
    // design, graphics, so the order cannot be copied from one to the other.
    const int32_t team =
        ChooseTeam(0, world_.Program.GameWizard.FinalProgramming,
                   world_.Program.GameWizard.FinalGraphics, world_.Program.GameWizard.FinalDesign,
                   pkGame, psNew, world_.Program.GameWizard.WizardSelectedPlatform, true,
                   world_.Program.GameWizard.WizardTeam);
    LogWrite("after team chooseing");
    // Escape left the team dialog without its Cancel: the player is back on
    // the settings with every choice kept.
    if (team <= 0 && world_.Program.TeamDialogs.SteppedBack)
        return;
    // SteppedBack was ruled out above, so what is left is a true cancel, and the whole wizard
    // closes. Swapping the two tests would throw away the settings on a mere Escape.
    if (team <= 0) {
        ShowNotice(world_.Run, "Cancelled", "You cancelled the project", SettingsNoticeMs);
        Close();
        return;
    }
    // The dialog returns only the team; the freelancers chosen with it are read from the shared
    // dialog state, and must be read before another team dialog can replace them.
    const TChosenTeam chosen{team, world_.Program.TeamDialogs.ChosenFreelancersProgramming,
                             world_.Program.TeamDialogs.ChosenFreelancersDesign,
                             world_.Program.TeamDialogs.ChosenFreelancersGraphics};
    // The result is kept in a variable because its caption and text are needed again for the
    // notice, after Applied has looked at it.
    const TCommandResult created = CreateGameProject(world_, chosen);
    if (!Applied(created))
        return;
    // These lines are written together once the project exists, so they do not show how far
    // CreateGameProject got; if it refuses, none of them appears in the log.
    for (const char* line :
         {"into Team ID > 0", "task created....", "before extra platforms...",
          "before freelance set...", "After freelance set...", "settting product 1 finsihed...",
          "settting product 2 begin...", "before making sequal..", "after making sequal.."})
        LogWrite(line);
    // The desktop is refreshed after the project is made and before the wizard closes, so it
    // already reflects the new project when the player returns to it.
    RefreshDesktop();
    ShowNotice(world_.Run, created.Caption, created.Text, SettingsNoticeMs);
    Close();
}
