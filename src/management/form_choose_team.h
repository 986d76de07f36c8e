#pragma once
// The team choice dialog: the idle teams with their strengths for a task,
// the estimate of weeks and expenses for the selected team, and for games
// the freelancers added to each discipline.

#include <cstdint>

#include "engine/views/team_choice_view.h"
#include "platform/form.h"

struct TWorld;
class TBMPButton;
class TdxContainer;
class TImage;
class TKxLabel;
class TKxSpinEdit;
class TLabel;
class TPanel;
class TStringGrid;

class TForm_choose_team : public TForm {
    Q_OBJECT
public:
    explicit TForm_choose_team(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Fills the dialog for a call; false when no team can take the task.
    bool Prepare(const TTeamChoiceCall& call);

    void BMPButton1Click(); // "OK"
    void BMPButton2Click(); // "Cancel"
    void StringGrid1Click();
    void KxSpinEdit1Change() { UpdateTeamEstimate(); }
    void KxSpinEdit2Change() { UpdateTeamEstimate(); }
    void KxSpinEdit3Change() { UpdateTeamEstimate(); }
    // Shows the estimate of the team on show with the freelancers chosen.
    void UpdateTeamEstimate();
    // The team the last call ended with, 0 for none.
    int32_t ChosenTeam() const;

    TKxLabel* Label1; // heading
    TLabel* Label21;  // task type
    TLabel* Label4;   // weeks
    TLabel* Label24;  // study percent
    TLabel* Label19;  // expenses
    TLabel* Label7;   // programming weeks
    TLabel* Label10;  // design weeks
    TLabel* Label11;  // graphics weeks
    TStringGrid* StringGrid1;
    TPanel* Panel1; // the estimate
    TdxContainer* dxContainer1;
    TKxSpinEdit* KxSpinEdit1; // programming freelancers
    TKxSpinEdit* KxSpinEdit2; // design freelancers
    TKxSpinEdit* KxSpinEdit3; // graphics freelancers
    TImage* Image1;           // information on the time
    TImage* Image2;           // information on the expenses
    TBMPButton* BMPButton1;
    TBMPButton* BMPButton2;

protected:
    // Return confirms the team on show, as OK does. Escape does what the
    // call's view says: OK where it is the one button, Cancel where Cancel
    // only drops the task, else it closes the dialog back to the caller.
    void keyPressEvent(QKeyEvent* event) override;

private:
    TFreelancerCounts Freelancers() const;
    void FillGrid();

    TTeamChoiceView view_;
    bool filling_ = false; // the grid and spin edits change while a call is set up
    TWorld& world_;
};

extern TForm_choose_team* Form_choose_team;

// Shows the dialog for a task and returns the chosen team 1..20, or 0 when
// the player cancelled or no team can take it (then a message says so).
// After a team, TeamDialogs holds the freelancers confirmed for a game.
int32_t ChooseTeam(int32_t workTotal, int32_t codingWork, int32_t graphicsWork, int32_t designWork,
                   int32_t kind, int32_t subKind, int32_t platform, bool wide,
                   int32_t preselectedTeam);
