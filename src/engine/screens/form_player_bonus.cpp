/*
 * Asks for the player's special skill and the company's known platform at the start of a game.
 * Prepare must run before the form is shown, as it resets the bonus and fills the platform list;
 * both free functions at the end do this and then open the form modally. OK gathers the inputs
 * into Choice and submits them through ChoosePlayerSkill, closing only when the command accepts
 * them.
 */
#include "engine/screens/form_player_bonus.h"

#include <QComboBox>
#include <QSpinBox>

#include "engine/commands/player_setup_commands.h"
#include "engine/player_access.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/text_codec.h"

Tform_player_bonus* form_player_bonus = nullptr;

namespace {

TLabel* MakeLabel(QWidget* parent, const std::string& name, const std::string& caption, int left,
                  int top, int width)
{
    auto* label = new TLabel(parent, name);
    label->SetCaption(caption);
    label->SetBounds(left, top, width, 16);
    return label;
}

} // namespace

Tform_player_bonus::Tform_player_bonus() : TForm("form_player_bonus", "Player skill")
{
    SetBorderStyle(TBorderStyle::bsDialog);
    // Takes the close button off the title bar, steering the player to OK, where the choice is
    // checked.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    resize(340, 210);
    Label3 = MakeLabel(this, "Label3", "Set Player special skill", 16, 12, 300);
    Label1 = MakeLabel(this, "Label1", "Skill :", 16, 36, 60);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setGeometry(80, 32, 240, 22);
    // The row index itself is stored as specialSkill, so the order of SpecialSkillNames gives the
    // value its meaning.
    for (std::string_view skill : SpecialSkillNames)
        ComboBox1->addItem(ToQt(std::string(skill)));
    Label5 = MakeLabel(this, "Label5", "Set Company knowledge", 16, 72, 300);
    Label4 = MakeLabel(this, "Label4", "Platform :", 16, 96, 60);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->setGeometry(80, 92, 240, 22);
    Label2 = MakeLabel(this, "Label2", "Player Age :", 16, 128, 80);
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setRange(PlayerAgeLow, PlayerAgeHigh);
    UpDown1->setValue(PlayerAgeDefault);
    UpDown1->setGeometry(100, 124, 60, 22);
    // The age controls are hidden but still read on OK, so age is PlayerAgeDefault unless code
    // changes UpDown1.
    Label2->hide();
    UpDown1->hide();
    BMPButton1 = new TButton(this, "BMPButton1");
    BMPButton1->SetCaption("OK ");
    BMPButton1->SetBounds(240, 168, 80, 27);
    BMPButton1->OnClick = [this] { BMPButton1Click(); };
}

void Tform_player_bonus::Prepare(int startYear)
{
    Prepare(KnownPlatformEntries(Platforms, startYear));
}

void Tform_player_bonus::Prepare(const std::vector<std::string>& platformEntries)
{
    ResetPlayerBonus();
    ComboBox2->clear();
    for (const std::string& entry : platformEntries)
        ComboBox2->addItem(ToQt(entry));
    // Index -1 selects nothing, which makes platformEntry an empty string on OK.
    ComboBox2->setCurrentIndex(ComboBox2->count() > 0 ? 0 : -1);
}

void Tform_player_bonus::FormShow()
{
    ComboBox1->setCurrentIndex(DefaultSkillIndex);
}

void Tform_player_bonus::BMPButton1Click()
{
    Choice.age = UpDown1->value();
    Choice.specialSkill = ComboBox1->currentIndex();
    Choice.platformEntry = FromQt(ComboBox2->currentText());
    const TCommandResult result = ChoosePlayerSkill(World(), Choice);
    // A refusal keeps the form open, though Choice already holds the refused values until the next
    // press of OK.
    if (!result.Ok) {
        ShowNotice(result.Caption, result.Text, 2000);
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

// Returns a copy of Choice, which is read only after the modal form has ended.
TPlayerSkillChoice ShowPlayerBonusForm(const std::vector<std::string>& platformEntries)
{
    form_player_bonus->Prepare(platformEntries);
    form_player_bonus->ShowModal();
    return form_player_bonus->Choice;
}
