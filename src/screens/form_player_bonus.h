#pragma once
// The player skill form "Player skill", shown while a world is set up: the
// player's special skill and the one platform the company already knows.

#include <string>
#include <vector>

#include "model/player_skill_choice.h"
#include "platform/controls/up_down.h"
#include "platform/form.h"
#include "platform/std_controls.h"

struct TWorld;

class Tform_player_bonus : public TForm {
    Q_OBJECT
public:
    explicit Tform_player_bonus(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Resets the results and lists the platforms released from 1961 to the
    // start year, the first one selected.
    void Prepare(int startYear);
    // The same with the platform entries given.
    void Prepare(const std::vector<TKnownPlatformEntry>& platformEntries);
    void BMPButton1Click(); // "OK "
    // The background picture, stretched over the whole form.
    void SetBackground(const QImage& picture);

    TPlayerSkillChoice Choice; // what OK took from the form

    TComboBox* ComboBox1; // special skill
    TComboBox* ComboBox2; // known platform
    TEdit* Edit1;         // player age as text
    TUpDown* UpDown1;     // player age (stored hidden)
    TImage* Image1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TButton* BMPButton1;

protected:
    void FormShow() override;

private:
    TWorld& world_;
};

extern Tform_player_bonus* form_player_bonus;

// Fills the player skill form for the start year and shows it modally; OK
// stores the choice with ChoosePlayerSkill (in PlayerStartAge,
// PlayerSpecialSkill and PlayerKnownPlatform).
void ShowPlayerBonus(int startYear);
// The form for the world set-up's player skill call: lists the entries,
// shows the form modally and returns the choice (also left in the globals).
TPlayerSkillChoice ShowPlayerBonusForm(const std::vector<TKnownPlatformEntry>& platformEntries);
