/*
 * Asks for the player's special skill and the platform the company knows, and submits them with a
 * fixed, hidden age. Prepare must run before the form is shown, because it fills the platform
 * list, while FormShow only resets the skill. "OK " gathers the controls into Choice and lets
 * ChoosePlayerSkill decide; the form closes only on acceptance. The two functions at the end wrap
 * this sequence around the global form.
 */
#include "screens/form_player_bonus.h"

#include "engine/new_game/player_access.h"
#include "engine/new_game/player_setup_choices.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/colors.h"
#include "platform/font_style.h"

// Has to point to a constructed form before ShowPlayerBonus or ShowPlayerBonusForm is called, as
// both use it directly.
Tform_player_bonus* form_player_bonus = nullptr;

namespace {

constexpr int PlayerBonusFormWidth = 340;
constexpr int PlayerBonusFormHeight = 210;

// Light text on the dark background picture.
constexpr TControlStyle kOnPicture{.fontColor = clWhite};
constexpr TControlStyle kHeading{"MS Sans Serif", 8, fsBold, clWhite};

constexpr TControlSpec kPlayerBonusLayout[] = {
    // kind       name          parent left top  w    h   caption                     style
    // The background: a copy of the picture container's first picture.
    {ckImage, "Image1", "", 0, 0, PlayerBonusFormWidth, PlayerBonusFormHeight, "", kPlainStyle,
     Member<&Tform_player_bonus::Image1>},
    {ckLabel, "Label3", "", 16, 12, 300, 16, "Set Player special skill", kHeading},
    {ckLabel, "Label1", "", 16, 36, 60, 16, "Skill :", kOnPicture},
    {ckComboBox, "ComboBox1", "", 80, 32, 240, 22, "", kPlainStyle,
     Member<&Tform_player_bonus::ComboBox1>},
    {ckLabel, "Label5", "", 16, 72, 300, 16, "Set Company knowledge", kHeading},
    {ckLabel, "Label4", "", 16, 96, 60, 16, "Platform :", kOnPicture},
    {ckComboBox, "ComboBox2", "", 80, 92, 240, 22, "", kPlainStyle,
     Member<&Tform_player_bonus::ComboBox2>},
    // The player's age: kept at its stored value, never shown.
    {ckLabel, "Label2", "", 16, 128, 80, 16, "Player Age :", {.hidden = true}},
    {ckEdit, "Edit1", "", 100, 124, 44, 22, "", kHiddenStyle, Member<&Tform_player_bonus::Edit1>},
    {ckUpDown, "UpDown1", "", 144, 124, 16, 22, "", kHiddenStyle,
     Member<&Tform_player_bonus::UpDown1>},
    {ckButton, "BMPButton1", "", 240, 168, 80, 27, "OK ", kPlainStyle,
     Member<&Tform_player_bonus::BMPButton1>, Click<&Tform_player_bonus::BMPButton1Click>},
};

} // namespace

Tform_player_bonus::Tform_player_bonus(TWorld& world)
    : TForm("form_player_bonus", "Player skill"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    // Takes the close button off the title bar, which leaves "OK " as the button that ends the
    // form.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    resize(PlayerBonusFormWidth, PlayerBonusFormHeight);
    BuildControls(*this, kPlayerBonusLayout);
    Image1->SetStretch(true);
    // The layout gives these labels no member, so their pointers are set here by name, after
    // BuildControls has made them. Only the first entry spells out std::pair; the braces of the
    // others take their type from it.
    for (auto [member, name] : {std::pair{&Label1, "Label1"},
                                {&Label2, "Label2"},
                                {&Label3, "Label3"},
                                {&Label4, "Label4"},
                                {&Label5, "Label5"}})
        Bind(*member, *this, name);
    // A drop-down list accepts no typed text, so the choice stays among the listed entries.
    for (TComboBox* box : {ComboBox1, ComboBox2})
        box->SetStyle(csDropDownList);
    // The position in SpecialSkillNames becomes the stored skill: picking the third name gives
    // specialSkill 2. Reordering the names changes what a number means.
    for (std::string_view skill : SpecialSkillNames)
        ComboBox1->Items().Add(std::string(skill));
    UpDown1->SetMin(PlayerAgeLow);
    UpDown1->SetMax(PlayerAgeHigh);
    UpDown1->SetPosition(PlayerAgeDefault);
    UpDown1->SetAssociate(Edit1);
}

void Tform_player_bonus::SetBackground(const QImage& picture)
{
    Image1->SetPicture(picture);
}

std::span<const TControlSpec> Tform_player_bonus::Layout() const
{
    return kPlayerBonusLayout;
}

void Tform_player_bonus::Prepare(int startYear)
{
    Prepare(KnownPlatformEntries(world_.Platforms, startYear));
}

// Clears the list first, so that repeated calls do not pile up entries. Each entry carries its
// platform number as item data, since its row says nothing about it: if the third row holds
// Platform 7, choosing it yields 7, not 2.
void Tform_player_bonus::Prepare(const std::vector<TKnownPlatformEntry>& platformEntries)
{
    ResetPlayerBonus(world_.Run);
    ComboBox2->Items().Clear();
    for (const TKnownPlatformEntry& entry : platformEntries)
        ComboBox2->AddItem(entry.Name, entry.Platform);
    ComboBox2->SetItemIndex(0);
}

// The skill returns to its default at each show; the platform selection was already made by
// Prepare.
void Tform_player_bonus::FormShow()
{
    ComboBox1->SetItemIndex(DefaultSkillIndex);
}

// Choice is filled before the check, so a refused choice stays in it until the next "OK ". After a
// refusal the notice appears and the form stays open with its selections; mrOk is set only for an
// accepted choice.
void Tform_player_bonus::BMPButton1Click()
{
    Choice.age = UpDown1->Position();
    Choice.specialSkill = ComboBox1->ItemIndex();
    Choice.platform = static_cast<int32_t>(ComboBox2->ItemData(ComboBox2->ItemIndex()));
    const TCommandResult result = ChoosePlayerSkill(world_, Choice);
    if (!result.Ok) {
        ShowNotice(world_.Run, result.Caption, result.Text, 2000);
        return;
    }
    SetModalResult(mrOk);
    Close();
}

void ShowPlayerBonus(int startYear)
{
    form_player_bonus->Prepare(startYear);
    form_player_bonus->ShowModal();
}

// ShowModal returns once the form has closed, so Choice is read only after the player is done; the
// caller gets a copy.
TPlayerSkillChoice ShowPlayerBonusForm(const std::vector<TKnownPlatformEntry>& platformEntries)
{
    form_player_bonus->Prepare(platformEntries);
    form_player_bonus->ShowModal();
    return form_player_bonus->Choice;
}
